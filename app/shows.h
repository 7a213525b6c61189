#pragma once
// The two screens the rules talk to (core/show.h).

#include "core/show.h"

namespace tk {

// The pace of a question to a person: speed 1, or the game speed when nobody is left to answer
// (a headless run whose script has ended waits out its time-outs).
SpeedScope::Pace gefragt();

// Headless runs: nothing is drawn or heard, but every frame, pause and animation takes its
// clock, and every question goes to the players (the input script) as on the screen. A frame
// that is to be saved as a screenshot is drawn all the same.
class SilentShow : public Show {
  public:
    void frame() override;

    void key_wait(int r) override;
    int box(const std::string& text, const std::string& knoepfe) override;
    int maus_links(int& x, int& y) override;
    Blick computer_blick() override;
    void game_menu(std::string_view ort) override;
    [[noreturn]] void winner() override;
};

// The battle screen: draws, animates and plays sounds.
class ScreenShow : public SilentShow {
  public:
    void frame() override;
    void path(int r, int x1, int y1, int x2, int y2, const std::string& art, int tempo) override;
    void turn(int r, int von, int bis, const std::string& art, int schritt) override;
    void effect(const std::string& art, int x, int y) override;
    void spark(int x, int y, int groesse, int winkel) override;
    void spark_end() override;
    void sound(const std::string& name) override;
    void stop_sound(int slot) override;
    void background_pause(int ms) override;
    void background_now(const std::string& datei) override;
    void damage_marks(const std::string& modus) override;
    void wreck_marks(int r) override;
    void scorch(int x, int y) override;
    void floating_text(std::string_view modus, std::string_view text) override;

  private:
    static constexpr long long kOhneAnimationMs = 250;
    long long gezeichnet_ = 0; // clock of the last frame drawn without animations
};

} // namespace tk
