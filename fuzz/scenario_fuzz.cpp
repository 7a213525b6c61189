// Any bytes as a scenario file.

#include "core/scenario_format.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// The thirteen type names the reader accepts for a robot.
const std::array<std::string, 13> kTypen = {
    "DozoVir",     "Hawk",    "BlackBird", "RoroDore",    "AirViper", "M.R.M.Launcher", "Tubs",
    "ZividUdozoz", "GUN 016", "Rabbit",    "Defence Bug", "Elefant",  "Hammer"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto zeilen = tk::zeilen_aus_bytes({data, size});
    const tk::ScenarioErgebnis e = tk::scenario_lesen(zeilen, kTypen);
    if (!e.ok) return 0;
    // An accepted file indexes only inside the game's tables, and writes back to itself.
    const tk::Scenario& s = e.scenario;
    // maxrob -1 means no robots; roboter must hold exactly maxrob + 1 entries.
    if (s.maxrob < -1 || s.maxrob > 23 || static_cast<int>(s.roboter.size()) != s.maxrob + 1)
        __builtin_trap();
    for (const auto& r : s.roboter) {
        // On the grid means 0 to 34 and 0 to 26; off the grid, both coordinates are -1 or both are
        // -2.
        const bool im_feld = r.wf >= 0 && r.wf <= 34 && r.sf >= 0 && r.sf <= 26;
        const bool weg = (r.wf == -1 && r.sf == -1) || (r.wf == -2 && r.sf == -2);
        if (!(im_feld || weg) || r.spieler < 0 || r.spieler > 3) __builtin_trap();
    }
    for (const auto& seite : s.startgitter)
        for (int v : seite)
            if (v < -1 || v > s.maxrob) __builtin_trap();
    // The round trip is compared as written lines, so two spellings of the same value count as
    // equal.
    const auto wieder = tk::scenario_lesen(tk::scenario_zeilen(s), kTypen);
    if (!wieder.ok || tk::scenario_zeilen(wieder.scenario) != tk::scenario_zeilen(s))
        __builtin_trap();
    return 0;
}
