#pragma once
// What the veteran computer player reckons with: which enemies its side sees, the expected
// damage of shots by the rules' own range, sight and hit chance, how much a robot can still
// take, and the volleys it could fire now.

#include <vector>

namespace tk {

// Heat above which the overheating test may shut a robot down.
inline constexpr int kAusfallHitze = 1500;

// Whether a robot of robot n's side sees enemy e now (fog of war as that side has it: a
// cloaked robot only from close by).
bool seite_sieht(int n, int e);
// The living enemies of robot n that its side sees.
std::vector<int> sichtbare_feinde(int n);

// Whether weapon slot w of robot n can still fire at all (exists, rounds left).
bool waffe_vorhanden(int n, int w);
// Hit chance in percent (0..95) of weapon w of robot n at e from where both stand, by range,
// line of sight and the hit chance rules; readiness and firing arc are not asked.
int schusschance(int n, int e, int w);
// Expected damage of the best up to drei weapons of a at b from where they stand.
double bedrohung(int a, int b, int drei = 3);
// How much damage robot t can still take before it is destroyed, roughly: its armour on the
// side it shows most and what is left inside.
int restleben(int t);

// A volley: up to three weapon slots at one target.
struct Salve {
    int ziel = -1;
    std::vector<int> waffen; // in firing order
    double schaden = 0;      // expected damage
    int hitze_danach = 0;    // heat at its next turn, after the volley's time
    bool toetet = false;     // the expected damage finishes the target
    double wert = 0;         // score per time unit
};

// The best volley robot n may fire now at one of the enemies its side sees, or none (ziel -1).
// It never leaves the robot above the shutdown heat at its next turn unless the volley
// finishes its target.
Salve beste_salve(int n, const std::vector<int>& feinde);

// Robot n stands on field (wf, sf) for as long as the object lives (for reckoning only).
class Probestand {
  public:
    Probestand(int n, int wf, int sf);
    ~Probestand();
    Probestand(const Probestand&) = delete;
    Probestand& operator=(const Probestand&) = delete;

  private:
    int n_, wf_, sf_, x_, y_;
};

} // namespace tk
