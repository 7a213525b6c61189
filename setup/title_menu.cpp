// The title menu. It keeps the screen of the intro open for the setup screen that follows, so
// the window does not blink between the two.
#include "setup/title_menu.h"

#include "core/game_state.h"
#include "core/log.h"
#include "core/program_end.h"
#include "core/settings_file.h"
#include "core/translate.h"
#include "platform/platform.h"
#include "presentation/intro.h"
#include "setup/help_text.h"

#include <array>
#include <initializer_list>
#include <string>

namespace tk {

namespace pf = platform;

namespace {

struct Knopf {
    const char* text;
    int x, y, w, h;
};

constexpr std::array<Knopf, 6> kKnoepfe{{
    {"(Gefecht|fight)", 915, 675, 105, 30},
    {"(Scenario laden|load scenario)", 915, 710, 105, 30},
    {"(mehr Info|more info)", 5, 710, 85, 30},
    {"(switch to english|schalte deutsch an)", 5, 675, 130, 30},
    {"(weiterspielen|continue)", 915, 640, 105, 30},
    {"(Netzwerk|network)", 915, 605, 105, 30},
}};
enum { kGefecht, kLaden, kMehrInfo, kSprache, kFortsetzen, kNetzwerk };

void fenster_pruefen() {
    stopsignal_pruefen();
    if (pf::quit_requested()) fenster_geschlossen("Fenster geschlossen im Titelmenue");
}

// Draws page p of the help; true when it ended at the last line of the help.
bool hilfeseite_zeichnen(int p) {
    const Hilfeseite s = hilfeseite_lesen(p);
    pf::drawing_mode(pf::Mode::Transparent);
    pf::drawing_font(pf::Font::Small9);
    int i = 0;
    for (std::string_view z : s.zeilen)
        pf::draw_text(91, 50 + 20 * i++, translate(z), pf::rgb(255, 187, 0));
    if (p > 0)
        pf::draw_text(91, 50 + 20 * i,
                      G.englisch == 0 ? "- drücke (mehr Info)-Taste -" : "- press (more info) -",
                      pf::rgb(170, 170, 170));
    return s.letzte;
}

// The line under the game's name on the title picture, in the current language.
void untertitel_zeichnen() {
    pf::drawing_mode(pf::Mode::Transparent);
    pf::drawing_font(pf::Font::Small20);
    const std::string zeile = translate(
        "(taktischer Roboterkampf auf Hexagonfeldern|tactical robot combat on hexagon fields)");
    pf::draw_text(578 - pf::text_width(zeile) / 2, 180, zeile, pf::rgb(230, 210, 170));
}

// The two caption lines on the strip beside its logo, in the current language.
void titelzeilen_zeichnen() {
    pf::drawing_mode(pf::Mode::Transparent);
    pf::drawing_font(pf::Font::Arial16);
    pf::draw_text(205, 690,
                  translate("(2 bis 4 Seiten, 13 Robotertypen, jede Aktion kostet Zeit.|2 to 4 "
                            "sides, 13 robot types, every action costs time.)"),
                  pf::rgb(255, 187, 0));
    pf::drawing_font(pf::Font::Small12);
    pf::draw_text(205, 724,
                  translate("(Rechtsklick: Gefecht.   Linksklick auf einen Knopf: wählen.|Right "
                            "click: fight.   Left click on a button: choose.)"),
                  pf::rgb(170, 170, 170));
}

void zeigen_bis_losgelassen(int fokus) {
    for (;;) {
        pf::examine_mouse();
        fenster_pruefen();
        titelmenue_zeichnen(pf::mouse_x(), pf::mouse_y(), fokus);
        if (!pf::mouse_button(1)) return;
        pf::delay(10);
    }
}

} // namespace

int titelknopf_bei(int mx, int my) {
    for (std::size_t k = 0; k < kKnoepfe.size(); ++k) {
        const Knopf& b = kKnoepfe[k];
        if (b.x < mx && mx < b.x + b.w && b.y < my && my < b.y + b.h) return static_cast<int>(k);
    }
    return -1;
}

int titelmenue_zeichnen(int mx, int my, int fokus) {
    int unter = -1;
    if (!pf::is_screen_active()) return titelknopf_bei(mx, my);
    {
        auto schirm = pf::DrawingScope::screen();
        pf::clear(pf::rgb(0, 0, 0));
        if (pf::picture_exists(kTitelBild)) {
            pf::draw_picture(kTitelBild, 0, 0);
            untertitel_zeichnen();
        }
        if (pf::picture_exists(kTitelBild2)) {
            pf::draw_picture(kTitelBild2, 95, 667);
            titelzeilen_zeichnen();
        }
        pf::drawing_mode(pf::Mode::Default);
        if (G.hilfeseite > 0) {
            pf::box(80, 40, 864, 320, pf::rgb(0, 0, 0));
            pf::line(80, 40, 864, 1, pf::rgb(170, 170, 170));
            pf::line(80, 40, 1, 320, pf::rgb(170, 170, 170));
        }
        pf::drawing_font(pf::Font::Small9);
        for (std::size_t k = 0; k < kKnoepfe.size(); ++k) {
            const Knopf& b = kKnoepfe[k];
            pf::drawing_mode(pf::Mode::Default);
            pf::box(b.x, b.y, b.w, b.h, pf::rgb(51, 51, 51));
            pf::drawing_mode(pf::Mode::Transparent);
            const std::string t = translate(b.text);
            pf::draw_text(b.x + 4, b.y + 7, t, pf::rgb(187, 187, 187));
            const bool unter_maus = titelknopf_bei(mx, my) == static_cast<int>(k);
            if (unter_maus || fokus == static_cast<int>(k))
                pf::draw_text(b.x + 4, b.y + 7, t, pf::rgb(255, 174, 0));
            if (unter_maus) unter = static_cast<int>(k);
        }
        hilfeseite_zeichnen(G.hilfeseite);
        pf::drawing_mode(pf::Mode::Default);
        pf::line(mx - 8, my + 2, 20, 1, pf::rgb(0, 0, 0));
        pf::line(mx + 2, my - 8, 1, 20, pf::rgb(0, 0, 0));
        pf::line(mx - 10, my, 20, 1, pf::rgb(255, 255, 255));
        pf::line(mx, my - 10, 1, 20, pf::rgb(255, 255, 255));
    }
    pf::flip();
    return unter;
}

std::optional<NetzWahl> titelmenue() {
    log("proc titelmenue");
    std::optional<NetzWahl> netz;
    if (!pf::screen_open() && !pf::open_screen("TK Tessarok")) {
        pf::message_box("INTRO Error", "Can not open a 1024*768 screen");
        programm_beenden(1, "INTRO Error");
    }
    if (pf::load_sound(kIntroSound, G.mainpfadG + "wav/robintro.wav")) pf::play_sound(kIntroSound);
    pf::free_picture(kTitelBild);
    if (!pf::load_picture(kTitelBild, G.mainpfadG + "bmp/TessarokIntroPart1.bmp")) {
        pf::message_box("TessarokIntroPart1.bmp nicht gefunden FALSCHER DATENPFAD!     ",
                        "alle Dateien müssen sich im Ordner " + G.mainpfadG + "befinden !");
        programm_beenden(1, "TessarokIntroPart1.bmp nicht gefunden");
    }
    pf::load_picture(kTitelBild2, G.mainpfadG + "bmp/TessarokIntroPart2.bmp");

    G.hilfeseite = 0;
    const auto gedrueckt = [](std::initializer_list<pf::Key> ks) {
        for (pf::Key k : ks)
            if (pf::key_pushed(k)) return true;
        return false;
    };
    const std::initializer_list<pf::Key> kDruecken{pf::Key::Return, pf::Key::Space,
                                                   pf::Key::PadEnter};
    // The click or key that skipped the intro may still be held: it presses nothing here.
    bool losgelassen = !pf::mouse_button(1);
    bool taste_frei = !gedrueckt(kDruecken); // a key acts once per press, not while held
    int fokus = -1;                          // the button chosen with the cursor keys
    bool weiter = true;
    while (weiter) {
        if (!pf::script_input_left()) {
            // A headless run that nobody clicks plays the saved battle, as it always did.
            log("titelmenue: keine Eingabe mehr, lade Scenario 0");
            G.scenarionr = 0;
            break;
        }
        titelmenue_zeichnen(pf::mouse_x(), pf::mouse_y(), fokus);
        pf::examine_mouse();
        pf::examine_keyboard();
        fenster_pruefen();
        pf::delay(50);
        if (!pf::mouse_button(1)) losgelassen = true;
        // The button under the mouse as it is now, so a click acts where it lands; Enter or
        // Space press the button of the cursor keys.
        const bool druecken = gedrueckt(kDruecken);
        const bool vor = gedrueckt({pf::Key::Down, pf::Key::Right});
        const bool zurueck = gedrueckt({pf::Key::Up, pf::Key::Left});
        const bool tasten = taste_frei;
        taste_frei = !druecken && !vor && !zurueck;
        const int anzahl = static_cast<int>(kKnoepfe.size());
        int knopf = -1;
        if (pf::mouse_button(2) && losgelassen) {
            G.scenarionr = -1;
            break;
        } else if (pf::mouse_button(1) && losgelassen) {
            knopf = titelknopf_bei(pf::mouse_x(), pf::mouse_y());
        } else if (tasten && druecken) {
            knopf = fokus;
        } else if (tasten && vor) {
            fokus = (fokus + 1) % anzahl;
        } else if (tasten && zurueck) {
            fokus = fokus <= 0 ? anzahl - 1 : fokus - 1;
        }
        switch (knopf) {
        case kGefecht:
            G.scenarionr = -1;
            weiter = false;
            break;
        case kLaden:
            G.scenarionr = 0;
            weiter = false;
            break;
        case kFortsetzen:
            // A saved game goes on on one machine only.
            if (netz) break;
            G.scenarionr = kWeiterspielen;
            weiter = false;
            break;
        case kMehrInfo:
            // The page about to be left decides: after the last page comes page 0.
            G.hilfeseite = hilfeseite_lesen(G.hilfeseite).letzte ? 0 : G.hilfeseite + 1;
            zeigen_bis_losgelassen(fokus);
            break;
        case kSprache:
            G.englisch = G.englisch == 0 ? -1 : 0;
            einstellungen_speichern();
            zeigen_bis_losgelassen(fokus);
            break;
        case kNetzwerk:
            zeigen_bis_losgelassen(fokus);
            netz = netz_eingabe();
            // A guest plays what the host chooses; the host goes on here with "fight" (the
            // setup screen, chosen together) or "load scenario" (scenario 0 is sent).
            if (netz && netz->beitreten) {
                G.scenarionr = 0;
                weiter = false;
            }
            if (netz && !netz->beitreten) log("titelmenue: Gastgeber an " + netz->adresse);
            taste_frei = false; // the Enter that ended the entry presses nothing here
            break;
        default:
            break;
        }
    }
    pf::free_sound(kIntroSound);
    pf::free_picture(kTitelBild);
    pf::free_picture(kTitelBild2);
    log("titelmenue: scenarionr=" + std::to_string(G.scenarionr));
    return netz;
}

} // namespace tk
