/*
 * Implements the synthesis primitives: Osc and Svf advance internal state by one sample at kRate
 * on every next() call, envelopes and sweeps are pure functions of time, and the buffer helpers
 * mix, normalize, loop and encode the result. Because state advances per call, each Osc or Svf
 * object serves one voice and must be called once per sample, in order.
 */
#include "tools/sound/synth.h"

#include <algorithm>
#include <cmath>

namespace tk::synth {
namespace {

// Polynomial correction for a jump at the phase wrap, nonzero only within one increment dt of it:
// at t = 0 it gives -1, and just below t = 1 it approaches +1.
double poly_blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

} // namespace

float Osc::next(double freq) {
    // dt is the phase step per sample; the clamp holds frequencies above about 19.8 kHz at that
    // limit and turns negative frequencies into a stopped phase.
    const double dt = std::clamp(freq / kRate, 0.0, 0.45);
    double v = 0.0;
    switch (wave_) {
    case Wave::Sine:
        v = std::sin(2 * M_PI * phase_);
        break;
    case Wave::Saw:
        v = 2.0 * phase_ - 1.0 - poly_blep(phase_, dt);
        break;
    case Wave::Square:
    case Wave::Triangle: {
        v = phase_ < pw_ ? 1.0 : -1.0;
        v += poly_blep(phase_, dt);
        // The second correction handles the falling edge at phase pw, shifted by fmod so that edge
        // sits at the wrap point poly_blep expects.
        v -= poly_blep(std::fmod(phase_ + 1.0 - pw_, 1.0), dt);
        if (wave_ == Wave::Triangle) {
            // Leaky integration of the square gives a band-limited triangle.
            tri_ = dt * v * 4.0 + (1.0 - dt * 0.5) * tri_;
            v = tri_;
        }
        break;
    }
    }
    phase_ += dt;
    // One subtraction is enough because dt never exceeds 0.45, so phase stays in [0, 1).
    if (phase_ >= 1.0) phase_ -= 1.0;
    return float(v);
}

float Svf::next(float x, double cutoff) {
    // The tan prewarp needs the cutoff below the Nyquist rate, so it is held between 20 Hz and
    // 19845 Hz.
    cutoff = std::clamp(cutoff, 20.0, kRate * 0.45);
    const double g = std::tan(M_PI * cutoff / kRate);
    const double a1 = 1.0 / (1.0 + g * (g + k_));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = x - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    // Trapezoidal update of both integrator states; the outputs below are read from v1 and v2 of
    // this sample.
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    switch (mode_) {
    case Mode::Low:
        return float(v2);
    case Mode::Band:
        return float(v1);
    default:
        // High-pass is whatever the low-pass and damped band-pass remove from the input.
        return float(x - k_ * v1 - v2);
    }
}

double env_ad(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    // After the linear attack the value decays with time constant decay: one decay later it is
    // 1/e, about 0.37.
    return std::exp(-(t - attack) / decay);
}

double env_ahr(double t, double attack, double hold, double release) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    if (t < attack + hold) return 1;
    // Linear fall reaching 0 at attack + hold + release, held at 0 afterwards.
    return std::max(0.0, 1.0 - (t - attack - hold) / release);
}

double exp_sweep(double t, double duration, double from, double to) {
    const double u = std::clamp(t / duration, 0.0, 1.0);
    // Geometric interpolation: halfway from 160 to 45 gives 160 * sqrt(45 / 160), about 84.9; past
    // the duration it stays at to.
    return from * std::pow(to / from, u);
}

void mix_into(Buffer& dst, const Buffer& src, int offset, float gain) {
    // dst grows with zeros so the whole of src always fits.
    if (dst.size() < src.size() + std::size_t(offset)) dst.resize(src.size() + offset, 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i)
        dst[i + offset] += src[i] * gain;
}

void finish(Buffer& b, float peak, bool one_shot) {
    if (b.empty()) return;
    int fade = 0;
    if (one_shot) {
        DcBlocker dc;
        for (float& s : b)
            s = dc.next(s);
        // Short fades so a one-shot never starts or stops with a click.
        fade = std::min<int>(int(b.size() / 4), samples(0.004));
        for (int i = 0; i < fade; ++i) {
            const float g = float(i) / float(fade);
            b[i] *= g;
            b[b.size() - 1 - i] *= g;
        }
    }
    // What offset is left comes off the middle part, so the faded ends stay at zero.
    double sum = 0;
    for (float s : b)
        sum += s;
    const std::size_t inner = b.size() - 2 * std::size_t(fade);
    const auto offset = float(sum / double(inner));
    for (std::size_t i = std::size_t(fade); i < b.size() - std::size_t(fade); ++i)
        b[i] -= offset;
    // Starting above zero avoids a division by zero for a silent buffer.
    float top = 1e-9f;
    for (float s : b)
        top = std::max(top, std::fabs(s));
    for (float& s : b)
        s *= peak / top;
}

void make_loop(Buffer& b, int loop_length, int fade) {
    if (int(b.size()) < loop_length + fade) b.resize(loop_length + fade, 0.0f);
    for (int i = 0; i < fade; ++i) {
        const float t = float(i) / float(fade);
        // At i = 0 the sample is entirely the tail's, fading linearly to the original head by i =
        // fade.
        b[i] = b[i] * t + b[loop_length + i] * (1.0f - t);
    }
    b.resize(loop_length);
}

std::vector<std::uint8_t> encode_wav(const Buffer& b) {
    std::vector<std::uint8_t> out;
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(std::uint8_t(v >> (8 * i)));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            out.push_back(std::uint8_t(t[i]));
    };
    // Two bytes per 16-bit sample; 36 + data is the RIFF size after its own 8-byte header, giving
    // a 44-byte header in all.
    const std::uint32_t data = std::uint32_t(b.size()) * 2;
    tag("RIFF");
    put(36 + data, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(kRate, 4);
    // Byte rate and block align follow from mono 16-bit: 2 bytes per frame.
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(data, 4);
    for (float s : b) {
        // Samples are clamped to ±1 before scaling to ±32767, so overs never wrap around.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put(std::uint32_t(std::int16_t(v)) & 0xFFFF, 2);
    }
    return out;
}

} // namespace tk::synth
