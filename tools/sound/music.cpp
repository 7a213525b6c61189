/*
 * Synthesizes the game's music in code: small instrument renderers each return a finished Buffer,
 * and play() places them on a grid of sixteen steps per bar described by a Song. Each public piece
 * fills in a Song with tempo, bar count, drum and bass strings, bass roots per bar, lead steps and
 * pad chords, then calls play(), which cross-fades the tail into the start so the result loops.
 * tension() instead renders a swept drone under a double kick whose spacing sweeps, finished as a
 * one-shot.
 */
#include "tools/sound/music.h"

#include <cmath>
#include <string>
#include <vector>

namespace tk {
namespace {

using namespace synth;
using Wave = Osc::Wave;
using Mode = Svf::Mode;

// MIDI 69 maps to 440 Hz and each semitone multiplies by 2^(1/12), so 57 gives 220 Hz and 81 gives
// 880 Hz.
double note_hz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A sine falling exponentially from 160 to 45 Hz over 0.12 s, with a 2 ms attack and 90 ms decay;
// at the 0.35 s end the envelope is about exp(-3.87), roughly 0.02.
Buffer kick() {
    Osc o(Wave::Sine);
    return render(0.35, [&](double t) {
        return o.next(exp_sweep(t, 0.12, 160, 45)) * env_ad(t, 0.002, 0.09);
    });
}

// Band-passed noise around 2 kHz plus a short 190 Hz triangle body; the fixed seed makes every
// render identical.
Buffer snare(std::uint64_t seed) {
    WhiteNoise n(seed);
    Svf f(Mode::Band, 0.9);
    Osc o(Wave::Triangle);
    return render(0.25, [&](double t) {
        return f.next(n.next(), 2000) * env_ad(t, 0.001, 0.06) +
               0.5 * o.next(190) * env_ad(t, 0.001, 0.03);
    });
}

Buffer hat(std::uint64_t seed) {
    WhiteNoise n(seed);
    Svf f(Mode::High, 0.8);
    return render(0.08, [&](double t) { return f.next(n.next(), 7000) * env_ad(t, 0.001, 0.015); });
}

// The filter opens to 1600 Hz at the onset and falls back toward 200 Hz, over a saw plus a square
// an octave below. The envelope ends at 0.95 of len plus 5 ms, so the note is silent before the
// buffer ends.
Buffer bass_note(double hz, double len) {
    Osc a(Wave::Saw), b(Wave::Square, 0.5);
    Svf f(Mode::Low, 1.6);
    return render(len, [&](double t) {
        const double cut = 200 + 1400 * env_ad(t, 0.005, 0.08);
        return f.next(0.6f * a.next(hz) + 0.4f * b.next(hz / 2), cut) *
               env_ahr(t, 0.005, len * 0.7, len * 0.25);
    });
}

Buffer lead_note(double hz, double len) {
    Osc a(Wave::Square, 0.25), v(Wave::Sine);
    Svf f(Mode::Low, 1.0);
    return render(len, [&](double t) {
        // Vibrato of 0.4% at 5.5 Hz, faded in over the first 0.25 s because t * 4 reaches 1 there.
        const double vib = 1.0 + 0.004 * v.next(5.5) * std::min(1.0, t * 4);
        return f.next(a.next(hz * vib), 2600) * env_ahr(t, 0.01, len * 0.75, len * 0.2);
    });
}

Buffer pad_chord(const std::vector<int>& notes, double len) {
    std::vector<Osc> oscs;
    // Two saws per chord note, at indexes 2i and 2i + 1, so each detuned voice keeps its own
    // phase.
    for (std::size_t i = 0; i < notes.size() * 2; ++i)
        oscs.emplace_back(Wave::Saw);
    Svf f(Mode::Low, 0.7);
    return render(len, [&](double t) {
        double s = 0;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const double hz = note_hz(notes[i]);
            s += oscs[2 * i].next(hz * 1.003) + oscs[2 * i + 1].next(hz * 0.997);
        }
        // The sum is divided by the note count, which is why play() never passes an empty chord;
        // the cutoff wobbles between 600 and 1200 Hz.
        return f.next(float(s / notes.size()), 900 + 300 * std::sin(t * 0.7)) *
               env_ahr(t, len * 0.3, len * 0.4, len * 0.3);
    });
}

// One pattern: 16 steps per bar; drum strings use 'x' for a hit, melodies a MIDI note or -1.
struct Song {
    double bpm;
    int bars;
    std::vector<int> roots; // bass root per bar (MIDI)
    std::string kick, snare, hat, bass;
    std::vector<int> lead;              // per step over all bars, -1 = rest (repeats if shorter)
    std::vector<std::vector<int>> pads; // chord per bar, empty = no pad
    // Kick gets drum_gain itself, the snare 0.6 of it and the hat 0.3 of it.
    float drum_gain = 0.8f;
};

Buffer play(const Song& s) {
    // One step is a sixteenth note: at 110 bpm, 60 / 110 / 4 is about 0.136 s, so 8 bars (128
    // steps) last about 17.5 s.
    const double step = 60.0 / s.bpm / 4.0;
    const int steps = s.bars * 16;
    const int length = samples(steps * step);
    // Two spare seconds hold the ringing tails of the last notes; make_loop later folds them back
    // to the start.
    Buffer out(std::size_t(length + samples(2.0)), 0.0f);
    // Drum hits are rendered once and reused at every step.
    const Buffer k = kick(), sn = snare(7), hh = hat(9);
    for (int i = 0; i < steps; ++i) {
        const int at = samples(i * step);
        const int bar = i / 16, pos = i % 16;
        // Patterns are indexed modulo their own length, so a shorter string repeats within the bar
        // and an empty one never hits.
        auto hit = [&](const std::string& p) { return !p.empty() && p[pos % p.size()] == 'x'; };
        if (hit(s.kick)) mix_into(out, k, at, s.drum_gain);
        if (hit(s.snare)) mix_into(out, sn, at, s.drum_gain * 0.6f);
        if (hit(s.hat)) mix_into(out, hh, at, s.drum_gain * 0.3f);
        // Roots wrap per bar, so four roots over eight bars play twice.
        if (hit(s.bass))
            mix_into(out, bass_note(note_hz(s.roots[bar % s.roots.size()]), step * 1.8), at, 0.45f);
        if (!s.lead.empty()) {
            const int n = s.lead[i % s.lead.size()];
            if (n >= 0) mix_into(out, lead_note(note_hz(n), step * 1.9), at, 0.22f);
        }
        // A pad starts on the first step of its bar and lasts 1.25 bars, overlapping the next
        // chord.
        if (pos == 0 && !s.pads.empty() && !s.pads[bar % s.pads.size()].empty())
            mix_into(out, pad_chord(s.pads[bar % s.pads.size()], step * 16 * 1.25), at, 0.3f);
    }
    // The tail past the end rings into the start of the loop.
    make_loop(out, length, samples(1.0));
    // Finished as a loop: no DC blocker and no end fades, so the seam made by make_loop stays
    // intact.
    finish(out, 0.7f, false);
    return out;
}

} // namespace

Buffer intro_tune() {
    Song s{110,
           8,
           {45, 45, 41, 41, 48, 48, 43, 43},
           "x...x...x...x..x",
           "....x.......x...",
           "x.x.x.x.x.x.x.xx",
           "x.xxx.x.x.xxx.x.",
           {},
           {{57, 60, 64},
            {57, 60, 64},
            {53, 57, 60},
            {53, 57, 60},
            {60, 64, 67},
            {60, 64, 67},
            {55, 59, 62},
            {55, 59, 62}}};
    const int melody[32] = {69, -1, 72, -1, 76, -1, 74, 72, 69, -1, -1, -1, 67, -1, 69, -1,
                            65, -1, 69, -1, 72, -1, 71, 69, 67, -1, -1, -1, 64, -1, 65, 67};
    // The first two bars are silent; after that even bars play the melody's first half and odd
    // bars its second half.
    for (int bar = 0; bar < 8; ++bar)
        for (int i = 0; i < 16; ++i)
            s.lead.push_back(bar < 2 ? -1 : melody[(bar % 2) * 16 + i]);
    return play(s);
}

// No lead; the four roots and four chords repeat over the eight bars.
Buffer background_patrol() {
    Song s{88,
           8,
           {38, 38, 46, 45},
           "x.......x.x.....",
           "....x.......x...",
           "..x...x...x...x.",
           "x.....x.x.......",
           {},
           {{50, 53, 57}, {50, 53, 57}, {46, 50, 53}, {45, 49, 52}},
           0.6f};
    return play(s);
}

// Drums are empty with zero gain, and the bass sounds only on the first step of each bar.
Buffer background_drift() {
    Song s{70,
           6,
           {40, 36, 43},
           "",
           "",
           "",
           "x...............",
           {},
           {{52, 55, 59}, {48, 52, 55}, {55, 59, 62}},
           0.0f};
    const int notes[] = {64, 67, 71, 74};
    // One note every 6 steps, cycling through four notes every 24 steps; the 96 steps cover all 6
    // bars.
    for (int i = 0; i < 96; ++i)
        s.lead.push_back(i % 6 == 0 ? notes[(i / 6) % 4] : -1);
    return play(s);
}

Buffer background_march() {
    Song s{118,
           8,
           {41, 41, 39, 36},
           "x...x...x...x...",
           "..x...x.x.x.xx.x",
           "x.x.x.x.x.x.x.x.",
           "x.x.x.x.x.x.x.x.",
           {},
           {},
           0.7f};
    const int motif[16] = {65, -1, 65, 68, 72, -1, 70, 68, 67, -1, 63, -1, 65, -1, -1, -1};
    // The lead rests for two bars, then plays the motif in every bar; there are no pads.
    for (int i = 0; i < 128; ++i)
        s.lead.push_back(i < 32 ? -1 : motif[i % 16]);
    return play(s);
}

namespace {

// A drone that rises or falls over its length, under a heartbeat that speeds up or slows.
Buffer tension(double len, double from, double to, double beat_from, double beat_to) {
    Osc a(Wave::Saw), b(Wave::Saw), c(Wave::Sine);
    Svf f(Mode::Low, 1.4);
    Buffer out = render(len, [&](double t) {
        const double hz = exp_sweep(t, len, from, to);
        // Two saws a fifth apart, one detuned by 0.4%, and a sine an octave below; the cutoff
        // opens from 300 to 1800 Hz over len. The envelope spans 0.5 + (len - 1.5) + 1.0, exactly
        // len.
        return f.next(float(a.next(hz) + b.next(hz * 1.5 * 1.004)) * 0.5f, 300 + 1500 * t / len) *
                   env_ahr(t, 0.5, len - 1.5, 1.0) +
               0.3 * c.next(hz / 2) * env_ahr(t, 0.5, len - 1.5, 1.0);
    });
    const Buffer k = kick();
    // Each beat is a kick plus a softer echo 0.16 s later; the gap to the next beat sweeps from
    // beat_from to beat_to with elapsed time, and beats stop 0.5 s before the end.
    double t = 0.2;
    while (t < len - 0.5) {
        mix_into(out, k, samples(t), 1.0f);
        mix_into(out, k, samples(t + 0.16), 0.6f);
        t += exp_sweep(t, len, beat_from, beat_to);
    }
    finish(out, 0.75f);
    return out;
}

} // namespace

// The drone rises an octave, from 55 to 110 Hz, while the beat quickens from 0.9 to 0.35 s apart.
Buffer tension_explosion() {
    return tension(8.0, 55, 110, 0.9, 0.35);
}
// The drone falls from 110 to 45 Hz while the beat slows from 0.5 to 1.2 s apart.
Buffer tension_shutdown() {
    return tension(8.0, 110, 45, 0.5, 1.2);
}

} // namespace tk
