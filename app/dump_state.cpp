/*
 * Turns the global game state G into indented JSON text for scripts and tests. zustand_json builds
 * one object of top-level values, then adds a robots array built by roboter for slots 0 to
 * maxrobG, the field grids via gitter, the events still booked and the damage tables.
 * zustand_schreiben writes that text, plus a newline, to a file. Every game string goes through
 * text first, so bytes that are not UTF-8 cannot make the final dump throw.
 */
#include "app/dump_state.h"

#include "core/game_state.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace tk {

namespace {

using nlohmann::json;

// Copies each element of any iterable range into a JSON array in order. Because j starts as
// json::array(), an empty range gives [] and not null.
template <class A> json liste(const A& a) {
    json j = json::array();
    for (const auto& x : a)
        j.push_back(x);
    return j;
}

// Gives a nested array with one inner array, built by liste, for each element of g, in g's own
// iteration order.
template <class T> json gitter(const PerField<T>& g) {
    json j = json::array();
    for (const auto& spalte : g)
        j.push_back(liste(spalte));
    return j;
}

// Strings of the game may hold bytes that are not UTF-8 (hostile scenario files); the dump
// must still be valid JSON.
json text(const std::string& s) {
    // json(s) keeps the raw bytes. The compact dump with the replace handler writes U+FFFD for
    // each invalid UTF-8 sequence instead of throwing, and parsing that back yields a clean JSON
    // string.
    return json::parse(json(s).dump(-1, ' ', false, json::error_handler_t::replace));
}

// Builds one robot's object from the entries of G at index n. Keys are the member names, so a
// script can match them back to G.
json roboter(int n) {
    json r;
    r["nr"] = n;
    r["name"] = text(G.name[n]);
    r["robart"] = G.robart[n];
    r["spieler"] = G.spieler[n];
    r["comp"] = G.comp[n];
    r["wf"] = G.wf[n];
    r["sf"] = G.sf[n];
    r["xpixel"] = G.xpixel[n];
    r["ypixel"] = G.ypixel[n];
    r["a"] = G.a[n];
    r["haltung"] = G.haltung[n];
    r["zeit"] = G.zeit[n];
    r["zeitmove"] = G.zeitmove[n];
    r["befehlmove"] = wort(G.befehlmove[n]);
    r["temp"] = G.temp[n];
    r["ausfall"] = G.ausfall[n];
    r["alarmzeit"] = G.alarmzeit[n];
    r["innenschaden"] = G.innenschaden[n];
    r["explosionschaden"] = G.explosionschaden[n];
    r["zone"] = json::array();
    r["zonemax"] = json::array();
    // zone and zonemax come out as two parallel arrays of kZones entries each, with the same index
    // for the same zone.
    for (int z = 0; z < kZones; ++z) {
        r["zone"].push_back(G.zone[n][z]);
        r["zonemax"].push_back(G.zonemax[n][z]);
    }
    r["system"] = liste(G.system[n]);
    r["tempo"] = G.tempo[n];
    r["gewicht"] = G.gewicht[n];
    r["waffenfolge"] = G.waffenfolge[n];
    r["angriffsweite"] = G.angriffsweite[n];
    r["sprungzeit"] = G.sprungzeit[n];
    r["kurzsprung"] = G.kurzsprung[n];
    r["standfest"] = G.standfest[n];
    r["stationaer"] = G.stationaer[n];
    r["unschiebbar"] = G.unschiebbar[n];
    r["schwarm"] = G.schwarm[n];
    r["kein_wasser"] = G.kein_wasser[n];
    r["kein_wald"] = G.kein_wald[n];
    r["kein_berg"] = G.kein_berg[n];
    r["extras"] = liste(G.extras[n]);
    r["tarnschirm"] = G.tarnschirm[n];
    r["tarnbereit"] = G.tarnbereit[n];
    r["deckung"] = G.deckung[n];
    json waffen = json::array();
    // Every weapon slot from 0 to kWeaponSlots-1 is written, so the array length is fixed whatever
    // the robot carries.
    for (int w = 0; w < kWeaponSlots; ++w) {
        waffen.push_back({{"waffe", text(G.waffe[n][w])},
                          {"wafanzahl", G.wafanzahl[n][w]},
                          {"wafname", text(G.wafname[n][w])},
                          {"wafschaden", G.wafschaden[n][w]},
                          {"wafminweite", G.wafminweite[n][w]},
                          {"wafweite", G.wafweite[n][w]},
                          {"wafrecycle", G.wafrecycle[n][w]},
                          {"wafhitze", G.wafhitze[n][w]},
                          {"wafanimation", G.wafanimation[n][w]},
                          {"wafinfo", text(G.wafinfo[n][w])},
                          {"wafbereit", G.wafbereit[n][w]}});
    }
    r["waffen"] = waffen;
    r["sichtbar"] = G.sichtbar[n];
    r["spur_x"] = G.spur_x[n];
    r["spur_y"] = G.spur_y[n];
    r["auto_wf"] = G.auto_wf[n];
    r["auto_sf"] = G.auto_sf[n];
    r["auto_rob"] = G.auto_rob[n];
    r["automodus"] = wort(G.automodus[n]);
    r["wegmeldung"] = text(G.wegmeldung[n]);
    r["optimumrange"] = G.optimumrange[n];
    r["cinfo"] = text(G.cinfo[n]);
    r["zielrob"] = G.zielrob[n];
    r["schaden_ausgeteilt"] = G.schaden_ausgeteilt[n];
    r["schaden_erlitten"] = G.schaden_erlitten[n];
    return r;
}

} // namespace

std::string zustand_json() {
    json j;
    j["maxrobG"] = G.maxrobG;
    j["n"] = G.n;
    j["zeitnowG"] = G.zeitnowG;
    j["ev_nrG"] = G.ev_nrG;
    j["gewinner"] = G.gewinner;
    j["patt_grund"] = G.patt_grund;
    j["meG"] = wort(G.meG);
    j["mission"] = wort(G.mission);
    j["mission_wf"] = G.mission_wf;
    j["mission_sf"] = G.mission_sf;
    j["missionrob"] = G.missionrob;
    j["cziel"] = G.cziel;
    j["englisch"] = G.englisch;
    j["fow_aus"] = G.fow_aus;
    j["scenarionr"] = G.scenarionr;
    j["landnr"] = G.landnr;
    j["landart"] = G.landart;
    j["retromodus"] = G.retromodus;
    j["fehlertext"] = text(G.fehlertext);
    j["steuerart"] = liste(G.steuerart);
    j["orbitbereit"] = liste(G.orbitbereit);
    json robots = json::array();
    // Both bounds apply, so a maxrobG beyond the slot arrays never reads past them. A maxrobG of
    // -1 gives an empty robots array.
    for (int n = 0; n <= G.maxrobG && n < kRobotSlots; ++n)
        robots.push_back(roboter(n));
    j["robots"] = robots;
    j["feld_typ"] = gitter(G.feld_typ);
    // The events that are booked, each with its kind, time, five parameters and note.
    json ev = json::array();
    for (std::size_t e = 0; e < G.ev_text.size(); ++e) {
        // Entries whose time is kOutOfGame are left out. "nr" keeps the table index, so gaps show
        // which entries were skipped.
        if (G.ev_zeit[e] == kOutOfGame) continue;
        json wert = json::array();
        // Starts at k = 1: element 0 of each ev_wert row is never written.
        for (std::size_t k = 1; k < G.ev_wert[e].size(); ++k)
            wert.push_back(G.ev_wert[e][k]);
        ev.push_back({{"nr", e},
                      {"name", text(G.ev_name[e])},
                      {"zeit", G.ev_zeit[e]},
                      {"wert", wert},
                      {"text", text(G.ev_text[e])}});
    }
    j["events"] = ev;
    j["rauch_bis"] = gitter(G.rauch_bis);
    json schaden = json::array();
    for (const auto& zeile : G.schaden_tab)
        schaden.push_back(liste(zeile));
    j["schaden_tab"] = schaden;
    json arten = json::array();
    for (const auto& art : G.schadenart)
        arten.push_back(text(art));
    j["schadenart"] = arten;
    // Indents each nesting level by one space.
    return j.dump(1);
}

// Binary mode keeps the trailing "\n" as one byte on every platform. The function returns false
// when the file cannot be opened, and otherwise reports whether the stream is still good after
// writing.
bool zustand_schreiben(const std::string& pfad) {
    std::ofstream aus(pfad, std::ios::binary);
    if (!aus) return false;
    aus << zustand_json() << "\n";
    return static_cast<bool>(aus);
}

} // namespace tk
