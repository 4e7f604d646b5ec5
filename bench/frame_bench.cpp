// One frame of the substitute host with 100 scripts, each with a flight loop (called every frame) and
// a draw callback whose Python bodies read two data items each.
//
// The frame (simhost::StepFrame: the simulator's items, the flight loops, every drawing phase) is
// timed against the scripts' own Python code: the same 200 bound methods called directly from C++
// with the same arguments (the direct-call limit of Limits.h, so boxing the arguments counts as the
// scripts' share). What the frame costs beyond that is spent outside the scripts: the host's scheduler
// and drawing walk, the trampolines, the registry lookups.
#include <Python.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Limits.h"
#include "ScriptorionClass.h"
#include "SimHost.h"

namespace {

constexpr int kScripts = 100;
constexpr double kOutsideTarget = 2.0;  // per cent of the frame
constexpr int kWindowPhase = 50;        // xplm_Phase_Window

std::string ScriptText(int n) {
    char text[2048];
    std::snprintf(text, sizeof(text),
                  "import XPLMDataAccess, XPLMDisplay, XPLMProcessing\n"
                  "class Scriptorion:\n"
                  "    def XPluginStart(self):\n"
                  "        self.time = XPLMDataAccess.XPLMFindDataRef('sim/time/total_running_time_sec')\n"
                  "        self.period = XPLMDataAccess.XPLMFindDataRef('sim/operation/misc/frame_rate_period')\n"
                  "        self.loop = self.FlightLoop\n"
                  "        self.draw = self.Draw\n"
                  "        self.next = 0.0\n"
                  "        self.shade = 0.0\n"
                  "        XPLMProcessing.XPLMRegisterFlightLoopCallback(self, self.loop, -1.0, %d)\n"
                  "        XPLMDisplay.XPLMRegisterDrawCallback(self, self.draw, %d, 0, %d)\n"
                  "        return 'frame %03d', 'bench.frame.%03d', 'reads two items per callback'\n"
                  "    def FlightLoop(self, sinceLastCall, sinceLastLoop, counter, refCon):\n"
                  "        self.next = XPLMDataAccess.XPLMGetDataf(self.time) + XPLMDataAccess.XPLMGetDataf(self.period)\n"
                  "        return -1.0\n"
                  "    def Draw(self, phase, before, refCon):\n"
                  "        self.shade = XPLMDataAccess.XPLMGetDataf(self.period) * XPLMDataAccess.XPLMGetDataf(self.time)\n"
                  "        return 1\n"
                  "    def XPluginStop(self):\n"
                  "        XPLMProcessing.XPLMUnregisterFlightLoopCallback(self, self.loop, 0)\n"
                  "        XPLMDisplay.XPLMUnregisterDrawCallback(self, self.draw, %d, 0, 0)\n"
                  "    def XPluginEnable(self):\n"
                  "        return 1\n"
                  "    def XPluginDisable(self):\n"
                  "        pass\n"
                  "    def XPluginReceiveMessage(self, sender, message, param):\n"
                  "        pass\n",
                  100000 + n, kWindowPhase, 200000 + n, n, n, kWindowPhase);
    return text;
}

struct ScriptCallables {
    PyObject* flightLoop;
    long flightLoopRefCon;
    PyObject* draw;
    long drawRefCon;
};

// The plugin in the host with the 100 scripts, and the callables their rows hold; *error says what
// went wrong when not every script registered both callbacks.
std::vector<ScriptCallables>& Scripts(std::string* error) {
    static std::string failure;
    static std::vector<ScriptCallables> scripts = [] {
        static bench::ScratchRoot root;
        for (int n = 0; n < kScripts; ++n) {
            char name[32];
            std::snprintf(name, sizeof(name), "SC_frame_%03d.py", n);
            root.WriteScript(name, ScriptText(n));
        }
        {
            bench::QuietStdout quiet;
            bench::LoadCorePlugin(root);
        }
        std::vector<ScriptCallables> found;
        for (const _SC_ScriptEntry& entry : SCTestTable->scripts) {
            if (entry.flightLoopCallbacks.size() != 1 || entry.drawCallbacks.size() != 1) continue;
            found.push_back({entry.flightLoopCallbacks[0].callback.get(), static_cast<long>(entry.flightLoopCallbacks[0].refCon),
                             entry.drawCallbacks[0].callback.get(), static_cast<long>(entry.drawCallbacks[0].refCon)});
        }
        if (found.size() != kScripts)
            failure = "only " + std::to_string(found.size()) + " of the scripts registered both callbacks; the log:\n" +
                      root.Log().substr(0, 2000);
        return found;
    }();
    *error = failure;
    return scripts;
}

void Frame(benchmark::State& state) {
    std::string error;
    std::vector<ScriptCallables>& scripts = Scripts(&error);
    if (!error.empty()) return state.SkipWithError(error.c_str());
    int counter = simhost::FrameCount();
    float period = static_cast<float>(1.0 / simhost::FramesPerSecond());
    auto frame = [] { simhost::StepFrame(); };
    auto bodies = [&] {
        ++counter;
        for (const ScriptCallables& s : scripts) {
            benchmark::DoNotOptimize(bench::DirectFlightLoop(s.flightLoop, period, period, counter, s.flightLoopRefCon));
            benchmark::DoNotOptimize(bench::DirectDraw(s.draw, kWindowPhase, 0, s.drawRefCon));
        }
    };
    // The frame must really run every script's two callbacks: the flight loop's body moves self.next.
    PyObject* first = SCTestTable->scripts.front().scriptId;
    PyObject* before = PyObject_GetAttrString(first, "next");
    frame();
    PyObject* after = PyObject_GetAttrString(first, "next");
    bool moved = before && after && PyObject_RichCompareBool(before, after, Py_NE) == 1;
    Py_XDECREF(before);
    Py_XDECREF(after);
    if (!moved) return state.SkipWithError("the frame did not reach the scripts' flight loops");

    bench::PairedTimes times = bench::TimePaired(state, frame, bodies, 4);
    // The share outside comes from the paired ratio (frame / bodies of the same iteration).
    state.counters["frame_us"] = times.bridgeSeconds * 1e6;
    state.counters["scripts_us"] = times.limitSeconds * 1e6;
    state.counters["outside_us"] = (times.bridgeSeconds - times.limitSeconds) * 1e6;
    state.counters["outside_pct"] = times.ratio > 0 ? 100.0 * (1.0 - 1.0 / times.ratio) : 0.0;
    state.counters["target"] = kOutsideTarget;
}

const bool kRegistered = [] {
    benchmark::RegisterBenchmark("Frame/100 scripts, flight loop and draw reading two items each", Frame)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(100)
        ->Repetitions(25);
    return true;
}();

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
