// The two random number generators: the rules' and the looks'. Drawing more or fewer frames
// uses only the looks' generator, so it never changes the course of a battle.
#include "platform/internal.h"

#include <random>

namespace tk::platform {
namespace {

std::mt19937 g_rules;
std::mt19937 g_looks;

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
    return draw(g_rules, max);
}
int random_looks(int max) {
    return draw(g_looks, max);
}
void seed_random(std::uint32_t seed) {
    detail::seed_generators(seed);
}

} // namespace tk::platform
