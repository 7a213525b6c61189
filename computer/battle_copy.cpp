#include "computer/battle_copy.h"

#include "computer/turn_cycle.h"
#include "core/program_end.h"
#include "core/show.h"

#include <utility>

namespace tk {

namespace {

// The end of the battle in a copy: the step reports it instead of ending the program.
struct KopieVorbei {};

// The screen of a copy: nothing is shown, nothing waits, no input is read, every question
// takes the first answer, and the end of the battle ends only the step.
class StummeShow : public Show {
  public:
    void frame() override {}
    void pause(int /*ms*/) override {}
    void path(int, int, int, int, int, const std::string&, int) override {}
    void turn(int, int, int, const std::string&, int) override {}
    void sound(const std::string& /*name*/) override {}
    [[noreturn]] void winner() override { throw KopieVorbei{}; }
};

StummeShow& stumme_show() {
    static StummeShow s; // stateless, like the unwatched screen
    return s;
}

// The copy stands in G for one step; the real battle is back when the step ends, also when it
// ends by an exception.
class Tausch {
  public:
    explicit Tausch(GameState& kopie) : kopie_(kopie) { std::swap(G, kopie_); }
    ~Tausch() { std::swap(G, kopie_); }
    Tausch(const Tausch&) = delete;
    Tausch& operator=(const Tausch&) = delete;

  private:
    GameState& kopie_;
};

// The copy's dice roll for the step; the dice set before come back after it.
class WuerfelTausch {
  public:
    explicit WuerfelTausch(platform::Dice* d) : alt_(platform::current_dice()) {
        platform::set_dice(d);
    }
    ~WuerfelTausch() { platform::set_dice(alt_); }
    WuerfelTausch(const WuerfelTausch&) = delete;
    WuerfelTausch& operator=(const WuerfelTausch&) = delete;

  private:
    platform::Dice* alt_;
};

// What a copy must not share with the real battle: its screen, the log file and the battle
// log's file.
void abkoppeln(GameState& s) {
    s.anzeige = &stumme_show();
    s.logdatei.reset();
    s.kampflogdatei.reset();
    s.probelauf = true;
}

} // namespace

Schlachtkopie::Schlachtkopie() : zustand_(std::make_unique<GameState>(G)) {
    abkoppeln(*zustand_);
}

Schlachtkopie::Schlachtkopie(const Schlachtkopie& andere)
    : zustand_(std::make_unique<GameState>(*andere.zustand_)), wuerfel_(andere.wuerfel_),
      stand_(andere.stand_) {}

Schlachtkopie& Schlachtkopie::operator=(const Schlachtkopie& andere) {
    if (this != &andere) {
        *zustand_ = *andere.zustand_;
        wuerfel_ = andere.wuerfel_;
        stand_ = andere.stand_;
    }
    return *this;
}

Schlachtkopie::~Schlachtkopie() = default;

Schlachtstand Schlachtkopie::schritt() {
    if (stand_ != Schlachtstand::laeuft) return stand_;
    const Tausch tausch(*zustand_);
    const WuerfelTausch wuerfel(&wuerfel_);
    try {
        zug_durchlauf(nullptr);
    } catch (const KopieVorbei&) {
        gewinner_protokollieren();
        stand_ = G.gewinner >= 0 ? Schlachtstand::gewonnen : Schlachtstand::unentschieden;
    } catch (const ProgrammEnde& e) {
        // Only the clock limit ends a battle that way; anything else (a stop signal) is the
        // program's.
        if (e.grund != "clock limit") throw;
        stand_ = Schlachtstand::uhrgrenze;
    }
    return stand_;
}

} // namespace tk
