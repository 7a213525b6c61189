#pragma once
// Where the computer's side stands at the start: the best or a random field of an area.

#include <string>

namespace tk {

// Places every robot of side 1 in the area of fields (c1, r1)..(c2, r2) (both ends included):
// with modus "bestePositionen" on the field that suits its type best, otherwise on a random
// free field. A robot for which the area holds no free field goes to the nearest free field of
// the grid, or off the grid when there is none; the error line says so.
void position_meiste_schussfeld(int c1, int r1, int c2, int r2, const std::string& modus);

// The fields robot n could fire at from where it stands (xpixel/ypixel, facing a): in its front
// half, nearer than min(angriffsweite, 300) and not completely hidden.
int schussfelder_zaehlen(int n);

} // namespace tk
