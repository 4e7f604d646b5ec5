// One frame of the substitute host with 100 scripts, each with a flight loop (called every frame) and
// a draw callback whose Python bodies read two data items each, taken apart into what each layer
// spends. Four measurements, each in every repetition and in the same state:
//   frame        the real frame: the host calls the trampolines, which call the scripts' callables;
//   in-frame     the same host calling 200 native callbacks (a native plugin's) that call the same
//   limit        callables directly with the trampolines' own conversions (Limits.h), the scripts'
//                registrations taken out of the host meanwhile: the least a frame can cost;
//   host alone   the same host with 200 native callbacks that do nothing, the scripts' registrations
//                taken out: what the host's scheduling and drawing walk cost;
//   bodies       the same 200 callables called directly from C++ with no host at all.
// The bridge's share is frame - in-frame limit, per callback (the target: at most 10 ns). Frames of
// two kinds are timed in alternating blocks, the registrations swapped between blocks (untimed).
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

// ---- the native plugin -------------------------------------------------------------------------------
// It takes the scripts' place in the host for the in-frame limit and the host-alone frames.
float NativeFlightLoop(float, float, int, void*) { return -1.0f; }
int NativeDraw(XPLMDrawingPhase, int, void*) { return 1; }

// The in-frame limit's callbacks: the callable and its refCon (boxed once, as the row boxes it).
struct LimitTarget {
    PyObject* callable;
    PyObject* refCon;
};
float LimitFlightLoop(float sinceLastCall, float sinceLastLoop, int counter, void* refcon) {
    const LimitTarget* target = static_cast<const LimitTarget*>(refcon);
    return bench::DirectFlightLoop(target->callable, sinceLastCall, sinceLastLoop, counter, target->refCon);
}
int LimitDraw(XPLMDrawingPhase phase, int isBefore, void* refcon) {
    const LimitTarget* target = static_cast<const LimitTarget*>(refcon);
    return bench::DirectDraw(target->callable, phase, isBefore, target->refCon);
}

int NativeStart(char* name, char* signature, char* description) {
    std::snprintf(name, 256, "native");
    std::snprintf(signature, 256, "bench.native");
    std::snprintf(description, 256, "the same registrations without the bridge");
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
    void* flightLoopToken;  // what the host holds for each (HostRegistrations.h)
    void* drawToken;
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
        PyObject* loop = entry.flightLoopCallbacks.front().callback.get();
        PyObject* draw = entry.drawCallbacks.front().callback.get();
        found.push_back({loop, PyLong_FromLong(entry.flightLoopCallbacks.front().refCon), draw,
                         PyLong_FromLong(entry.drawCallbacks.front().refCon), SC_HostRefConOf(SC_FlightLoopFamily.id, loop),
                         SC_HostRefConOf(SC_DrawFamily.id, draw)});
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

// Who holds the 200 registrations in the host.
enum class Holder { Scripts, Limit, Nothing };

class Registrations {
public:
    Registrations(const Plugins& plugins, const std::vector<ScriptCallables>& scripts)
        : plugins_(plugins), scripts_(scripts) {
        for (const ScriptCallables& s : scripts) {
            flightLoopTargets_.push_back({s.flightLoop, s.flightLoopRefCon});
            drawTargets_.push_back({s.draw, s.drawRefCon});
        }
    }
    // Moves the registrations to the holder: the scripts' own (through the trampolines, as the
    // scripts made them), native ones that call the callables, or native ones that do nothing.
    void Give(Holder holder) {
        if (holder == holder_) return;
        Take(holder_, false);
        Take(holder, true);
        holder_ = holder;
    }

private:
    void Take(Holder holder, bool add) {
        if (holder == Holder::Scripts) {
            simhost::PluginCall call(plugins_.scriptorion);
            for (const ScriptCallables& s : scripts_) {
                if (add) {
                    XPLMRegisterFlightLoopCallback(SC_FlightLoopCallback, -1.0f, s.flightLoopToken);
                    XPLMRegisterDrawCallback(SC_DrawCallback, kWindowPhase, 0, s.drawToken);
                } else {
                    XPLMUnregisterFlightLoopCallback(SC_FlightLoopCallback, s.flightLoopToken);
                    XPLMUnregisterDrawCallback(SC_DrawCallback, kWindowPhase, 0, s.drawToken);
                }
            }
            return;
        }
        simhost::PluginCall call(plugins_.native);
        const bool limit = holder == Holder::Limit;
        XPLMFlightLoop_f loop = limit ? LimitFlightLoop : NativeFlightLoop;
        XPLMDrawCallback_f draw = limit ? LimitDraw : NativeDraw;
        for (size_t n = 0; n < scripts_.size(); ++n) {
            void* loopRefcon = &flightLoopTargets_[n];
            void* drawRefcon = &drawTargets_[n];
            if (add) {
                XPLMRegisterFlightLoopCallback(loop, -1.0f, loopRefcon);
                XPLMRegisterDrawCallback(draw, kWindowPhase, 0, drawRefcon);
            } else {
                XPLMUnregisterFlightLoopCallback(loop, loopRefcon);
                XPLMUnregisterDrawCallback(draw, kWindowPhase, 0, drawRefcon);
            }
        }
    }

    const Plugins& plugins_;
    const std::vector<ScriptCallables>& scripts_;
    std::vector<LimitTarget> flightLoopTargets_, drawTargets_;
    Holder holder_ = Holder::Scripts;
};

// Per-frame seconds of two holders, in alternating blocks of frames (a first frame after a swap,
// which schedules the new flight loops, is not timed): medians of each and of their ratio.
bench::PairedTimes AlternateFrames(Registrations& registrations, Holder a, Holder b, int iterations) {
    auto frame = [] { simhost::StepFrame(); };
    auto block = [&](Holder holder) {
        registrations.Give(holder);
        simhost::StepFrame();
        return bench::TimeBlock(frame, 4) / 4;
    };
    std::vector<double> as, bs, ratios;
    for (int i = 0; i < iterations; ++i) {
        double ta, tb;
        if (i % 2 == 0) {
            ta = block(a);
            tb = block(b);
        } else {
            tb = block(b);
            ta = block(a);
        }
        as.push_back(ta);
        bs.push_back(tb);
        ratios.push_back(tb > 0 ? ta / tb : 0.0);
    }
    return {bench::MedianOf(as), bench::MedianOf(bs), bench::MedianOf(ratios)};
}

constexpr double kExcessTargetNs = 10.0;  // the bridge per callback above the in-frame limit

void Frame(benchmark::State& state) {
    const Plugins& plugins = EnsureLoaded();
    std::string error;
    std::vector<ScriptCallables> scripts = Collect(&error);
    if (!error.empty()) return state.SkipWithError(error.c_str());
    if (!FrameReachesScripts()) return state.SkipWithError("the frame did not reach the scripts' flight loops");
    Registrations registrations(plugins, scripts);

    // The bodies alone, against the frame: the frame's own timing is the bridge's.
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
    bench::PairedTimes withBodies = bench::TimePaired(state, frame, bodies, 4);
    bench::PairedTimes withLimit = AlternateFrames(registrations, Holder::Scripts, Holder::Limit, 100);
    bench::PairedTimes withHost = AlternateFrames(registrations, Holder::Scripts, Holder::Nothing, 100);
    registrations.Give(Holder::Scripts);
    if (simhost::ActiveFlightLoops().size() != kScripts || !FrameReachesScripts())
        return state.SkipWithError("the scripts' registrations did not come back after the native frames");

    const double callbacks = 2.0 * kScripts;
    state.counters["frame_us"] = withLimit.bridgeSeconds * 1e6;
    state.counters["in_frame_limit_us"] = withLimit.limitSeconds * 1e6;
    state.counters["host_alone_us"] = withHost.limitSeconds * 1e6;
    state.counters["bodies_us"] = withBodies.limitSeconds * 1e6;
    state.counters["frame_over_limit"] = withLimit.ratio;
    // The bridge per callback: the frame over the in-frame limit (from the paired ratio).
    state.counters["excess_ns_per_callback"] =
        withLimit.limitSeconds * (withLimit.ratio - 1.0) / callbacks * 1e9;
    state.counters["target"] = kExcessTargetNs;
    // The shares of the frame: the host's own walk, the limit's conversions and calls over the
    // bodies, and the bridge.
    state.counters["host_pct"] = 100.0 * withHost.limitSeconds / withLimit.bridgeSeconds;
    state.counters["bridge_pct"] = 100.0 * (1.0 - 1.0 / withLimit.ratio);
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
