#pragma once

namespace tk {

// Burns a few dark specks into the landscape picture around (zx, zy).
void brandflecken(int zx, int zy);

} // namespace tk
