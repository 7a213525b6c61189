#include "computer/veteran.h"

#include "battlefield/grid.h"
#include "combat/attack_check.h"
#include "combat/heat.h"
#include "computer/attack.h"
#include "computer/computer_extras.h"
#include "computer/computer_turn.h"
#include "computer/movement.h"
#include "computer/movement_parts.h"
#include "computer/veteran_erkundung.h"
#include "computer/veteran_extras.h"
#include "computer/veteran_schaetzung.h"
#include "computer/way_search.h"
#include "core/game_state.h"
#include "core/log.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace tk {

namespace {

// A volley below this score (expected damage per time unit) is not worth the time and heat
// when a step would bring a better one.
constexpr double kGuteSalve = 0.6;
// Fields up to this many steps away are weighed as firing positions.
constexpr int kSuchschritte = 3;
// Expected damage of a volley below which a field is no firing position: the robot closes in
// rather than wait there for a lucky hit.
constexpr double kSchwacherAngriff = 2.0;
// How much expected damage taken weighs against damage dealt at a position.
constexpr double kVorsicht = 0.6;
// How much better a field must be to be worth the steps.
constexpr double kBessererPlatz = 1.0;
// Clock units without a shot or move after which it stops waiting for the others.
constexpr int kRuhe = 500;
// Seen enemies per robot of its own side above which it no longer closes in.
constexpr double kUebermacht = 1.5;
// A shut-down enemy up to this many steps away is worth the run to board it.
constexpr int kEnterschritte = 7;
// About how much of a generator's blast counts as damage: its hits land on random zones, whose
// armour takes some of it.
constexpr double kSprenganteil = 0.6;
// What it may take from a blast nearby at which it looks for another field before it fires.
constexpr double kSprengnah = 10;
// Clock units for which a side reckons with an enemy the fog has hidden again, where it was
// last seen, and how much its fire counts there against what a seen one's does.
constexpr int kGedaechtnis = 400;
constexpr double kErinnert = 0.7;

int seite(int n) {
    return std::clamp(G.spieler[n], 0, kPlayers - 1);
}

// The side notes where it sees each enemy now.
void gesehen_merken(int n, const std::vector<int>& feinde) {
    const int p = seite(n);
    for (int e : feinde) {
        G.gesichtet_wf[e][p] = G.wf[e] + 1;
        G.gesichtet_sf[e][p] = G.sf[e] + 1;
        G.gesichtet_uhr[e][p] = G.zeitnowG;
    }
}

// An enemy the side saw lately but not now, at the field it was last seen on.
struct Erinnerung {
    int e, x, y, uhr;
};

std::vector<Erinnerung> erinnerte_feinde(int n, const std::vector<int>& feinde, int spanne) {
    const int p = seite(n);
    std::vector<Erinnerung> r;
    for (int e = 0; e <= G.maxrobG && e < kRobotSlots; ++e) {
        if (G.zeit[e] >= kOutOfGame || G.spieler[e] == G.spieler[n] || G.gesichtet_wf[e][p] <= 0 ||
            G.zeitnowG - G.gesichtet_uhr[e][p] > spanne ||
            std::find(feinde.begin(), feinde.end(), e) != feinde.end())
            continue;
        r.push_back({e, G.gesichtet_wf[e][p] - 1, G.gesichtet_sf[e][p] - 1, G.gesichtet_uhr[e][p]});
    }
    return r;
}

// Fires the volley through cAttack with its weapons as the firing order.
void salve_feuern(int n, const Salve& s) {
    std::string folge;
    for (int w : s.waffen)
        folge += static_cast<char>('0' + w);
    log("veteran: Salve " + folge + " auf " + std::to_string(s.ziel));
    std::string alt = std::exchange(G.waffenfolge[n], folge);
    // The volley was chosen within the heat it may take; cAttack only checks the hard limit.
    cAttack(n, s.ziel, static_cast<int>(s.waffen.size()), G.chitzelimit);
    G.waffenfolge[n] = std::move(alt);
}

void drehen_zu(int n, int e) {
    cMove(n, attack_schusswinkel(n, e) > 0 ? Befehl::DrehungLinks : Befehl::DrehungRechts);
}

// The nearest of the enemies, or -1.
int naechster(int n, const std::vector<int>& feinde) {
    int beste = -1, d = kOutOfGame;
    for (int e : feinde)
        if (rob_entfernung(n, e) < d) {
            d = rob_entfernung(n, e);
            beste = e;
        }
    return beste;
}

int weiteste_waffe(int n) {
    int weite = 0;
    for (int w = 0; w < kWeaponSlots; ++w)
        if (waffe_vorhanden(n, w)) weite = std::max(weite, G.wafweite[n][w]);
    return weite;
}

// About how many turns enemy e gets before robot n acts again after its next action (the
// robot with the lowest time account acts next): its fire counts that often.
double vorher_zuege(int n, int e) {
    constexpr double kZug = 15; // time units of a usual action
    return std::clamp(1.0 + (G.zeit[n] + kZug - G.zeit[e]) / kZug, 0.5, 2.5);
}

// What robot n may take where it stands from robots, of any side, that are hot enough to blow
// up at their next turn: a generator's blast reaches three fields and hurts the more, the
// nearer.
double explosionsgefahr(int n) {
    double gefahr = 0;
    for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i) {
        if (i == n || G.zeit[i] >= kOutOfGame || G.wf[i] < 0) continue;
        // Heat just below the test may come with the next hit.
        const double p = std::clamp((G.temp[i] + 50 - 2000) / 10, 0, 90) / 100.0;
        if (p > 0) gefahr += p * kSprenganteil * explosionsschaden_bei(rob_entfernung(n, i));
    }
    return gefahr;
}

// How good field (x, y) is for robot n against the enemies: the best it could deal there to
// one of them, less what all of them could deal to it there, less the way.
struct Platz {
    int x = -1, y = -1;
    double wert = -1e9;
    double angriff = 0; // the best it could deal there
};

Platz feldwert(int n, int x, int y, int schritte, const std::vector<int>& feinde,
               double uebermacht = 1, const std::vector<Erinnerung>& erinnert = {}) {
    const Probestand stand(n, x, y);
    double angriff = 0, gefahr = 0;
    for (int e : feinde) {
        const double fokus = 1.0 + 0.5 * std::clamp(G.innenschaden[e], 0, 100) / 100.0;
        angriff = std::max(angriff, bedrohung(n, e) * fokus);
        gefahr += bedrohung(e, n, 2) * vorher_zuege(n, e);
    }
    // An enemy the fog hid again may still stand where it was seen.
    for (const Erinnerung& m : erinnert) {
        const Probestand dort(m.e, m.x, m.y);
        gefahr += kErinnert * bedrohung(m.e, n, 2);
    }
    gefahr += explosionsgefahr(n);
    // A damaged robot keeps back: what it takes weighs the more, the less it has left.
    // Outnumbered, every shot it takes counts the more: it keeps to cover and distance.
    const double vorsicht = (kVorsicht + std::clamp(G.innenschaden[n], 0, 100) / 100.0) *
                            std::clamp(uebermacht, 1.0, 3.0);
    return {x, y, angriff - vorsicht * gefahr - 1.5 * schritte, angriff};
}

// Where the robot its side must keep alive stands best: where the enemies it sees could deal
// the least, and the farther from them the better.
Platz versteckwert(int n, int x, int y, int schritte, const std::vector<int>& feinde) {
    const Probestand stand(n, x, y);
    double gefahr = 0;
    int abstand = kOutOfGame;
    for (int e : feinde) {
        gefahr += bedrohung(e, n, 3);
        abstand = std::min(abstand, rob_entfernung(n, e));
    }
    const double weit = feinde.empty() ? 0 : std::min(abstand, 20 * feld_xabstand) / 10.0;
    return {x, y, weit - 3 * gefahr - 0.5 * schritte, 0};
}

// The best field within a few steps by the given value, the robot's own among them.
template <class Wert> Platz bester_platz(int n, const std::vector<int>& feinde, Wert feldwert) {
    Platz best = feldwert(n, G.wf[n], G.sf[n], 0, feinde);
    // With its own field as the target the search floods all it can reach.
    such_weg(G.wf[n], G.sf[n], G.wf[n], G.sf[n], "NODRAW", n);
    for (int x = std::max(0, G.wf[n] - kSuchschritte);
         x <= std::min(xfeldmax, G.wf[n] + kSuchschritte); ++x)
        for (int y = std::max(0, G.sf[n] - kSuchschritte);
             y <= std::min(yfeldmax, G.sf[n] + kSuchschritte); ++y) {
            const int s = G.weggitter[x][y];
            if (s < 1 || s > kSuchschritte || feld_frei(n, x, y) != kFeldFrei) continue;
            const Platz p = feldwert(n, x, y, s, feinde);
            if (p.wert > best.wert) best = p;
        }
    return best;
}

// Where to go when the side sees no enemy: where robot n last saw one, else where its side has
// not looked for longest.
std::pair<int, int> suchziel(int n) {
    // The enemy its side saw last, where it was seen; reached with nobody in sight, it has gone.
    for (;;) {
        const std::vector<Erinnerung> erinnert = erinnerte_feinde(n, {}, kOutOfGame);
        const Erinnerung* letzte = nullptr;
        for (const Erinnerung& m : erinnert)
            if (!letzte || m.uhr > letzte->uhr) letzte = &m;
        if (!letzte) break;
        if (feld_entfernung(G.wf[n], G.sf[n], letzte->x, letzte->y) > 3 * feld_xabstand)
            return {letzte->x, letzte->y};
        G.gesichtet_wf[letzte->e][seite(n)] = 0;
    }
    if (G.veteran_spur_wf[n] > 0) {
        const int x = G.veteran_spur_wf[n] - 1, y = G.veteran_spur_sf[n] - 1;
        // Close by and nobody in sight: they have gone.
        if (feld_entfernung(G.wf[n], G.sf[n], x, y) > 3 * feld_xabstand) return {x, y};
        G.veteran_spur_wf[n] = G.veteran_spur_sf[n] = 0;
    }
    // Nothing known: where the side has not looked for longest. It keeps to the place it
    // chose until it gets there. (Not the field of DEFEND AREA: the attackers run there by
    // themselves and one robot of the side holds it; the others sitting round it saw nothing
    // for thousands of clock units while a lone enemy waited elsewhere.)
    const auto [x, y] = erkundungsziel(n);
    G.veteran_spur_wf[n] = x + 1;
    G.veteran_spur_sf[n] = y + 1;
    return {x, y};
}

// The side forgets field (x, y) as a place to look for enemies: robot n can get no nearer.
void vergessen(int n, int x, int y) {
    for (int e = 0; e <= G.maxrobG && e < kRobotSlots; ++e)
        if (G.gesichtet_wf[e][seite(n)] == x + 1 && G.gesichtet_sf[e][seite(n)] == y + 1)
            G.gesichtet_wf[e][seite(n)] = 0;
    if (G.veteran_spur_wf[n] == x + 1 && G.veteran_spur_sf[n] == y + 1)
        G.veteran_spur_wf[n] = G.veteran_spur_sf[n] = 0;
}

void spur_merken(int n, int e) {
    if (e < 0) return;
    G.veteran_spur_wf[n] = G.wf[e] + 1;
    G.veteran_spur_sf[n] = G.sf[e] + 1;
}

void schritt_nach(int n, int x, int y, const char* warum) {
    log(std::string("veteran: ") + warum + " " + std::to_string(x) + "," + std::to_string(y));
    const int d = feld_entfernung(G.wf[n], G.sf[n], x, y);
    cmenu_wegschritt(n, x, y, d);
}

// How many sides still have robots in the game.
int seiten_im_spiel() {
    std::array<bool, kPlayers> da{};
    int seiten = 0;
    for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i) {
        const int p = G.spieler[i];
        if (G.zeit[i] >= kOutOfGame || p < 0 || p >= kPlayers || da[p]) continue;
        da[p] = true;
        ++seiten;
    }
    return seiten;
}

// With three sides or more the others wear each other down: it lets the fight come to it and
// keeps to where it stands, until nothing has happened for a while.
bool abwarten() {
    return seiten_im_spiel() > 2 && G.zeitnowG - G.letzte_tat_uhr < kRuhe;
}

// With no enemy in sight it goes where one may be; a place it can get no nearer to is
// forgotten, and the next one tried.
void suchen(int n) {
    std::pair<int, int> vorher{-1, -1};
    for (int versuch = 0; versuch < 12; ++versuch) {
        const auto [x, y] = suchziel(n);
        // The same place again: there is nothing else to try.
        if (std::pair(x, y) == vorher) break;
        vorher = {x, y};
        const int d = feld_entfernung(G.wf[n], G.sf[n], x, y);
        if (d <= 2 * feld_xabstand || abwarten()) break;
        // Without a way there the search leads to the field nearest to it that it can reach.
        such_weg(G.wf[n], G.sf[n], x, y, "NODRAW", n);
        if (im_feld(G.weg_wf[n][0], G.weg_sf[n][0])) {
            log("veteran: sucht " + std::to_string(x) + "," + std::to_string(y));
            wegschritt_ausfuehren(n, x, y, d);
            return;
        }
        vergessen(n, x, y);
    }
    c_warten(n, 10);
}

// The robot of its side that holds the mission field of DEFEND AREA against side 1 (a robot
// standing there keeps the attackers off it): the one on it, else the nearest that can walk.
bool haelt_feld(int n) {
    if (G.mission != Mission::GebietVerteidigen || G.spieler[n] == 1 ||
        !im_feld(G.mission_wf, G.mission_sf))
        return false;
    int beste = -1, d = kOutOfGame;
    for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i) {
        if (G.zeit[i] >= kOutOfGame || G.spieler[i] != G.spieler[n] || !ist_veteran(i) ||
            G.stationaer[i] == 1)
            continue;
        const int di = G.wf[i] == G.mission_wf && G.sf[i] == G.mission_sf
                           ? -1
                           : feld_entfernung(G.wf[i], G.sf[i], G.mission_wf, G.mission_sf);
        if (di < d) {
            d = di;
            beste = i;
        }
    }
    return beste == n;
}

// How many of the enemies its side sees there are for each robot of its own side.
double uebermacht(int n, const std::vector<int>& feinde) {
    int eigene = 0;
    for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i)
        if (G.zeit[i] < kOutOfGame && G.spieler[i] == G.spieler[n]) ++eigene;
    return static_cast<double>(feinde.size()) / std::max(1, eigene);
}

bool schuetzling(int n) {
    return G.mission == Mission::RoboterSchuetzen && n == G.missionrob && G.spieler[n] != 1;
}

// The enemy robot n could hurt most from where it stands, or -1.
int staerkstes_ziel(int n, const std::vector<int>& feinde) {
    int ziel = -1;
    double beste = 0;
    for (int e : feinde) {
        const double b = bedrohung(n, e);
        if (b > beste) {
            beste = b;
            ziel = e;
        }
    }
    return ziel;
}

// A robot that can only turn: it fires what is worth it, else faces the enemy it could hurt
// most, else cools down.
void stellung_halten(int n, const std::vector<int>& feinde, const Salve& salve) {
    if (salve.ziel >= 0) {
        salve_feuern(n, salve);
        return;
    }
    const int ziel = staerkstes_ziel(n, feinde);
    if (ziel >= 0 && std::abs(attack_schusswinkel(n, ziel)) > 45) {
        drehen_zu(n, ziel);
        return;
    }
    c_warten(n, 5);
}

// The nearest shut-down enemy robot n can board after a short run, or -1: boarded, it fights
// for its side.
int enterziel(int n, const std::vector<int>& feinde) {
    if (cExtrasHijack(n, -1) != 1) return -1;
    int beste = -1, d = kEnterschritte + 1;
    for (int e : feinde) {
        if (G.ausfall[e] != JA || !im_feld(G.wf[e], G.sf[e])) continue;
        such_weg(G.wf[n], G.sf[n], G.wf[e], G.sf[e], "NODRAW", n);
        const int s = G.weggitter[G.wf[e]][G.sf[e]];
        if (s >= 1 && s < d) {
            d = s;
            beste = e;
        }
    }
    return beste;
}

} // namespace

bool ist_veteran(int n) {
    return ist_roboter(n) && G.veteran[n] && G.comp[n] < -99;
}

void veteran_zug(int n) {
    if (!ist_roboter(n)) return;
    // What the veteran does not decide for itself yet (automoves the rules gave it, flight)
    // goes the classic way.
    if (G.automodus[n] != Automodus::Keiner || G.auto_wf[n] >= 0 || G.auto_rob[n] >= 0 ||
        G.haltung[n] == 3) {
        Cmenu(n);
        return;
    }
    log("veteran_zug " + std::to_string(n));
    const std::vector<int> feinde = sichtbare_feinde(n);
    spur_merken(n, naechster(n, feinde));
    gesehen_merken(n, feinde);
    veteran_extras(n, feinde);
    const Salve salve = beste_salve(n, feinde);

    if (cbewegung::laufender_zug(n)) {
        // A move is under way: fire only what is worth it, else let the move come. On the way
        // to board a shut-down enemy it fires nothing: the enemy may restart at its next turn.
        if (enterziel(n, feinde) >= 0)
            c_warten(n, G.zeitmove[n] - G.zeit[n]);
        else if (salve.ziel >= 0 && salve.wert >= kGuteSalve)
            salve_feuern(n, salve);
        else
            c_warten(n, 2);
        return;
    }
    if (G.haltung[n] == 0) {
        cMove(n, Befehl::Aufstehen);
        return;
    }
    if (G.stationaer[n] == 1) {
        stellung_halten(n, feinde, salve);
        return;
    }
    if (G.mission == Mission::GebietVerteidigen && G.spieler[n] == 1 &&
        im_feld(G.mission_wf, G.mission_sf)) {
        // The attacking side wins by standing on the field: it runs there and fires only what
        // is worth the time on the way.
        if (salve.ziel >= 0 && (salve.wert >= kGuteSalve || salve.toetet))
            salve_feuern(n, salve);
        else
            schritt_nach(n, G.mission_wf, G.mission_sf, "mission");
        return;
    }
    if (haelt_feld(n)) {
        if (G.wf[n] != G.mission_wf || G.sf[n] != G.mission_sf) {
            if (salve.ziel >= 0 && (salve.wert >= kGuteSalve || salve.toetet))
                salve_feuern(n, salve);
            else
                schritt_nach(n, G.mission_wf, G.mission_sf, "haelt");
        } else if (salve.ziel >= 0) {
            salve_feuern(n, salve);
        } else {
            c_warten(n, 5);
        }
        return;
    }
    if (schuetzling(n)) {
        // Its loss loses the battle: it keeps out of the enemies' sight and reach, and fires
        // only when there is nowhere better to be.
        const Platz platz = bester_platz(n, feinde, versteckwert);
        const Platz hier = versteckwert(n, G.wf[n], G.sf[n], 0, feinde);
        if (salve.ziel >= 0 && salve.toetet)
            salve_feuern(n, salve);
        else if ((platz.x != G.wf[n] || platz.y != G.sf[n]) && platz.wert > hier.wert + 0.5)
            schritt_nach(n, platz.x, platz.y, "versteckt sich");
        else if (salve.ziel >= 0 && salve.wert >= kGuteSalve)
            salve_feuern(n, salve);
        else
            c_warten(n, 5);
        return;
    }
    if (feinde.empty()) {
        suchen(n);
        return;
    }
    if (const int e = enterziel(n, feinde); e >= 0) {
        schritt_nach(n, G.wf[e], G.sf[e], "entert");
        return;
    }
    // Next to a robot about to blow up it first looks for a field out of the blast.
    const bool sprengnah = explosionsgefahr(n) >= kSprengnah;
    if (salve.ziel >= 0 && (salve.wert >= kGuteSalve || salve.toetet) && !sprengnah) {
        salve_feuern(n, salve);
        return;
    }

    const int nah = naechster(n, feinde);
    const int weite = weiteste_waffe(n);
    if (weite <= 0) {
        // Nothing left to fire: stay out of the enemies' way.
        c_warten(n, 10);
        return;
    }
    // Outnumbered, it lets them come into the fields it has chosen.
    const double mehr = uebermacht(n, feinde);
    const bool zurueck =
        abwarten() || (mehr > kUebermacht && G.zeitnowG - G.letzte_tat_uhr < kRuhe);
    const std::vector<Erinnerung> erinnert = erinnerte_feinde(n, feinde, kGedaechtnis);
    auto wert = [mehr, &erinnert](int r, int x, int y, int s, const std::vector<int>& f) {
        return feldwert(r, x, y, s, f, mehr, erinnert);
    };
    if (rob_entfernung(n, nah) > weite + kSuchschritte * feld_xabstand && !zurueck) {
        schritt_nach(n, G.wf[nah], G.sf[nah], "naehert");
        return;
    }
    const Platz platz = bester_platz(n, feinde, wert);
    if (platz.angriff < kSchwacherAngriff && !zurueck &&
        rob_entfernung(n, nah) > feld_xabstand + 2) {
        // No field near by gives a shot worth firing: close in. Next to it already (an enemy
        // dug in), a step toward it only runs into its field.
        schritt_nach(n, G.wf[nah], G.sf[nah], "naehert");
        return;
    }
    // A step costs time and, while it is pending, aim: only for a clearly better field.
    const Platz hier = wert(n, G.wf[n], G.sf[n], 0, feinde);
    // A robot that digs in loses it with any command: it holds a field it can fire from.
    const double schwelle =
        G.deckung[n] != -1 && hier.angriff > 0 ? 4 * kBessererPlatz : kBessererPlatz;
    // With nothing to fire at from here, any field that gives a shot beats waiting.
    const bool untaetig = salve.ziel < 0 && hier.angriff <= 0 && !zurueck;
    if ((platz.x != G.wf[n] || platz.y != G.sf[n]) &&
        (platz.wert > hier.wert + schwelle || (untaetig && platz.angriff > 0))) {
        schritt_nach(n, platz.x, platz.y, "platz");
        return;
    }
    if (salve.ziel >= 0) {
        salve_feuern(n, salve);
        return;
    }
    // In place: face the enemy it can hurt most, or cool down.
    const int ziel = staerkstes_ziel(n, feinde);
    if (ziel >= 0 && std::abs(attack_schusswinkel(n, ziel)) > 60 &&
        (G.deckung[n] == -1 || ziel != salve.ziel)) {
        drehen_zu(n, ziel);
        return;
    }
    log("veteran: wartet");
    c_warten(n, G.temp[n] > 1000 ? 10 : 5);
}

} // namespace tk
