#include "computer/way_search.h"

#include "battlefield/grid.h"
#include "battlefield/grid_tables.h"
#include "battlefield/terrain.h"
#include "core/game_state.h"

#include <array>
#include <bit>
#include <cstdint>

namespace tk {

namespace {

constexpr int kRinge = 100;

// One ring of the flood as a set of field numbers: taking them out in ascending order gives
// the scan order of the grid (column, then row), so that predecessors and near fields come
// out as a full column-by-column scan would give them.
class Ring {
  public:
    void leeren() { bits_.fill(0); }
    void setzen(int i) { bits_[i / 64] |= std::uint64_t{1} << (i % 64); }
    bool leer() const {
        for (const auto w : bits_)
            if (w != 0) return false;
        return true;
    }
    template <class F> void fuer_jedes(F&& f) const {
        for (int w = 0; w < kWorte; ++w)
            for (std::uint64_t b = bits_[w]; b != 0; b &= b - 1)
                f(w * 64 + std::countr_zero(b));
    }

  private:
    static constexpr int kWorte = (kFelder + 63) / 64;
    std::array<std::uint64_t, kWorte> bits_{};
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

// Terrain that robot r may not enter, by terrain class (the terrain of the ground, as the
// terrain query without a robot reports it): cliffs always; hills, water (or ice in a winter
// landscape) and forest as the robot's abilities say.
bool gelaende_sperrt(int r, int klasse) {
    if (klasse == kKlippen) return true;
    if (G.kein_berg[r] == 1 && klasse >= kBergUnten && klasse <= kKlippen) return true;
    if (G.kein_wasser[r] == 1 && klasse == kWasser) return true;
    if (G.kein_wald[r] == 1 && klasse == kWald) return true;
    return false;
}

// What blocks robot r, field by field.
struct Sperren {
    // Wrecks and robots that cannot be pushed: the move would only bump into them again and
    // again. The target's own field stays open (the robot attacks what stands there); an
    // airborne robot passes over them.
    std::array<bool, kFelder> roboter{};
    // Robots of r's own side (other than r); they block only near the start.
    std::array<bool, kFelder> freund{};
    std::array<bool, kFelder> gelaende{};
};

void sperren_setzen(Sperren& s, int r, int ziel_wf, int ziel_sf) {
    for (int x = 0; x <= xfeldmax; ++x)
        for (int y = 0; y <= yfeldmax; ++y)
            s.gelaende[feld_index(x, y)] = gelaende_sperrt(r, G.feld_typ[x][y]);
    for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i) {
        if (i == r || !im_feld(G.wf[i], G.sf[i])) continue;
        const int f = feld_index(G.wf[i], G.sf[i]);
        if (G.spieler[i] == G.spieler[r]) s.freund[f] = true;
        if (G.haltung[r] >= 3 || G.haltung[i] >= 3) continue;
        if (G.zeit[i] < kOutOfGame && G.unschiebbar[i] != 1) continue;
        if (G.wf[i] == ziel_wf && G.sf[i] == ziel_sf) continue;
        s.roboter[f] = true;
    }
}

} // namespace

void such_weg(int start_wf, int start_sf, int ziel_wf, int ziel_sf, std::string_view modus, int r) {
    if (r < 0 || r >= kRobotSlots) return;
    G.wegmeldung[r] = "FEHLER IN SUCH WEG";
    weg_leeren(r);
    if (!im_feld(start_wf, start_sf)) {
        gitter_leeren();
        return;
    }

    // The flood works on flat tables and is copied into the shared grids at the end.
    std::array<std::int16_t, kFelder> schritte;
    std::array<std::int16_t, kFelder> vorgaenger;
    schritte.fill(-1);
    vorgaenger.fill(-1);
    Sperren sperren;
    sperren_setzen(sperren, r, ziel_wf, ziel_sf);

    const int start = feld_index(start_wf, start_sf);
    const int ziel = im_feld(ziel_wf, ziel_sf) ? feld_index(ziel_wf, ziel_sf) : -1;
    schritte[start] = 0;
    // Without a way to the target the way leads to the reached field nearest to it (the
    // first one found, so the one with the fewest steps among equally near ones). Only a
    // field nearer than the start counts: otherwise the robot would step off and back.
    int gefunden = -1, naechstes = -1;
    int naechste_d = feld_entfernung(start_wf, start_sf, ziel_wf, ziel_sf);

    Ring ring, naechster;
    ring.setzen(start);
    int k = 0;
    while (true) {
        naechster.leeren();
        bool gewachsen = false;
        ring.fuer_jedes([&](int f) {
            for (const int g : kNachbarn[f]) {
                if (g < 0 || schritte[g] != -1) continue;
                const bool gesperrt =
                    sperren.roboter[g] || (k <= 2 && sperren.freund[g]) || sperren.gelaende[g];
                if (gesperrt) {
                    schritte[g] = -2;
                    continue;
                }
                schritte[g] = static_cast<std::int16_t>(k + 1);
                vorgaenger[g] = static_cast<std::int16_t>(f);
                naechster.setzen(g);
                gewachsen = true;
                const int d =
                    ziel >= 0 ? index_abstand(g, ziel)
                              : feld_entfernung(index_spalte(g), index_zeile(g), ziel_wf, ziel_sf);
                if (d < naechste_d) {
                    naechstes = g;
                    naechste_d = d;
                }
                if (g == ziel) gefunden = g;
            }
        });
        ++k;
        if (gefunden >= 0) break;
        // An empty ring cannot grow again; the remaining rings would find nothing.
        if (k > kRinge || !gewachsen) {
            G.wegmeldung[r] = "?";
            break;
        }
        ring = naechster;
    }

    // ONLYDRAW only looks whether there is a way (the right click's order) and keeps nothing.
    const bool nichts_behalten = modus == "ONLYDRAW";
    const int ende = gefunden >= 0 ? gefunden : naechstes;
    if (ende >= 0 && vorgaenger[ende] >= 0) {
        G.wegmeldung[r] = "w";
        int j = schritte[ende];
        int f = ende;
        while (j >= 1 && f >= 0 && vorgaenger[f] >= 0) {
            if (j - 1 < kWaySteps) {
                G.weg_wf[r][j - 1] = index_spalte(f);
                G.weg_sf[r][j - 1] = index_zeile(f);
            }
            f = vorgaenger[f];
            --j;
        }
    }

    if (nichts_behalten) {
        gitter_leeren();
        weg_leeren(r);
        return;
    }
    for (int x = 0; x <= xfeldmax; ++x)
        for (int y = 0; y <= yfeldmax; ++y) {
            const int i = feld_index(x, y);
            const int v = vorgaenger[i];
            G.weggitter[x][y] = schritte[i];
            G.vorgaenger_wf[x][y] = v >= 0 ? index_spalte(v) : -1;
            G.vorgaenger_sf[x][y] = v >= 0 ? index_zeile(v) : -1;
        }
}

} // namespace tk
