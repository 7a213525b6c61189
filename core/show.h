#pragma once
// The seam between the rules and the screen.
//
// The rules never draw, play sounds or read keys themselves. They tell the screen what happens
// (the show half: frames, pauses, animations, sounds, marks, floating texts) and ask the players
// what to do (the ask half: key waits, message boxes, the game menu, the winner's screen).
//
// The show half may be skipped, but never changes the battle: a skipped frame or animation still
// advances the clock exactly as the drawn one would. The ask half is always answered, by a
// person, by the input script, or by the first button.
//
// This base class is the screen nobody watches: it draws nothing and answers every question with
// the first choice. The program installs its own (app/): the screen, or the silent one for
// headless runs, which draws nothing but reads the same input.

#include <string>
#include <string_view>

namespace tk {

class Show {
  public:
    Show() = default;
    Show(const Show&) = delete;
    Show& operator=(const Show&) = delete;
    virtual ~Show() = default;

    // --- show: may be skipped, never changes the course of the battle ---

    // One battlefield frame, paced to at least 25 ms of platform clock.
    virtual void frame();
    // A message pause of ms milliseconds that keeps the battlefield going (Esc there opens the
    // game menu, so it reads the keyboard).
    virtual void pause(int ms);
    // Moves an object of robot r (or, walking or jumping, robot r itself) from (x1, y1) to
    // (x2, y2); see animation_strecke.
    virtual void path(int r, int x1, int y1, int x2, int y2, const std::string& art, int tempo);
    // Turns robot r from angle von to bis in steps of schritt degrees; the caller keeps G.a.
    virtual void turn(int r, int von, int bis, const std::string& art, int schritt);
    // A particle effect at a screen point ("innenschaden", "hijack", ...).
    virtual void effect(const std::string& art, int x, int y);
    // One spark of the EMP's electric flash at a screen point, groesse pixels across, turned
    // winkel degrees; it lasts until the next spark or spark_end().
    virtual void spark(int x, int y, int groesse, int winkel);
    virtual void spark_end();
    // An effect sound by name, and stopping a sound slot. "movesound" and "landingsound" pace
    // the robot G.n: they take schrittpause() of message pause, heard or not.
    virtual void sound(const std::string& name);
    virtual void stop_sound(int slot);
    // The background sound is silenced for ms milliseconds (the laser's hum).
    virtual void background_pause(int ms);
    // A background sound of hgs/ (a tension sound) starts at once instead of the running one.
    virtual void background_now(const std::string& datei);
    // Damage marks on both pictures of robot G.zielG ("explosiondirekt", "Hijack", ...).
    virtual void damage_marks(const std::string& modus);
    // Scratches and soot on the lying picture of a scrapped robot.
    virtual void wreck_marks(int r);
    // Scorch marks burnt into the landscape picture around a point.
    virtual void scorch(int x, int y);
    // A text rising from robot G.zielG; modus "speed" or anything else.
    virtual void floating_text(std::string_view modus, std::string_view text);

    // --- ask: always answered ---

    // Waits for a key of the player of robot r (or a click, or the gamepad button). The player
    // may set a cheat word meanwhile (G.mogelwort).
    virtual void key_wait(int r);
    // The message box: text and buttons ("/OK/Cancel/"); returns the chosen button, 0 = first.
    virtual int box(const std::string& text, const std::string& knoepfe);
    // Reads the mouse once for a field pick: 1 with the point (x, y) while the left button is
    // down, 0 while it is up, -1 when nobody can click (this screen).
    virtual int maus_links(int& x, int& y);
    // What a computer turn looks at: Esc (the game menu), and the right button with the
    // mouse's place (a player's order for the robot). F1 and F3 open the settings and the
    // battle log at once, which change nothing in the battle. Other input stays for the menus.
    // This screen: no key, no button, the mouse where it was.
    struct Blick {
        bool esc = false;
        int x = 0, y = 0;
        bool rechts = false;
    };
    virtual Blick computer_blick();
    // The Esc game menu, opened at ort ("xmenu", "h_Delay", "Cmenu").
    virtual void game_menu(std::string_view ort);
    // The battle is over (G.gewinner set): shows the winner and the robots, then ends the
    // program. Never returns.
    [[noreturn]] virtual void winner();
};

// The screen the rules talk to. Never null: without one installed it is the base Show.
Show& show();

// Installs s as the screen (nullptr: the base Show). The caller keeps s alive while installed.
void show_installieren(Show* s);

// The pause after a step sound of robot G.n: 250 ms while it runs, 400 ms otherwise.
int schrittpause();

// The game speed (G.spieltempo) paces the battle's show: its frames, pauses and animations take
// 1/tempo of their wall time (none at tempo 0), while the platform clock ends every wait where
// it would at speed 1, so the battle takes the same course at every speed. Wherever a person
// is asked (menus, key waits, message boxes) the game runs at speed 1. A scope sets which of
// the two holds until it ends; the battle's main loop is shown at the game speed.
class SpeedScope {
  public:
    enum class Pace { Game, Person };
    explicit SpeedScope(Pace pace);
    ~SpeedScope();
    SpeedScope(const SpeedScope&) = delete;
    SpeedScope& operator=(const SpeedScope&) = delete;

  private:
    bool vorher_;
};
// The speed the show runs at now: G.spieltempo inside the game's pace, else 1.
int tempo_jetzt();
// Hands tempo_jetzt() to the platform clock (after G.spieltempo changed).
void tempo_anwenden();

// A frame's bookkeeping (count, fps, start) and its pacing to 25 ms after the start. Every
// frame, drawn or not, runs both; the drawn one draws in between.
void frame_beginnen();
void frame_takt();

// The log lines of the end of a battle: the winner, or a draw (G.gewinner -1).
void gewinner_protokollieren();

// The frames, sounds and pauses of the path and turn animations: core/show_animation.h.

} // namespace tk
