#pragma once
// Who steers a robot, as a scenario file stores it in the comp line. The classic values load
// unchanged (0 person, -1 person on automove, -100 computer, -101 computer on automove); the
// veteran computer player is stored 100 lower (-200, -201). In the game comp keeps its classic
// meaning, which the rules change on their own (automoves, escape, hijack), and G.veteran marks
// the robot as the veteran's.

namespace tk {

inline constexpr int kCompVeteran = -200;

struct Steuerung {
    int comp = 0;
    bool veteran = false;
};

// The control of robot r from the comp value of its file; an unknown value is the classic
// computer player, with a log line.
Steuerung steuerung_aus_datei(int wert, int r);

// The comp value a scenario file stores for robot r.
int comp_fuer_datei(int r);

} // namespace tk
