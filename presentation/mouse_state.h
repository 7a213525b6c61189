#pragma once
// The mouse as the menus read it: position and buttons copied into G.mausx, G.mausy, G.mausl
// and G.mausr at each look.

namespace tk {

// Polls the mouse and copies its state into G. Returns true when the window was asked to
// close; what that means is the caller's.
bool maus_stand_lesen();

} // namespace tk
