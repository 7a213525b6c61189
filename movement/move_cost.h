#pragma once
// Movement commands and their time costs.

namespace tk {

// The commands, stored in G.befehlmove[n] and compared literally.
inline constexpr const char* kTurnLeft = "turning left";
inline constexpr const char* kTurnRight = "turning right";
inline constexpr const char* kRunning = "running";
inline constexpr const char* kWalking = "walking";
inline constexpr const char* kWalkingBackward = "walking backward";
inline constexpr const char* kStandingUp = "standing up";
inline constexpr const char* kJumpUp = "jump up";
inline constexpr const char* kLanding = "landing";
inline constexpr const char* kJumpingShort = "jumping short";
// Written by the move itself when the robot runs into one it cannot push away.
inline constexpr const char* kBump = "schupsen";

// Prices the command in G.befehlmove[n]: G.zeitmove[n] = G.zeit[n] + cost. Neither charges
// time nor moves the robot; the move is carried out by bewegen() once the robot's time
// account has reached G.zeitmove[n].
void hilf_movezeit_add(int n);

// The time cost hilf_movezeit_add would add for robot n's pending command.
int movezeit_kosten(int n);

} // namespace tk
