/*
 * Converts the mode enums to and from the words the game stores, through one table of value and
 * word pairs per enum, searched front to back. wort() gives the word of a value, or an empty text
 * for a value not listed; the readers give the first value whose word matches. An empty word is
 * not refused: it reads as the value listed with "", such as Menu::Keins or Befehl::Keiner.
 */
#include "core/modes.h"

#include <array>
#include <utility>

namespace tk {

namespace {

// N in each table's type is its entry count. An enum value missing from its table has the word "",
// so it is written as the empty text and reads back as that table's "" value.
template <class E, std::size_t N> using Woerter = std::array<std::pair<E, const char*>, N>;

constexpr Woerter<Menu, 18> kMenus{{
    {Menu::Ende, "ENDE"},
    {Menu::Haupt, "hauptMenu"},
    {Menu::Move, "moveMenu"},
    {Menu::Waitmove, "waitmoveMenu"},
    {Menu::Waffenwahl, "waffenwahlMenu"},
    {Menu::Zielwahl, "zielwahlMenu"},
    {Menu::SpyZielwahl, "zielwahlMenu2"},
    {Menu::HijackZielwahl, "zielwahlMenu3"},
    {Menu::NextWaffe, "NextWaffeMenu"},
    {Menu::Attackvorgabe, "attackvorgabeMenu"},
    {Menu::Attackmessage, "attackmessageMenu"},
    {Menu::Extras, "extrasMenu"},
    {Menu::WarteTaste, "warteTasteMenu"},
    {Menu::Status, "statusMenu"},
    {Menu::SpyStatus, "extras_StatusSpyMenu"},
    {Menu::Aufstellung, "Aufstellung"},
    {Menu::Fehler, "FEHLER"},
    {Menu::Keins, ""},
}};

constexpr Woerter<Befehl, 11> kBefehle{{
    {Befehl::Keiner, ""},
    {Befehl::DrehungLinks, "turning left"},
    {Befehl::DrehungRechts, "turning right"},
    {Befehl::Rennen, "running"},
    {Befehl::Gehen, "walking"},
    {Befehl::Rueckwaerts, "walking backward"},
    {Befehl::Aufstehen, "standing up"},
    {Befehl::Hochspringen, "jump up"},
    {Befehl::Landen, "landing"},
    {Befehl::Kurzsprung, "jumping short"},
    {Befehl::Schupsen, "schupsen"},
}};

constexpr Woerter<Automodus, 5> kAutomodi{{
    {Automodus::Keiner, ""},
    {Automodus::Vollgas, "fullspeed_NA"},
    {Automodus::VollgasAngriff, "fullspeed_+A"},
    {Automodus::Flucht, "escape_NA"},
    {Automodus::Missionziel, "missionziel"},
}};

constexpr Woerter<Mission, 3> kMissionen{{
    {Mission::Keine, ""},
    {Mission::GebietVerteidigen, "DEFEND AREA"},
    {Mission::RoboterSchuetzen, "PROTECT ROBOT"},
}};

// A linear search; the longest table has 18 entries.
template <class E, std::size_t N> const char* wort_in(const Woerter<E, N>& tabelle, E e) {
    for (const auto& [wert, w] : tabelle)
        if (wert == e) return w;
    return "";
}

template <class E, std::size_t N>
std::optional<E> aus_wort_in(const Woerter<E, N>& tabelle, std::string_view w) {
    // Matching is exact, case included: "ende" does not read as Menu::Ende.
    for (const auto& [wert, text] : tabelle)
        if (w == text) return wert;
    return std::nullopt;
}

} // namespace

const char* wort(Menu m) {
    return wort_in(kMenus, m);
}
const char* wort(Befehl b) {
    return wort_in(kBefehle, b);
}
const char* wort(Automodus a) {
    return wort_in(kAutomodi, a);
}
const char* wort(Mission m) {
    return wort_in(kMissionen, m);
}

std::optional<Menu> menu_aus_wort(std::string_view w) {
    return aus_wort_in(kMenus, w);
}
std::optional<Befehl> befehl_aus_wort(std::string_view w) {
    return aus_wort_in(kBefehle, w);
}
std::optional<Automodus> automodus_aus_wort(std::string_view w) {
    return aus_wort_in(kAutomodi, w);
}
std::optional<Mission> mission_aus_wort(std::string_view w) {
    return aus_wort_in(kMissionen, w);
}

} // namespace tk
