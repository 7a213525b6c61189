#pragma once
// The line of sight between two screen points over the terrain heights.

#include "core/limits.h"

#include <string>

namespace tk {

// Told every point the sight line checks, for drawing the height profile of a field inspection.
class SichtZeichner {
  public:
    virtual ~SichtZeichner() = default;
    // A checked point (px, py) on field (fx, fy): the sight line's height there and the ground's.
    virtual void punkt(int px, int py, int sichthoehe, int bodenhoehe, bool blockiert, int fx,
                       int fy) = 0;
    // The line ended at (x2, y2) after laenge pixels.
    virtual void ende(int x2, int y2, int laenge) = 0;
};

// What a line-of-sight walk found.
struct Sichtlinie {
    int ergebnis = JA; // JA = free, -2 = covered, -3 = robot n2 is not on the grid
    int wald = 0;      // forest passed by a level line between two robots on level ground
    int rauch = 0;     // 70 when smoke lies between the two ends
    // The point where the line is blocked, -1 when it is not or the target is hidden.
    int sperre_x = -1, sperre_y = -1;
};

// Line of sight between two screen points over the terrain heights, with the robots standing
// there (or -1). With a zeichner and any modus but "nichtsmalen", every checked point is handed
// to it.
Sichtlinie sichtlinie(int x1, int y1, int x2, int y2, const std::string& modus, int schritt, int n1,
                      int n2, SichtZeichner* zeichner = nullptr);
// Only the answer of sichtlinie: JA = free, -2 = covered, -3 = robot n2 is not on the grid.
int attack_sichtbar(int x1, int y1, int x2, int y2, const std::string& modus, int schritt, int n1,
                    int n2, SichtZeichner* zeichner = nullptr);

} // namespace tk
