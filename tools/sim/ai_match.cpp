/*
 * Sets up and scores matches between two named computer players. parse_ai turns "A,B" into an
 * AiMatch after checking both names with ai_comp. player_figures walks the battle outcomes and
 * credits each battle's robots and result to player A or B according to the per-battle swapped
 * flags, then turns the tallies into intervals. player_table formats those figures as a
 * fixed-width text table.
 */
#include "tools/sim/ai_match.h"

#include <cstdio>

namespace tk {

// Unknown names give no value, which is how parse_ai rejects them.
std::optional<int> ai_comp(const std::string& name) {
    if (name == "classic") return -100;
    if (name == "veteran") return -200;
    return std::nullopt;
}

std::optional<AiMatch> parse_ai(const std::string& text) {
    // Splits at the first comma, so "classic,veteran" gives first classic and others veteran. A
    // second comma stays inside others, and that name then fails the check.
    const auto komma = text.find(',');
    if (komma == std::string::npos) return std::nullopt;
    AiMatch m{text.substr(0, komma), text.substr(komma + 1)};
    if (!ai_comp(m.first) || !ai_comp(m.others)) return std::nullopt;
    return m;
}

std::vector<PlayerFigures> player_figures(const AiMatch& m,
                                          const std::vector<BattleOutcome>& battles,
                                          const std::vector<bool>& swapped) {
    // Players are told apart by their role: with A = B both rows still show, one per role.
    std::vector<PlayerFigures> p(2);
    std::vector<std::vector<double>> shutdowns(2), explosions(2);
    p[0].name = m.first + " (as A)";
    p[1].name = m.others + " (as B)";
    for (std::size_t i = 0; i < battles.size(); ++i) {
        const BattleOutcome& b = battles[i];
        // Crashes, invariant breaks and time-outs are left out of every count and mean.
        if (b.ending != Ending::Winner && b.ending != Ending::Draw) continue;
        // A battle with no entry in swapped counts as not swapped.
        const bool sw = i < swapped.size() && swapped[i];
        for (int k = 0; k < 2; ++k) {
            // Player A has side 0 unless the battle is the swapped one of a mirrored pair.
            const bool has_side0 = (k == 0) != sw;
            PlayerFigures& f = p[std::size_t(k)];
            ++f.battles;
            int aus = 0, explodiert = 0;
            // Sums shutdowns and explosions over all robots on the player's sides, so player B's
            // figures cover every non-zero side.
            for (const RobotOutcome& r : b.robots)
                if ((r.side == 0) == has_side0) {
                    aus += r.shutdowns;
                    explodiert += r.exploded ? 1 : 0;
                }
            shutdowns[std::size_t(k)].push_back(aus);
            explosions[std::size_t(k)].push_back(explodiert);
            if (b.ending == Ending::Draw)
                ++f.draws;
            else if ((b.winner == 0) == has_side0)
                ++f.wins;
            else
                ++f.losses;
        }
    }
    for (std::size_t k = 0; k < p.size(); ++k) {
        PlayerFigures& f = p[k];
        // Means are taken over per-battle totals, so shutdowns is the heat shutdowns per battle of
        // all the player's robots together.
        f.shutdowns = mean(shutdowns[k]);
        f.explosions = mean(explosions[k]);
        f.win = share(f.wins, f.battles);
        f.draw = share(f.draws, f.battles);
        f.loss = share(f.losses, f.battles);
        // Draws are left out of this share: 10 battles with 6 wins, 2 draws and 2 losses give a
        // value of 6/8.
        f.win_of_decided = share(f.wins, f.wins + f.losses);
    }
    return p;
}

std::string player_table(const std::vector<PlayerFigures>& p) {
    std::string s = "\nplayer              battles   won %               draw %              lost %"
                    "              won % of decided    heat shutdowns / battle   own generator "
                    "explosions / battle\n";
    for (const PlayerFigures& f : p) {
        // snprintf cuts each formatted row at the buffer size. Names longer than 19 characters
        // widen their row and shift its columns.
        char line[320];
        std::snprintf(line, sizeof line,
                      "%-19s %7d   %5.1f (%5.1f-%5.1f)  %5.1f (%5.1f-%5.1f)  %5.1f (%5.1f-%5.1f)  "
                      "%5.1f (%5.1f-%5.1f)  %5.2f (%5.2f-%5.2f)        %5.2f (%5.2f-%5.2f)\n",
                      f.name.c_str(), f.battles, 100 * f.win.value, 100 * f.win.low,
                      100 * f.win.high, 100 * f.draw.value, 100 * f.draw.low, 100 * f.draw.high,
                      100 * f.loss.value, 100 * f.loss.low, 100 * f.loss.high,
                      100 * f.win_of_decided.value, 100 * f.win_of_decided.low,
                      100 * f.win_of_decided.high, f.shutdowns.value, f.shutdowns.low,
                      f.shutdowns.high, f.explosions.value, f.explosions.low, f.explosions.high);
        s += line;
    }
    s += "(player A plays side 0, player B every other side; mirrored battles swap them)\n";
    return s;
}

} // namespace tk
