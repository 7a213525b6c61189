/*
 * Generates the class code of every field from a seed; the kind is only stored and does not change
 * the classes. Noise at each field centre, shifted by a random offset, gives elevation, wetness,
 * woodland and crag values. Elevation quantiles split fields into hill levels, water and plain.
 * Steep hill fields then become cliffs, rivers run from plain fields beside hills, and the
 * woodiest share of the remaining plain becomes forest.
 */
#include "tools/land/terrain.h"

#include "tools/common/noise.h"
#include "tools/common/rng.h"

#include <algorithm>
#include <vector>

namespace tk {
namespace {

using hex::kCols;
using hex::kRows;

// Column-major index: idx(2, 5) is 2 * kRows + 5.
int idx(int c, int r) {
    return c * kRows + r;
}

// Value at the given fraction of the sorted values: thresholds by share of fields keep
// every landscape similarly balanced whatever the noise does.
float quantile(std::vector<float> v, float q) {
    // Sorts a copy; the index rounds down, so q = 0.8 over 100 values picks index 79.
    std::sort(v.begin(), v.end());
    const auto i = std::size_t(std::clamp(q, 0.0f, 1.0f) * float(v.size() - 1));
    return v[i];
}

int height_level(int code) {
    switch (code) {
    case kHillLow:
        return 1;
    case kHillMid:
        return 2;
    case kHillHigh:
        return 3;
    case kCliffs:
        return 4;
    default:
        return 0;
    }
}

// Turns fields into water step by step, moving to the lowest unvisited level-0 neighbour with a
// little jitter. It stops after 80 steps, on meeting water, when any neighbour lies off the map,
// or when no neighbour is open; if the best step climbs more than 0.02, it floods each level-0
// neighbour with chance 0.6 instead.
void carve_river(Terrain& t, const std::vector<float>& elev, Rng& rng, int start) {
    int c = start / kRows;
    int r = start % kRows;
    std::vector<bool> visited(hex::kFields, false);
    for (int step = 0; step < 80; ++step) {
        visited[idx(c, r)] = true;
        // Skipped at step 0 so that a river starting on a field an earlier river flooded still
        // runs.
        if (t.at(c, r) == kWater && step > 0) return; // joined a lake or another river
        t.at(c, r) = kWater;
        int best = -1;
        float best_e = 1e9f;
        for (int k = 0; k < 6; ++k) {
            int nc = 0, nr = 0;
            hex::neighbour(c, r, k, nc, nr);
            if (!hex::inside(nc, nr)) return; // reached the map edge: flows out
            const int n = idx(nc, nr);
            // Hills and cliffs block the river; water is allowed, so the walk can join it on the
            // next step.
            if (visited[n] || height_level(t.code[n]) > 0) continue;
            const float e = elev[n] + float(rng.range(0.0, 0.015));
            if (e < best_e) {
                best_e = e;
                best = n;
            }
        }
        if (best < 0) return;
        if (best_e > elev[idx(c, r)] + 0.02f) {
            // A hollow with no way down: the river pools into a small lake.
            for (int k = 0; k < 6; ++k) {
                int nc = 0, nr = 0;
                hex::neighbour(c, r, k, nc, nr);
                if (hex::inside(nc, nr) && height_level(t.at(nc, nr)) == 0 && rng.chance(0.6))
                    t.at(nc, nr) = kWater;
            }
            return;
        }
        c = best / kRows;
        r = best % kRows;
    }
}

} // namespace

Terrain generate_terrain(std::uint64_t seed, LandKind kind) {
    Terrain t;
    t.kind = kind;
    Rng rng(mix_seed(seed, 1));
    const Noise2 elev_noise(mix_seed(seed, 2));
    const Noise2 detail_noise(mix_seed(seed, 3));
    const Noise2 forest_noise(mix_seed(seed, 4));
    const Noise2 lake_noise(mix_seed(seed, 5));
    const Noise2 cliff_noise(mix_seed(seed, 6));

    const float ox = float(rng.range(0, 500));
    const float oy = float(rng.range(0, 500));
    std::vector<float> elev(hex::kFields), wet(hex::kFields), wood(hex::kFields),
        crag(hex::kFields);
    for (int c = 0; c < kCols; ++c) {
        for (int r = 0; r < kRows; ++r) {
            const float x = float(hex::centre_x(c, r)) + ox;
            const float y = float(hex::centre_y(r)) + oy;
            const float e = elev_noise.fbm(x / 300.0f, y / 300.0f, 4, 0.5f);
            const float d = detail_noise.ridged(x / 120.0f, y / 120.0f, 2);
            elev[idx(c, r)] = e * 0.88f + d * 0.12f;
            wet[idx(c, r)] = lake_noise.fbm(x / 140.0f, y / 140.0f, 3);
            wood[idx(c, r)] = forest_noise.fbm(x / 110.0f, y / 110.0f, 4);
            crag[idx(c, r)] = cliff_noise.value(x / 90.0f, y / 90.0f);
        }
    }

    // Hills take 16 to 26% of the fields: with 0.2, low hills start at the 80th percentile, mid
    // hills at the 90th and high hills at the 96th. The lowest 5 to 10% become lakes, and the
    // wettest 4% become water if they lie below 90% of the hill threshold.
    const float mountain_share = float(rng.range(0.16, 0.26));
    const float low = quantile(elev, 1.0f - mountain_share);
    const float mid = quantile(elev, 1.0f - mountain_share * 0.5f);
    const float high = quantile(elev, 1.0f - mountain_share * 0.2f);
    const float lake = quantile(elev, float(rng.range(0.05, 0.10)));
    const float pond = quantile(wet, 0.96f);

    for (int i = 0; i < hex::kFields; ++i) {
        const float e = elev[i];
        if (e >= high)
            t.code[i] = kHillHigh;
        else if (e >= mid)
            t.code[i] = kHillMid;
        else if (e >= low)
            t.code[i] = kHillLow;
        else if (e <= lake || (wet[i] >= pond && e < low * 0.9f))
            t.code[i] = kWater;
        else
            t.code[i] = kPlain;
    }

    // Cliffs: mountain slopes that fall two heights at once, plus rocky bands on steep ground.
    std::vector<int> cliffs;
    // Cliffs are collected first and applied afterwards, so a new cliff never changes its
    // neighbours' drops. Only a high hill can drop 3 levels; a drop of 2 needs crag above 0.62.
    for (int c = 0; c < kCols; ++c) {
        for (int r = 0; r < kRows; ++r) {
            const int lv = height_level(t.at(c, r));
            if (lv < 2) continue;
            int lowest = lv;
            for (int k = 0; k < 6; ++k) {
                int nc = 0, nr = 0;
                hex::neighbour(c, r, k, nc, nr);
                if (hex::inside(nc, nr)) lowest = std::min(lowest, height_level(t.at(nc, nr)));
            }
            if (lv - lowest >= 3 || (lv - lowest >= 2 && crag[idx(c, r)] > 0.62f))
                cliffs.push_back(idx(c, r));
        }
    }
    for (int i : cliffs)
        t.code[i] = kCliffs;

    // Rivers start at the foot of the hills and run downhill to a lake or off the map.
    std::vector<int> springs;
    // Border fields are skipped so that every neighbour tested below lies inside the grid.
    for (int c = 1; c < kCols - 1; ++c) {
        for (int r = 1; r < kRows - 1; ++r) {
            if (t.at(c, r) != kPlain) continue;
            for (int k = 0; k < 6; ++k) {
                int nc = 0, nr = 0;
                hex::neighbour(c, r, k, nc, nr);
                if (height_level(t.at(nc, nr)) >= 1) {
                    springs.push_back(idx(c, r));
                    break;
                }
            }
        }
    }
    const int rivers = springs.empty() ? 0 : rng.irange(1, 3);
    for (int i = 0; i < rivers; ++i)
        carve_river(t, elev, rng, springs[std::size_t(rng.irange(0, int(springs.size()) - 1))]);

    // Forest patches on the flat ground.
    std::vector<float> flat_wood;
    for (int i = 0; i < hex::kFields; ++i)
        if (t.code[i] == kPlain) flat_wood.push_back(wood[i]);
    if (!flat_wood.empty()) {
        // The cut is a quantile over plain fields only, so 25 to 38% of the plain left after the
        // rivers becomes forest.
        const float cut = quantile(flat_wood, 1.0f - float(rng.range(0.25, 0.38)));
        for (int i = 0; i < hex::kFields; ++i)
            if (t.code[i] == kPlain && wood[i] >= cut) t.code[i] = kForest;
    }
    return t;
}

} // namespace tk
