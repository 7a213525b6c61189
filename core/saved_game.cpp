/*
 * Turns the game state into text lines and back. spielstand_aufnehmen runs felder() with a
 * Schreiber, one line per field as its name followed by its values, and the dice state last;
 * spielstand_datei_zeilen puts a header before them with format, version, landscape number, line
 * count and two checksums. Reading goes from spielstand_lesen through spielstand_pruefen, which
 * checks the header, count and body checksum, to spielstand_anwenden, which runs felder() with a
 * Leser and checks index ranges before the dice are restored. spielstand_feld_lesen reads one
 * named line into its field.
 */
#include "core/saved_game.h"

#include "core/modes.h"
#include "platform/platform.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <sstream>
#include <type_traits>

#ifndef TESSAROK_VERSION
// Used when the build defines no TESSAROK_VERSION; spielversion() hands it out.
#define TESSAROK_VERSION "dev"
#endif

namespace tk {

namespace {

// The header's first word; a first line without it is refused as damaged, not as another version.
constexpr const char* kFormat = "TESSAROK-SAVED-GAME";
// Raised whenever the list of fields below changes, so that a file with the old list is refused
// as another version rather than as damaged (2: the sides' sightings of each robot; 3: the
// fields each side has looked over).
constexpr int kFormatNr = 3;

// The fields the rules read, in file order. The writer and the reader both walk this one list,
// so they cannot disagree. Each name is the field's own.
template <class V, class S> void felder(V& v, S& s) {
    // The clock, whose turn it is, the mission.
    v("n", s.n);
    v("maxrobG", s.maxrobG);
    v("zeitnowG", s.zeitnowG);
    v("ev_nrG", s.ev_nrG);
    v("extra", s.extra);
    v("meG", s.meG);
    v("zielG", s.zielG);
    v("wafnr", s.wafnr);
    v("gewinner", s.gewinner);
    v("mission", s.mission);
    v("mission_wf", s.mission_wf);
    v("mission_sf", s.mission_sf);
    v("missionrob", s.missionrob);
    v("cziel", s.cziel);
    v("chitzelimit", s.chitzelimit);
    v("fow_aus", s.fow_aus);
    v("fehlertext", s.fehlertext);
    v("hinweistext", s.hinweistext);
    v("scenarionr", s.scenarionr);
    v("landnr", s.landnr);
    v("landart", s.landart);
    v("retromodus", s.retromodus);
    // Tables go on one line each, nested ones row by row, and enum fields such as meG and mission
    // go as their words from modes.cpp, so renaming such a word makes files holding the old word
    // unreadable.
    v("feld_typ", s.feld_typ);
    // The robot records.
    v("name", s.name);
    v("robart", s.robart);
    v("spieler", s.spieler);
    v("comp", s.comp);
    v("veteran", s.veteran);
    v("veteran_spur_wf", s.veteran_spur_wf);
    v("veteran_spur_sf", s.veteran_spur_sf);
    v("gesichtet_wf", s.gesichtet_wf);
    v("gesichtet_sf", s.gesichtet_sf);
    v("gesichtet_uhr", s.gesichtet_uhr);
    v("erkundet_uhr", s.erkundet_uhr);
    v("wf", s.wf);
    v("sf", s.sf);
    v("xpixel", s.xpixel);
    v("ypixel", s.ypixel);
    v("a", s.a);
    v("haltung", s.haltung);
    v("zeit", s.zeit);
    v("zeitmove", s.zeitmove);
    v("befehlmove", s.befehlmove);
    v("temp", s.temp);
    v("ausfall", s.ausfall);
    v("alarmzeit", s.alarmzeit);
    v("innenschaden", s.innenschaden);
    v("explosionschaden", s.explosionschaden);
    v("zone", s.zone);
    v("zonemax", s.zonemax);
    v("system", s.system);
    v("tempo", s.tempo);
    v("gewicht", s.gewicht);
    v("waffenfolge", s.waffenfolge);
    v("angriffsweite", s.angriffsweite);
    v("sprungzeit", s.sprungzeit);
    v("kurzsprung", s.kurzsprung);
    v("standfest", s.standfest);
    v("stationaer", s.stationaer);
    v("unschiebbar", s.unschiebbar);
    v("schwarm", s.schwarm);
    v("kein_wasser", s.kein_wasser);
    v("kein_wald", s.kein_wald);
    v("kein_berg", s.kein_berg);
    v("extras", s.extras);
    v("tarnschirm", s.tarnschirm);
    v("tarnbereit", s.tarnbereit);
    v("deckung", s.deckung);
    v("waffe", s.waffe);
    v("wafanzahl", s.wafanzahl);
    v("wafname", s.wafname);
    v("wafschaden", s.wafschaden);
    v("wafminweite", s.wafminweite);
    v("wafweite", s.wafweite);
    v("wafrecycle", s.wafrecycle);
    v("wafhitze", s.wafhitze);
    v("wafanimation", s.wafanimation);
    v("wafinfo", s.wafinfo);
    v("wafbereit", s.wafbereit);
    v("wafpos_x", s.wafpos_x);
    v("wafpos_y", s.wafpos_y);
    v("sichtbar", s.sichtbar);
    v("spur_x", s.spur_x);
    v("spur_y", s.spur_y);
    v("sichtung", s.sichtung);
    v("auto_wf", s.auto_wf);
    v("auto_sf", s.auto_sf);
    v("auto_rob", s.auto_rob);
    v("automodus", s.automodus);
    v("weg_wf", s.weg_wf);
    v("weg_sf", s.weg_sf);
    v("wegmeldung", s.wegmeldung);
    v("optimumrange", s.optimumrange);
    v("cinfo", s.cinfo);
    v("zielrob", s.zielrob);
    v("zielblick", s.zielblick);
    v("zielblick_a", s.zielblick_a);
    // The players.
    v("steuerart", s.steuerart);
    v("orbitbereit", s.orbitbereit);
    v("zielmenugitter_startG", s.zielmenugitter_startG);
    v("zielmenugitter", s.zielmenugitter);
    // The shot record and the attack under way.
    v("schaden_tab", s.schaden_tab);
    v("schadenart", s.schadenart);
    v("n2", s.n2);
    v("schusswinkel_abs", s.schusswinkel_abs);
    v("wafwahl", s.wafwahl);
    v("seitenwinkel", s.seitenwinkel);
    v("trefferzone", s.trefferzone);
    v("zielzone", s.zielzone);
    v("trefferzahl", s.trefferzahl);
    v("trefferzahlmaxG", s.trefferzahlmaxG);
    v("treffernr", s.treffernr);
    v("schwanktext", s.schwanktext);
    v("schwankchance", s.schwankchance);
    v("schadenausfallG", s.schadenausfallG);
    v("ausfallchance", s.ausfallchance);
    v("schaden_ausgeteilt", s.schaden_ausgeteilt);
    v("schaden_erlitten", s.schaden_erlitten);
    v("explosion_von", s.explosion_von);
    v("gruppenfeuer", s.gruppenfeuer);
    v("zahltaste", s.zahltaste);
    v("mogelwort", s.mogelwort);
    v("movemarke", s.movemarke);
    v("ziel_xpixel", s.ziel_xpixel);
    v("ziel_ypixel", s.ziel_ypixel);
    // Events, extras and smoke.
    v("ev_zeit", s.ev_zeit);
    v("ev_wert", s.ev_wert);
    v("ev_name", s.ev_name);
    v("ev_text", s.ev_text);
    v("ev_anzahl", s.ev_anzahl);
    v("ev_max", s.ev_max);
    v("extra_nr", s.extra_nr);
    v("extra_wf", s.extra_wf);
    v("extra_sf", s.extra_sf);
    v("extra_reichweite", s.extra_reichweite);
    v("tarnzeit", s.tarnzeit);
    v("tarnladezeit", s.tarnladezeit);
    v("rauch_bis", s.rauch_bis);
    // The computer player's grids and the stall and invariant watch: later decisions read them.
    v("weggitter", s.weggitter);
    v("vorgaenger_wf", s.vorgaenger_wf);
    v("vorgaenger_sf", s.vorgaenger_sf);
    v("letzte_tat_uhr", s.letzte_tat_uhr);
    v("patt_spur", s.patt_spur);
    v("patt_abstand", s.patt_abstand);
    v("patt_uhr", s.patt_uhr);
    v("patt_uhr_gleich", s.patt_uhr_gleich);
    v("patt_grund", s.patt_grund);
    v("invariant_uhr", s.invariant_uhr);
    // The message window and the robot panel, as the player left them.
    v("meldung", s.meldung);
    v("meldungzeile", s.meldungzeile);
    v("robmeldung", s.robmeldung);
    v("robmeldungzeile", s.robmeldungzeile);
    v("meldungrob", s.meldungrob);
    v("farbrob", s.farbrob);
}

// Text as one word: bytes outside '!'..'}', and '%', as %XX; '~' alone is the empty text.
std::string wort_aus_text(const std::string& t) {
    if (t.empty()) return "~";
    std::string w;
    for (const char c : t) {
        const auto b = static_cast<unsigned char>(c);
        // Escaping '~' as %7E keeps a text "~" apart from the empty marker; "a b" becomes "a%20b",
        // and each byte of a UTF-8 letter gets its own %XX.
        if (b <= ' ' || b >= '~' || b == '%') {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", b);
            w += hex;
        } else {
            w += c;
        }
    }
    return w;
}

// Upper case only, as %02X writes it; "%c3" makes the text unreadable.
int hexziffer(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> text_aus_wort(std::string_view w) {
    if (w == "~") return std::string();
    std::string t;
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (w[i] != '%') {
            t += w[i];
            continue;
        }
        // A '%' needs two hex digits after it: "ab%4" or "%G1" makes the whole word unreadable,
        // while any other byte is taken as it stands.
        if (i + 2 >= w.size()) return std::nullopt;
        const int h = hexziffer(w[i + 1]), l = hexziffer(w[i + 2]);
        if (h < 0 || l < 0) return std::nullopt;
        t += static_cast<char>(h * 16 + l);
        i += 2;
    }
    return t;
}

// The writer's side of the field list.
struct Schreiber {
    std::vector<std::string>& zeilen;
    std::string zeile;

    void ablegen(int w) { zeile += ' ' + std::to_string(w); }
    void ablegen(long long w) { zeile += ' ' + std::to_string(w); }
    void ablegen(bool w) { zeile += w ? " 1" : " 0"; }
    void ablegen(const std::string& w) { zeile += ' ' + wort_aus_text(w); }
    template <class E>
    requires std::is_enum_v<E>
    void ablegen(E w) { ablegen(std::string(wort(w))); }
    // Nested arrays recurse through this overload, so a 2-D table becomes one flat line, row by
    // row.
    template <class T, std::size_t N> void ablegen(const std::array<T, N>& a) {
        for (const T& x : a)
            ablegen(x);
    }

    template <class T> void operator()(const char* name, const T& wert) {
        // zeile is reassigned here on every call, so its moved-from state below is never read.
        zeile = name;
        ablegen(wert);
        zeilen.push_back(std::move(zeile));
    }
};

// The null pointer only picks the overload by the enum's type; it is never read.
std::optional<Menu> aus_wort(std::string_view w, Menu*) {
    return menu_aus_wort(w);
}
std::optional<Befehl> aus_wort(std::string_view w, Befehl*) {
    return befehl_aus_wort(w);
}
std::optional<Automodus> aus_wort(std::string_view w, Automodus*) {
    return automodus_aus_wort(w);
}
std::optional<Mission> aus_wort(std::string_view w, Mission*) {
    return mission_aus_wort(w);
}

// The reader's side: every line must name the field due and hold exactly its values.
struct Leser {
    const std::vector<std::string>& zeilen;
    // pos is the next line; ok latches false at the first fault and stops all later reading;
    // woerter holds the current line split at spaces; wort is the next word, 0 being the field's
    // name.
    std::size_t pos = 0;
    bool ok = true;
    std::vector<std::string_view> woerter;
    std::size_t wort = 0;

    std::optional<std::string_view> naechstes() {
        if (wort >= woerter.size()) return std::nullopt;
        return woerter[wort++];
    }
    template <class Z> void zahl(Z& w) {
        const auto t = naechstes();
        if (!t) {
            ok = false;
            return;
        }
        Z z{};
        // The whole word must be a number: "12x", "" or a value out of Z's range fails and leaves
        // w unchanged.
        const auto [p, ec] = std::from_chars(t->data(), t->data() + t->size(), z);
        if (ec != std::errc{} || p != t->data() + t->size()) {
            ok = false;
            return;
        }
        w = z;
    }
    void lesen(int& w) { zahl(w); }
    void lesen(long long& w) { zahl(w); }
    void lesen(bool& w) {
        int z = 0;
        zahl(z);
        // Only 0 and 1 are truth values here; 2 fails.
        if (z != 0 && z != 1) ok = false;
        w = z == 1;
    }
    void lesen(std::string& w) {
        const auto t = naechstes();
        const auto text = t ? text_aus_wort(*t) : std::nullopt;
        if (!text) {
            ok = false;
            return;
        }
        w = *text;
    }
    template <class E>
    requires std::is_enum_v<E>
    void lesen(E& w) {
        std::string t;
        lesen(t);
        // An unknown word fails; "~", the empty text, reads as the table's "" value.
        const auto e = aus_wort(t, static_cast<E*>(nullptr));
        if (!e) {
            ok = false;
            return;
        }
        w = *e;
    }
    // After a failure the remaining elements keep their values.
    template <class T, std::size_t N> void lesen(std::array<T, N>& a) {
        for (T& x : a)
            if (ok) lesen(x);
    }

    template <class T> void operator()(const char* name, T& wert) {
        // Once a field fails, every later field is passed by untouched.
        if (!ok) return;
        if (pos >= zeilen.size()) {
            ok = false;
            return;
        }
        const std::string& z = zeilen[pos++];
        woerter.clear();
        std::size_t i = 0;
        while (i < z.size()) {
            // find gives npos after the last word; min turns that into the line's end.
            const std::size_t e = std::min(z.find(' ', i), z.size());
            if (e == i) { // two spaces in a row, or one at the start or end
                ok = false;
                return;
            }
            woerter.emplace_back(z.data() + i, e - i);
            i = e + 1;
        }
        // A trailing space ends the loop without an empty word: "n 3 " splits into "n" and "3", so
        // it is refused here.
        if (!z.empty() && z.back() == ' ') ok = false;
        if (woerter.empty() || woerter[0] != name) ok = false;
        wort = 1;
        if (ok) lesen(wert);
        // Every word must be used: "n 3 4" for a single int fails, as do too few values.
        if (wort != woerter.size()) ok = false;
    }
};

// 32-bit FNV-1a: each byte is XORed in, then the hash is multiplied by the FNV prime, wrapping
// modulo 2^32.
std::uint32_t fnv(std::uint32_t h, std::string_view t) {
    for (const char c : t) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}
constexpr std::uint32_t kFnvStart = 2166136261u;

std::uint32_t rumpf_pruefsumme(const std::vector<std::string>& rumpf) {
    std::uint32_t h = kFnvStart;
    for (const std::string& z : rumpf) {
        h = fnv(h, z);
        // The newline after each line keeps line breaks in the sum: ["ab"] and ["a","b"] hash
        // differently.
        h = fnv(h, "\n");
    }
    return h;
}

std::string hex(std::uint32_t h) {
    char t[12];
    // Eight lower-case hex digits; aus_hex reads either case back.
    std::snprintf(t, sizeof t, "%08x", h);
    return t;
}

std::optional<std::uint32_t> aus_hex(std::string_view t) {
    std::uint32_t h = 0;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), h, 16);
    // Exactly eight digits, all consumed; "abc" or nine digits fail.
    if (t.size() != 8 || ec != std::errc{} || p != t.data() + t.size()) return std::nullopt;
    return h;
}

// The indices the main loop uses at once, checked before anything runs on them.
bool im_bereich(const GameState& s) {
    const auto zwischen = [](int x, int lo, int hi) { return x >= lo && x <= hi; };
    // maxrobG stops at 23, kMaxRobots - 1, while n may be 24, the last slot; these two and ev_nrG
    // all accept -1.
    if (!zwischen(s.maxrobG, -1, kMaxRobots - 1) || !zwischen(s.n, -1, kRobotSlots - 1) ||
        !zwischen(s.ev_nrG, -1, kEventSlots - 1) || !zwischen(s.landnr, 0, 9999))
        return false;
    // Each robot up to maxrobG needs a known type and a side 0..3.
    for (int r = 0; r <= s.maxrobG; ++r) {
        if (!zwischen(s.robart[r], 0, kRobotTypes - 1) || !zwischen(s.spieler[r], 0, kPlayers - 1))
            return false;
    }
    return true;
}

} // namespace

const std::string& spielversion() {
    static const std::string v = TESSAROK_VERSION;
    return v;
}

std::vector<std::string> spielstand_aufnehmen(const GameState& s) {
    std::vector<std::string> zeilen;
    zeilen.reserve(200);
    Schreiber w{zeilen, {}};
    felder(w, s);
    // The dice state goes after every field, and spielstand_anwenden reads it at the same place as
    // one text word.
    w("wuerfel", platform::dice_state());
    return zeilen;
}

std::uint32_t katalog_land_pruefsumme(const GameState& s) {
    std::uint32_t h = kFnvStart;
    // A generic lambda cannot name itself, so it is handed itself to recurse into nested arrays.
    // Each text ends in a zero byte and each number in a comma, so [1,2] hashes as "1,2," and [12]
    // as "12,".
    const auto alle = [&h](const auto& a, auto& selbst) -> void {
        for (const auto& x : a) {
            if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::string>) {
                h = fnv(h, x);
                h = fnv(h, std::string_view("\0", 1));
            } else if constexpr (std::is_same_v<std::decay_t<decltype(x)>, int>) {
                h = fnv(h, std::to_string(x) + ",");
            } else {
                selbst(x, selbst);
            }
        }
    };
    alle(s.typname, alle);
    alle(s.typinfo, alle);
    alle(s.typwert, alle);
    alle(s.typwaffe, alle);
    alle(s.typwafpos_x, alle);
    alle(s.typwafpos_y, alle);
    alle(s.typextras, alle);
    alle(s.feld_typ, alle);
    return h;
}

std::vector<std::string> spielstand_datei_zeilen(const GameState& s,
                                                 const std::vector<std::string>& rumpf,
                                                 const std::string& version) {
    std::vector<std::string> zeilen;
    zeilen.reserve(rumpf.size() + 1);
    // Header words in order: format, format number, version, landscape number, catalogue and
    // landscape checksum, body line count, body checksum; the body checksum covers only the lines
    // after the header.
    zeilen.push_back(std::string(kFormat) + " " + std::to_string(kFormatNr) + " " +
                     wort_aus_text(version) + " " + std::to_string(s.landnr) + " " +
                     hex(katalog_land_pruefsumme(s)) + " " + std::to_string(rumpf.size()) + " " +
                     hex(rumpf_pruefsumme(rumpf)));
    zeilen.insert(zeilen.end(), rumpf.begin(), rumpf.end());
    return zeilen;
}

bool spielstand_schreiben(const std::string& pfad, const GameState& s,
                          const std::vector<std::string>& rumpf) {
    return platform::write_lines(pfad, spielstand_datei_zeilen(s, rumpf));
}

std::optional<Spielstand> spielstand_pruefen(const std::vector<std::string>& zeilen,
                                             std::string& grund, const std::string& version) {
    // Every refusal not given its own reason below is "damaged"; the reason is cleared only on
    // success.
    grund = "damaged";
    if (zeilen.empty()) {
        grund = "cut short";
        return std::nullopt;
    }
    std::istringstream kopf(zeilen[0]);
    std::string format, nr, ver, land, summe, anzahl, rumpfsumme, rest;
    if (!(kopf >> format >> nr) || format != kFormat) return std::nullopt;
    // Compared as text, so "03" also counts as another version.
    if (nr != std::to_string(kFormatNr)) {
        grund = "other version";
        return std::nullopt;
    }
    // Exactly five more words; a sixth makes the header damaged.
    if (!(kopf >> ver >> land >> summe >> anzahl >> rumpfsumme) || (kopf >> rest))
        return std::nullopt;
    const auto v = text_aus_wort(ver);
    if (!v) return std::nullopt;
    // Checked before the counts and sums, so a file of another build is reported as another
    // version even when it is also damaged.
    if (*v != version) {
        grund = "other version";
        return std::nullopt;
    }
    Spielstand st;
    std::size_t n = 0;
    const auto ganz = [](const std::string& t, auto& z) {
        const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), z);
        return ec == std::errc{} && p == t.data() + t.size();
    };
    const auto ls = aus_hex(summe), rs = aus_hex(rumpfsumme);
    // n is a size_t, so "-5" fails the parse.
    if (!ganz(land, st.landnr) || !ganz(anzahl, n) || !ls || !rs || st.landnr < 0)
        return std::nullopt;
    // zeilen is not empty here, so size - 1 cannot wrap. Fewer body lines than counted is "cut
    // short"; more is damaged.
    if (zeilen.size() - 1 < n) {
        grund = "cut short";
        return std::nullopt;
    }
    if (zeilen.size() - 1 > n) return std::nullopt;
    // The catalogue checksum is not compared here; it is only returned in st.pruefsumme.
    st.pruefsumme = *ls;
    st.rumpf.assign(zeilen.begin() + 1, zeilen.end());
    if (rumpf_pruefsumme(st.rumpf) != *rs) return std::nullopt;
    grund.clear();
    return st;
}

std::optional<Spielstand> spielstand_lesen(const std::string& pfad, std::string& meldung) {
    const auto zeilen = platform::read_lines(pfad);
    if (!zeilen) {
        meldung = pfad + ": cannot be read";
        return std::nullopt;
    }
    std::string grund;
    // No version is passed, so the parameter's default applies.
    auto st = spielstand_pruefen(*zeilen, grund);
    if (!st) meldung = pfad + ": " + grund;
    return st;
}

bool spielstand_anwenden(const Spielstand& stand, GameState& s) {
    // Fields are assigned as they are read, so a false result can leave s partly overwritten.
    // Lines left after wuerfel keep l.pos short of the body size and fail.
    Leser l{stand.rumpf, 0, true, {}, 0};
    felder(l, s);
    std::string wuerfel;
    l("wuerfel", wuerfel);
    if (!l.ok || l.pos != stand.rumpf.size() || !im_bereich(s)) return false;
    // The dice are set only after all fields and ranges pass, and their result decides the return.
    return platform::set_dice_state(wuerfel);
}

bool spielstand_feld_lesen(const std::string& zeile, GameState& s) {
    // The first word names the field; a line without a space is all name.
    const std::string_view name(zeile.data(), std::min(zeile.find(' '), zeile.size()));
    const std::vector<std::string> eine{zeile};
    Leser l{eine, 0, true, {}, 0};
    bool gefunden = false;
    // Only the field the line names reads it; every other one is passed by.
    const auto eines = [&](const char* feld, auto& wert) {
        // felder() still walks every field, but only the first whose name matches reads the line;
        // a name not in felder(), such as wuerfel, returns false.
        if (gefunden || name != feld) return;
        gefunden = true;
        l(feld, wert);
    };
    felder(eines, s);
    return gefunden && l.ok;
}

} // namespace tk
