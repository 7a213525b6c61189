// The two random number generators: the rules' and the looks'. Drawing more or fewer frames
// uses only the looks' generator, so it never changes the course of a battle.
#include "platform/internal.h"

#include <algorithm>
#include <random>

namespace tk::platform {
namespace {

std::mt19937 g_rules;
std::mt19937 g_looks;
Dice* g_dice = nullptr; // a test's dice instead of the seeded generator

// 0..max inclusive from one 32-bit draw, by multiplication instead of a library
// distribution, so every standard library gives the same numbers.
int draw(std::mt19937& gen, int max) {
    if (max <= 0) return 0;
    const std::uint64_t range = static_cast<std::uint64_t>(max) + 1;
    return static_cast<int>((static_cast<std::uint64_t>(gen()) * range) >> 32);
}

} // namespace

namespace detail {

void seed_generators(std::uint32_t seed) {
    g_rules.seed(seed);
    g_looks.seed(seed ^ 0x9E3779B9u); // a different stream from the same seed
}

} // namespace detail

int random(int max) {
    if (g_dice != nullptr) return std::clamp(g_dice->roll(max), 0, std::max(max, 0));
    return draw(g_rules, max);
}

void set_dice(Dice* dice) {
    g_dice = dice;
}

SetDice::SetDice(std::initializer_list<int> rolls) : rolls_(rolls) {}

SetDice::~SetDice() {
    if (g_dice == this) g_dice = nullptr;
}

void SetDice::next(int roll) {
    rolls_.push_back(roll);
}

int SetDice::roll(int max) {
    if (rolls_.empty()) return draw(g_rules, max);
    const int r = rolls_.front();
    rolls_.pop_front();
    return r;
}
Dice* current_dice() {
    return g_dice;
}

struct OwnDice::Generator {
    std::mt19937 gen;
};

// Within a copy (its own dice set), a copy of the copy goes on from the copy's dice.
OwnDice::OwnDice() {
    const auto* eigene = dynamic_cast<const OwnDice*>(g_dice);
    gen_ = std::make_unique<Generator>(eigene != nullptr ? *eigene->gen_ : Generator{g_rules});
}
OwnDice::OwnDice(const OwnDice& o) : gen_(std::make_unique<Generator>(*o.gen_)) {}
OwnDice& OwnDice::operator=(const OwnDice& o) {
    *gen_ = *o.gen_;
    return *this;
}
OwnDice::~OwnDice() {
    if (g_dice == this) g_dice = nullptr;
}

int OwnDice::roll(int max) {
    return draw(gen_->gen, max);
}

int random_looks(int max) {
    return draw(g_looks, max);
}
void seed_random(std::uint32_t seed) {
    detail::seed_generators(seed);
}

} // namespace tk::platform
