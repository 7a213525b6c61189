/*
 * Synthesises the game's sound effects and pairs them, together with the music pieces, with the
 * data paths they are written to. Most effects are layered from a few recipes: filtered noise
 * bursts, sine thumps with falling pitch, inharmonic clangs and filtered saw whines. Each is
 * rendered into a Buffer, mixed at sample offsets with mix_into, and passed through finish with a
 * peak level by done. Every noise source and Rng takes a fixed seed, so an effect comes out the
 * same on every run. sound_files is the single table a caller walks to render each file.
 */
#include "tools/sound/effects.h"

#include "tools/sound/music.h"

#include <cmath>

namespace tk {
namespace {

using namespace synth;
using Wave = Osc::Wave;
using Mode = Svf::Mode;

// Applies finish with the given peak, 0.7 unless a caller asks for another.
Buffer done(Buffer b, float peak = 0.7f) {
    finish(b, peak);
    return b;
}

// Filtered noise burst with a cutoff that glides from one frequency to another.
Buffer noise_burst(double len, double from, double to, double attack, double decay,
                   std::uint64_t seed, Mode mode = Mode::Low, double q = 0.8) {
    // The filter cutoff follows exp_sweep from `from` to `to` over the whole length, while env_ad
    // shapes the loudness. mode and q pick the filter type and its resonance.
    WhiteNoise n(seed);
    Svf f(mode, q);
    return render(len, [&](double t) {
        return f.next(n.next(), exp_sweep(t, len, from, to)) * env_ad(t, attack, decay);
    });
}

Buffer thump(double len, double from, double to, double decay) {
    // The pitch sweep always spans the first 0.15 s, whatever len is, and the attack is 2 ms.
    Osc o(Wave::Sine);
    return render(len, [&](double t) {
        return o.next(exp_sweep(t, 0.15, from, to)) * env_ad(t, 0.002, decay);
    });
}

Buffer clang(double len, double base, double decay, std::uint64_t seed) {
    // Partials at 1, 2.17, 3.6 and 5.2 times base. Partial k decays 1 + k times faster and is
    // scaled by 1/(1 + k); e.g. base 430 gives about 430, 933, 1548 and 2236 Hz.
    const double ratios[] = {1.0, 2.17, 3.6, 5.2};
    // One oscillator per partial, since each keeps its own phase between samples.
    Osc o[4] = {Osc(Wave::Sine), Osc(Wave::Sine), Osc(Wave::Sine), Osc(Wave::Sine)};
    Buffer b = render(len, [&](double t) {
        double s = 0;
        for (int k = 0; k < 4; ++k)
            s += o[k].next(base * ratios[k]) * std::exp(-t * (1 + k) / decay) / (1 + k);
        return s;
    });
    // A 50 ms high-passed noise click at the start gives the strike its edge.
    mix_into(b, noise_burst(0.05, 6000, 2000, 0.001, 0.01, seed, Mode::High), 0, 0.6f);
    return b;
}

Buffer rocket() {
    // Band-passed noise rising from 500 to 2200 Hz over a low rumble falling from 300 to 120 Hz.
    Buffer b = noise_burst(1.3, 500, 2200, 0.05, 0.45, 11, Mode::Band, 2.0);
    mix_into(b, noise_burst(1.3, 300, 120, 0.02, 0.5, 12), 0, 0.7f);
    return done(b);
}

Buffer mg() {
    Buffer b(samples(0.5), 0.0f);
    // Six shots 75 ms apart, the last at 0.375 s inside the 0.5 s buffer. Each click takes its own
    // seed, 20 + k.
    for (int k = 0; k < 6; ++k) {
        mix_into(b, noise_burst(0.06, 3000, 600, 0.001, 0.015, 20 + k), samples(k * 0.075), 1.0f);
        mix_into(b, thump(0.06, 220, 90, 0.02), samples(k * 0.075), 0.8f);
    }
    return done(b);
}

Buffer laser() {
    Osc saw(Wave::Saw), sine(Wave::Sine);
    Svf f(Mode::Band, 3.0);
    return done(render(0.45, [&](double t) {
        // The pitch falls from 2400 to 300 Hz over 0.4 s, and the band filter follows at twice the
        // pitch.
        const double fr = exp_sweep(t, 0.4, 2400, 300);
        return (f.next(saw.next(fr), fr * 2) + 0.5 * sine.next(fr)) * env_ad(t, 0.005, 0.14);
    }));
}

Buffer lasergun() {
    Buffer b(samples(0.36), 0.0f);
    // Three 90 ms zaps 110 ms apart. The oscillator and filter are made anew for each zap, so no
    // state carries over.
    for (int k = 0; k < 3; ++k) {
        Osc o(Wave::Square, 0.3);
        Svf f(Mode::Low, 1.0);
        mix_into(b,
                 render(0.09,
                        [&](double t) {
                            return f.next(o.next(exp_sweep(t, 0.09, 3000, 900)), 5000) *
                                   env_ad(t, 0.002, 0.03);
                        }),
                 samples(k * 0.11), 1.0f);
    }
    return done(b);
}

Buffer gun() {
    // A noise crack falling from 2500 to 200 Hz over a louder low thump.
    Buffer b = noise_burst(0.7, 2500, 200, 0.001, 0.12, 30);
    mix_into(b, thump(0.5, 120, 45, 0.12), 0, 1.2f);
    return done(b);
}

// Higher and shorter than metalhit, with its own seed.
Buffer treffer() {
    return done(clang(0.6, 430, 0.12, 40));
}
Buffer metalhit() {
    return done(clang(0.8, 260, 0.2, 41));
}

Buffer explosion_of(double len, std::uint64_t seed) {
    // Decays scale with len. For 2.2 s: noise decay 0.55 s, thump decay 0.44 s, and a 1.32 s
    // crackle with 0.22 s decay.
    Buffer b = noise_burst(len, 1400, 120, 0.004, len / 4, seed);
    mix_into(b, thump(len, 90, 30, len / 5), 0, 1.4f);
    mix_into(b, noise_burst(len * 0.6, 4000, 800, 0.002, len / 10, seed + 1, Mode::High), 0, 0.3f);
    return done(b, 0.8f);
}
Buffer explosion() {
    return explosion_of(2.2, 50);
}
Buffer explosionkurz() {
    return explosion_of(0.7, 52);
}

Buffer whine(double len, double from, double to, double attack, double release) {
    Osc saw(Wave::Saw), sub(Wave::Sine);
    Svf f(Mode::Low, 2.0);
    // A saw through a low-pass at four times the pitch, plus a sine an octave below. The hold is
    // len - attack - release, e.g. 1.2 - 0.05 - 0.2 = 0.95 s.
    return render(len, [&](double t) {
        const double fr = exp_sweep(t, len, from, to);
        return (f.next(saw.next(fr), fr * 4) * 0.6 + sub.next(fr / 2) * 0.4) *
               env_ahr(t, attack, len - attack - release, release);
    });
}

Buffer neustart() {
    Buffer b = whine(1.2, 90, 900, 0.05, 0.2);
    // Two 1320 Hz beeps at 1.2 and 1.35 s, starting where the 1.2 s whine ends.
    for (int k = 0; k < 2; ++k) {
        Osc o(Wave::Sine);
        mix_into(
            b, render(0.1, [&](double t) { return o.next(1320) * env_ahr(t, 0.005, 0.07, 0.02); }),
            samples(1.2 + k * 0.15), 0.6f);
    }
    return done(b);
}

Buffer ausfall() {
    // Falls from 900 to 50 Hz, the reverse of neustart's rise.
    return done(whine(1.4, 900, 50, 0.02, 0.5));
}

Buffer alarm() {
    Osc o(Wave::Square);
    Svf f(Mode::Low, 0.9);
    return done(render(1.6,
                       [&](double t) {
                           // Alternates every 0.2 s: 880 Hz for 0 ≤ t < 0.2, 660 Hz for the next
                           // 0.2 s, and so on over 1.6 s.
                           const double fr = int(t / 0.2) % 2 ? 660 : 880;
                           return f.next(o.next(fr), 3000) * env_ahr(t, 0.01, 1.5, 0.08);
                       }),
                0.6f);
}

Buffer fliegt() {
    WhiteNoise n(60);
    Svf f(Mode::Band, 1.5);
    Osc hum(Wave::Saw);
    Svf hf(Mode::Low, 1.0);
    return done(render(1.6, [&](double t) {
        const double e = env_ahr(t, 0.3, 0.9, 0.4);
        // The band-pass centre wobbles 900 ± 300 Hz with sin(3t), under a 110 Hz saw hum.
        return (f.next(n.next(), 900 + 300 * std::sin(t * 3)) + 0.4 * hf.next(hum.next(110), 400)) *
               e;
    }));
}

// A robot's step: a heavy thud, the servo whine of its legs, and a clank.
Buffer step(double weight, double servo, std::uint64_t seed) {
    // Heavier robots start lower and ring longer. Weight 0.9 gives 86 Hz with 0.14 s decay; weight
    // 0.25 gives 125 Hz with 0.075 s decay.
    Buffer b = thump(0.45, 140 - 60 * weight, 40, 0.05 + 0.1 * weight);
    mix_into(b, noise_burst(0.2, 1800, 300, 0.002, 0.03, seed), 0, 0.5f);
    // The servo whine rises from servo to 1.4 times servo, and the clank's base is 700 + servo.
    mix_into(b, whine(0.25, servo, servo * 1.4, 0.03, 0.1), samples(0.02), 0.35f);
    mix_into(b, clang(0.2, 700 + servo, 0.04, seed + 1), samples(0.01), 0.25f);
    return done(b);
}

Buffer treads(double engine, std::uint64_t seed) {
    Osc e(Wave::Saw);
    Svf f(Mode::Low, 1.2);
    Buffer b = render(0.5, [&](double t) {
        // The engine hum is a saw low-passed at three times its pitch.
        return f.next(e.next(engine), engine * 3) * env_ahr(t, 0.05, 0.3, 0.15);
    });
    // Five link clanks 90 ms apart, each with its own seed.
    for (int k = 0; k < 5; ++k)
        mix_into(b, clang(0.08, 500, 0.02, seed + k), samples(k * 0.09), 0.4f);
    return done(b);
}

// Walking robots differ only in weight, servo pitch and seed.
Buffer r_long() {
    return step(0.6, 180, 70);
}
Buffer r_hawk() {
    return step(0.5, 240, 72);
}
Buffer r_black() {
    return step(0.4, 300, 74);
}
Buffer r_fist() {
    return step(0.9, 140, 76);
}
Buffer r_rabb() {
    return step(0.25, 420, 78);
}
Buffer r_hamm() {
    return step(0.45, 260, 80);
}
Buffer r_airv() {
    // No footsteps: band noise rising from 700 to 1400 Hz plus a whine.
    Buffer b = noise_burst(0.5, 700, 1400, 0.05, 0.2, 82, Mode::Band, 1.5);
    mix_into(b, whine(0.5, 300, 380, 0.05, 0.2), 0, 0.4f);
    return done(b);
}
Buffer r_tubs() {
    return treads(70, 84);
}
Buffer r_gun16() {
    return treads(45, 86);
}
Buffer r_druids() {
    Buffer b(samples(0.45), 0.0f);
    // Eight short clicks 50 ms apart, rising by 90 Hz each, starting at 1400 Hz.
    for (int k = 0; k < 8; ++k)
        mix_into(b, clang(0.05, 1400 + 90 * k, 0.01, 88 + k), samples(k * 0.05), 0.5f);
    return done(b, 0.6f);
}

Buffer wasserfall() {
    WhiteNoise n(90);
    Svf lo(Mode::Low, 0.7), bp(Mode::Band, 2.0);
    return done(render(2.2, [&](double t) {
        const float x = n.next();
        // Low-passed noise plus band noise whose centre wobbles 2500 ± 600 Hz.
        return (lo.next(x, 900) + 0.3 * bp.next(x, 2500 + 600 * std::sin(t * 7))) *
               env_ahr(t, 0.2, 1.6, 0.4);
    }));
}

Buffer wassermove() {
    Buffer b = noise_burst(0.45, 2200, 500, 0.01, 0.1, 92, Mode::Band, 1.2);
    Osc o(Wave::Sine);
    // A bloop rising from 300 to 900 Hz, entering 50 ms into the splash.
    mix_into(b,
             render(0.3,
                    [&](double t) {
                        return o.next(exp_sweep(t, 0.3, 300, 900)) * env_ad(t, 0.01, 0.06);
                    }),
             samples(0.05), 0.4f);
    return done(b);
}

Buffer waldmove() {
    Buffer b(samples(0.45), 0.0f);
    Rng r(94);
    // Fourteen rustles at times drawn within the first 0.4 s and levels from 0.3 to 1.0, all from
    // one Rng with seed 94.
    for (int k = 0; k < 14; ++k)
        mix_into(b, noise_burst(0.04, 6000, 2500, 0.001, 0.008, 95 + k, Mode::High),
                 samples(r.range(0, 0.4)), float(r.range(0.3, 1.0)));
    mix_into(b, noise_burst(0.45, 3000, 1500, 0.05, 0.15, 120, Mode::Band, 0.8), 0, 0.3f);
    return done(b, 0.6f);
}

Buffer mechanik() {
    Buffer b = whine(0.45, 200, 260, 0.03, 0.1);
    // The clank lands at 0.38 s, near the end of the 0.45 s whine.
    mix_into(b, clang(0.1, 900, 0.02, 130), samples(0.38), 0.5f);
    return done(b);
}

Buffer luke() {
    // A low clang and thump with a high hiss entering at 0.1 s.
    Buffer b = clang(0.4, 180, 0.08, 140);
    mix_into(b, thump(0.3, 100, 50, 0.06), 0, 0.8f);
    mix_into(b, noise_burst(0.6, 5000, 3000, 0.05, 0.2, 141, Mode::High), samples(0.1), 0.3f);
    return done(b);
}

Buffer wurf() {
    // Band noise rising from 400 to 2500 Hz.
    return done(noise_burst(0.5, 400, 2500, 0.1, 0.15, 150, Mode::Band, 2.5));
}

Buffer fall() {
    Buffer b = thump(0.9, 110, 35, 0.2);
    // Four clangs rising by 110 Hz, 90 ms apart from 50 ms on, over a long thump and noise.
    for (int k = 0; k < 4; ++k)
        mix_into(b, clang(0.2, 300 + 110 * k, 0.05, 160 + k), samples(0.05 + k * 0.09), 0.5f);
    mix_into(b, noise_burst(0.9, 1200, 200, 0.005, 0.2, 170), 0, 0.6f);
    return done(b);
}

Buffer pebbles(int count, double len, std::uint64_t seed) {
    Buffer b(samples(len), 0.0f);
    Rng r(seed);
    // Clicks between 1800 and 3600 Hz. Start times end 0.05 s before len, so each 40 ms click fits
    // in the buffer.
    for (int k = 0; k < count; ++k)
        mix_into(b, clang(0.04, r.range(1800, 3600), 0.008, seed + k),
                 samples(r.range(0, len - 0.05)), float(r.range(0.3, 1.0)));
    return done(b, 0.55f);
}
Buffer steinchen() {
    return pebbles(10, 0.45, 180);
}
Buffer steinchen1() {
    return pebbles(6, 0.35, 200);
}
Buffer steinchen2() {
    return pebbles(14, 0.6, 220);
}

Buffer tone_seq(std::initializer_list<double> freqs, double each, Wave w) {
    Buffer b;
    int at = 0;
    // Each tone lasts `each` seconds and the next starts where it ends. The envelope holds for 70
    // % and releases over 25 % of each tone.
    for (double fr : freqs) {
        Osc o(w);
        Svf f(Mode::Low, 0.8);
        mix_into(b,
                 render(each,
                        [&](double t) {
                            return f.next(o.next(fr), 4000) *
                                   env_ahr(t, 0.005, each * 0.7, each * 0.25);
                        }),
                 at, 1.0f);
        at += samples(each);
    }
    return b;
}

Buffer acknowledged() {
    // A rising pair, 660 then 990 Hz, where denied falls from 180 to 150 Hz.
    return done(tone_seq({660, 990}, 0.11, Wave::Triangle), 0.6f);
}
Buffer denied() {
    return done(tone_seq({180, 150}, 0.16, Wave::Square), 0.6f);
}
Buffer beep() {
    return done(tone_seq({1200}, 0.12, Wave::Sine), 0.6f);
}

Buffer rocketorbit() {
    // A long sweep falling from 5000 to 300 Hz with a slow 0.3 s attack, over a falling whine and
    // a deep rumble.
    Buffer b = noise_burst(2.4, 5000, 300, 0.3, 1.0, 240, Mode::Band, 1.8);
    mix_into(b, whine(2.4, 1800, 200, 0.4, 0.5), 0, 0.3f);
    mix_into(b, noise_burst(2.4, 200, 80, 0.8, 0.8, 241), 0, 0.6f);
    return done(b);
}

Buffer landing() {
    // A short thump with a noise burst falling from 3000 to 600 Hz.
    Buffer b = thump(0.6, 120, 40, 0.12);
    mix_into(b, noise_burst(0.6, 3000, 600, 0.003, 0.1, 250), 0, 0.5f);
    return done(b);
}

} // namespace

const std::vector<SoundFile>& sound_files() {
    // Built once, on the first call. Paths are relative to the data folder and keep their exact
    // case, which differs in extension between entries.
    static const std::vector<SoundFile> files{
        {"wav/tks_rocket.WAV", rocket},
        {"wav/tks_mg.WAV", mg},
        {"wav/tks_laser.WAV", laser},
        {"wav/tks_lasergun.WAV", lasergun},
        {"wav/tks_gun.WAV", gun},
        {"wav/tks_treffer.WAV", treffer},
        {"wav/tks_explosion.WAV", explosion},
        {"wav/tks_metalhit.WAV", metalhit},
        {"wav/tks_neustart.WAV", neustart},
        {"wav/tks_ausfall.WAV", ausfall},
        {"wav/tks_alarm.WAV", alarm},
        {"wav/tks_fliegt.WAV", fliegt},
        {"wav/tks_Rlong.WAV", r_long},
        {"wav/tks_Rhawk.WAV", r_hawk},
        {"wav/tks_Rblack.WAV", r_black},
        {"wav/tks_Rfist.WAV", r_fist},
        {"wav/tks_Rairv.WAV", r_airv},
        {"wav/tks_Rtubs.WAV", r_tubs},
        {"wav/tks_Rgun16.WAV", r_gun16},
        {"wav/tks_Rdruids.WAV", r_druids},
        {"wav/tks_Rrabb.WAV", r_rabb},
        {"wav/tks_Rhamm.WAV", r_hamm},
        {"wav/tks_wasserfall.WAV", wasserfall},
        {"wav/tks_wassermove.WAV", wassermove},
        {"wav/tks_waldmove.WAV", waldmove},
        {"wav/tks_mechanik.WAV", mechanik},
        {"wav/tks_luke.WAV", luke},
        {"wav/tks_wurf.WAV", wurf},
        {"wav/tks_explosionkurz.WAV", explosionkurz},
        {"wav/tks_fall.WAV", fall},
        {"wav/tks_steinchen.WAV", steinchen},
        {"wav/tks_steinchen1.WAV", steinchen1},
        {"wav/tks_steinchen2.WAV", steinchen2},
        {"wav/tks_acknowledged.WAV", acknowledged},
        {"wav/tks_denied.WAV", denied},
        {"wav/tks_rocketorbit.wav", rocketorbit},
        {"wav/tks_beep.wav", beep},
        {"wav/tks_landing.wav", landing},
        {"wav/robintro.wav", intro_tune},
        {"hgs/HGSound0_LAUT60_Patrol.WAV", background_patrol},
        {"hgs/HGSound1_LAUT50_Drift.WAV", background_drift},
        {"hgs/HGSound2_LAUT70_March.WAV", background_march},
        {"hgs/Spannung/HGSound2_LAUT99_SpannungExplosion.WAV", tension_explosion},
        {"hgs/Spannung/HGSound2_LAUT99_SpannungAusfall.WAV", tension_shutdown},
    };
    return files;
}

} // namespace tk
