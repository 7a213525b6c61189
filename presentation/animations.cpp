// Animations and effects. Until they are drawn, each one still takes its frames, so the
// game's pacing and every caller's sequence stay as they will be.
#include "presentation/animations.h"

#include "core/game_state.h"
#include "core/show.h"

namespace tk {

void animation_strecke(int x1, int y1, int x2, int y2, const std::string& /*art*/, int tempo) {
    for (int i = 0, n = strecke_schritte(x1, y1, x2, y2, tempo); i < n; ++i)
        show().frame();
}

void animation_drehung(int von, int bis, const std::string& /*art*/, int schritt) {
    for (int i = 0, n = drehung_schritte(von, bis, schritt); i < n; ++i)
        show().frame();
}

void malen_explosion() {}

void effekt(const std::string& /*art*/, int /*x*/, int /*y*/) {}

} // namespace tk
