#pragma once
// Placing the robots before the first turn.
//
// What aufstellung() expects from the setup:
// - A new battle: G.scenarionr = -1, robots 0..G.maxrobG chosen (name, spieler 0..3, comp) and
//   filled from their types (roboter_fuellen), the landscape loaded and the battle screen open.
//   Their fields do not matter (the setup leaves them at -1/-1); every robot gets a field here.
//   The players choose how from the deployment list.
// - A loaded scenario (G.scenarionr >= 0): every robot stands on its stored field; a robot the
//   file left off the grid (not -2/-2, which is blown up) gets a random free field. A scenario
//   in which no robot has a field at all (every robot in the game and off the grid, as the
//   setup leaves them at -1/-1) was saved before anybody was placed: it is deployed like a new
//   battle.
// Afterwards every robot in the game stands on a free field it may occupy, or, when the grid
// holds none for it, is out of the game at -2/-2 with the reason on the error line and in the log.
// A battle with fewer than two sides in the game is decided at once.

#include "battlefield/grid.h"

#include <string>

namespace tk {

void aufstellung();
// The human places robot G.n with the mouse and turns it with the keys. The field is not
// checked here: callers repeat until feld_frei accepts it. Nobody at the screen (no one can
// click, or a headless run left waiting a minute): a random free field.
void robot_positionieren();
// The human clicks a field, which is returned. modus "TargetArea" asks for a target area, "" for
// the place of robot G.n. A click beside the grid, or beyond G.klickgrenze pixels from robot G.n,
// is refused with a line in the message window. Nobody at the screen: (-1, -1).
Feld feld_anklicken(const std::string& modus);
// The human drags the target area (or clicks its two corners) into G.area_x1..G.area_y2.
// Too small or off the grid: the message and a new try. Nobody at the screen: the area stays.
void area_zeichnen();

} // namespace tk
