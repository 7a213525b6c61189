/*
 * Works out the hit chance of robot n against n2 and explains it. A distance modifier is always
 * pushed first, then conditional modifiers for movement, cloak, shutdown, posture, heat, damage,
 * forest, smoke, cover, digging in and height go through Liste. The list is sorted by magnitude
 * and each modifier is compounded onto a base of 90. The result and a text listing every modifier
 * are returned together. For the coordinate point the call also writes its posture into G.
 */
#include "combat/hit_chance.h"

#include "battlefield/grid.h"
#include "battlefield/terrain.h"
#include "core/game_state.h"

#include <algorithm>
#include <string>
#include <utility>

namespace tk {

namespace {

bool auf_dem_gitter(int x, int y) {
    return x >= 0 && x < kFieldColumns && y >= 0 && y < kFieldRows;
}

// A field is smoked while its end time in G.rauch_bis lies after the current clock; off-grid
// fields count as unsmoked, which also keeps the array index in range.
bool rauch_auf(int x, int y) {
    return auf_dem_gitter(x, y) && G.rauch_bis[x][y] > G.zeitnowG;
}

// A forest sum counts in full up to 99; from 102 on it counts as 96, and above 120 as 99.
int waldabzug(int summe) {
    // Sums from 101 to 120 give 96, sums above 120 give 99, and 100 or less pass through
    // unchanged.
    if (summe > 120) return 99;
    if (summe > 100) return 96;
    return summe;
}

// At most 51 entries, as the modifier table always had.
constexpr std::size_t kTrefferBoni = 51;

struct Liste {
    std::vector<Trefferbonus>& boni;

    void anfuegen(int wert, std::string text) {
        // Once 51 entries exist, further modifiers are dropped silently; the distance entry,
        // pushed directly, counts toward that limit.
        if (boni.size() >= kTrefferBoni) return;
        boni.push_back({wert, std::move(text)});
    }
};

struct Gelaende {
    int hoehe = 0, vt = 0, eg = 0;
    std::string vtname;
};

Gelaende gelaende_von(int r) {
    Gelaende g;
    // An invalid robot or off-grid position yields all zeros: no cover, no digging in, height 0.
    if (!robot_index(r) || !auf_dem_gitter(G.wf[r], G.sf[r])) return g;
    const Feldinfo f = hilf_feldinfo(G.wf[r], G.sf[r], r);
    g.hoehe = f.hoehe;
    g.vt = f.vt;
    g.eg = f.eg;
    g.vtname = f.vtname;
    return g;
}

} // namespace

Trefferrechnung attack_trefferchance(int n, int n2, const Sichtlinie& sicht) {
    Trefferrechnung ergebnis;
    // Invalid indices give p = 0 with no modifiers and no text.
    if (!robot_index(n) || !robot_index(n2)) return ergebnis;
    const bool koordinatenpunkt = n2 == G.maxrobG + 1;
    // Posture 2 matches none of the target posture branches below, so a point target never gets
    // lying or flying modifiers; this value stays in G.
    if (koordinatenpunkt) G.haltung[n2] = 2;

    const int d = rob_entfernung(n, n2);
    auto& boni = ergebnis.boni;
    // Truncation toward zero makes distances below 25 cost nothing; d = 500 gives -20.
    boni.push_back({-(40 * d) / 1000, "(Entfernung|Distance)"});

    Liste liste{boni};
    if (G.befehlmove[n] != Befehl::Keiner)
        liste.anfuegen(-30, G.name[n] + " (bewegt sich|is moving)");
    if (G.befehlmove[n2] != Befehl::Keiner)
        liste.anfuegen(-20, "(Ziel bewegt sich|Target is moving)");
    if (G.tarnschirm[n2] > 0) liste.anfuegen(-50, "(Ziel unsichtbar|no sight on Target)");
    if (G.ausfall[n2] == JA) liste.anfuegen(50, "(Ziel hat Betriebsausfall |Target is shutt down)");
    if (G.haltung[n] > 2) liste.anfuegen(-20, "(unruhiges fliegen|uneasily flying)");
    if (G.haltung[n2] == 3) {
        liste.anfuegen(-30, "(Ziel fliegt|Target is flying)");
    } else if (G.haltung[n2] > 3) {
        liste.anfuegen(50, "(leichtes schwebendes Ziel|easy hovering Target)");
    }
    if (G.haltung[n] == 0) liste.anfuegen(-20, "(liegend|lying)");
    if (G.haltung[n2] == 0 && d < 60) {
        liste.anfuegen(100, "(nahes liegendes Ziel|close lying Target)+++ ");
    } else if (G.haltung[n2] == 0 && d > 300) {
        liste.anfuegen(-50, "(weites liegendes Ziel|far lying Target)");
    }
    if (G.temp[n] > 1000)
        liste.anfuegen(-std::min(50, (G.temp[n] - 1000) / 20), "(hohe Temperatur|high temerature)");
    // Each point of system health below 100 costs one percent, at most 50.
    if (G.system[n][1] < 100)
        liste.anfuegen(-std::min(50, 100 - G.system[n][1]), "Sensor(Schaden|Damage)");
    if (G.system[n][4] < 100)
        liste.anfuegen(-std::min(50, 100 - G.system[n][4]), "(Kreiselkompass Schaden|GyroDamage)");
    if (sicht.wald != 0) liste.anfuegen(-waldabzug(sicht.wald), "(viele Bäume|many trees)");

    // Smoke on the line of sight, plus 50 when the shooter stands in smoke and 10 when the target
    // does, capped at 90: 40 + 50 + 10 = 100 becomes -90.
    int rauch = sicht.rauch;
    if (rauch_auf(G.wf[n], G.sf[n])) rauch += 50;
    if (rauch_auf(G.wf[n2], G.sf[n2])) rauch += 10;
    rauch = std::min(rauch, 90);
    if (rauch != 0) liste.anfuegen(-rauch, "(viel Rauch|many smoke)");

    const Gelaende ziel = gelaende_von(n2);
    if (ziel.vt != 0) liste.anfuegen(-ziel.vt, ziel.vtname);
    // A deckung of -1 means not dug in; the penalty grows by 3 per time unit since digging began,
    // up to the terrain's eg: eg 30, dug in 4 units ago, gives -12.
    if (ziel.eg != 0 && !koordinatenpunkt && G.deckung[n2] != -1)
        liste.anfuegen(-std::min(ziel.eg, (G.zeitnowG - G.deckung[n2]) * 3), "eingegraben");
    const Gelaende schuetze = gelaende_von(n);
    // Height difference in tenths, truncated toward zero: 25 higher gives +2, and differences
    // under 10 give nothing.
    const int v = (schuetze.hoehe - ziel.hoehe) / 10;
    if (v > 0) liste.anfuegen(v, "[(HöhenVorteil|DownHill Fire) +++ ");
    if (v < 0) liste.anfuegen(v, "[(HöhenNachteil|UpHill Fire) ");

    // The distance entry is always present, so size() - 1 cannot wrap. The swaps move the largest
    // squared value to each position in turn, so the biggest effects come first; the order matters
    // because compounding truncates at every step.
    const std::size_t b = boni.size() - 1;
    for (std::size_t i = 0; i < b; ++i) {
        for (std::size_t j = i + 1; j <= b; ++j) {
            if (boni[j].wert * boni[j].wert > boni[i].wert * boni[i].wert)
                std::swap(boni[i], boni[j]);
        }
    }
    // Each modifier scales the running value with integer division: 90 with -20 gives 72, then +50
    // gives 108, so p may exceed 100.
    int p = 90;
    for (const Trefferbonus& bonus : boni)
        p += p * bonus.wert / 100;

    std::string info;
    for (const Trefferbonus& bonus : boni) {
        // Only positive values get a plus sign; zero and negative values print as they are.
        info += " [" + bonus.text + " " + (bonus.wert >= 1 ? " +" : "") +
                std::to_string(bonus.wert) + "%]";
    }
    ergebnis.p = p;
    ergebnis.info = "[ges:" + std::to_string(p) + "%]" + info;
    return ergebnis;
}

std::array<int, kZones> attack_zielchancen(const std::array<int, kZones>& gewichte, int p) {
    std::array<int, kZones> chancen{};
    for (int z = 0; z < kZones; ++z)
        chancen[z] = std::min(91, gewichte[z] * p / 100);
    return chancen;
}

} // namespace tk
