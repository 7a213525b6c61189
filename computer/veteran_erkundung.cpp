#include "computer/veteran_erkundung.h"

#include "battlefield/grid.h"
#include "battlefield/sight.h"
#include "computer/way_search.h"
#include "core/game_state.h"

#include <algorithm>
#include <vector>

namespace tk {

namespace {

// How far a robot overlooks the land, and how near a field must be to count as looked over
// whatever stands between (a search goal that close is no goal), in fields.
constexpr int kBlick = 8;
constexpr int kNah = 3;
// A field the side never looked over counts as looked over this long ago, and no field counts
// as older than kAlt: a fresh battle does not send every robot to the far corner first.
constexpr int kNie = 2000;
constexpr int kAlt = 4000;
// What a step of the way costs against the age of a field, in clock units.
constexpr double kSchritt = 20;
// Another robot of the side searching within this many fields: it goes elsewhere.
constexpr int kAbstand = 6;
constexpr double kSchonDort = 1000;

PerField<int>& erkundet(int n) {
    return G.erkundet_uhr[static_cast<std::size_t>(std::clamp(G.spieler[n], 0, kPlayers - 1))];
}

} // namespace

void umsehen(int n) {
    if (!im_feld(G.wf[n], G.sf[n])) return;
    PerField<int>& feld = erkundet(n);
    for (int x = std::max(0, G.wf[n] - kBlick); x <= std::min(xfeldmax, G.wf[n] + kBlick); ++x)
        for (int y = std::max(0, G.sf[n] - kBlick); y <= std::min(yfeldmax, G.sf[n] + kBlick);
             ++y) {
            const int d = feld_entfernung(G.wf[n], G.sf[n], x, y);
            if (feld[x][y] == G.zeitnowG + 1 || d > kBlick * feld_xabstand) continue;
            if (d <= kNah * feld_xabstand ||
                attack_sichtbar(G.xpixel[n], G.ypixel[n], feld_xpixel(x, y), feld_ypixel(y),
                                "nichtsmalen", 3, n, -1) == JA)
                feld[x][y] = G.zeitnowG + 1;
        }
}

std::pair<int, int> erkundungsziel(int n) {
    umsehen(n);
    const PerField<int>& feld = erkundet(n);
    // With its own field as the target the search floods all it can reach.
    such_weg(G.wf[n], G.sf[n], G.wf[n], G.sf[n], "NODRAW", n);
    // Where the others of its side are searching, looked up once.
    std::vector<std::pair<int, int>> kameraden;
    for (int i = 0; i <= G.maxrobG && i < kRobotSlots; ++i)
        if (i != n && G.zeit[i] < kOutOfGame && G.spieler[i] == G.spieler[n] &&
            G.veteran_spur_wf[i] > 0)
            kameraden.push_back({G.veteran_spur_wf[i] - 1, G.veteran_spur_sf[i] - 1});
    std::pair<int, int> ziel{G.wf[n], G.sf[n]};
    double beste = 0;
    for (int x = 0; x <= xfeldmax; ++x)
        for (int y = 0; y <= yfeldmax; ++y) {
            const int s = G.weggitter[x][y];
            if (s < 1 || feld_entfernung(G.wf[n], G.sf[n], x, y) <= kNah * feld_xabstand) continue;
            const int alter = feld[x][y] == 0 ? G.zeitnowG + kNie : G.zeitnowG + 1 - feld[x][y];
            double wert = std::min(alter, kAlt) - kSchritt * s;
            for (const auto& [kx, ky] : kameraden)
                if (feld_entfernung(x, y, kx, ky) < kAbstand * feld_xabstand) wert -= kSchonDort;
            if (ziel == std::pair(G.wf[n], G.sf[n]) || wert > beste) {
                beste = wert;
                ziel = {x, y};
            }
        }
    return ziel;
}

} // namespace tk
