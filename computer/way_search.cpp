#include "computer/way_search.h"

#include "battlefield/grid.h"
#include "battlefield/terrain.h"
#include "core/game_state.h"
#include "platform/platform.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace tk {

namespace {

constexpr int kRinge = 100;
constexpr std::array<int, 6> kRichtungen{0, 60, 120, 180, 240, 300};

struct Feld {
    int x = -1, y = -1;
    bool gesetzt() const { return x >= 0; }
};

void gitter_leeren() {
    for (auto* gitter : {&G.weggitter, &G.vorgaenger_wf, &G.vorgaenger_sf})
        for (auto& spalte : *gitter)
            spalte.fill(-1);
}

void weg_leeren(int r) {
    G.weg_wf[r].fill(-1);
    G.weg_sf[r].fill(-1);
}

// A robot of r's own side (other than r) stands on the field.
bool freund_steht_da(int r, int x, int y) {
    for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i)
        if (i != r && G.spieler[i] == G.spieler[r] && G.wf[i] == x && G.sf[i] == y) return true;
    return false;
}

bool gelaende_sperrt(int r, int x, int y) {
    hilf_feldinfo(x, y, -1);
    if (G.feld_name == "Steilklippen") return true;
    if (G.kein_berg[r] == 1 && G.feld_hoehe > 0) return true;
    // Terrain code 1 is water, or ice in a winter landscape: both are closed to such robots.
    if (G.kein_wasser[r] == 1 && G.feld_typ[x][y] == kWasser) return true;
    if (G.kein_wald[r] == 1 && G.feld_name == "Wald") return true;
    return false;
}

using Sperrgitter = std::array<std::array<bool, kFieldRows>, kFieldColumns>;

// Fields that a robot on the ground cannot get through: wrecks and robots that cannot be
// pushed. The move would only bump into them again and again. The target's own field stays
// open (the robot attacks what stands there); an airborne robot passes over them.
void robotersperren_setzen(Sperrgitter& sperrt, int r, int ziel_wf, int ziel_sf) {
    for (auto& spalte : sperrt)
        spalte.fill(false);
    if (G.haltung[r] >= 3) return;
    for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i) {
        if (i == r || !im_feld(G.wf[i], G.sf[i]) || G.haltung[i] >= 3) continue;
        if (G.zeit[i] < kOutOfGame && G.unschiebbar[i] != 1) continue;
        if (G.wf[i] == ziel_wf && G.sf[i] == ziel_sf) continue;
        sperrt[G.wf[i]][G.sf[i]] = true;
    }
}

bool hat_vorgaenger(Feld f) {
    return im_feld(f.x, f.y) && G.vorgaenger_wf[f.x][f.y] >= 0;
}

} // namespace

void such_weg(int start_wf, int start_sf, int ziel_wf, int ziel_sf, std::string_view modus, int r) {
    if (r < 0 || r >= kRobotSlots) return;
    G.wegmeldung[r] = "FEHLER IN SUCH WEG";
    gitter_leeren();
    weg_leeren(r);
    if (!im_feld(start_wf, start_sf)) return;

    G.weggitter[start_wf][start_sf] = 0;
    Sperrgitter roboter_sperren;
    robotersperren_setzen(roboter_sperren, r, ziel_wf, ziel_sf);
    // Without a way to the target the way leads to the reached field nearest to it (the
    // first one found, so the one with the fewest steps among equally near ones). Only a
    // field nearer than the start counts: otherwise the robot would step off and back.
    Feld gefunden, naechstes;
    int naechste_d = feld_entfernung(start_wf, start_sf, ziel_wf, ziel_sf);

    // The fields of one ring, kept in the scan order of the grid (column, then row), so that
    // predecessors and near fields come out as a full column-by-column scan would give them.
    std::vector<Feld> ring{{start_wf, start_sf}};
    std::vector<Feld> naechster;
    ring.reserve(kFieldColumns * kFieldRows);
    naechster.reserve(kFieldColumns * kFieldRows);
    int k = 0;
    while (true) {
        naechster.clear();
        for (const Feld f : ring) {
            for (const int winkel : kRichtungen) {
                const int gx = feld_nachbarfeld(f.x, f.y, winkel, "x", 1);
                const int gy = feld_nachbarfeld(f.x, f.y, winkel, "y", 1);
                if (!im_feld(gx, gy) || G.weggitter[gx][gy] != -1) continue;
                const bool gesperrt = roboter_sperren[gx][gy] ||
                                      (k <= 2 && freund_steht_da(r, gx, gy)) ||
                                      gelaende_sperrt(r, gx, gy);
                if (gesperrt) {
                    G.weggitter[gx][gy] = -2;
                    continue;
                }
                G.weggitter[gx][gy] = k + 1;
                G.vorgaenger_wf[gx][gy] = f.x;
                G.vorgaenger_sf[gx][gy] = f.y;
                naechster.push_back({gx, gy});
                const int d = feld_entfernung(gx, gy, ziel_wf, ziel_sf);
                if (d < naechste_d) {
                    naechstes = {gx, gy};
                    naechste_d = d;
                }
                if (gx == ziel_wf && gy == ziel_sf) gefunden = {gx, gy};
            }
        }
        ++k;
        if (gefunden.gesetzt()) break;
        // An empty ring cannot grow again; the remaining rings would find nothing.
        if (k > kRinge || naechster.empty()) {
            G.wegmeldung[r] = "?";
            break;
        }
        std::sort(naechster.begin(), naechster.end(),
                  [](Feld a, Feld b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        std::swap(ring, naechster);
    }

    const Feld ende = gefunden.gesetzt() ? gefunden : naechstes;
    if (hat_vorgaenger(ende)) {
        G.wegmeldung[r] = "w";
        const bool malen = modus == "ONLYDRAW";
        int j = G.weggitter[ende.x][ende.y];
        Feld f = ende;
        while (j >= 1 && hat_vorgaenger(f)) {
            if (j - 1 < kWaySteps) {
                G.weg_wf[r][j - 1] = f.x;
                G.weg_sf[r][j - 1] = f.y;
            }
            f = {G.vorgaenger_wf[f.x][f.y], G.vorgaenger_sf[f.x][f.y]};
            --j;
            if (malen)
                platform::circle(feld_xpixel(f.x, f.y), feld_ypixel(f.y), 2,
                                 platform::rgb(255, 255, 0));
        }
    }

    if (modus == "ONLYDRAW") {
        gitter_leeren();
        weg_leeren(r);
    }
}

} // namespace tk
