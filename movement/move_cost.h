#pragma once
// Movement commands and their time costs.

#include "core/modes.h"

namespace tk {

// The commands, as the movement rules name them.
inline constexpr Befehl kTurnLeft = Befehl::DrehungLinks;
inline constexpr Befehl kTurnRight = Befehl::DrehungRechts;
inline constexpr Befehl kRunning = Befehl::Rennen;
inline constexpr Befehl kWalking = Befehl::Gehen;
inline constexpr Befehl kWalkingBackward = Befehl::Rueckwaerts;
inline constexpr Befehl kStandingUp = Befehl::Aufstehen;
inline constexpr Befehl kJumpUp = Befehl::Hochspringen;
inline constexpr Befehl kLanding = Befehl::Landen;
inline constexpr Befehl kJumpingShort = Befehl::Kurzsprung;
// Written by the move itself when the robot runs into one it cannot push away.
inline constexpr Befehl kBump = Befehl::Schupsen;

// Prices the command in G.befehlmove[n]: G.zeitmove[n] = G.zeit[n] + cost. Neither charges
// time nor moves the robot; the move is carried out by bewegen() once the robot's time
// account has reached G.zeitmove[n].
void hilf_movezeit_add(int n);

// The time cost hilf_movezeit_add would add for robot n's pending command.
int movezeit_kosten(int n);

} // namespace tk
