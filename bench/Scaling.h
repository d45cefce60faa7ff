#pragma once
// Scaling: how a cost grows with the size of what it works on. Each case is measured at 100,
// 1,000 and 10,000 elements, the sizes in turn, round after round in the same run, so that every
// size sees the machine as it is; each size's figure is its median round, in the thread's own
// CPU time (the machine is shared, and a 10,000-element round is long enough to be interrupted
// more often than a small one). The figure printed is the cost at 10,000 over the cost at 1,000:
// 10 when the cost grows in step with the elements, 1 when it does not grow at all.
//
//   ScalingCase{"scaling_unload", [&](int n, bool& ok) { ...build n...; timed work; return seconds; }}
//   runScaling(state, cases, rounds)   in a benchmark body: measures, sets the counters, reports
//
// A case checks that it did what it says (clears `ok` when not: props left over, a count that
// does not match); a run with any such miss reports no figure.

#include "Figures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <time.h>

namespace bench {

/// CPU time of this thread, in seconds.
inline double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct ScalingCase {
    std::string figure;
    /// Seconds of the measured work on `n` elements; clears `ok` when the work was not done.
    std::function<double(int n, bool& ok)> measure;
};

inline constexpr int kScalingSizes[] = {100, 1000, 10000};
inline constexpr double kScalingTarget = 12;

inline void runScaling(benchmark::State& state, const std::vector<ScalingCase>& cases, int rounds) {
    constexpr size_t kSizes = std::size(kScalingSizes);
    std::vector<std::vector<double>> seconds(cases.size() * kSizes);
    bool ok = true;
    for (auto _ : state)
        for (int round = 0; round < rounds; ++round)
            for (size_t c = 0; c < cases.size(); ++c)
                for (size_t s = 0; s < kSizes; ++s) seconds[c * kSizes + s].push_back(cases[c].measure(kScalingSizes[s], ok));
    if (!ok) return state.SkipWithError("a case did not do its work (elements left over, or a count that does not match)");
    for (size_t c = 0; c < cases.size(); ++c) {
        const double small = median(seconds[c * kSizes + 0]), mid = median(seconds[c * kSizes + 1]),
                     large = median(seconds[c * kSizes + 2]);
        state.counters[cases[c].figure + "_100_us"] = small * 1e6;
        state.counters[cases[c].figure + "_1k_us"] = mid * 1e6;
        state.counters[cases[c].figure + "_10k_us"] = large * 1e6;
        reportFigure(cases[c].figure, mid > 0 ? large / mid : 0, kScalingTarget);
    }
}

} // namespace bench
