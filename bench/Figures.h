#pragma once
// Figures: a benchmark main that also prints the issue figures, one line each,
// "FIGURE VALUE target TARGET", computed from the measured benchmarks (bench/run collects them).
//
//   FIGURES_MAIN({{"frame_dispatch_ratio", "BM_EngineFrame", "BM_PlainVirtualLoop", 3.0}})
//   prints  frame_dispatch_ratio <time of BM_EngineFrame / time of BM_PlainVirtualLoop> target 3

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <unistd.h>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct RatioFigure {
    std::string figure;
    std::string numerator;   ///< benchmark name (without arguments)
    std::string denominator;
    double target;
};

class RecordingReporter : public benchmark::ConsoleReporter {
public:
    RecordingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) times[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

/// Figures a benchmark works out itself (from sides it timed in turn), printed after the run.
struct ComputedFigure {
    std::string figure;
    double value;
    double target;
};
inline std::vector<ComputedFigure>& computedFigures() {
    static std::vector<ComputedFigure> figures;
    return figures;
}
inline void reportFigure(std::string figure, double value, double target) {
    computedFigures().push_back({std::move(figure), value, target});
}

/// Seconds of `a` over seconds of `b`, the two run in turn, `block` calls at a time, `rounds`
/// times, so that both see the machine in the same state (a drift between them cancels out).
template <class A, class B>
double interleavedRatio(A&& a, B&& b, int rounds, int block) {
    using Clock = std::chrono::steady_clock;
    double ta = 0, tb = 0;
    for (int r = 0; r < rounds; ++r) {
        auto t0 = Clock::now();
        for (int i = 0; i < block; ++i) a();
        auto t1 = Clock::now();
        for (int i = 0; i < block; ++i) b();
        auto t2 = Clock::now();
        ta += std::chrono::duration<double>(t1 - t0).count();
        tb += std::chrono::duration<double>(t2 - t1).count();
    }
    return tb > 0 ? ta / tb : 0;
}

inline int runWithFigures(int argc, char** argv, const std::vector<RatioFigure>& figures) {
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const ComputedFigure& f : computedFigures()) std::printf("%s %.3f target %g\n", f.figure.c_str(), f.value, f.target);
    for (const RatioFigure& f : figures) {
        auto n = reporter.times.find(f.numerator), d = reporter.times.find(f.denominator);
        if (n == reporter.times.end() || d == reporter.times.end() || d->second <= 0) continue;
        std::printf("%s %.3f target %g\n", f.figure.c_str(), n->second / d->second, f.target);
    }
    return 0;
}

} // namespace bench

#define FIGURES_MAIN(...)                                                                        \
    int main(int argc, char** argv) { return bench::runWithFigures(argc, argv, __VA_ARGS__); }
