#pragma once
// The course of the path and turn animations: which frames they take, which sounds they play
// and which pauses they make. The unwatched screen and the drawn one walk the same course, the
// drawn one painting at every frame point, so a battle paces alike whether anybody watches.

#include <functional>
#include <string>

namespace tk {

// One frame point of a path animation.
struct StreckenPunkt {
    int x = 0, y = 0;     // the point reached
    int nr = 0;           // frame points before this one
    int k = 0;            // pixel steps taken so far
    int rest = 0;         // distance left to the end, in pixels
    int m = 0;            // half the length of the path
    bool sinkt = false;   // the ballistic missile has turned and dives
    bool schluss = false; // after the last point: the flight is over, one frame follows
};

// One step of a turn animation: the angle shown and the steps before it.
struct DrehPunkt {
    int winkel = 0;
    int nr = 0;
};

using StreckenMaler = std::function<void(const StreckenPunkt&)>;
using DrehMaler = std::function<void(const DrehPunkt&)>;

// Walks the path of robot r (its walk or jump, or its shot's flight) from (x1, y1) to (x2, y2), a
// frame point every tempo pixels of the longer axis and always at the end. At each point malen
// (when given) paints, then a frame follows and the animation's sounds. Every art but
// "AnimationRun" ends with one more frame (schluss).
void strecke_ablaufen(int r, int x1, int y1, int x2, int y2, const std::string& art, int tempo,
                      const StreckenMaler& malen = {});
// Turns robot r from von to bis in steps of schritt degrees, the last step ending exactly at bis;
// art "AnimationTurn" (with its steps' sounds) or "AnimationSchwankt" (20 ms each step).
void drehung_ablaufen(int r, int von, int bis, const std::string& art, int schritt,
                      const DrehMaler& malen = {});

// Frames of a path and steps of a turn, as the two walks above take them.
int strecke_schritte(int x1, int y1, int x2, int y2, const std::string& art, int tempo);
int drehung_schritte(int von, int bis, int schritt);

} // namespace tk
