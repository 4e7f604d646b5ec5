/*
 * Drives a benchmark executable that can also run as its own child process. In normal use Main
 * pins the process to one core, lets a reporter collect the counters of the repetitions while the
 * benchmarks run, and prints medians and spreads afterwards. RunChild starts the same executable
 * again with a child name, and Main in that process looks the name up, runs the registered
 * function and prints numbers that the parent parses from a pipe. Scratch directories are listed
 * in shared state because both modes end with _Exit, which runs no destructors. Children must be
 * registered before Main is entered.
 */
#include "BenchSupport.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "Interpreter.h"
#include "ScriptorionClass.h"
#include "SimHost.h"

extern "C" {
// C linkage makes these names match the plugin's exported entry points. LoadCorePlugin hands them
// to the substitute host as plain function pointers.
int XPluginStart(char*, char*, char*);
void XPluginStop(void);
int XPluginEnable(void);
void XPluginDisable(void);
void XPluginReceiveMessage(XPLMPluginID, int, void*);
}

namespace fs = std::filesystem;

namespace bench {

// Takes its argument by value, so sorting leaves the caller's order alone. {4, 1, 3, 2} sorts to
// 1, 2, 3, 4 and gives (2 + 3) / 2 = 2.5; an empty list gives 0.
double MedianOf(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Manual time is required because TimePaired reports each iteration through SetIterationTime. With
// the defaults and blocks of 64 calls, one repetition times 1500 * 64 = 96000 calls of each path.
benchmark::internal::Benchmark* Paired(benchmark::internal::Benchmark* b, int iterations, int repetitions) {
    return b->UseManualTime()->Unit(benchmark::kNanosecond)->Iterations(iterations)->Repetitions(repetitions);
}

// ---- summary ------------------------------------------------------------------------------------
namespace {

// The figures the summary shows first; a benchmark that sets the counter "target" is judged: met when
// the figure's median is at most the target.
const char* const kFigures[] = {"ratio", "outside_pct", "excess_ns_per_callback", "ns_per_item"};

// What the summary knows of one benchmark: a counter map for each repetition that succeeded. A
// non-empty error replaces all figures in the summary, even if other repetitions were measured.
struct Collected {
    std::string name;
    std::vector<std::map<std::string, double>> repetitions;
    std::string error;
};

double Median(const std::vector<double>& values) { return bench::MedianOf(values); }

// Sample standard deviation (divisor n - 1) as a share of the mean's magnitude. {1, 3} has mean 2
// and squared deviations summing to 2, so the result is sqrt(2 / 1) / 2, about 0.707. Fewer than
// two values, or a mean of zero, give 0.
double RelativeStdDev(const std::vector<double>& values) {
    if (values.size() < 2) return 0.0;
    double mean = 0.0;
    for (double v : values) mean += v;
    mean /= static_cast<double>(values.size());
    double sum = 0.0;
    for (double v : values) sum += (v - mean) * (v - mean);
    double sd = std::sqrt(sum / static_cast<double>(values.size() - 1));
    return mean != 0.0 ? sd / std::fabs(mean) : 0.0;
}

// Whether a run failed, and why: Google Benchmark 1.8 turned error_occurred and error_message into
// skipped and skip_message (Debian 12 has 1.7, Debian 13 1.9).
template <typename R>
auto RunFailed(const R& run, int) -> decltype(run.error_occurred, bool()) { return run.error_occurred; }
// Callers pass the literal 0, so the int overload wins when it exists. Where Run has no
// error_occurred, its decltype fails to substitute, that overload drops out, and 0 converts to
// long to reach this one.
template <typename R>
bool RunFailed(const R& run, long) { return static_cast<int>(run.skipped) != 0; }
template <typename R>
auto RunError(const R& run, int) -> decltype(run.error_message, std::string()) { return run.error_message; }
template <typename R>
std::string RunError(const R& run, long) { return run.skip_message; }

// Shows only the aggregates of repeated benchmarks (the single repetitions are collected for the
// summary), and everything of benchmarks that ran once.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown;
        for (const Run& run : runs) {
            // Aggregates are shown but never collected: stored as entries they would count as
            // further repetitions and distort the medians.
            if (run.run_type == Run::RT_Aggregate) {
                shown.push_back(run);
                continue;
            }
            const bool failed = RunFailed(run, 0);
            if (run.repetitions <= 1 || failed) shown.push_back(run);
            Collected& entry = Entry(NameOf(run));
            if (failed) {
                entry.error = RunError(run, 0);
                continue;
            }
            std::map<std::string, double> counters;
            for (const auto& [counter, value] : run.counters) counters[counter] = value.value;
            entry.repetitions.push_back(std::move(counters));
        }
        if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
    }

    // Call it after the benchmarks have run; entries come out in the order in which they were
    // first reported.
    void PrintSummary(std::ostream& out) const {
        out << "\n== Summary: median over the repetitions, spread as min..max and relative standard deviation ==\n";
        char line[512];
        for (const Collected& entry : collected_) {
            if (!entry.error.empty()) {
                out << entry.name << ": not measured: " << entry.error << "\n";
                continue;
            }
            std::snprintf(line, sizeof(line), "%-44s", entry.name.c_str());
            out << line;
            // The first repetition decides which counters the line lists. A figure chosen from it
            // therefore has at least one value, which the min and max below depend on.
            const auto& first = entry.repetitions.front();
            const char* figure = nullptr;
            // The loop does not stop at a match, so if several of these counters are set, the one
            // latest in kFigures becomes the figure.
            for (const char* name : kFigures)
                if (first.count(name)) figure = name;
            if (figure) {
                std::vector<double> v = Values(entry, figure);
                std::snprintf(line, sizeof(line), " %s %.3f (%.3f..%.3f, rsd %.1f %%, n=%zu)", figure, Median(v),
                              *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()),
                              100.0 * RelativeStdDev(v), v.size());
                out << line;
                // A median equal to the target still counts as met: with a target of 1.07, 1.07
                // passes and 1.08 is MISSED.
                if (first.count("target")) {
                    double target = first.at("target");
                    std::snprintf(line, sizeof(line), " target <= %g: %s", target,
                                  Median(v) <= target ? "met" : "MISSED");
                    out << line;
                }
            }
            for (const auto& [counter, value] : first) {
                (void)value;
                if ((figure && counter == figure) || counter == "target") continue;
                // Each counter gets its own median, so the printed bridge_ns divided by limit_ns
                // need not equal the printed ratio.
                std::snprintf(line, sizeof(line), "  %s %.6g", counter.c_str(), Median(Values(entry, counter)));
                out << line;
            }
            out << "\n";
        }
    }

private:
    // Uses only the function name and its arguments, so all repetitions share one entry.
    // Benchmarks that differ only in other settings, such as the iteration count, would be merged
    // too.
    static std::string NameOf(const Run& run) {
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
        return name;
    }
    // Repetitions without the counter are skipped rather than counted as zero; the n in the
    // summary is the number actually found.
    static std::vector<double> Values(const Collected& entry, const std::string& counter) {
        std::vector<double> values;
        for (const auto& repetition : entry.repetitions) {
            auto found = repetition.find(counter);
            if (found != repetition.end()) values.push_back(found->second);
        }
        return values;
    }
    // Finds or appends. The returned reference holds only until the next new name, since push_back
    // may move the entries; ReportRuns fetches it anew for each run.
    Collected& Entry(const std::string& name) {
        for (Collected& entry : collected_)
            if (entry.name == name) return entry;
        collected_.push_back({name, {}, {}});
        return collected_.back();
    }
    std::vector<Collected> collected_;
};

// Roots still there when the process ends (benchmarks keep theirs in statics, which _Exit skips).
std::vector<std::string>& LiveRoots() {
    // Built on first use, inside the constructor of the first ScratchRoot, so it outlives even a
    // static root whose destructor still needs the list.
    static std::vector<std::string> roots;
    return roots;
}

// Meant for just before _Exit. Errors are ignored, so one directory that cannot be deleted does
// not keep the others from being removed.
void RemoveLiveRoots() {
    for (const std::string& path : LiveRoots()) {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    LiveRoots().clear();
}

std::map<std::string, Child>& Children() {
    static std::map<std::string, Child> children;
    return children;
}

}  // namespace

int Main(int argc, char** argv) {
    // Tested before Google Benchmark sees the arguments, which would reject this one. "--child="
    // is 8 characters long, so "--child=start a b" runs the child "start" with the arguments "a"
    // and "b".
    if (argc >= 2 && std::strncmp(argv[1], "--child=", 8) == 0) {
        auto found = Children().find(argv[1] + 8);
        if (found == Children().end()) Fail(std::string("no child named ") + (argv[1] + 8));
        std::vector<std::string> args(argv + 2, argv + argc);
        ChildResults results = found->second(args);
        // Ends any unfinished line the child left, because RunChild accepts RESULT only at the
        // start of a line.
        std::printf("\n");
        // 17 significant digits bring a double back unchanged. Keys must not contain whitespace,
        // as RunChild splits the line there.
        for (const auto& [key, value] : results) std::printf("RESULT %s %.17g\n", key.c_str(), value);
        // _Exit does not flush stdio, so without this the results could stay in the buffer and
        // never reach the pipe.
        std::fflush(stdout);
        RemoveLiveRoots();
        std::_Exit(0);  // the interpreter and the host are left as they are, as a crash would leave them
    }
    // One core for the whole run: no migrations between the bridge's and the limit's blocks.
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    int cpu = sched_getcpu();
    // If the current core is unknown the run goes on unpinned. The mask is inherited through fork
    // and exec, so processes started by RunChild stay on this core as well.
    if (cpu >= 0) {
        CPU_SET(cpu, &cpus);
        sched_setaffinity(0, sizeof(cpus), &cpus);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary(std::cout);
    // The flush matters because _Exit below discards buffered output. A missed target shows only
    // in the text; the exit status is still 0.
    std::cout << "(machine: " << sysconf(_SC_NPROCESSORS_ONLN) << " cores online)\n" << std::flush;
    benchmark::Shutdown();
    RemoveLiveRoots();
    // Python objects still referenced by the table or the benchmarks are not torn down one by one.
    std::_Exit(0);
}

// ---- Python -------------------------------------------------------------------------------------
void Fail(const std::string& what) {
    // Printing a pending Python error needs the interpreter lock, so callers must hold it once
    // Python is running. In a child process, status 3 makes the parent's RunChild fail too.
    if (Py_IsInitialized() && PyErr_Occurred()) PyErr_Print();
    std::fprintf(stderr, "benchmark setup failed: %s\n", what.c_str());
    std::_Exit(3);
}

void StartInterpreter() {
    // Static, so the directory stays for later calls and for errors logged after this function
    // returns. The steps below rely on it being set as root before the interpreter starts.
    static ScratchRoot root;
    simhost::SetLogEcho(false);
    if (!simhost::SetRoot(root.Path())) Fail("cannot set the simulator root");
    if (!SC_EnsureInterpreter()) Fail("the interpreter did not start");
    if (!SCTestTable) SCTestTable = new SC_ScriptTable();
    SC_InstallTableSeams();
}

void Exec(const std::string& source) {
    // Both calls return borrowed references, so neither is released. Names defined here stay in
    // __main__, where later Exec and Eval calls find them.
    PyObject* globals = PyModule_GetDict(PyImport_AddModule("__main__"));
    PyObject* result = PyRun_String(source.c_str(), Py_file_input, globals, globals);
    if (!result) Fail("Python code failed:\n" + source);
    Py_DECREF(result);
}

PyObject* Eval(const std::string& expression) {
    PyObject* globals = PyModule_GetDict(PyImport_AddModule("__main__"));
    // Py_eval_input accepts a single expression, not statements; imports and assignments have to
    // go through Exec first.
    PyObject* result = PyRun_String(expression.c_str(), Py_eval_input, globals, globals);
    if (!result) Fail("Python expression failed: " + expression);
    return result;
}

// ---- roots and the plugin -----------------------------------------------------------------------
ScratchRoot::ScratchRoot() {
    std::string pattern = (fs::temp_directory_path() / "scriptorion-bench-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable, null-terminated
    // copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) Fail("mkdtemp failed");
    // The trailing slash is part of the contract: ScriptFolder and LogOf build paths by plain
    // concatenation.
    path_ = std::string(buffer.data()) + "/";
    fs::create_directories(ScriptFolder());
    LiveRoots().push_back(path_);
}

// Also takes the path off the list, so that RemoveLiveRoots handles only roots whose objects still
// exist. The error code keeps the destructor from throwing.
ScratchRoot::~ScratchRoot() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
    auto& roots = LiveRoots();
    roots.erase(std::remove(roots.begin(), roots.end(), path_), roots.end());
}

// A log that does not exist yet reads as an empty string. scriptFolder must end in a slash.
std::string ScratchRoot::LogOf(const std::string& scriptFolder) {
    std::ifstream in(scriptFolder + "ScriptorionLog.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The folder has to stay the same as the one ScriptFolder returns.
void ScratchRoot::WriteScript(const std::string& fileName, const std::string& text) const {
    WriteFile("Resources/plugins/PythonScripts/" + fileName, text);
}

void ScratchRoot::WriteFile(const std::string& relativePath, const std::string& text) const {
    // relativePath must not begin with a slash: joining an absolute path would discard the root.
    fs::path path = fs::path(path_) / relativePath;
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) Fail("cannot write " + path.string());
}

namespace {
// Valid only while benchHoldsLock is true. It must go back to PyGILState_Release on the thread
// that took the lock.
PyGILState_STATE benchLock;
bool benchHoldsLock = false;
}  // namespace

XPLMPluginID LoadCorePlugin(const ScratchRoot& root) {
    simhost::SetLogEcho(false);
    std::string error;
    if (!simhost::SetRoot(root.Path(), &error)) Fail("cannot set the simulator root: " + error);
    simhost::PluginEntries entries;
    entries.start = XPluginStart;
    entries.stop = XPluginStop;
    entries.enable = XPluginEnable;
    entries.disable = XPluginDisable;
    entries.receiveMessage = XPluginReceiveMessage;
    XPLMPluginID id = simhost::LoadPluginEntries(entries, "core-linked plugin");
    if (id == XPLM_NO_PLUGIN_ID) Fail("the substitute host did not load the plugin core");
    // The plugin gives the interpreter lock back whenever it returns to the host; the benchmark's own
    // direct calls into Python take it, as a script's thread would, and keep it until the unload (so
    // the host's calls made meanwhile find it held: what taking it costs is threads_bench's figure).
    if (Py_IsInitialized() && !benchHoldsLock) {
        benchLock = PyGILState_Ensure();
        benchHoldsLock = true;
    }
    return id;
}

void UnloadCorePlugin(XPLMPluginID id) {
    // Unloads first, so the plugin's stop code runs with the lock still held by this thread.
    simhost::UnloadPlugin(id);
    if (benchHoldsLock) {
        benchHoldsLock = false;
        PyGILState_Release(benchLock);
    }
}

// ---- fresh processes ----------------------------------------------------------------------------
void RegisterChild(const std::string& name, Child child) { Children()[name] = std::move(child); }

// Blocks until the child has ended. The child's standard error is not redirected, so its messages
// appear directly and are not part of the captured output.
ChildResults RunChild(const std::string& name, const std::vector<std::string>& args) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) Fail("pipe failed");
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid < 0) Fail("fork failed");
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::string mode = "--child=" + name;
        std::vector<char*> argv;
        std::string self = "/proc/self/exe";
        argv.push_back(self.data());
        argv.push_back(mode.data());
        // execv wants pointers to writable characters. The copies are complete before any pointer
        // is taken, so no string moves afterwards.
        std::vector<std::string> copies(args);
        for (std::string& a : copies) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        // Reached only if execv fails. A normal exit would run the destructors of statics copied
        // from the parent and delete scratch directories the parent still uses.
        std::_Exit(127);
    }
    // The parent must close its write end, or the read loop would never see the end of the output.
    close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    // Reads to the end before waiting: a child that fills the pipe blocks until someone reads, and
    // waitpid would then never return.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof(buffer))) > 0;) output.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ChildResults results;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        // Other output of the child is passed over. "RESULT start_ms 12.5" has its first 7
        // characters cut off and becomes results["start_ms"] = 12.5.
        if (line.rfind("RESULT ", 0) != 0) continue;
        std::istringstream fields(line.substr(7));
        std::string key;
        double value = 0.0;
        if (fields >> key >> value) results[key] = value;
    }
    // A child ended by a signal, a non-zero status or no parsable result all count as failure, so
    // a child must answer at least one number.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || results.empty())
        Fail("child " + name + " failed; its output:\n" + output);
    return results;
}

QuietStdout::QuietStdout() {
    // Sends text printed earlier to the real output before the descriptor is switched. Redirecting
    // the descriptor itself also silences code that bypasses stdio.
    std::fflush(stdout);
    saved_ = dup(STDOUT_FILENO);
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
        dup2(null, STDOUT_FILENO);
        close(null);
    }
}

QuietStdout::~QuietStdout() {
    // Pushes what was printed meanwhile into /dev/null; flushed after the restore, it would show
    // up after all. Nested objects must end in reverse order, each restoring what it found.
    std::fflush(stdout);
    if (saved_ >= 0) {
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }
}

double PeakResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The label is 6 characters long; strtod skips the blanks after it and stops at the unit,
        // so "VmHWM: 20480 kB" gives 20480. Without such a line the result is 0.
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr);
    }
    return 0.0;
}

}  // namespace bench
