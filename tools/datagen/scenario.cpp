/*
 * Builds the default scenario file as CRLF-terminated text lines. Six fixed robots, three
 * human-driven on the left and three computer-driven on the right, are each moved to the nearest
 * free plain field of the given terrain. A start grid listing the robot indices of each side
 * follows the robot blocks.
 */
#include "tools/datagen/scenario.h"

#include <string>
#include <vector>

namespace tk {
namespace {

struct Placement {
    const char* type;
    int facing;
    int col, row;
    int comp; // 0 human, -100 computer
    int side;
};

void line(Bytes& b, const std::string& s) {
    b.insert(b.end(), s.begin(), s.end());
    b.push_back('\r');
    b.push_back('\n');
}

// Nearest plain field to (col, row) that no earlier robot took; the heavy types may not
// enter forest, water or hills, so plain suits every type.
void settle(const Terrain& t, Placement& p, const std::vector<Placement>& taken) {
    // The squared pixel distance between field centres decides. The strict comparison keeps the
    // first field found on ties, scanning column by column. If no free plain field exists, the
    // robot keeps its position.
    int best_d = 1 << 30;
    int bc = p.col, br = p.row;
    for (int c = 0; c < hex::kCols; ++c) {
        for (int r = 0; r < hex::kRows; ++r) {
            if (t.at(c, r) != kPlain) continue;
            bool used = false;
            for (const Placement& q : taken)
                used = used || (q.col == c && q.row == r);
            if (used) continue;
            const int dx = hex::centre_x(c, r) - hex::centre_x(p.col, p.row);
            const int dy = hex::centre_y(r) - hex::centre_y(p.row);
            const int d = dx * dx + dy * dy;
            if (d < best_d) {
                best_d = d;
                bc = c;
                br = r;
            }
        }
    }
    p.col = bc;
    p.row = br;
}

} // namespace

Bytes default_scenario(const Terrain& land0) {
    std::vector<Placement> robots{
        {"Hawk", 0, 4, 11, 0, 0},          {"BlackBird", 0, 3, 14, 0, 0},
        {"Hammer", 0, 5, 17, 0, 0},        {"DozoVir", 180, 30, 10, -100, 1},
        {"GUN 016", 180, 29, 14, -100, 1}, {"M.R.M.Launcher", 180, 31, 17, -100, 1},
    };
    std::vector<Placement> placed;
    // Settling in order lets each robot see the ones placed before it, so no two robots share a
    // field.
    for (Placement& p : robots) {
        settle(land0, p, placed);
        placed.push_back(p);
    }
    Bytes b;
    line(b, "0");
    line(b, "hier steht der ScenarioName");
    line(b, "");
    line(b, "-1");
    line(b, "-1");
    // Written as the last index rather than the count: 5 for six robots.
    line(b, std::to_string(robots.size() - 1));
    for (const Placement& p : robots) {
        line(b, "--- name$ a wf sf comp spieler ---");
        line(b, p.type);
        line(b, std::to_string(p.facing));
        line(b, std::to_string(p.col));
        line(b, std::to_string(p.row));
        line(b, std::to_string(p.comp));
        line(b, std::to_string(p.side));
    }
    line(b, "--- StartZielgitter ---");
    // There are four sides with six slots each, filled with that side's robot indices and padded
    // with -1: side 0 gives 0, 1, 2, -1, -1, -1, and sides 2 and 3 hold only -1.
    for (int side = 0; side < 4; ++side) {
        int next = 0;
        for (int i = 0; i < int(robots.size()) && next < 6; ++i) {
            if (robots[std::size_t(i)].side != side) continue;
            line(b, std::to_string(i));
            ++next;
        }
        for (; next < 6; ++next)
            line(b, "-1");
    }
    return b;
}

} // namespace tk
