/*
 * Turns a Scenario into the lines of a scenario file, reads such lines back into a Scenario, and
 * splits raw bytes into lines. scenario_zeilen writes in a fixed order: landscape, a name line,
 * mission and its field, robot count, one block per robot (marker line, name, five numbers), then
 * a marker and the start grid. scenario_lesen walks the same order through Leser, skipping marker
 * and name lines unread. It stops at the first value out of range and reports that value's line
 * number, field name and text.
 */
#include "core/scenario_format.h"

#include "core/number.h"

#include <algorithm>

namespace tk {

namespace {

constexpr const char* kNameZeile = "hier steht der ScenarioName";
constexpr const char* kRoboterMarke = "--- name$ a wf sf comp spieler ---";
constexpr const char* kGitterMarke = "--- StartZielgitter ---";
// wf indexes the 35 columns and sf the 27 rows.
constexpr int kSpalten = 35, kZeilen = 27; // the field grid

// For example, (34, 26) passes, (35, 0) fails, and (-1, -2) fails because both coordinates must
// carry the same marker.
bool feld_gueltig(int wf, int sf) {
    if (wf >= 0 && wf < kSpalten && sf >= 0 && sf < kZeilen) return true;
    // Not placed, or removed by its own explosion.
    return (wf == -1 && sf == -1) || (wf == -2 && sf == -2);
}

// Reads the lines one after another; past the end every line is empty.
class Leser {
  public:
    // Keeps a reference, so the vector must outlive the reader.
    explicit Leser(const std::vector<std::string>& zeilen) : zeilen_(zeilen) {}
    const std::string& text() {
        static const std::string leer;
        ++nr_;
        // nr_ counts every line handed out, from 1, and keeps counting past the end. A refusal
        // there reports a line number beyond the file with an empty text.
        return nr_ <= zeilen_.size() ? zeilen_[nr_ - 1] : leer;
    }
    int zahl_lesen() { return zahl(text()); }
    int nr() const { return static_cast<int>(nr_); }
    const std::string& letzte() const {
        static const std::string leer;
        return nr_ >= 1 && nr_ <= zeilen_.size() ? zeilen_[nr_ - 1] : leer;
    }

  private:
    const std::vector<std::string>& zeilen_;
    std::size_t nr_ = 0;
};

// Must be called right after reading the refused value, since it takes the line number and text of
// the last line read.
ScenarioErgebnis abgelehnt(const Leser& l, std::string feld) {
    ScenarioErgebnis e;
    e.zeile = l.nr();
    e.feld = std::move(feld);
    e.wert = l.letzte();
    return e;
}

} // namespace

std::vector<std::string> scenario_zeilen(const Scenario& s) {
    std::vector<std::string> z;
    // The order here must match scenario_lesen line for line.
    z.push_back(std::to_string(s.landnr));
    z.push_back(kNameZeile);
    z.push_back(s.mission);
    z.push_back(std::to_string(s.mission_wf));
    z.push_back(std::to_string(s.mission_sf));
    z.push_back(std::to_string(s.maxrob));
    for (int i = 0; i <= s.maxrob && i < static_cast<int>(s.roboter.size()); ++i) {
        const ScenarioRoboter& r = s.roboter[i];
        z.push_back(kRoboterMarke);
        z.push_back(r.name);
        for (int v : {r.a, r.wf, r.sf, r.comp, r.spieler})
            z.push_back(std::to_string(v));
    }
    z.push_back(kGitterMarke);
    // kPlayers sides of six entries each, one number per line.
    for (const auto& seite : s.startgitter)
        for (int v : seite)
            z.push_back(std::to_string(v));
    return z;
}

ScenarioErgebnis scenario_lesen(const std::vector<std::string>& zeilen,
                                std::span<const std::string> typnamen) {
    Leser l(zeilen);
    Scenario s;
    s.landnr = l.zahl_lesen();
    l.text();
    s.mission = l.text();
    s.mission_wf = l.zahl_lesen();
    s.mission_sf = l.zahl_lesen();
    s.maxrob = l.zahl_lesen();
    // Checked before the resize, so the vector never grows beyond kMaxRobots entries; -1 gives no
    // robots at all.
    if (s.maxrob < -1 || s.maxrob > kMaxRobots - 1) return abgelehnt(l, "maxrobG");

    s.roboter.resize(static_cast<std::size_t>(s.maxrob + 1));
    for (auto& r : s.roboter) {
        l.text();
        r.name = l.text();
        // An empty name is refused even if typnamen contains an empty string.
        if (std::find(typnamen.begin(), typnamen.end(), r.name) == typnamen.end() || r.name.empty())
            return abgelehnt(l, "name$");
        r.a = l.zahl_lesen();
        // For example, 120 passes, while 90 (not a multiple of 60) and 360 fail.
        if (r.a < 0 || r.a > 300 || r.a % 60 != 0) return abgelehnt(l, "a");
        r.wf = l.zahl_lesen();
        // The column is checked alone first so that it is reported as "wf". The pairing check
        // below then reports mismatches as "sf", e.g. wf -1 with sf 5.
        if (r.wf < -2 || r.wf >= kSpalten) return abgelehnt(l, "wf");
        r.sf = l.zahl_lesen();
        if (!feld_gueltig(r.wf, r.sf)) return abgelehnt(l, "sf");
        r.comp = l.zahl_lesen();
        r.spieler = l.zahl_lesen();
        if (r.spieler < 0 || r.spieler >= kPlayers) return abgelehnt(l, "spieler");
    }

    l.text();
    for (auto& seite : s.startgitter)
        for (int& v : seite) {
            v = l.zahl_lesen();
            // With maxrob -1 only -1 is allowed.
            if (v < -1 || v > s.maxrob) return abgelehnt(l, "zielmenugitter_startG");
        }

    ScenarioErgebnis e;
    e.ok = true;
    e.scenario = std::move(s);
    return e;
}

// A last line without LF is still kept, and a trailing LF adds no empty line. Example: "a\r\nb"
// gives "a" and "b".
std::vector<std::string> zeilen_aus_bytes(std::span<const std::uint8_t> bytes) {
    std::vector<std::string> zeilen;
    std::string zeile;
    for (std::uint8_t b : bytes) {
        if (b == '\n') {
            if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            zeilen.push_back(std::move(zeile));
            zeile.clear();
        } else {
            zeile += static_cast<char>(b);
        }
    }
    if (!zeile.empty()) {
        if (zeile.back() == '\r') zeile.pop_back();
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

} // namespace tk
