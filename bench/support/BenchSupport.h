// Support shared by the benchmarks: timing a bridge path against its limit in one run, the summary
// of ratios printed at the end, the interpreter and script table, scratch simulator roots, and
// measurements that need a fresh process of their own.
#pragma once

#include <Python.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "XPLMDefs.h"

namespace bench {

// ---- paired timing ------------------------------------------------------------------------------
// Every iteration times a block of bridge calls and a block of limit calls, in alternating order, so
// both see the same machine state (frequency, caches, other load). A repetition's figures are medians
// over its iterations: the bridge's and the limit's time per call, and the ratio of each iteration's
// two blocks, so a block that the scheduler interrupted cannot move them. The benchmark's own time is
// the bridge's time per call (manual time); the counters are bridge_ns and limit_ns per call, their
// ratio and the target it is judged by; the repetitions give the ratio's spread.
constexpr int kBlock = 64;
// Every trampoline is meant to stay within this factor of its limit (the lookup and checks every call
// makes were measured at about 1.06 of a limit that makes none).
constexpr double kTrampolineTarget = 1.07;

template <class Fn>
double TimeBlock(Fn& fn, int calls) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i) fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double MedianOf(std::vector<double> values);

struct PairedTimes {
    double bridgeSeconds = 0.0;  // per call, median over the iterations
    double limitSeconds = 0.0;   // per call, median over the iterations
    double ratio = 0.0;          // median of the iterations' bridge/limit
};

template <class Bridge, class Limit>
PairedTimes TimePaired(benchmark::State& state, Bridge bridge, Limit limit, int block = kBlock) {
    // Warm up both paths (caches, branch predictors, the allocator's free lists) before timing.
    for (int i = 0; i < 100; ++i) {
        TimeBlock(bridge, block);
        TimeBlock(limit, block);
    }
    std::vector<double> bridgeTimes, limitTimes, ratios;
    bridgeTimes.reserve(static_cast<size_t>(state.max_iterations));
    limitTimes.reserve(static_cast<size_t>(state.max_iterations));
    ratios.reserve(static_cast<size_t>(state.max_iterations));
    bool bridgeFirst = true;
    for (auto _ : state) {
        double b, l;
        if (bridgeFirst) {
            b = TimeBlock(bridge, block);
            l = TimeBlock(limit, block);
        } else {
            l = TimeBlock(limit, block);
            b = TimeBlock(bridge, block);
        }
        bridgeFirst = !bridgeFirst;
        bridgeTimes.push_back(b / block);
        limitTimes.push_back(l / block);
        ratios.push_back(l > 0 ? b / l : 0.0);
        state.SetIterationTime(b / block);
    }
    return {MedianOf(bridgeTimes), MedianOf(limitTimes), MedianOf(ratios)};
}

template <class Bridge, class Limit>
void RunPaired(benchmark::State& state, Bridge bridge, Limit limit, int block = kBlock) {
    PairedTimes times = TimePaired(state, bridge, limit, block);
    state.counters["bridge_ns"] = times.bridgeSeconds * 1e9;
    state.counters["limit_ns"] = times.limitSeconds * 1e9;
    state.counters["ratio"] = times.ratio;
    state.counters["target"] = kTrampolineTarget;
}

// The settings every paired benchmark uses: manual time in ns, a fixed amount of work per repetition
// and enough repetitions for a small spread.
benchmark::internal::Benchmark* Paired(benchmark::internal::Benchmark* b, int iterations = 1500,
                                       int repetitions = 25);

// ---- main and summary ---------------------------------------------------------------------------
// Runs the benchmarks (Google Benchmark's flags apply), shows the aggregates of every benchmark and
// ends with one line per benchmark: the median of its figure (ratio, outside share or peak memory)
// with its spread over the repetitions (min, max, relative standard deviation) and the target.
// A process started as "--child=NAME ..." runs the child registered under NAME instead.
int Main(int argc, char** argv);

// ---- Python and the script table ----------------------------------------------------------------
// The interpreter (created once, as the plugin creates it) and an empty script table. Scratch root
// and log paths are set so that an error printed by a trampoline has somewhere to go.
void StartInterpreter();
// Runs source in __main__; a failure prints the error and ends the process (a benchmark that measured
// the failing path would report nonsense).
void Exec(const std::string& source);
// Evaluates an expression in __main__: a new reference; a failure ends the process.
PyObject* Eval(const std::string& expression);
[[noreturn]] void Fail(const std::string& what);

// ---- simulator roots and the plugin in the substitute host ----------------------------------------
class ScratchRoot {
public:
    ScratchRoot();
    ~ScratchRoot();
    ScratchRoot(const ScratchRoot&) = delete;
    ScratchRoot& operator=(const ScratchRoot&) = delete;
    const std::string& Path() const { return path_; }  // ends in "/"
    std::string ScriptFolder() const { return path_ + "Resources/plugins/PythonScripts/"; }
    void WriteScript(const std::string& fileName, const std::string& text) const;
    // The plugin's log file in the script folder.
    std::string Log() const { return LogOf(ScriptFolder()); }
    static std::string LogOf(const std::string& scriptFolder);
    // Writes a file at a path relative to the root, making its folders.
    void WriteFile(const std::string& relativePath, const std::string& text) const;

private:
    std::string path_;
};

// The plugin core linked into the benchmark, loaded by the substitute host on the given root
// (XPluginStart, XPluginEnable): scripts start exactly as in the simulator.
XPLMPluginID LoadCorePlugin(const ScratchRoot& root);
void UnloadCorePlugin(XPLMPluginID id);

// ---- fresh processes ----------------------------------------------------------------------------
// Measurements of a process's first start or its peak memory need a process of their own. A child
// is registered by name; RunChild starts this executable again as "--child=NAME args..." and returns
// the named numbers the child answered, or fails.
using ChildResults = std::map<std::string, double>;
using Child = std::function<ChildResults(const std::vector<std::string>& args)>;
void RegisterChild(const std::string& name, Child child);
ChildResults RunChild(const std::string& name, const std::vector<std::string>& args = {});

// While it lives, the process's standard output goes nowhere (the plugin prints a line at every start).
class QuietStdout {
public:
    QuietStdout();
    ~QuietStdout();
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int saved_ = -1;
};

// VmHWM of /proc/self/status: the peak resident size of this process, in KiB.
double PeakResidentKiB();

}  // namespace bench
