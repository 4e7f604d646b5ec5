// One frame of the substitute host with 100 scripts, each with a flight loop (called every frame) and
// a draw callback whose Python bodies read two data items each.
//
// The frame (simhost::StepFrame: the simulator's items, the flight loops, every drawing phase) is
// timed against the scripts' own Python code: the same 200 bound methods called directly from C++
// with the same arguments (the direct-call limit of Limits.h, so boxing the arguments counts as the
// scripts' share). What the frame costs beyond that is spent outside the scripts: the host's scheduler
// and drawing walk, the trampolines, the registry lookups. The frame with every script disabled is
// shown beside it: the host's walk and the trampolines' lookups without any Python; and the frame of
// the host with a native plugin holding the same registrations (host_alone_us), which leaves
// bridge_pct: the share of the frame the bridge itself takes.
#include <Python.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "CallbackTrampolines.h"
#include "Limits.h"
#include "Plugins.h"
#include "Scriptorion.h"
#include "ScriptorionClass.h"
#include "SimHost.h"
#include "SimHostFlightLoops.h"
#include "XPLMDisplay.h"
#include "XPLMProcessing.h"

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

// ---- the host alone -------------------------------------------------------------------------------
// A native plugin takes the place of the scripts for a moment: the scripts' host registrations are
// paused (flight loops set inactive, draw callbacks unregistered), the native plugin registers the
// same 200 callbacks (flight loops every frame, draw callbacks in the window phase) that do nothing,
// and its frame is what the substitute host itself spends on scheduling and drawing them. Then
// everything is put back as it was. Measured in every repetition, in the same state as the frame.
float NativeFlightLoop(float, float, int, void*) { return -1.0f; }
int NativeDraw(XPLMDrawingPhase, int, void*) { return 1; }

int NativeStart(char* name, char* signature, char* description) {
    std::snprintf(name, 256, "native");
    std::snprintf(signature, 256, "bench.native");
    std::snprintf(description, 256, "the same registrations without Python");
    return 1;
}
void NativeStop() {}
int NativeEnable() { return 1; }
void NativeDisable() {}
void NativeMessage(XPLMPluginID, int, void*) {}

struct Plugins {
    XPLMPluginID scriptorion = XPLM_NO_PLUGIN_ID;
    XPLMPluginID native = XPLM_NO_PLUGIN_ID;
};

// ---- the scripts --------------------------------------------------------------------------------------
struct ScriptCallables {
    PyObject* flightLoop;
    PyObject* flightLoopRefCon;  // boxed once, as the rows box it
    PyObject* draw;
    PyObject* drawRefCon;
};

// The plugin in the host with the 100 scripts, and the native plugin (loaded once).
const Plugins& EnsureLoaded() {
    static Plugins plugins;
    if (plugins.scriptorion != XPLM_NO_PLUGIN_ID) return plugins;
    static bench::ScratchRoot root;
    for (int n = 0; n < kScripts; ++n) {
        char name[32];
        std::snprintf(name, sizeof(name), "SC_frame_%03d.py", n);
        root.WriteScript(name, ScriptText(n));
    }
    bench::QuietStdout quiet;
    plugins.scriptorion = bench::LoadCorePlugin(root);
    simhost::PluginEntries entries;
    entries.start = NativeStart;
    entries.stop = NativeStop;
    entries.enable = NativeEnable;
    entries.disable = NativeDisable;
    entries.receiveMessage = NativeMessage;
    plugins.native = simhost::LoadPluginEntries(entries, "native plugin");
    return plugins;
}

// The callables the scripts' rows hold; *error says what went wrong when not every script has both.
std::vector<ScriptCallables> Collect(std::string* error) {
    std::vector<ScriptCallables> found;
    for (const _SC_ScriptEntry& entry : SCTestTable->Records()) {
        if (entry.flightLoopCallbacks.size() != 1 || entry.drawCallbacks.size() != 1) continue;
        found.push_back({entry.flightLoopCallbacks[0].callback.get(), PyLong_FromLong(entry.flightLoopCallbacks[0].refCon),
                         entry.drawCallbacks[0].callback.get(), PyLong_FromLong(entry.drawCallbacks[0].refCon)});
    }
    if (found.size() != kScripts)
        *error = "only " + std::to_string(found.size()) + " of the scripts registered both callbacks; the log:\n" +
                 bench::ScratchRoot::LogOf(scriptFolderPath).substr(0, 2000);
    return found;
}

// True when a frame runs the first script's flight loop (its body moves self.next).
bool FrameReachesScripts() {
    PyObject* first = SCTestTable->Records().front().scriptId.get();
    PyObject* before = PyObject_GetAttrString(first, "next");
    simhost::StepFrame();
    PyObject* after = PyObject_GetAttrString(first, "next");
    bool moved = before && after && PyObject_RichCompareBool(before, after, Py_NE) == 1;
    Py_XDECREF(before);
    Py_XDECREF(after);
    return moved;
}

// Seconds per frame of the host with the native callbacks in place of the scripts' (see above).
double HostAloneFrameSeconds(const Plugins& plugins, const std::vector<ScriptCallables>& scripts) {
    auto pauseScripts = [&](bool pause) {
        simhost::PluginCall call(plugins.scriptorion);
        for (const ScriptCallables& s : scripts) {
            XPLMSetFlightLoopCallbackInterval(SC_FlightLoopCallback, pause ? 0.0f : -1.0f, 1, s.flightLoop);
            if (pause) XPLMUnregisterDrawCallback(SC_DrawCallback, kWindowPhase, 0, s.draw);
            else XPLMRegisterDrawCallback(SC_DrawCallback, kWindowPhase, 0, s.draw);
        }
    };
    auto nativeCallbacks = [&](bool add) {
        simhost::PluginCall call(plugins.native);
        for (intptr_t n = 1; n <= kScripts; ++n) {
            void* refcon = reinterpret_cast<void*>(n);
            if (add) {
                XPLMRegisterFlightLoopCallback(NativeFlightLoop, -1.0f, refcon);
                XPLMRegisterDrawCallback(NativeDraw, kWindowPhase, 0, refcon);
            } else {
                XPLMUnregisterFlightLoopCallback(NativeFlightLoop, refcon);
                XPLMUnregisterDrawCallback(NativeDraw, kWindowPhase, 0, refcon);
            }
        }
    };
    pauseScripts(true);
    nativeCallbacks(true);
    auto frame = [] { simhost::StepFrame(); };
    for (int i = 0; i < 20; ++i) frame();
    std::vector<double> frames;
    for (int i = 0; i < 200; ++i) frames.push_back(bench::TimeBlock(frame, 4) / 4);
    nativeCallbacks(false);
    pauseScripts(false);
    return bench::MedianOf(frames);
}

void SetAllEnabled(int enabled) {
    for (const _SC_ScriptEntry& entry : SCTestTable->Records()) SCTestTable->SetScriptEnabledStatus(entry.scriptId.get(), enabled);
}

void Frame(benchmark::State& state) {
    const Plugins& plugins = EnsureLoaded();
    std::string error;
    std::vector<ScriptCallables> scripts = Collect(&error);
    if (!error.empty()) return state.SkipWithError(error.c_str());
    if (!FrameReachesScripts()) return state.SkipWithError("the frame did not reach the scripts' flight loops");

    int counter = simhost::FrameCount();
    float period = static_cast<float>(1.0 / simhost::FramesPerSecond());
    auto frame = [] { simhost::StepFrame(); };
    auto bodies = [&] {
        ++counter;
        // In the frame's order: every flight loop, then every draw callback.
        for (const ScriptCallables& s : scripts)
            benchmark::DoNotOptimize(bench::DirectFlightLoop(s.flightLoop, period, period, counter, s.flightLoopRefCon));
        for (const ScriptCallables& s : scripts)
            benchmark::DoNotOptimize(bench::DirectDraw(s.draw, kWindowPhase, 0, s.drawRefCon));
    };
    bench::PairedTimes times = bench::TimePaired(state, frame, bodies, 4);

    // The same frame with every script disabled: the host's scheduling and drawing walk and the
    // trampolines up to their enabled check, without entering Python.
    SetAllEnabled(0);
    std::vector<double> disabled;
    for (int i = 0; i < 200; ++i) disabled.push_back(bench::TimeBlock(frame, 4) / 4);
    SetAllEnabled(1);

    double hostAlone = HostAloneFrameSeconds(plugins, scripts);
    if (simhost::ActiveFlightLoops().size() != kScripts || !FrameReachesScripts())
        return state.SkipWithError("the scripts' registrations did not come back after the host-alone frames");

    // The share outside comes from the paired ratio (frame / bodies of the same iteration).
    state.counters["frame_us"] = times.bridgeSeconds * 1e6;
    state.counters["scripts_us"] = times.limitSeconds * 1e6;
    state.counters["outside_us"] = (times.bridgeSeconds - times.limitSeconds) * 1e6;
    state.counters["outside_pct"] = times.ratio > 0 ? 100.0 * (1.0 - 1.0 / times.ratio) : 0.0;
    state.counters["target"] = kOutsideTarget;
    state.counters["frame_us_scripts_disabled"] = bench::MedianOf(disabled) * 1e6;
    // Of the part outside: the host's own, and what is left for the bridge (trampolines, lookups).
    state.counters["host_alone_us"] = hostAlone * 1e6;
    state.counters["bridge_pct"] = 100.0 * (times.bridgeSeconds - times.limitSeconds - hostAlone) / times.bridgeSeconds;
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
