/*
 * Draws a whole random battle from one seed and writes it as a landscape picture, a land data file
 * and a text scenario. random_battle fills a RandomBattle: landscape kind, retro flag, a terrain
 * with enough plain ground, 2 to 4 sides of robots placed around fixed camps on free plain fields,
 * and an optional mission. scenario_bytes and write_battle only read that struct, so one battle
 * can be written under any land and scenario numbers. Every random choice comes from one Rng, in a
 * fixed order of calls, so adding, removing or reordering a draw changes every battle for a given
 * seed.
 */
#include "tools/sim/random_battle.h"

#include "tools/common/image_io.h"
#include "tools/common/pixmap.h"
#include "tools/common/rng.h"
#include "tools/land/land_files.h"
#include "tools/land/land_painter.h"
#include "tools/land/terrain.h"

#include <algorithm>

namespace tk {
namespace {

// Where each side gathers: left, right, top and bottom edge, facing inward.
struct Camp {
    // Centre field of a camp; each robot is scattered around it and then moved to the nearest free
    // plain field.
    int col, row;
    // Two headings, one of which each robot of the side draws at random.
    std::array<int, 2> facings;
};
// Indexed by side number, so a battle can have four sides at most: side 0 on the left, 1 on the
// right, 2 at the top and 3 at the bottom.
constexpr std::array<Camp, 4> kCamps = {{
    {3, 13, {0, 0}},
    {31, 13, {180, 180}},
    {17, 2, {240, 300}},
    {17, 24, {60, 120}},
}};

// Counts the fields whose class code equals kPlain over the whole grid.
int plain_fields(const RandomBattle& b) {
    return int(std::count(b.terrain.begin(), b.terrain.end(), int(kPlain)));
}

// Options for the land data file, taken unchanged from the draws made in random_battle.
LandOptions land_options(const RandomBattle& b) {
    LandOptions o;
    o.seed = b.land_seed;
    o.kind = LandKind(b.land_kind);
    o.retro = b.retro;
    return o;
}

// Rebuilds the Terrain the battle was made from, copying the class codes back in the same
// column-by-column order.
Terrain terrain_of(const RandomBattle& b) {
    Terrain t;
    t.kind = LandKind(b.land_kind);
    std::copy(b.terrain.begin(), b.terrain.end(), t.code.begin());
    return t;
}

// Nearest plain field to (col, row) that no robot holds yet; every type may stand on plain.
bool nearest_free_plain(const RandomBattle& t, const std::vector<BattleRobot>& taken, int& col,
                        int& row) {
    // best is the squared distance of the best field so far, and -1 means no free plain field has
    // been found yet.
    int best = -1, bc = -1, br = -1;
    for (int c = 0; c < hex::kCols; ++c) {
        for (int r = 0; r < hex::kRows; ++r) {
            if (t.terrain_at(c, r) != kPlain) continue;
            // Linear search over the robots placed so far, repeated for each plain field.
            const bool used = std::any_of(taken.begin(), taken.end(), [&](const BattleRobot& q) {
                return q.col == c && q.row == r;
            });
            if (used) continue;
            // Distance is measured between hex centres on screen, and x depends on the row as well
            // as the column.
            const int dx = hex::centre_x(c, r) - hex::centre_x(col, row);
            const int dy = hex::centre_y(r) - hex::centre_y(row);
            const int d = dx * dx + dy * dy;
            // A strict comparison keeps the first field found, in column-then-row order, when two
            // fields are equally near.
            if (best < 0 || d < best) {
                best = d;
                bc = c;
                br = r;
            }
        }
    }
    // With no free plain field left, col and row keep the position the caller passed in.
    if (best < 0) return false;
    col = bc;
    row = br;
    return true;
}

// Appends s followed by a CRLF line ending.
void line(Bytes& b, const std::string& s) {
    b.insert(b.end(), s.begin(), s.end());
    b.push_back('\r');
    b.push_back('\n');
}

} // namespace

RandomBattle random_battle(std::uint64_t seed, bool even) {
    Rng rng(mix_seed(seed, 0x5117));
    RandomBattle b;
    b.seed = seed;
    b.land_kind = rng.irange(0, 2);
    b.retro = rng.chance(0.25);
    // A landscape of lakes and hills may leave too little plain ground for 24 robots.
    for (std::uint64_t salt = 0;; ++salt) {
        // Each retry mixes a new salt into the land seed, and land_seed keeps the first one that
        // gives enough plain. Painting and the land file later regenerate exactly that terrain
        // from it.
        b.land_seed = mix_seed(seed, 0x1A4D + salt);
        const Terrain t = generate_terrain(b.land_seed, LandKind(b.land_kind));
        std::copy(t.code.begin(), t.code.end(), b.terrain.begin());
        // 60 plain fields leave room for up to 24 robots (four sides of six) plus a mission field.
        if (plain_fields(b) >= 60) break;
    }

    b.sides = rng.irange(2, 4);
    std::vector<BattleRobot> first; // side 0's robots
    for (int side = 0; side < b.sides; ++side) {
        const Camp& camp = kCamps[std::size_t(side)];
        // Even sides take side 0's robots; only where they stand is drawn anew.
        if (side == 1) first = b.robots;
        // Under even, later sides copy side 0's count and types but still draw facing and
        // position. The sequence of draws therefore differs from the battle made with the same
        // seed without even.
        const int count = even && side > 0 ? int(first.size()) : rng.irange(1, 6);
        for (int k = 0; k < count; ++k) {
            BattleRobot r;
            r.type = even && side > 0 ? first[std::size_t(k)].type
                                      : rng.irange(0, int(kBattleTypes.size()) - 1);
            r.side = side;
            r.facing = camp.facings[std::size_t(rng.irange(0, 1))];
            // Sides 0 and 1 spread ±3 columns and ±8 rows around their camp, clamped into the
            // grid.
            int col = std::clamp(camp.col + rng.irange(-3, 3), 0, hex::kCols - 1);
            int row = std::clamp(camp.row + rng.irange(-8, 8), 0, hex::kRows - 1);
            // Top and bottom camps spread along their edge instead: ±10 columns and ±2 rows. The
            // draws above are still made first, which keeps the order of draws the same for every
            // side.
            if (side >= 2) {
                col = std::clamp(camp.col + rng.irange(-10, 10), 0, hex::kCols - 1);
                row = std::clamp(camp.row + rng.irange(-2, 2), 0, hex::kRows - 1);
            }
            // Robots placed so far count as taken, so no two robots share a field while free plain
            // remains.
            nearest_free_plain(b, b.robots, col, row);
            r.col = col;
            r.row = row;
            b.robots.push_back(r);
        }
    }

    // Side 1 attacks: it wins by reaching a field behind side 0, or by destroying robot 0.
    const int m = rng.irange(0, 5);
    // Any other value of m leaves mission empty and mission_wf and mission_sf at -1.
    if (m == 0) {
        b.mission = "DEFEND AREA";
        // The field to defend is drawn in columns 0 to 4, around side 0's left camp at column 3,
        // and then moved to a free plain field.
        int col = rng.irange(0, 4), row = rng.irange(0, hex::kRows - 1);
        nearest_free_plain(b, b.robots, col, row);
        b.mission_wf = col;
        b.mission_sf = row;
    } else if (m == 1) {
        b.mission = "PROTECT ROBOT";
    }
    return b;
}

// Layout: landscape number, a name line, mission, mission column and row, robot count minus one,
// seven lines per robot, then the start grid.
std::vector<std::uint8_t> scenario_bytes(const RandomBattle& b, int landnr) {
    Bytes out;
    line(out, std::to_string(landnr));
    line(out, "hier steht der ScenarioName");
    line(out, b.mission);
    line(out, std::to_string(b.mission_wf));
    line(out, std::to_string(b.mission_sf));
    // Written as the last robot index, e.g. 5 robots give "4".
    line(out, std::to_string(int(b.robots.size()) - 1));
    for (const BattleRobot& r : b.robots) {
        line(out, "--- name$ a wf sf comp spieler ---");
        line(out, kBattleTypes[std::size_t(r.type)]);
        line(out, std::to_string(r.facing));
        line(out, std::to_string(r.col));
        line(out, std::to_string(r.row));
        // Read modulo the array's size; random_battle leaves -100 for every side, and callers may
        // overwrite it before writing.
        line(out, std::to_string(b.side_comp[std::size_t(r.side) % b.side_comp.size()]));
        line(out, std::to_string(r.side));
    }
    // For each of four sides, six lines of robot indices into the list above, padded with -1, so a
    // missing side gives six -1 lines.
    line(out, "--- StartZielgitter ---");
    for (int side = 0; side < 4; ++side) {
        int place = 0;
        // At most six entries per side, matching the at most six robots random_battle gives a
        // side.
        for (std::size_t i = 0; i < b.robots.size() && place < 6; ++i) {
            if (b.robots[i].side != side) continue;
            line(out, std::to_string(i));
            ++place;
        }
        for (; place < 6; ++place)
            line(out, "-1");
    }
    return out;
}

void write_battle(const RandomBattle& b, const std::filesystem::path& data, int landnr,
                  int scenarionr, bool paint) {
    const std::filesystem::path land = data / "land";
    const std::filesystem::path scenarios = data / "scenarios";
    // Both folders are created if missing, so writing into a fresh data folder works.
    std::filesystem::create_directories(land);
    std::filesystem::create_directories(scenarios);
    const std::string stem = "land" + std::to_string(landnr);
    const Terrain terrain = terrain_of(b);
    // Without paint, the picture is one flat colour at screen size.
    const Pixmap picture = paint ? paint_landscape(terrain, b.land_seed, b.retro)
                                 : Pixmap(hex::kScreenW, hex::kScreenH, Rgb{86, 135, 68});
    // The picture and land data are named after landnr and the scenario after scenarionr; the
    // scenario's first line refers back to the land by landnr.
    write_file((land / (stem + ".bmp")).string(), encode_bmp(picture));
    write_file((land / (stem + ".dat")).string(), encode_land_dat(terrain, land_options(b)));
    write_file((scenarios / ("scenario" + std::to_string(scenarionr) + ".txt")).string(),
               scenario_bytes(b, landnr));
}

} // namespace tk
