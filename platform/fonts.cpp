// The game's fonts, found through fontconfig: "Arial" is Liberation Sans (the same metrics),
// "small" is DejaVu Sans.
#include "platform/internal.h"

#include <fontconfig/fontconfig.h>

#include <array>
#include <cstdio>
#include <memory>

namespace tk::platform {
namespace detail {
namespace {

struct FontDeleter {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

struct FontSpec {
    const char* family;
    int points;
};
constexpr std::array<FontSpec, static_cast<std::size_t>(Font::Count)> kFonts{{
    {"Arial", 16},
    {"Arial", 10},
    {"DejaVu Sans", 30},
    {"DejaVu Sans", 20},
    {"DejaVu Sans", 12},
    {"DejaVu Sans", 9},
    {"DejaVu Sans", 8},
    {"DejaVu Sans", 7},
}};

std::array<FontPtr, static_cast<std::size_t>(Font::Count)> g_fonts;
bool g_ttf_started = false;

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// The file fontconfig picks for a family name, "" when there is none.
std::string font_file(const char* family) {
    PatternPtr pattern{FcNameParse(reinterpret_cast<const FcChar8*>(family))};
    if (!pattern) return {};
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match{FcFontMatch(nullptr, pattern.get(), &result)};
    if (!match) return {};
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return {};
    return reinterpret_cast<const char*>(file);
}

} // namespace

TTF_Font* font_handle(Font f) {
    // A headless run that draws nothing looks the fonts up only when it first writes text
    // (a screenshot from the game menu).
    if (!g_ttf_started) init_fonts();
    auto i = static_cast<std::size_t>(f);
    return i < g_fonts.size() ? g_fonts[i].get() : nullptr;
}

void close_fonts() {
    for (auto& f : g_fonts)
        f.reset();
    if (g_ttf_started) {
        TTF_Quit();
        FcFini(); // gives back fontconfig's configuration, for clean leak checks
    }
    g_ttf_started = false;
}

} // namespace detail

bool init_fonts() {
    using namespace detail;
    if (!g_ttf_started) {
        if (TTF_Init() != 0) return false;
        g_ttf_started = true;
    }
    if (!FcInit()) return false;
    bool all = true;
    for (std::size_t i = 0; i < kFonts.size(); ++i) {
        if (g_fonts[i]) continue;
        const std::string file = font_file(kFonts[i].family);
        if (!file.empty())
            g_fonts[i].reset(TTF_OpenFontDPI(file.c_str(), kFonts[i].points, 96, 96));
        if (!g_fonts[i]) {
            std::fprintf(stderr, "font %s %d not found\n", kFonts[i].family, kFonts[i].points);
            all = false;
        }
    }
    return all;
}

} // namespace tk::platform
