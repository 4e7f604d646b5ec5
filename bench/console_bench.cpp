// What a script's print costs with the control panel closed, against printing the same line to a
// file the script opened itself and flushing it at every print (so that, as with the plugin, each
// line is in the file when print returns).
//   Print: print(line) through the plugin's standard output (the output file, and the print
//   console's text held until the panel is opened) against print(line, file=f, flush=True), f an
//   open text file in the same folder.
#include <Python.h>

#include <string>

#include "BenchSupport.h"
#include "LogFiles.h"

namespace {

constexpr double kPrintTarget = 1.3;

const char kScript[] = "class Scriptorion:\n"
                       "    def XPluginStart(self):\n"
                       "        return 'printer', 'bench.printer', 'prints'\n"
                       "    def XPluginStop(self): pass\n"
                       "    def XPluginEnable(self): return 1\n"
                       "    def XPluginDisable(self): pass\n"
                       "    def XPluginReceiveMessage(self, sender, message, param): pass\n";

PyObject* Function(const char* name) {
    PyObject* function = bench::Eval(name);
    if (!PyCallable_Check(function)) bench::Fail(std::string(name) + " is not callable");
    return function;
}

void Call(PyObject* function) {
    PyObject* result = PyObject_CallNoArgs(function);
    if (!result) bench::Fail("a print raised");
    Py_DECREF(result);
}

void Print(benchmark::State& state) {
    static bench::ScratchRoot root;
    static bool loaded = false;
    if (!loaded) {
        root.WriteScript("SC_printer.py", kScript);
        bench::LoadCorePlugin(root);
        loaded = true;
        bench::Exec("import sys\n"
                    "line = 'frame 1234 altitude 5678.9'\n"
                    "limit_file = open('" + root.ScriptFolder() + "limit.txt', 'a')\n"
                    "def bridge_print():\n"
                    "    print(line)\n"
                    "def limit_print():\n"
                    "    print(line, file=limit_file, flush=True)\n");
    }
    PyObject* bridge = Function("bridge_print");
    PyObject* limit = Function("limit_print");
    auto bridgeCall = [&] { Call(bridge); };
    auto limitCall = [&] { Call(limit); };
    bench::PairedTimes times = bench::TimePaired(state, bridgeCall, limitCall);
    state.counters["bridge_ns"] = times.bridgeSeconds * 1e9;
    state.counters["limit_ns"] = times.limitSeconds * 1e9;
    state.counters["ratio"] = times.ratio;
    state.counters["target"] = kPrintTarget;
    Py_DECREF(bridge);
    Py_DECREF(limit);
}

const bool kRegistered = [] {
    bench::Paired(benchmark::RegisterBenchmark("Console/print of a short line, panel closed", Print), 300, 15);
    return true;
}();

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
