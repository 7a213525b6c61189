#pragma once
// The ways of deploying a new battle, chosen from the deployment list.

namespace tk {

// Fills the deployment list (title row 0, options in rows 1..7, columns 0..2), translated.
void aufstellung_liste_fuellen();

// Deploys every robot in the game by row zeile and column spalte of the deployment list:
// 1 fixed halves, 2 all random (0) / alternating (1) / secret (2), 4 side 1 in an area (column:
// 0 secret, 1 shown, 2 drawn by the player), 6 the same with DEFEND AREA, 7 with PROTECT ROBOT.
// Any other choice deploys all at random.
void aufstellen(int zeile, int spalte);

// Who places a robot that a person would place by hand. None installed (the default): the
// person at this machine's screen. A network battle's host asks the machine of the robot's
// player instead.
class PlatzierenAnderswo {
  public:
    virtual ~PlatzierenAnderswo() = default;
    // True when robot r was placed elsewhere: G.wf/G.sf/G.a are its answer (checked by the
    // caller as a click), or a random free field when nobody answered. False: this machine's
    // person places it. geheim: the other sides' robots stay hidden; abgelehnt: feld_frei's
    // code for the field refused last time, kFeldFrei on the first ask.
    virtual bool platzieren(int r, bool geheim, int abgelehnt) = 0;
};
// The message window says why a field was refused (feld_frei's code).
void feld_abgelehnt(int code);
// Installs p (nullptr: none). The caller keeps p alive while installed.
void platzieren_anderswo(PlatzierenAnderswo* p);

// A random facing and a random free field for robot j (a bounded search, then the nearest
// free field); out of the game at -2/-2 when the grid has none for it. False then.
bool zufaellig_platzieren(int j, bool neue_richtung = true);
// Off the grid and out of the game, as a robot blown up.
void vom_feld(int j);

} // namespace tk
