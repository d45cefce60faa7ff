#pragma once
// Figures: a benchmark main that also prints the issue figures, one line each,
// "FIGURE VALUE target TARGET", computed from the measured benchmarks (bench/run collects them).
//
//   FIGURES_MAIN({{"frame_dispatch_ratio", "BM_EngineFrame", "BM_PlainVirtualLoop", 3.0}})
//   prints  frame_dispatch_ratio <time of BM_EngineFrame / time of BM_PlainVirtualLoop> target 3

#include <benchmark/benchmark.h>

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

inline int runWithFigures(int argc, char** argv, const std::vector<RatioFigure>& figures) {
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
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
