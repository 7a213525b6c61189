#pragma once
// Animations and effects. They block the game until they end, redrawing the battlefield.

#include <string>

namespace tk {

// Moves an object of robot r (or robot r itself) from (x1, y1) to (x2, y2), one frame every `tempo`
// pixels of the longer axis. art: "AnimationRocket", "AnimationGun", "AnimationMg",
// "AnimationBalRocket", "SwarmLauncher", "AnimationSmoke", "AnimationRun",
// "AnimationJumpRocket", "Eject", "Orbit", ...
void animation_strecke(int r, int x1, int y1, int x2, int y2, const std::string& art, int tempo);
// Turns robot r from angle von to bis in steps of schritt degrees; art "AnimationTurn" or
// "AnimationSchwankt". The caller sets the final facing.
void animation_drehung(int r, int von, int bis, const std::string& art, int schritt);
// Draws the running explosion (called by the battlefield drawing every frame).
void malen_explosion();
// Starts a particle effect: "innenschaden" or "hijack"; other values do nothing.
void effekt(const std::string& art, int x, int y);

} // namespace tk
