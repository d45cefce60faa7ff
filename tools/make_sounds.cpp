// make_sounds: synthesises every sound the game plays and writes them as assets/sounds/<name>.wav
// (22050 Hz, mono, 16-bit).
//
//   make_sounds [folder]      writes into `folder` (default: the project's assets/sounds)
//
// Everything is made from oscillators, filtered noise and envelopes. Randomness comes from our
// own generator seeded by each sound's name, so a rerun writes byte-identical files. Loops are
// made seamless: steady parts are rendered a little longer and crossfaded into their start;
// scattered events (hits, drops, bubbles) that run past the end wrap around to the beginning.

#include "engine/audio/WavFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 2 * kPi;
using Buffer = std::vector<float>;

size_t samplesOf(double seconds) { return size_t(std::lround(seconds * kRate)); }
double timeOf(size_t i) { return double(i) / kRate; }

// ---- randomness ----

class Noise {
public:
    explicit Noise(const std::string& seed) {
        for (char c : seed) state_ = (state_ ^ uint8_t(c)) * 16777619u; // FNV-1a
        if (state_ == 0) state_ = 1;
    }
    /// -1..1
    float white() { return float(next() >> 8) * (2.f / 16777216.f) - 1.f; }
    /// lo..hi
    double between(double lo, double hi) { return lo + (hi - lo) * (double(next() >> 8) / 16777216.0); }

private:
    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    uint32_t state_ = 2166136261u;
};

// ---- oscillators (phase in cycles) ----

double sine(double phase) { return std::sin(kTwoPi * phase); }

// Band-limited: only harmonics below ~0.45 of the sample rate, so high notes do not alias.
double saw(double phase, double freq, int maxHarmonics = 24) {
    double s = 0;
    for (int n = 1; n <= maxHarmonics && n * freq < 0.45 * kRate; ++n) s += std::sin(kTwoPi * n * phase) / n;
    return s * 0.6;
}
double square(double phase, double freq, int maxHarmonics = 24) {
    double s = 0;
    for (int n = 1; n <= maxHarmonics && n * freq < 0.45 * kRate; n += 2) s += std::sin(kTwoPi * n * phase) / n;
    return s * 0.9;
}
// The chip sound of the music: a naive pulse, softened afterwards by a low-pass.
double pulse(double phase, double duty) { return phase - std::floor(phase) < duty ? 1.0 : -1.0; }
double triangle(double phase) {
    const double p = phase - std::floor(phase);
    return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
}

/// A phase that follows a changing frequency.
class Phase {
public:
    double step(double freq) {
        const double p = phase_;
        phase_ += freq / kRate;
        phase_ -= std::floor(phase_);
        return p;
    }

private:
    double phase_ = 0;
};

// ---- filters ----

class OnePoleLowPass {
public:
    explicit OnePoleLowPass(double cutoff) : a_(1 - std::exp(-kTwoPi * cutoff / kRate)) {}
    float operator()(float x) { return z_ += float(a_) * (x - z_); }

private:
    double a_;
    float z_ = 0;
};

// State-variable filter (trapezoidal form): stable while its cutoff moves every sample.
class Filter {
public:
    struct Out {
        float low, band, high;
    };
    Filter(double cutoff, double q) { set(cutoff, q); }
    void set(double cutoff, double q) {
        g_ = std::tan(kPi * std::min(cutoff, 0.45 * kRate) / kRate);
        k_ = 1 / q;
    }
    Out operator()(float x) {
        const double a1 = 1 / (1 + g_ * (g_ + k_)), a2 = g_ * a1, a3 = g_ * a2;
        const double v3 = x - ic2_;
        const double v1 = a1 * ic1_ + a2 * v3;
        const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        return {float(v2), float(v1), float(x - k_ * v1 - v2)};
    }

private:
    double g_ = 0, k_ = 1, ic1_ = 0, ic2_ = 0;
};

/// Two filter stages (24 dB per octave): rumbles made from noise keep no hiss above the cutoff.
class LowPass {
public:
    explicit LowPass(double cutoff) : a_(cutoff, 0.707), b_(cutoff, 0.707) {}
    float operator()(float x) { return b_(a_(x).low).low; }

private:
    Filter a_, b_;
};

// ---- envelopes ----

double decay(double t, double tau) { return t < 0 ? 0 : std::exp(-t / tau); }
/// Linear rise over `attack`, then exponential decay.
double strike(double t, double attack, double tau) {
    if (t < 0) return 0;
    return t < attack ? t / attack : std::exp(-(t - attack) / tau);
}
/// Rise over `attack`, hold, fall over `release` so it is silent at `length`.
double gate(double t, double length, double attack, double release) {
    if (t < 0 || t >= length) return 0;
    return std::min({1.0, t / attack, (length - t) / release});
}
/// Exponential glide from `from` to `to` with time constant `tau`.
double glide(double t, double from, double to, double tau) { return to + (from - to) * std::exp(-t / tau); }

// ---- buffers ----

Buffer render(double seconds, const std::function<double(double t)>& f) {
    Buffer b(samplesOf(seconds));
    for (size_t i = 0; i < b.size(); ++i) b[i] = float(f(timeOf(i)));
    return b;
}

void mixInto(Buffer& into, const Buffer& b, double at = 0, float gain = 1) {
    const size_t start = samplesOf(at);
    if (into.size() < start + b.size()) into.resize(start + b.size(), 0.f);
    for (size_t i = 0; i < b.size(); ++i) into[start + i] += b[i] * gain;
}

/// A loop of `seconds` from a steady sound rendered longer: its overhang fades into its start.
Buffer crossfadeLoop(Buffer b, double seconds, double fade = 0.1) {
    const size_t n = samplesOf(seconds), f = samplesOf(fade);
    b.resize(std::max(b.size(), n + f), 0.f);
    for (size_t i = 0; i < f; ++i) {
        const float w = float(i) / float(f);
        b[i] = b[i] * w + b[n + i] * (1 - w);
    }
    b.resize(n);
    return b;
}

/// A loop of `seconds`: whatever rings past the end is added at the beginning.
Buffer wrapLoop(Buffer b, double seconds) {
    const size_t n = samplesOf(seconds);
    for (size_t i = n; i < b.size(); ++i) b[i % n] += b[i];
    b.resize(n, 0.f);
    return b;
}

/// Scales to a peak level; one-shots get short fades so they start and end without a click.
Buffer finish(Buffer b, float peak, bool loop) {
    float top = 0;
    for (float s : b) top = std::max(top, std::fabs(s));
    if (top > 0)
        for (float& s : b) s *= peak / top;
    if (!loop) {
        const size_t in = std::min(b.size() / 4, samplesOf(0.001)), out = std::min(b.size() / 4, samplesOf(0.01));
        for (size_t i = 0; i < in; ++i) b[i] *= float(i) / float(in);
        for (size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= float(i) / float(out);
    }
    return b;
}

double noteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// ---- building blocks shared by several sounds ----

/// A struck metal part: a few inharmonic partials with their own decays.
Buffer ring(double seconds, std::initializer_list<std::array<double, 3>> partials /* Hz, level, tau */) {
    return render(seconds, [&](double t) {
        double s = 0;
        for (const auto& p : partials) s += p[1] * sine(p[0] * t) * decay(t, p[2]);
        return s;
    });
}

/// A noise burst through a band-pass, with a strike envelope.
Buffer burst(Noise& rnd, double seconds, double centre, double q, double attack, double tau) {
    Filter f(centre, q);
    return render(seconds, [&](double t) { return f(rnd.white()).band * strike(t, attack, tau); });
}

/// A low drum-like thump whose pitch falls.
Buffer thump(double seconds, double fromHz, double toHz, double tau) {
    Phase p;
    return render(seconds, [&](double t) { return sine(p.step(glide(t, fromHz, toHz, tau * 0.5))) * strike(t, 0.002, tau); });
}

/// A bubble: a short sine whose pitch rises.
Buffer bubble(double seconds, double fromHz, double toHz) {
    Phase p;
    return render(seconds, [&](double t) {
        const double u = t / seconds;
        return sine(p.step(fromHz + (toHz - fromHz) * u)) * std::sin(kPi * u);
    });
}

/// Filtered noise with a cutoff and level that may change over time.
Buffer noiseBand(Noise& rnd, double seconds, double q, const std::function<double(double)>& centre,
                 const std::function<double(double)>& level, bool lowPass = false) {
    Filter f(centre(0), q);
    return render(seconds, [&](double t) {
        f.set(centre(t), q);
        const auto o = f(rnd.white());
        return (lowPass ? o.low : o.band) * level(t);
    });
}

/// `count` events at random times in 0..`span` seconds; `make(i)` builds each one.
void scatter(Buffer& into, Noise& rnd, int count, double from, double span, const std::function<Buffer(int)>& make,
             float gain = 1) {
    for (int i = 0; i < count; ++i) {
        const double at = from + rnd.between(0, span);
        mixInto(into, make(i), at, gain);
    }
}

// ---- machines ----

Buffer engineLoop(Noise& rnd) {
    // 60 Hz firing pulses at 30 Hz: whole cycles in one second, so the tone loops exactly.
    LowPass rumble(300);
    Buffer b = render(1.1, [&](double t) {
        const double firing = 0.7 + 0.3 * sine(30 * t);
        return saw(60 * t, 60, 12) * firing + 0.3 * sine(120 * t) + 0.5 * rumble(rnd.white());
    });
    return crossfadeLoop(b, 1.0);
}

Buffer jointMotor(Noise& rnd) {
    // Vibrato as phase modulation at a whole number of cycles keeps the loop seamless.
    Filter hiss(1400, 2);
    Buffer b = render(1.1, [&](double t) {
        const double ph = 220 * t + 0.3 * sine(5 * t); // ±9 Hz
        return 0.6 * sine(ph) + 0.3 * sine(2 * ph) + 0.12 * saw(3 * ph, 660, 6) + 0.2 * sine(110 * t) + 0.5 * hiss(rnd.white()).band;
    });
    return crossfadeLoop(b, 1.0);
}

Buffer drillLoop(Noise& rnd) {
    Filter grind(2500, 1.5);
    Buffer b = render(1.1, [&](double t) {
        const double chatter = 0.75 + 0.25 * sine(20 * t);
        return saw(180 * t, 180, 10) * chatter * 0.6 + grind(rnd.white()).band * (0.6 + 0.4 * sine(40 * t));
    });
    return crossfadeLoop(b, 1.0);
}

Buffer sawLoop(Noise& rnd) {
    Filter teeth(4000, 2);
    Buffer b = render(1.1, [&](double t) {
        const double tooth = 0.6 + 0.4 * std::fabs(sine(30 * t));
        return 0.35 * (sine(900 * t) + 0.4 * sine(1800 * t)) * tooth + 0.7 * teeth(rnd.white()).band * tooth +
               0.3 * saw(100 * t, 100, 8);
    });
    return crossfadeLoop(b, 1.0);
}

Buffer jackhammerLoop(Noise& rnd) {
    // 15 blows a second: 1470 samples apart, so the pattern repeats exactly each second.
    Buffer b = render(1.0, [](double t) { return 0.15 * saw(50 * t, 50, 6); });
    for (int i = 0; i < 15; ++i) {
        const double at = i / 15.0;
        mixInto(b, burst(rnd, 0.06, 1800, 0.8, 0.001, 0.012), at, 1.0f);
        mixInto(b, thump(0.08, 140, 90, 0.025), at, 0.8f);
        mixInto(b, ring(0.04, {{1100, 0.3, 0.01}}), at);
    }
    return wrapLoop(b, 1.0);
}

Buffer waterSprayLoop(Noise& rnd) {
    Filter high(900, 0.7);
    LowPass soft(7000);
    Buffer b = render(1.1, [&](double t) { return soft(high(rnd.white()).high) * (0.85 + 0.15 * sine(3 * t)); });
    return crossfadeLoop(b, 1.0);
}

Buffer pourLoop(Noise& rnd) {
    // A thick slurry: low rumble plus a gloopy band that wobbles 4 times a second (6 per loop).
    LowPass rumble(250);
    Filter gloop(450, 4);
    Buffer b = render(1.6, [&](double t) {
        gloop.set(450 + 180 * sine(4 * t), 4);
        return 0.8 * rumble(rnd.white()) + 0.6 * gloop(rnd.white()).band;
    });
    b = crossfadeLoop(b, 1.5);
    scatter(b, rnd, 40, 0, 1.5, [&](int) { return burst(rnd, 0.02, rnd.between(800, 2000), 2, 0.001, 0.004); }, 0.3f);
    return wrapLoop(b, 1.5);
}

Buffer sirenLoop(Noise&) {
    // One wail up and down every 2 s; the loop is exactly one wail.
    Phase p;
    Buffer b = render(2.1, [&](double t) {
        const double f = 900 - 350 * std::cos(kTwoPi * t / 2);
        const double ph = p.step(f);
        return sine(ph) + 0.3 * sine(3 * ph) + 0.15 * sine(5 * ph);
    });
    return crossfadeLoop(b, 2.0, 0.05);
}

Buffer horn(Noise&) {
    OnePoleLowPass tone(2500);
    return render(0.8, [&](double t) {
        return tone(float(saw(311 * t, 311, 8) + saw(370 * t, 370, 8))) * gate(t, 0.78, 0.015, 0.06);
    });
}

Buffer submarineLoop(Noise& rnd) {
    LowPass water(500);
    Buffer b = render(2.1, [&](double t) {
        const double swish = 0.6 + 0.4 * sine(3 * t);
        return 0.5 * sine(45 * t) + 0.3 * sine(90 * t) + 0.15 * saw(45 * t, 45, 8) + 0.8 * water(rnd.white()) * swish;
    });
    return crossfadeLoop(b, 2.0);
}

Buffer rotorLoop(Noise& rnd) {
    // Ten blade passes a second, over a turbine whine at a whole number of cycles.
    Buffer b = render(1.0, [](double t) { return 0.05 * sine(1400 * t); });
    LowPass chop(600);
    for (int i = 0; i < 10; ++i) {
        Buffer pass = render(0.12, [&](double t) { return chop(rnd.white()) * strike(t, 0.005, 0.035) * 4; });
        mixInto(b, pass, i / 10.0);
        mixInto(b, thump(0.1, 90, 70, 0.03), i / 10.0, 0.5f);
    }
    return wrapLoop(b, 1.0);
}

// ---- tools and weapons ----

Buffer hookAttach(Noise& rnd) {
    Buffer b = ring(0.2, {{1850, 0.6, 0.025}, {2960, 0.4, 0.018}, {4100, 0.25, 0.012}, {300, 0.5, 0.02}});
    mixInto(b, burst(rnd, 0.02, 3000, 0.7, 0.0005, 0.004), 0, 1.5f);
    return b;
}

Buffer hookRelease(Noise&) {
    Buffer b = ring(0.3, {{1400, 0.5, 0.04}, {2300, 0.3, 0.03}});
    Phase p;
    mixInto(b, render(0.18, [&](double t) { return 0.5 * sine(p.step(glide(t, 1200, 500, 0.05))) * decay(t, 0.05); }), 0.01);
    return b;
}

Buffer cannonFire(Noise& rnd) {
    Buffer b = noiseBand(rnd, 1.2, 0.8, [](double t) { return glide(t, 6000, 150, 0.12); },
                         [](double t) { return strike(t, 0.002, 0.25); }, true);
    mixInto(b, thump(1.0, 110, 35, 0.3), 0, 1.2f);
    return b;
}

Buffer missileFire(Noise& rnd) {
    Buffer b = noiseBand(rnd, 1.5, 1.2, [](double t) { return 400 + 2100 * std::min(1.0, t / 1.2); },
                         [](double t) { return std::min(1.0, t / 0.1) * (t < 0.8 ? 1 : decay(t - 0.8, 0.25)); });
    Phase p;
    mixInto(b, render(1.5, [&](double t) { return 0.15 * sine(p.step(600 + 900 * std::min(1.0, t / 1.2))) * decay(t, 0.6); }));
    mixInto(b, burst(rnd, 0.05, 1500, 0.6, 0.001, 0.01), 0, 2.f);
    return b;
}

Buffer torpedoFire(Noise& rnd) {
    Buffer b = thump(0.6, 70, 40, 0.15);
    mixInto(b, noiseBand(rnd, 1.2, 0.7, [](double) { return 800.0; }, [](double t) { return std::sin(kPi * t / 1.2) * 0.8; }, true));
    scatter(b, rnd, 30, 0.1, 0.9, [&](int) {
        const double f = rnd.between(400, 1200);
        return bubble(rnd.between(0.02, 0.04), f, f * 1.5);
    }, 0.25f);
    return b;
}

Buffer explosion(Noise& rnd) {
    Buffer b = noiseBand(rnd, 2.0, 0.9, [](double t) { return glide(t, 4000, 80, 0.3); },
                         [](double t) { return strike(t, 0.003, 0.5); }, true);
    mixInto(b, thump(1.8, 70, 45, 0.6), 0, 1.f);
    scatter(b, rnd, 40, 0, 0.5, [&](int) { return burst(rnd, 0.02, rnd.between(1500, 5000), 1.5, 0.0005, 0.004); }, 0.4f);
    return b;
}

Buffer flame(Noise& rnd) {
    Buffer b = noiseBand(rnd, 1.0, 0.7, [](double) { return 1800.0; }, [](double t) { return gate(t, 1.0, 0.04, 0.4); }, true);
    mixInto(b, noiseBand(rnd, 1.0, 0.7, [](double) { return 200.0; }, [](double t) { return gate(t, 1.0, 0.05, 0.5) * 1.5; }, true));
    scatter(b, rnd, 25, 0.05, 0.8, [&](int) { return burst(rnd, 0.01, rnd.between(2000, 6000), 2, 0.0005, 0.002); }, 0.3f);
    return b;
}

Buffer sabre(Noise& rnd) {
    // A humming blade swung past: Doppler bend up and down, loudest mid-swing.
    constexpr double T = 0.7;
    Phase a, b2;
    OnePoleLowPass tone(3000);
    Buffer b = render(T, [&](double t) {
        const double bend = 1 + 0.25 * std::sin(kPi * t / T);
        const double swell = std::pow(std::sin(kPi * t / T), 1.5);
        return tone(float(saw(a.step(90 * bend), 90 * bend, 16) + saw(b2.step(92 * bend), 92 * bend, 16))) * swell;
    });
    mixInto(b, noiseBand(rnd, T, 2, [](double t) { return 800 + 2000 * std::sin(kPi * t / T); },
                         [](double t) { return 0.2 * std::sin(kPi * t / T); }));
    return b;
}

// ---- the world ----

Buffer stoneHit(Noise& rnd) {
    Buffer b = thump(0.3, 140, 90, 0.04);
    mixInto(b, burst(rnd, 0.1, 900, 1, 0.001, 0.015), 0, 1.2f);
    return b;
}

Buffer stoneBreak(Noise& rnd) {
    Buffer b = noiseBand(rnd, 0.15, 0.7, [](double) { return 2500.0; }, [](double t) { return strike(t, 0.001, 0.02); });
    mixInto(b, thump(0.3, 120, 70, 0.05), 0, 0.8f);
    // Fragments: thick at first, thinning out.
    for (int i = 0; i < 25; ++i) {
        const double at = 0.7 * std::pow(rnd.between(0, 1), 2);
        const double centre = rnd.between(1000, 4000), tau = rnd.between(0.005, 0.015);
        mixInto(b, burst(rnd, 0.03, centre, 2, 0.0005, tau), at, float(0.5 * (1 - at)));
    }
    return b;
}

Buffer treeFall(Noise& rnd) {
    // A creak as the trunk gives, then the crash at 1.25 s.
    Phase p;
    Filter wood(700, 5);
    Buffer b = render(2.0, [&](double t) {
        if (t >= 1.25) return 0.0;
        const double f = 55 + 20 * sine(1.3 * t) + 8 * sine(4.1 * t);
        return wood(float(saw(p.step(f), f, 30))).band * std::min(1.0, t / 0.8) * 2.5;
    });
    mixInto(b, noiseBand(rnd, 0.75, 0.7, [](double) { return 1500.0; }, [](double t) { return strike(t, 0.005, 0.3); }, true), 1.25);
    mixInto(b, thump(0.6, 80, 50, 0.2), 1.25, 1.2f);
    mixInto(b, noiseBand(rnd, 0.75, 0.7, [](double) { return 5000.0; }, [](double t) { return 0.3 * strike(t, 0.02, 0.3); }), 1.27);
    return b;
}

Buffer groundDig(Noise& rnd) {
    LowPass soil(1200);
    double grain = 0, next = 0;
    Buffer b = render(0.6, [&](double t) {
        if (t >= next) { // a new clump of soil every 8..20 ms
            grain = rnd.between(0.3, 1);
            next = t + rnd.between(0.008, 0.02);
        }
        return soil(rnd.white()) * grain * strike(t, 0.02, 0.2) * 2;
    });
    mixInto(b, thump(0.2, 100, 80, 0.05), 0, 0.6f);
    return b;
}

Buffer firework(Noise& rnd) {
    Phase p;
    Buffer b = render(0.65, [&](double t) { return 0.4 * sine(p.step(800 + 1600 * t / 0.65)) * gate(t, 0.65, 0.05, 0.05); });
    mixInto(b, noiseBand(rnd, 0.65, 1, [](double) { return 4000.0; }, [](double t) { return 0.15 * gate(t, 0.65, 0.05, 0.1); }));
    mixInto(b, noiseBand(rnd, 0.6, 0.8, [](double) { return 3000.0; }, [](double t) { return strike(t, 0.002, 0.15); }, true), 0.7);
    mixInto(b, thump(0.5, 80, 50, 0.15), 0.7);
    for (int i = 0; i < 60; ++i) {
        const double at = 0.8 + 1.1 * std::pow(rnd.between(0, 1), 1.5);
        mixInto(b, burst(rnd, 0.015, rnd.between(3000, 7000), 2, 0.0005, 0.003), at, float(0.5 * (1.9 - at)));
    }
    b.resize(samplesOf(2.0), 0.f);
    return b;
}

// ---- signals and interface ----

Buffer tick(Noise& rnd) {
    Buffer b = ring(0.06, {{1800, 0.7, 0.012}, {2700, 0.3, 0.008}});
    mixInto(b, burst(rnd, 0.01, 4000, 1, 0.0003, 0.002), 0, 0.8f);
    return b;
}

Buffer warningTick(Noise&) {
    return render(0.15, [](double t) { return (square(1500 * t, 1500, 5) + 0.3 * sine(3000 * t)) * gate(t, 0.09, 0.003, 0.01); });
}

Buffer click(Noise& rnd) {
    Buffer b = ring(0.05, {{1000, 0.6, 0.005}});
    mixInto(b, burst(rnd, 0.01, 3000, 1, 0.0003, 0.002), 0, 1.f);
    return b;
}

/// A bell: partials at the ratios of a small struck bell.
Buffer bell(double hz, double seconds) {
    return ring(seconds, {{hz, 1, 0.6}, {hz * 2, 0.5, 0.4}, {hz * 2.76, 0.35, 0.25}, {hz * 5.4, 0.15, 0.1}});
}

Buffer goalChime(Noise&) {
    Buffer b = bell(noteHz(84), 1.2);         // C6
    mixInto(b, bell(noteHz(91), 1.05), 0.15); // then G6
    return b;
}

/// Notes of a short tune: {midi, beats}; midi 0 is a rest.
struct Note {
    int midi;
    double beats;
};

using Voice = std::function<double(double phase, double freq, double t, double length)>;

/// Plays `notes` one after another from `at` with `voice`; `beat` is in seconds.
void play(Buffer& into, const std::vector<Note>& notes, double beat, const Voice& voice, float gain, double at = 0,
          double tail = 0.25) {
    for (const Note& n : notes) {
        const double length = n.beats * beat;
        if (n.midi > 0) {
            const double f = noteHz(n.midi);
            Phase p;
            mixInto(into, render(length + tail, [&](double t) { return voice(p.step(f), f, t, length); }), at, gain);
        }
        at += length;
    }
}

double chipEnvelope(double t, double length) { return gate(t, length, 0.005, 0.03) * (0.7 + 0.3 * decay(t, 0.1)); }

const Voice kLead = [](double ph, double, double t, double len) { return pulse(ph, 0.25) * chipEnvelope(t, len); };
const Voice kHalfPulse = [](double ph, double, double t, double len) { return pulse(ph, 0.5) * chipEnvelope(t, len); };
const Voice kBass = [](double ph, double, double t, double len) { return triangle(ph) * gate(t, len, 0.005, 0.02); };
const Voice kSoftLead = [](double ph, double f, double t, double len) {
    const double vibrato = 0.005 * f / (kTwoPi * 5.5) * sine(5.5 * t); // ±0.5 % of the pitch
    return triangle(ph + vibrato) * gate(t, len, 0.02, 0.08);
};
const Voice kPluck = [](double ph, double f, double t, double len) { return saw(ph, f, 8) * decay(t, 0.15) * gate(t, len + 0.2, 0.003, 0.05); };

Buffer success(Noise&) {
    Buffer b;
    play(b, {{72, 1}, {76, 1}, {79, 1}, {84, 6}}, 0.1, kHalfPulse, 0.5f);
    play(b, {{48, 3}, {55, 3}, {60, 4}}, 0.1, kBass, 0.6f);
    b.resize(samplesOf(1.4), 0.f);
    return b;
}

Buffer failure(Noise&) {
    // Falling semitones; the last one sags with a slow vibrato.
    OnePoleLowPass tone(1200);
    const Voice sad = [&](double ph, double f, double t, double len) {
        const double vibrato = len > 0.5 ? 0.15 * sine(5 * t) : 0; // about ±5 Hz
        return tone(float(saw(ph + vibrato, f, 12))) * gate(t, len, 0.02, 0.1);
    };
    Buffer b;
    play(b, {{67, 1}, {66, 1}, {65, 1}, {64, 2.2}}, 0.3, sad, 0.6f);
    b.resize(samplesOf(1.6), 0.f);
    return b;
}

/// Drums of the tunes: kick, snare and hat patterns over 16 beats, as strings with one character
/// per eighth note ('x' hits, '.' rests).
void drums(Buffer& into, Noise& rnd, double beat, std::string_view kick, std::string_view snare, std::string_view hat,
           float gain) {
    for (size_t i = 0; i < kick.size(); ++i) {
        const double at = double(i) * beat / 2;
        if (kick[i] == 'x') mixInto(into, thump(0.2, 160, 50, 0.05), at, gain);
        if (i < snare.size() && snare[i] == 'x') {
            mixInto(into, burst(rnd, 0.15, 2500, 0.5, 0.001, 0.05), at, gain * 0.9f);
            mixInto(into, thump(0.1, 220, 180, 0.03), at, gain * 0.4f);
        }
        if (i < hat.size() && hat[i] == 'x') mixInto(into, burst(rnd, 0.04, 8000, 1, 0.0005, 0.01), at, gain * 0.35f);
    }
}

/// 16 beats at 120 per minute: the 8-second loop every tune is built on.
constexpr double kBeat = 0.5;
constexpr double kTuneLength = 16 * kBeat;

Buffer finishTune(Buffer b) {
    OnePoleLowPass soften(5000); // takes the edge off the naive pulses
    for (float& s : b) s = soften(s);
    return wrapLoop(b, kTuneLength);
}

std::vector<Note> eighths(std::initializer_list<int> notes) {
    std::vector<Note> out;
    for (int n : notes) out.push_back({n, 0.5});
    return out;
}

Buffer levelMusic(Noise& rnd) {
    // C - Am - F - G, a bar each: busy and bright.
    Buffer b;
    play(b, {{76, .5}, {79, .5}, {84, 1}, {83, .5}, {81, .5}, {79, 1},
             {81, .5}, {84, .5}, {88, 1}, {86, .5}, {84, .5}, {81, 1},
             {77, .5}, {81, .5}, {84, 1}, {81, .5}, {77, .5}, {81, 1},
             {79, .5}, {83, .5}, {86, 1}, {83, .5}, {86, .5}, {79, 1}},
         kBeat, kLead, 0.3f);
    play(b, eighths({48, 60, 48, 60, 48, 60, 48, 60, 45, 57, 45, 57, 45, 57, 45, 57,
                     41, 53, 41, 53, 41, 53, 41, 53, 43, 55, 43, 55, 43, 55, 43, 55}),
         kBeat, kBass, 0.5f);
    drums(b, rnd, kBeat, "x...x...x...x...x...x...x...x.x.", "..x...x...x...x...x...x...x...xx",
          "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", 0.5f);
    return finishTune(b);
}

Buffer menuMusic(Noise& rnd) {
    // G - Em - C - D: broken chords under a slow tune.
    Buffer b;
    play(b, eighths({67, 71, 74, 71, 67, 71, 74, 71, 64, 67, 71, 67, 64, 67, 71, 67,
                     60, 64, 67, 64, 60, 64, 67, 64, 62, 66, 69, 66, 62, 66, 69, 66}),
         kBeat, kHalfPulse, 0.15f);
    play(b, {{74, 2}, {71, 2}, {76, 2}, {74, 2}, {72, 2}, {76, 2}, {74, 3}, {0, 1}}, kBeat, kSoftLead, 0.4f);
    play(b, {{43, 4}, {40, 4}, {36, 4}, {38, 4}}, kBeat, kBass, 0.5f);
    drums(b, rnd, kBeat, "x.......x.......x.......x.......", "................................",
          ".x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x", 0.35f);
    return finishTune(b);
}

Buffer creditsMusic(Noise& rnd) {
    // Am - F - C - G, gently plucked.
    Buffer b;
    play(b, {{69, 1}, {72, 1}, {76, 2}, {77, 1}, {76, 1}, {72, 2}, {76, 1}, {79, 1}, {72, 2}, {71, 1}, {74, 1}, {67, 2}},
         kBeat, kSoftLead, 0.4f);
    play(b, eighths({57, 64, 69, 64, 57, 64, 69, 64, 53, 60, 65, 60, 53, 60, 65, 60,
                     48, 55, 60, 55, 48, 55, 60, 55, 55, 59, 62, 59, 55, 59, 62, 59}),
         kBeat, kPluck, 0.25f);
    play(b, {{45, 4}, {41, 4}, {36, 4}, {43, 4}}, kBeat, kBass, 0.45f);
    drums(b, rnd, kBeat, "x.......x.......x.......x.......", "....x.......x.......x.......x...",
          "..x...x...x...x...x...x...x...x.", 0.25f);
    return finishTune(b);
}

// ---- ambience ----

Buffer rainLoop(Noise& rnd) {
    Filter hiss(2500, 0.7);
    LowPass patter(600);
    Buffer b = render(2.1, [&](double) { return 0.5 * hiss(rnd.white()).band + 0.4 * patter(rnd.white()); });
    b = crossfadeLoop(b, 2.0);
    scatter(b, rnd, 120, 0, 2.0, [&](int) {
        const double hz = rnd.between(3000, 6000), level = rnd.between(0.2, 1);
        return ring(0.02, {{hz, level, 0.003}});
    }, 0.3f);
    return wrapLoop(b, 2.0);
}

Buffer windLoop(Noise& rnd) {
    // The gusts are whole cycles of the 3 s loop.
    Buffer b = noiseBand(rnd, 3.2, 3, [](double t) { return 400 + 250 * sine(t / 3) + 120 * sine(2 * t / 3 + 0.15); },
                         [](double t) { return 0.6 + 0.4 * sine(t / 3 + 0.3); });
    return crossfadeLoop(b, 3.0, 0.2);
}

Buffer birdsLoop(Noise& rnd) {
    LowPass air(400);
    Buffer b = render(3.0, [&](double) { return 0.05 * air(rnd.white()); });
    // Calls of two or three quick chirps.
    for (int call = 0; call < 6; ++call) {
        double at = call * 0.5 + rnd.between(0, 0.3);
        const double base = rnd.between(2800, 4200);
        const int chirps = 2 + int(rnd.between(0, 2));
        for (int c = 0; c < chirps; ++c) {
            const double len = rnd.between(0.05, 0.09);
            Phase p;
            mixInto(b, render(len, [&](double t) {
                const double u = t / len;
                return sine(p.step(base * (1 + 0.35 * u) + 300 * sine(30 * t))) * std::sin(kPi * u);
            }), at, 0.5f);
            at += len + rnd.between(0.03, 0.06);
        }
    }
    return wrapLoop(b, 3.0);
}

Buffer underwaterLoop(Noise& rnd) {
    LowPass deep(300);
    Buffer b = render(2.1, [&](double t) { return deep(rnd.white()) * (0.7 + 0.3 * sine(t / 2)) * 2; });
    b = crossfadeLoop(b, 2.0);
    scatter(b, rnd, 25, 0, 2.0, [&](int) {
        const double f = rnd.between(300, 600);
        return bubble(0.03, f, f * 2.5);
    }, 0.15f);
    return wrapLoop(b, 2.0);
}

Buffer lavaLoop(Noise& rnd) {
    LowPass rumble(120);
    Buffer b = render(2.1, [&](double) { return 2.0 * rumble(rnd.white()); });
    b = crossfadeLoop(b, 2.0);
    scatter(b, rnd, 18, 0, 2.0, [&](int) {
        const double f = rnd.between(60, 120);
        return bubble(0.08, f, f * 1.6);
    }, 0.6f);
    scatter(b, rnd, 30, 0, 2.0, [&](int) { return burst(rnd, 0.01, rnd.between(2000, 5000), 2, 0.0005, 0.002); }, 0.12f);
    return wrapLoop(b, 2.0);
}

struct Sound {
    const char* name;
    Buffer (*make)(Noise&);
    bool loop;
};

const Sound kSounds[] = {
    {"engine_loop", engineLoop, true},       {"joint_motor", jointMotor, true},
    {"hook_attach", hookAttach, false},      {"hook_release", hookRelease, false},
    {"drill_loop", drillLoop, true},         {"saw_loop", sawLoop, true},
    {"jackhammer_loop", jackhammerLoop, true}, {"water_spray_loop", waterSprayLoop, true},
    {"pour_loop", pourLoop, true},           {"cannon_fire", cannonFire, false},
    {"missile_fire", missileFire, false},    {"torpedo_fire", torpedoFire, false},
    {"explosion", explosion, false},         {"stone_hit", stoneHit, false},
    {"stone_break", stoneBreak, false},      {"tree_fall", treeFall, false},
    {"ground_dig", groundDig, false},        {"siren_loop", sirenLoop, true},
    {"horn", horn, false},                   {"submarine_loop", submarineLoop, true},
    {"rotor_loop", rotorLoop, true},         {"flame", flame, false},
    {"sabre", sabre, false},                 {"tick", tick, false},
    {"warning_tick", warningTick, false},    {"goal_chime", goalChime, false},
    {"success", success, false},             {"failure", failure, false},
    {"click", click, false},                 {"firework", firework, false},
    {"level_music", levelMusic, true},       {"menu_music", menuMusic, true},
    {"credits_music", creditsMusic, true},   {"rain_loop", rainLoop, true},
    {"wind_loop", windLoop, true},           {"birds_loop", birdsLoop, true},
    {"underwater_loop", underwaterLoop, true}, {"lava_loop", lavaLoop, true},
};

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path dir = argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(GAME_ASSETS_DIR) / "sounds";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    int failures = 0;
    for (const Sound& s : kSounds) {
        Noise rnd(s.name);
        engine::WavData wav;
        wav.sampleRate = kRate;
        wav.channels = 1;
        wav.samples = finish(s.make(rnd), s.loop ? 0.6f : 0.8f, s.loop);
        const auto path = dir / (std::string(s.name) + ".wav");
        std::ofstream out(path, std::ios::binary);
        out << engine::encodeWav(wav);
        if (!out.flush()) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", path.string().c_str());
            ++failures;
        }
    }
    std::printf("make_sounds: %zu sounds in %s\n", std::size(kSounds) - size_t(failures), dir.string().c_str());
    return failures ? 1 : 0;
}
