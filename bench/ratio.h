#pragma once
// Runs the registered benchmarks and prints how the first named one compares with the second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bm::bench {

// The machine may be busy with other work: each benchmark repeats and the fastest run counts.
inline void Repeated(benchmark::internal::Benchmark* b) {
    b->Repetitions(7)
        ->ComputeStatistics(
            "min",
            [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ReportAggregatesOnly(true);
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min" &&
                !run.error_occurred)
                times[run.benchmark_name()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

inline int RunWithRatio(int argc, char** argv, const std::string& measured,
                        const std::string& baseline, const char* label) {
    // Repetitions of the two alternate, so that a busy spell weighs on both alike.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    argc = static_cast<int>(args.size());
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Run names carry their options ("Name/min_time:2.000"): match the start.
    auto find = [&](const std::string& name) {
        for (auto& [run, time] : reporter.times)
            if (run.rfind(name, 0) == 0) return time;
        return 0.0;
    };
    double a = find(measured), b = find(baseline);
    if (a > 0 && b > 0) std::printf("%s: %.3f x\n", label, a / b);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bm::bench
