// Starting and stopping 100 small scripts against doing the same work directly.
//
// First start (a fresh process each repetition): StartPython(1) in a new process, which initialises
// the interpreter, registers the plugin's modules, shares its data items, writes its log lines and
// loads, starts and enables every script; against the limit: a new process that initialises the
// interpreter the same way and imports the same 100 modules directly, making each script's instance
// and calling its XPluginStart and XPluginEnable.
//
// Later starts and stops (in one process): the interpreter lives for the whole process, so a stop
// forgets the scripts' modules and a start imports them afresh. StartPython(1) after a StopPython(1)
// against importing the same 100 modules afresh (import caches invalidated, instances made, started,
// enabled); StopPython(1) against disabling and stopping the instances, dropping them and their 100
// modules from sys.modules and one garbage collection (without it the modules' reference cycles, and
// so the scripts, stay alive). The limit's modules are copies of the scripts under names without the
// script mark, in the script folder itself, so the limit imports them from exactly where the scripts
// are on the module search path; the plugin loads only the marked files, and the limit's stop comes
// before the plugin's, so the plugin's stop never finds the copies loaded.
#include <Python.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Interpreter.h"
#include "Scriptorion.h"
#include "ScriptorionClass.h"
#include "SimHost.h"

namespace {

constexpr int kScripts = 100;

std::string ScriptText(int n) {
    char text[1024];
    std::snprintf(text, sizeof(text),
                  "class Scriptorion:\n"
                  "    def XPluginStart(self):\n"
                  "        self.value = %d\n"
                  "        return 'bench %03d', 'bench.script.%03d', 'a small script'\n"
                  "    def XPluginStop(self):\n"
                  "        pass\n"
                  "    def XPluginEnable(self):\n"
                  "        return 1\n"
                  "    def XPluginDisable(self):\n"
                  "        pass\n"
                  "    def XPluginReceiveMessage(self, sender, message, param):\n"
                  "        pass\n",
                  n, n, n);
    return text;
}

std::string ModuleName(const char* prefix, int n) {
    char name[32];
    std::snprintf(name, sizeof(name), "%s_bench_%03d", prefix, n);
    return name;
}

// The plugin's scripts (SC_bench_NNN.py) and the limit's copies (LM_bench_NNN.py, same length of name),
// side by side in the script folder.
void WriteScripts(const bench::ScratchRoot& root) {
    for (int n = 0; n < kScripts; ++n) {
        root.WriteScript(ModuleName("SC", n) + ".py", ScriptText(n));
        root.WriteScript(ModuleName("LM", n) + ".py", ScriptText(n));
    }
}

// ---- the limit ----------------------------------------------------------------------------------
std::vector<PyObject*> limitInstances;

PyObject* CallMethod(PyObject* object, const char* name) {
    PyObject* result = PyObject_CallMethod(object, name, nullptr);
    if (!result) bench::Fail(std::string("limit: ") + name + " raised");
    return result;
}

// The script folder on the module search path as the plugin puts it there: at the end, once (in this
// process the plugin has put it there already).
void LimitPrepare(const std::string& scriptFolder) {
    bench::Exec("import sys\nsys.dont_write_bytecode = True\n"
                "folder = '" + scriptFolder.substr(0, scriptFolder.size() - 1) + "'\n"
                "if folder not in sys.path: sys.path.append(folder)\n");
}

void LimitStart() {
    PyObject* importlib = PyImport_ImportModule("importlib");
    Py_XDECREF(CallMethod(importlib, "invalidate_caches"));
    Py_DECREF(importlib);
    for (int n = 0; n < kScripts; ++n) {
        PyObject* module = PyImport_ImportModule(ModuleName("LM", n).c_str());
        if (!module) bench::Fail("limit: import failed");
        PyObject* type = PyObject_GetAttrString(module, "Scriptorion");
        PyObject* instance = type ? PyObject_CallNoArgs(type) : nullptr;
        if (!instance) bench::Fail("limit: no instance");
        Py_DECREF(CallMethod(instance, "XPluginStart"));
        Py_DECREF(CallMethod(instance, "XPluginEnable"));
        limitInstances.push_back(instance);
        Py_DECREF(type);
        Py_DECREF(module);
    }
}

void LimitStop() {
    for (PyObject* instance : limitInstances) {
        Py_DECREF(CallMethod(instance, "XPluginDisable"));
        Py_DECREF(CallMethod(instance, "XPluginStop"));
    }
    for (PyObject* instance : limitInstances) Py_DECREF(instance);
    limitInstances.clear();
    PyObject* modules = PyImport_GetModuleDict();
    for (int n = 0; n < kScripts; ++n)
        if (PyDict_DelItemString(modules, ModuleName("LM", n).c_str()) != 0) PyErr_Clear();
    PyGC_Collect();
}

// ---- first starts, each in a fresh process --------------------------------------------------------
template <class Fn>
double Seconds(Fn&& fn) {
    auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

const bool kChildren = [] {
    // args[0]: the simulator root.
    bench::RegisterChild("first-start", [](const std::vector<std::string>& args) {
        simhost::SetLogEcho(false);
        if (!simhost::SetRoot(args.at(0))) bench::Fail("root");
        SCTestTable = new SC_ScriptTable();
        double seconds = Seconds([] { StartPython(1); });
        if (SCTestTable->GetScriptTableSize() != kScripts) bench::Fail("not every script loaded");
        return bench::ChildResults{{"seconds", seconds}};
    });
    bench::RegisterChild("limit-first-start", [](const std::vector<std::string>& args) {
        std::string folder = args.at(0) + "Resources/plugins/PythonScripts/";
        double seconds = Seconds([&] {
            if (!SC_EnsureInterpreter()) bench::Fail("interpreter");
            LimitPrepare(folder);
            LimitStart();
        });
        if (limitInstances.size() != kScripts) bench::Fail("not every module imported");
        return bench::ChildResults{{"seconds", seconds}};
    });
    return true;
}();

bench::ScratchRoot& Root() {
    static bench::ScratchRoot root;
    static bool written = (WriteScripts(root), true);
    (void)written;
    return root;
}

void FirstStart(benchmark::State& state) {
    static int round = 0;
    double bridge = 0, limit = 0;
    for (auto _ : state) {
        // Alternate which of the two processes goes first, so neither always finds the caches warm.
        if (round++ % 2 == 0) {
            bridge = bench::RunChild("first-start", {Root().Path()}).at("seconds");
            limit = bench::RunChild("limit-first-start", {Root().Path()}).at("seconds");
        } else {
            limit = bench::RunChild("limit-first-start", {Root().Path()}).at("seconds");
            bridge = bench::RunChild("first-start", {Root().Path()}).at("seconds");
        }
        state.SetIterationTime(bridge);
    }
    state.counters["bridge_ms"] = bridge * 1e3;
    state.counters["limit_ms"] = limit * 1e3;
    state.counters["ratio"] = bridge / limit;
}

// ---- later starts and stops, in this process ------------------------------------------------------
void EnsurePluginLoaded() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    bench::LoadCorePlugin(Root());
    if (!SCTestTable || SCTestTable->GetScriptTableSize() != kScripts) bench::Fail("not every script loaded");
    LimitPrepare(Root().ScriptFolder());
    LimitStart();
}

// Measures one side of a stop-and-start cycle of the plugin and of the limit, the other side untimed.
// A repetition's figures are medians over its cycles (one cycle a scheduler hiccup hit cannot move
// them); the ratio is the median of the cycles' own ratios.
void StopStart(benchmark::State& state, bool measureStart) {
    bench::QuietStdout quiet;
    EnsurePluginLoaded();
    std::vector<double> bridgeTimes, limitTimes, ratios;
    for (auto _ : state) {
        double limitStop = Seconds(LimitStop);
        double stop = Seconds([] { StopPython(1); });
        double start = Seconds([] { StartPython(1); });
        double limitStart = Seconds(LimitStart);
        double bridge = measureStart ? start : stop;
        double limit = measureStart ? limitStart : limitStop;
        bridgeTimes.push_back(bridge);
        limitTimes.push_back(limit);
        ratios.push_back(bridge / limit);
        state.SetIterationTime(bridge);
    }
    if (SCTestTable->GetScriptTableSize() != kScripts) state.SkipWithError("scripts were lost on the way");
    state.counters["bridge_ms"] = bench::MedianOf(bridgeTimes) * 1e3;
    state.counters["limit_ms"] = bench::MedianOf(limitTimes) * 1e3;
    state.counters["ratio"] = bench::MedianOf(ratios);
    state.counters["target"] = measureStart ? 1.10 : 1.15;
    // Objects the collector tracks after the cycles: steady when a stop lets go of what a start made.
    PyObject* live = bench::Eval("len(__import__('gc').get_objects())");
    state.counters["gc_objects"] = static_cast<double>(PyLong_AsLong(live));
    Py_DECREF(live);
}

const bool kRegistered = [] {
    benchmark::RegisterBenchmark("Lifecycle/first StartPython, 100 scripts (fresh process)", FirstStart)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(15);
    benchmark::RegisterBenchmark("Lifecycle/StartPython again, 100 scripts",
                                 [](benchmark::State& s) { StopStart(s, true); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5)
        ->Repetitions(15);
    benchmark::RegisterBenchmark("Lifecycle/StopPython, 100 scripts", [](benchmark::State& s) { StopStart(s, false); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5)
        ->Repetitions(15);
    return true;
}();

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
