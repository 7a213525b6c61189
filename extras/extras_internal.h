#pragma once
// Shared by the extras of the extras folder.

#include "extras/extras.h"

#include <string>

namespace tk {

// Takes one use off the entry G.extra in the list of robot n.
void extra_verbrauchen(int n);
// A message in the message window and the robot panel of robot n.
void doppelmeldung(int n, const std::string& text);

void extra_speedjump(int n);
void extra_smoke(int n);
void extra_eject(int n);
void extra_tarnschirm(int n);
void extra_hijack(int n, int n2);
void extra_orbit(int n);
void event_orbitstrike();

} // namespace tk
