/*
 * Reads the title menu's network entry from the keyboard and turns it into a choice to host or to
 * join. netz_eingabe polls a fixed key table every 20 ms and passes each newly pressed key to
 * netz_eingabe_taste, which edits the text. On Return, netz_wahl checks the text with the
 * platform's address parsers; a rejected text stays open for editing under a hint naming it.
 * zeichnen redraws the box on every pass.
 */
#include "setup/network_entry.h"

#include "core/program_end.h"
#include "core/translate.h"
#include "platform/network.h"

#include <array>
#include <cctype>
#include <iterator>

namespace tk {

namespace pf = platform;

// Letters come out lowercase and both digit rows give digits. Shift turns '.' into ':'; other keys
// are ignored. Backspace on empty text does nothing, and once the text reaches kNetzEingabeLaenge
// further characters are dropped without notice.
NetzSchritt netz_eingabe_taste(std::string& text, pf::Key k, bool umschalt) {
    using K = pf::Key;
    if (k == K::Return || k == K::PadEnter) return NetzSchritt::Fertig;
    if (k == K::Escape) return NetzSchritt::Abbruch;
    if (k == K::Backspace) {
        if (!text.empty()) text.pop_back();
        return NetzSchritt::Weiter;
    }
    char c = 0;
    // The arithmetic takes A..Z, Num0..Num9 and Pad0..Pad9 to be consecutive runs in Key.
    if (k >= K::A && k <= K::Z) {
        c = static_cast<char>('a' + (static_cast<int>(k) - static_cast<int>(K::A)));
    } else if (k >= K::Num0 && k <= K::Num9) {
        c = static_cast<char>('0' + (static_cast<int>(k) - static_cast<int>(K::Num0)));
    } else if (k >= K::Pad0 && k <= K::Pad9) {
        c = static_cast<char>('0' + (static_cast<int>(k) - static_cast<int>(K::Pad0)));
    } else if (k == K::Period) {
        c = umschalt ? ':' : '.';
    } else if (k == K::Minus) {
        c = '-';
    }
    if (c != 0 && text.size() < kNetzEingabeLaenge) text.push_back(c);
    return NetzSchritt::Weiter;
}

// Empty text hosts on "7353". Text of digits only is a port to host on, kept only if host_address
// accepts it, so "8000" hosts on 8000. Any other text joins; text without ':' gets ":7353"
// appended before join_address checks it.
std::optional<NetzWahl> netz_wahl(const std::string& text) {
    if (text.empty()) return NetzWahl{false, kNetzStandardPort};
    bool nur_ziffern = true;
    for (char c : text)
        nur_ziffern = nur_ziffern && std::isdigit(static_cast<unsigned char>(c));
    if (nur_ziffern) {
        if (!pf::host_address(text)) return std::nullopt;
        return NetzWahl{false, text};
    }
    const std::string ziel =
        text.find(':') == std::string::npos ? text + ":" + kNetzStandardPort : text;
    if (!pf::join_address(ziel)) return std::nullopt;
    return NetzWahl{true, ziel};
}

namespace {

// The keys scanned each pass; gedrueckt is indexed in the same order. Shift is read separately,
// since it only modifies '.'.
constexpr pf::Key kTasten[] = {
    pf::Key::A,        pf::Key::B,      pf::Key::C,     pf::Key::D,         pf::Key::E,
    pf::Key::F,        pf::Key::G,      pf::Key::H,     pf::Key::I,         pf::Key::J,
    pf::Key::K,        pf::Key::L,      pf::Key::M,     pf::Key::N,         pf::Key::O,
    pf::Key::P,        pf::Key::Q,      pf::Key::R,     pf::Key::S,         pf::Key::T,
    pf::Key::U,        pf::Key::V,      pf::Key::W,     pf::Key::X,         pf::Key::Y,
    pf::Key::Z,        pf::Key::Num0,   pf::Key::Num1,  pf::Key::Num2,      pf::Key::Num3,
    pf::Key::Num4,     pf::Key::Num5,   pf::Key::Num6,  pf::Key::Num7,      pf::Key::Num8,
    pf::Key::Num9,     pf::Key::Pad0,   pf::Key::Pad1,  pf::Key::Pad2,      pf::Key::Pad3,
    pf::Key::Pad4,     pf::Key::Pad5,   pf::Key::Pad6,  pf::Key::Pad7,      pf::Key::Pad8,
    pf::Key::Pad9,     pf::Key::Period, pf::Key::Minus, pf::Key::Backspace, pf::Key::Return,
    pf::Key::PadEnter, pf::Key::Escape};

// Draws nothing without an active screen. Draws a black box with a grey top and left edge, the
// prompt, the text with a '_' cursor, and the hint. The drawing scope closes before the flip.
void zeichnen(const std::string& text, const std::string& hinweis) {
    if (!pf::is_screen_active()) return;
    {
        auto schirm = pf::DrawingScope::screen();
        pf::drawing_mode(pf::Mode::Default);
        pf::box(262, 300, 500, 110, pf::rgb(0, 0, 0));
        pf::line(262, 300, 500, 1, pf::rgb(170, 170, 170));
        pf::line(262, 300, 1, 110, pf::rgb(170, 170, 170));
        pf::drawing_mode(pf::Mode::Transparent);
        pf::drawing_font(pf::Font::Small12);
        pf::draw_text(272, 310,
                      translate("(Port zum Gastgeben (leer: 7353) oder ADRESSE:PORT zum "
                                "Beitreten|port to host on (empty: 7353) or ADDRESS:PORT to join)"),
                      pf::rgb(255, 187, 0));
        pf::draw_text(272, 340, text + "_", pf::rgb(255, 255, 255));
        pf::draw_text(272, 375, hinweis, pf::rgb(170, 170, 170));
    }
    pf::flip();
}

} // namespace

// Returns nullopt on Escape, or when a script has no input left, checked before each pass.
std::optional<NetzWahl> netz_eingabe() {
    std::string text;
    std::string hinweis = translate("(Enter: los, Esc: zurück|Enter: go, Esc: back)");
    // Remembers which keys were down on the last pass, so a key held down types only once.
    std::array<bool, std::size(kTasten)> gedrueckt{};
    for (;;) {
        // A headless run without input left has nobody to type: the entry is dropped.
        if (!pf::script_input_left()) return std::nullopt;
        zeichnen(text, hinweis);
        pf::examine_keyboard();
        stopsignal_pruefen();
        if (pf::quit_requested()) fenster_geschlossen("Fenster geschlossen im Netzwerk-Eintrag");
        const bool umschalt =
            pf::key_pushed(pf::Key::LeftShift) || pf::key_pushed(pf::Key::RightShift);
        for (std::size_t i = 0; i < std::size(kTasten); ++i) {
            const bool jetzt = pf::key_pushed(kTasten[i]);
            const bool neu = jetzt && !gedrueckt[i]; // a key types once per press
            gedrueckt[i] = jetzt;
            if (!neu) continue;
            switch (netz_eingabe_taste(text, kTasten[i], umschalt)) {
            case NetzSchritt::Abbruch:
                return std::nullopt;
            case NetzSchritt::Fertig:
                // An invalid text keeps the loop going, with the hint now naming the text; the
                // next Return tries again.
                if (auto wahl = netz_wahl(text)) return wahl;
                hinweis = translate("(keine Adresse: |not an address: ) ") + text;
                break;
            case NetzSchritt::Weiter:
                break;
            }
        }
        pf::delay(20);
    }
}

} // namespace tk
