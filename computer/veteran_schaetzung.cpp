#include "computer/veteran_schaetzung.h"

#include "battlefield/grid.h"
#include "combat/attack_check.h"
#include "combat/damage.h"
#include "combat/firing.h"
#include "combat/hit_chance.h"
#include "computer/computer_extras.h"
#include "core/game_state.h"

#include <algorithm>
#include <array>

namespace tk {

namespace {

// A cloaked robot is seen by an enemy within two fields (and a little), as the fog has it.
constexpr int kTarnEntdeckung = 2 * feld_xabstand + 6;
// An EMP hit's shutdown (nine times in ten) reckoned as damage: the target's lost time.
constexpr double kEmpWert = 0.9 * 20;
// Under this chance a shot wastes rounds and time unless it finishes the target.
constexpr int kMindestchance = 20;
// A robot of its side this near a shut-down enemy runs to board it (about six fields).
constexpr int kEnterweite = 6 * feld_xabstand;

bool auf_dem_feld(int i) {
    return i >= 0 && i <= G.maxrobG && i < kRobotSlots && G.zeit[i] < kOutOfGame && G.wf[i] >= 0 &&
           G.sf[i] >= 0;
}

bool sieht(int von, int nach) {
    return attack_sichtbar(G.xpixel[von], G.ypixel[von], G.xpixel[nach], G.ypixel[nach],
                           "nichtsmalen", 3, von, nach) == JA;
}

// Heat the robot loses per time unit (its cooling system; water ignored).
int kuehlung(int n) {
    return std::max(0, G.system[n][3]) / 5 + 5;
}

int zeit_fuer(int schuesse) {
    return schuesse * 4 + 6; // what cAttack charges
}

} // namespace

bool seite_sieht(int n, int e) {
    if (G.fow_aus == -1 && G.tarnschirm[e] <= 0) return true;
    for (int j = 0; j <= G.maxrobG && j < kRobotSlots; ++j) {
        if (!auf_dem_feld(j) || G.spieler[j] != G.spieler[n]) continue;
        if (G.tarnschirm[e] > 0 && rob_entfernung(j, e) >= kTarnEntdeckung) continue;
        if (sieht(j, e)) return true;
    }
    return false;
}

std::vector<int> sichtbare_feinde(int n) {
    std::vector<int> f;
    for (int e = 0; e <= G.maxrobG && e < kRobotSlots; ++e)
        if (auf_dem_feld(e) && G.spieler[e] != G.spieler[n] && seite_sieht(n, e)) f.push_back(e);
    return f;
}

bool waffe_vorhanden(int n, int w) {
    const std::string& name = G.wafname[n][w];
    return !name.empty() && name != "-" && name != "cancel" && G.wafanzahl[n][w] != 0 &&
           G.wafschaden[n][w] > 0;
}

int schusschance(int n, int e, int w) {
    if (!waffe_vorhanden(n, w)) return 0;
    const int d = rob_entfernung(n, e);
    if (d < G.wafminweite[n][w] || d > G.wafweite[n][w]) return 0;
    const Sichtlinie s = attack_sichtlinie(n, e, w);
    if (s.ergebnis != JA) return 0;
    return std::clamp(attack_trefferchance(n, e, s).p, 0, 95);
}

double bedrohung(int a, int b, int drei) {
    std::array<double, kWeaponSlots> werte{};
    for (int w = 0; w < kWeaponSlots; ++w)
        werte[w] = schusschance(a, b, w) / 100.0 * G.wafschaden[a][w];
    std::sort(werte.begin(), werte.end(), std::greater<>());
    double summe = 0;
    for (int i = 0; i < drei && i < kWeaponSlots; ++i)
        summe += werte[i];
    return summe;
}

int restleben(int t) {
    int ruestung = 0;
    for (int z = 0; z < kZones; ++z)
        ruestung += std::max(0, G.zone[t][z]);
    // Hits spread over the zones a side shows; about a third of the armour stands in the way.
    return std::max(1, 100 - G.innenschaden[t]) + ruestung / 3;
}

namespace {

// What robot e could deal in one volley of its three strongest weapons, wherever it stands.
double feuerkraft(int e) {
    std::array<int, kWeaponSlots> s{};
    for (int w = 0; w < kWeaponSlots; ++w)
        s[w] = waffe_vorhanden(e, w) ? G.wafschaden[e][w] : 0;
    std::sort(s.begin(), s.end(), std::greater<>());
    return 1.0 + s[0] + s[1] + s[2];
}

// Whether enemy e could board a shut-down robot of robot n's side soon: it carries what it
// takes and stands within a few fields of one.
bool droht_zu_entern(int n, int e) {
    if (cExtrasHijack(e, -1) != 1) return false;
    for (int j = 0; j <= G.maxrobG && j < kRobotSlots; ++j)
        if (auf_dem_feld(j) && G.spieler[j] == G.spieler[n] && G.ausfall[j] == JA &&
            rob_entfernung(e, j) <= 3 * feld_xabstand)
            return true;
    return false;
}

// Whether another computer robot of robot n's side, running and able to board, stands near
// enough to shut-down enemy e to board it before it may restart (computer robots run to board
// by themselves): boarded, it fights for them, where a wreck does not.
bool wird_geentert(int n, int e) {
    if (G.ausfall[e] != JA) return false;
    for (int j = 0; j <= G.maxrobG && j < kRobotSlots; ++j)
        if (j != n && auf_dem_feld(j) && G.spieler[j] == G.spieler[n] && G.comp[j] < -99 &&
            G.ausfall[j] != JA && rob_entfernung(e, j) <= kEnterweite && cExtrasHijack(j, -1) == 1)
            return true;
    return false;
}

} // namespace

Salve beste_salve(int n, const std::vector<int>& feinde) {
    Salve beste;
    // Focus fire: an enemy is worth the more, the more it deals and the sooner it falls. All
    // robots of the side reckon alike, so they pick the same one.
    double mittel = 0;
    for (int e : feinde)
        mittel += feuerkraft(e) / restleben(e);
    mittel = feinde.empty() ? 1 : mittel / static_cast<double>(feinde.size());
    for (int e : feinde) {
        // A mate runs to board it: a boarded robot fights for the side, a wreck does not.
        if (wird_geentert(n, e)) continue;
        struct Schuss {
            int w, p;
        };
        std::vector<Schuss> frei;
        for (char c : G.waffenfolge[n]) {
            const int w = c - '0';
            if (w < 0 || w >= kWeaponSlots || !waffe_vorhanden(n, w)) continue;
            if (attack_check_waffe(n, w) != JA || !attack_checken(n, e, w).erlaubt) continue;
            const int p =
                std::clamp(attack_trefferchance(n, e, attack_sichtlinie(n, e, w)).p, 0, 95);
            frei.push_back({w, p});
        }
        const int rest = restleben(e);
        // Focus: a damaged enemy is worth more per point, a finished one most.
        double fokus = std::clamp(feuerkraft(e) / restleben(e) / mittel, 0.5, 2.5);
        // In DEFEND AREA the attackers (side 1) win by reaching the field: stop them first.
        if (G.mission == Mission::GebietVerteidigen && G.spieler[e] == 1) fokus *= 1.5;
        // A boarded robot fights for them: stop the one that is about to.
        if (droht_zu_entern(n, e)) fokus *= 2;
        if (G.mission == Mission::RoboterSchuetzen && e == G.missionrob) {
            // Whoever destroys the protected robot, side 1 wins: only side 1 wants it dead,
            // and wants nothing more.
            if (G.spieler[n] != 1) continue;
            fokus *= 3;
        }
        const int k = static_cast<int>(frei.size());
        for (int maske = 1; maske < (1 << k); ++maske) {
            const int anzahl = __builtin_popcount(static_cast<unsigned>(maske));
            if (anzahl > 3) continue;
            // A Derevuzu shell is booked on its own and lands 20 units later, on the field.
            bool derevuzu = false;
            for (int i = 0; i < k; ++i)
                if ((maske & (1 << i)) && ist_derevuzu(n, frei[i].w)) derevuzu = true;
            if (derevuzu && anzahl > 1) continue;
            Salve s;
            s.ziel = e;
            int hitze = G.temp[n];
            bool schwach = false;
            for (int i = 0; i < k; ++i) {
                if (!(maske & (1 << i))) continue;
                // Heat over 1000 costs accuracy for the shots after the first.
                int p = frei[i].p;
                if (hitze > 1000 && hitze > G.temp[n])
                    p -= (hitze - std::max(1000, G.temp[n])) / 20;
                p = std::max(0, p);
                if (p < kMindestchance) schwach = true;
                double schaden = p / 100.0 * G.wafschaden[n][frei[i].w];
                // An EMP hit shuts a standing target down nine times in ten: it loses 50 to 100
                // time units, may fall, and can be boarded. That is worth more than its damage.
                if (ist_emp(n, frei[i].w) && G.ausfall[e] != JA && G.haltung[e] > 0)
                    schaden += p / 100.0 * kEmpWert;
                // A robot that can move may have left the field when the shell lands.
                if (derevuzu && G.ausfall[e] != JA && G.stationaer[e] != 1) schaden *= 0.7;
                s.schaden += schaden;
                hitze += G.wafhitze[n][frei[i].w];
                s.waffen.push_back(frei[i].w);
            }
            if (hitze >= G.chitzelimit) continue; // cAttack would hold the last shot back
            // The heat test comes at its next turn, after the volley's time has cooled it.
            const int dauer = derevuzu ? 20 : zeit_fuer(anzahl);
            hitze -= dauer * kuehlung(n);
            s.hitze_danach = hitze;
            s.toetet = s.schaden >= rest;
            if (schwach && !s.toetet) continue;
            if (hitze > kAusfallHitze && !s.toetet) continue;
            double wert = s.schaden * fokus + (s.toetet ? 40.0 : 0.0);
            // Heat that stays costs accuracy and cooling time later.
            if (hitze > 1000) wert -= (hitze - 1000) / 50.0;
            s.wert = wert / dauer;
            if (s.wert > beste.wert) beste = s;
        }
    }
    return beste;
}

Probestand::Probestand(int n, int wf, int sf)
    : n_(n), wf_(G.wf[n]), sf_(G.sf[n]), x_(G.xpixel[n]), y_(G.ypixel[n]) {
    G.wf[n] = wf;
    G.sf[n] = sf;
    G.xpixel[n] = feld_xpixel(wf, sf);
    G.ypixel[n] = feld_ypixel(sf);
}

Probestand::~Probestand() {
    G.wf[n_] = wf_;
    G.sf[n_] = sf_;
    G.xpixel[n_] = x_;
    G.ypixel[n_] = y_;
}

} // namespace tk
