#include "core/scenario_file.h"

#include "core/catalogue.h"
#include "core/folders.h"
#include "core/game_state.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/program_end.h"
#include "core/scenario_format.h"
#include "core/show.h"
#include "core/translate.h"
#include "core/veteran_comp.h"

#include <algorithm>

namespace tk {

namespace {

// The facing robot r really has: during a shot display, the one before it turned to aim.
int echte_ausrichtung(int r) {
    return G.zielblick[r] ? G.zielblick_a[r] : G.a[r];
}

// Save numbers are searched past files "scenarioN.dat"; the game never writes those, so this
// bound is only met when a folder is flooded with them.
constexpr int kHoechsteNummer = 9999;

// The name a robot is saved under: its catalogue type, and for a robot out of the game the
// destruction ending too, so that it loads as the wreck it is.
std::string gespeicherter_name(int i) {
    Robotername rn = robotername_zerlegen(G.name[i]);
    if (G.zeit[i] < kOutOfGame) return rn.typ;
    if (typ_von_name(rn.typ) < 0) return G.name[i]; // no type: loads out of the game anyway
    if (rn.endung.empty()) rn.endung = kEndungSchrott;
    return rn.typ + rn.endung;
}

Scenario aktueller_scenario() {
    Scenario s;
    s.landnr = G.landnr;
    s.mission = wort(G.mission);
    s.mission_wf = G.mission_wf;
    s.mission_sf = G.mission_sf;
    s.maxrob = std::clamp(G.maxrobG, -1, kMaxRobots - 1);
    for (int i = 0; i <= s.maxrob; ++i)
        s.roboter.push_back({gespeicherter_name(i), ausrichtung_normal(echte_ausrichtung(i)),
                             G.wf[i], G.sf[i], comp_fuer_datei(i), G.spieler[i]});
    s.startgitter = G.zielmenugitter_startG;
    return s;
}

void uebernehmen(const Scenario& s) {
    G.landnr = s.landnr;
    // A mission this game does not know is no mission.
    G.mission = mission_aus_wort(s.mission).value_or(Mission::Keine);
    G.mission_wf = s.mission_wf;
    G.mission_sf = s.mission_sf;
    // The protected robot is not stored; deployment always protects robot 0.
    G.missionrob = G.mission == Mission::RoboterSchuetzen ? 0 : -1;
    G.maxrobG = s.maxrob;
    for (int i = 0; i <= s.maxrob; ++i) {
        const ScenarioRoboter& r = s.roboter[i];
        G.name[i] = r.name;
        G.a[i] = r.a;
        G.wf[i] = r.wf;
        G.sf[i] = r.sf;
        const Steuerung st = steuerung_aus_datei(r.comp, i);
        G.comp[i] = st.comp;
        G.veteran[i] = st.veteran;
        G.spieler[i] = r.spieler;
    }
    G.zielmenugitter_startG = s.startgitter;
}

// A line of the file as it may be shown: printable ASCII, shortened.
std::string zeigbar(const std::string& zeile) {
    std::string aus;
    for (char c : zeile.substr(0, 40))
        aus += (c >= ' ' && c <= '~') ? c : '?';
    return aus;
}

} // namespace

std::string scenarioordner() {
    return benutzerordner() + "scenarios/";
}

std::string scenariodatei(int nr) {
    return scenarioordner() + "scenario" + std::to_string(nr) + ".txt";
}

std::vector<std::string> scenario_zeilen_jetzt() {
    return scenario_zeilen(aktueller_scenario());
}

void scenario_speichern() {
    log("scenario_speichern");
    G.scenarionr = 0;
    while (G.scenarionr < kHoechsteNummer &&
           platform::file_exists(scenarioordner() + "scenario" + std::to_string(G.scenarionr) +
                                 ".dat"))
        ++G.scenarionr;

    // Written whole or not at all: a failed save leaves the scenario that was there.
    if (G.speichern_aus || !platform::write_lines(scenariodatei(G.scenarionr),
                                                  scenario_zeilen(aktueller_scenario()))) {
        log("Fehler: Scenario NICHT speicherbar");
        show().box("Fehler: Scenario NICHT speicherbar", "/mist/");
        return;
    }
    log("Info: Scenario gespeichert");
    show().box("Info: Scenario gespeichert", "/weiter/");
}

bool scenario_laden(const std::string& von) {
    const std::string datei = von.empty() ? scenariodatei(G.scenarionr) : von;
    log("scenario_laden " + datei);
    const auto bytes = platform::read_file(datei);
    if (!bytes) {
        log("kann " + datei + " nicht laden");
        platform::message_box("TkTessarok kann Scenario nicht laden",
                              " Alle Dateien müssen im Verzeichniss " + scenarioordner() + "sein");
        return false;
    }

    const ScenarioErgebnis e = scenario_lesen(zeilen_aus_bytes(*bytes));
    if (!e.ok) {
        const std::string text = datei + translate("(, Zeile|, line) ") + std::to_string(e.zeile) +
                                 ": " + e.feld + " = \"" + zeigbar(e.wert) + "\"" +
                                 translate("( ist ungültig| is not valid)");
        log(text);
        platform::message_box("TkTessarok kann Scenario nicht laden", text);
        return false;
    }
    uebernehmen(e.scenario);
    // A scenario is a setup, not a saved game (core/saved_game.h).
    meldung("print", translate("(Szenario: nur Positionen, Hitze und Schaden beginnen neu|"
                               "scenario: positions only, heat and damage start afresh)"));
    return true;
}

} // namespace tk
