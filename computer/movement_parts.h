#pragma once
// What the files of the computer's movement share: when a robot is a robot, whether its move
// is still running, and whether it can fight a target from here or from a field its way search
// reached.

#include "core/game_state.h"

namespace tk::cbewegung {

inline bool laufender_zug(int n) {
    return G.zeit[n] < G.zeitmove[n];
}

// A weapon that fires over hills (ballistic missile or Derevuzu) with rounds left.
bool hat_steilfeuer(int n);
// The line from n to ziel is blocked completely (hills, forest).
bool verdeckt(int n, int ziel);
// Robot n may fight ziel from where it stands: in reach, and a line of sight or a weapon
// that fires over it.
bool von_hier_bekaempfbar(int n, int ziel, int weite);
// Robot n could fight robot j from field (x, y).
bool bekaempfbar_von(int n, int j, int x, int y, int weite);
// When ziel cannot be got at: the nearest other enemy that robot n can fight from where it
// stands, or get within reach of along the fields of the last flood; -1 = none.
int anderer_gegner(int n, int ziel, int weite);
// Robot n fires up to anzahl weapons at the nearest enemy in range (G.cziel), or waits 2 time
// units when none is in range.
void naechsten_beschiessen(int n, int anzahl);

} // namespace tk::cbewegung
