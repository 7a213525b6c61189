#pragma once

#include "tools/common/pixmap.h"

namespace tk {

inline constexpr int kWeaponSprites = 14;
inline constexpr Rgb kMagenta{255, 0, 255};

// The colour the game treats as transparent in weapon sprite k: magenta for the smoke and
// particle sprites 4 and 7, black for all others.
Rgb weapon_sprite_key(int k);

// Weapon and effect sprite k (32 x 32): the projectile of weapon kind k; 4 doubles as the
// smoke puff, 5 as the range disc, 6 as the forest over a robot, 7 and 10 as particles.
Pixmap weapon_sprite(int k, bool retro);

} // namespace tk
