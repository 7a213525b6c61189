#pragma once
// A copy of the battle that the computer player plays on to try an action: one decision of the
// robot (or event) due at a time, unseen and unheard, with dice of its own, without writing the
// log, the battle log or the landscape picture. The real battle does not notice.

#include "core/game_state.h"
#include "platform/platform.h"

#include <memory>

namespace tk {

enum class Schlachtstand {
    laeuft,        // the battle goes on
    gewonnen,      // a side has won (gewinner)
    unentschieden, // a draw: nobody left, or a stalemate
    uhrgrenze,     // the game clock reached --max-clock
};

class Schlachtkopie {
  public:
    // A copy of the battle as it stands now (G), whose dice go on from the real battle's.
    Schlachtkopie();
    Schlachtkopie(const Schlachtkopie& andere);
    Schlachtkopie& operator=(const Schlachtkopie& andere);
    ~Schlachtkopie();

    // One pass of the main loop: the next robot or event due, and its decision. The computer
    // player decides for every robot, people's robots too. After the end every step reports
    // the end again.
    Schlachtstand schritt();
    Schlachtstand stand() const { return stand_; }

    const GameState& zustand() const { return *zustand_; }
    GameState& zustand() { return *zustand_; }

  private:
    std::unique_ptr<GameState> zustand_;
    platform::OwnDice wuerfel_;
    Schlachtstand stand_ = Schlachtstand::laeuft;
};

} // namespace tk
