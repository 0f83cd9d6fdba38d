/*
 * Runs the registered benchmarks, then prints how each bar fared. The benchmark files call addBar
 * while their constants are initialised, before main starts. The reporter collects the best time
 * per iteration under each benchmark's name, and printBars looks up both sides of a bar by those
 * names. A missed bar shows in the table but does not change the exit status.
 */
#include "bench/Bars.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <vector>

namespace tonalith::bench {
namespace {

std::vector<Bar>& bars()
{
    // Made on the first call, because addBar is called from initialisers in other files, whose
    // order relative to this file is not fixed.
    static std::vector<Bar> all;
    return all;
}

/// Prints as usual, and keeps each benchmark's best time: other work on the machine only ever adds.
class BarReporter : public benchmark::ConsoleReporter {
public:
    BarReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Leaves out failed runs and the aggregates, such as the mean, that the library
            // reports after repetitions.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                keep(run);
        }
    }

    void printBars() const
    {
        std::printf("\n%-72s %8s %8s\n", "", "ratio", "bar");
        for (const Bar& bar : bars()) {
            const auto ours = secondsOf(bar.benchmark);
            const auto theirs =
                std::visit([this](const auto& what) { return secondsOf(what); }, bar.reference);
            // A bar is left out when either benchmark failed or was not run, for instance because
            // of a filter on the command line.
            if (!ours || !theirs)
                continue;
            // Below 1 is faster than the reference: 0.03 s against 0.06 s gives 0.5, which meets a
            // limit of 0.6. A ratio equal to the limit is met too.
            const double ratio = *ours / *theirs;
            std::printf("%-72s %8.3f %8.2f  %s\n", bar.title.c_str(), ratio, bar.limit,
                        ratio <= bar.limit ? "met" : "MISSED");
        }
    }

private:
    void keep(const Run& run)
    {
        const auto& id = run.run_name;
        const bool manual = id.time_type.ends_with("manual_time");
        // The accumulated times cover all iterations of the run, hence the division below: 0.5 s
        // over 10 iterations is 0.05 s.
        const double total = manual ? run.real_accumulated_time : run.cpu_accumulated_time;
        const double seconds = total / static_cast<double>(run.iterations);
        // Rebuilt from two parts, since the full name also carries suffixes for such things as
        // manual timing, which bars do not mention.
        const std::string name = id.args.empty() ? id.function_name : id.function_name + "/" + id.args;
        // The first run of a name stores its time. Later ones get the stored entry back and can
        // only lower it.
        double& best = seconds_.try_emplace(name, seconds).first->second;
        best = std::min(best, seconds);
    }

    std::optional<double> secondsOf(const std::string& name) const
    {
        const auto found = seconds_.find(name);
        return found != seconds_.end() ? std::optional(found->second) : std::nullopt;
    }

    static std::optional<double> secondsOf(Budget budget) { return budget.seconds; }

    std::map<std::string, double> seconds_;
};

/// While it lives, whatever is measured finds default preferences and no default bank, and leaves the user's
/// own alone.
class ScratchSettings {
public:
    ScratchSettings()
    {
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            setenv(variable, folder_.c_str(), 1);
    }

    ~ScratchSettings()
    {
        // With an error code the removal does not throw, which a destructor must not do.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("tonalith-bench-" + std::to_string(std::random_device()()));
};

} // namespace

bool addBar(Bar bar)
{
    bars().push_back(std::move(bar));
    return true;
}

} // namespace tonalith::bench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    // Must come before the benchmarks run, since the variables count only for what reads them
    // afterwards.
    const tonalith::bench::ScratchSettings settings;
    tonalith::bench::BarReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printBars();
    return 0;
}
