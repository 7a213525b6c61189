#pragma once

#include "tools/common/rng.h"

#include <cstdint>
#include <vector>

namespace tk::synth {

inline constexpr int kRate = 44100;
using Buffer = std::vector<float>;

inline int samples(double seconds) {
    return int(seconds * kRate);
}

// Band-limited oscillator (PolyBLEP edges), phase kept between calls.
class Osc {
  public:
    enum class Wave { Sine, Saw, Square, Triangle };
    explicit Osc(Wave w, double pulse_width = 0.5) : wave_(w), pw_(pulse_width) {}
    float next(double freq);

  private:
    Wave wave_;
    double pw_;
    double phase_ = 0.0;
    double tri_ = 0.0;
};

// State-variable filter in the topology-preserving form: stable at every cutoff.
class Svf {
  public:
    enum class Mode { Low, Band, High };
    Svf(Mode m, double q) : mode_(m), k_(1.0 / q) {}
    float next(float x, double cutoff);

  private:
    Mode mode_;
    double k_;
    double ic1_ = 0.0, ic2_ = 0.0;
};

class DcBlocker {
  public:
    float next(float x) {
        const float y = x - x1_ + 0.995f * y1_;
        x1_ = x;
        y1_ = y;
        return y;
    }

  private:
    float x1_ = 0.0f, y1_ = 0.0f;
};

// Attack-decay envelope with exponential release, value at time t (seconds).
double env_ad(double t, double attack, double decay);
// Linear attack, hold, linear release.
double env_ahr(double t, double attack, double hold, double release);

double exp_sweep(double t, double duration, double from, double to);

void mix_into(Buffer& dst, const Buffer& src, int offset, float gain);

// Removes DC, then scales so the peak reaches `peak` (below full scale). One-shots also get a
// DC blocker and short fades at both ends; loops keep their ends so the seam stays smooth.
void finish(Buffer& b, float peak, bool one_shot = true);

// Fills a buffer of the given length from f(t) with t in seconds.
template <class F> Buffer render(double seconds, F f) {
    Buffer b(std::size_t(samples(seconds)));
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = float(f(double(i) / kRate));
    return b;
}

// White noise in [-1, 1].
class WhiteNoise {
  public:
    explicit WhiteNoise(std::uint64_t seed) : rng_(seed) {}
    float next() { return float(rng_.uniform() * 2.0 - 1.0); }

  private:
    Rng rng_;
};

// Cross-fades the part after `loop_length` into the start, so the buffer loops without a
// click, and cuts it to `loop_length`.
void make_loop(Buffer& b, int loop_length, int fade);

std::vector<std::uint8_t> encode_wav(const Buffer& b);

} // namespace tk::synth
