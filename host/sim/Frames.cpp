// Frames on simulated time. One frame advances the clock by 1/fps, then runs the frame's stages in a
// fixed order; each subsystem that has per-frame work adds its stage to RunFrameStages.
#include "Frames.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <thread>

#include "Avionics.h"
#include "Camera.h"
#include "Commands.h"
#include "DataStore.h"
#include "Display.h"
#include "FlightLoops.h"
#include "GraphicsState.h"
#include "Objects.h"
#include "Plugins.h"
#include "Screenshots.h"
#include "ScreenText.h"
#include "Widgets.h"
#include "World.h"
#include "WorldText.h"

namespace simhost {
namespace {

constexpr double kDefaultFramesPerSecond = 60.0;

struct FrameState {
    double fps = kDefaultFramesPerSecond;
    int frames = 0;
    double elapsed = 0.0;
    // Paced to the wall clock: a frame starts no earlier than 1/fps after the one before it.
    bool realTime = false;
    std::chrono::steady_clock::time_point nextFrame{};
};

// Waits for the frame's moment on the wall clock. A host that falls behind (slow frames) starts the
// next frame at once and paces from there, rather than running a burst of frames to catch up.
void PaceFrame(FrameState& state) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point now = Clock::now();
    if (state.nextFrame > now) std::this_thread::sleep_until(state.nextFrame);
    const Clock::time_point start = state.nextFrame > now ? state.nextFrame : now;
    state.nextFrame = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / state.fps));
}

FrameState& State() {
    static FrameState state;
    return state;
}

// Not part of the frame state: it is installed once and outlives a reset.
FrameStartWork& StartWork() {
    static FrameStartWork work = nullptr;
    return work;
}

void RunFrameStages() {
    const FrameState& state = State();
    StartScreenTextFrame();
    // The records of what was drawn are the frame's own, as the objects drawn are: a long run keeps
    // one frame's drawing, not every frame's since the start.
    sim::ClearDrawList();
    sim::ClearUiDrawings();
    // 1. The simulator's own items follow the clock (before any plugin code reads them).
    UpdateSimulatorItems(state.elapsed, state.fps);
    // 2. Scripted input events of this frame, before any of the frame's plugin work.
    if (FrameStartWork work = StartWork()) work(state.frames);
    // Objects asked for on the last frame are loaded, before the callbacks that wait for them run.
    RunObjectFrame();
    // Sounds asked for on the last frame start now; the weather follows its records and the aircraft.
    RunWorldFrame(state.elapsed);
    // Held commands continue (those begun by this frame's events start with the next frame).
    RunHeldCommands(state.frames);
    // 3. Flight loops that are due.
    RunFlightLoops(state.elapsed, state.frames);
    // 4. The camera's controller places the camera for the frame.
    RunCameraControl();
    // 5. Drawing: every phase with its callbacks, the windows inside the window phase.
    DrawFrame();
    // Last: work the simulator defers until every callback of the frame has returned.
    RunDeferredPluginWork();
    // What was drawn, written where the frame's events asked (after the reload: its log lines come first).
    FinishScreenTextFrame();
    FinishAvionicsTextFrame();
    FinishWorldTextFrame();
    FinishScreenshotFrame();
}

}  // namespace

void sim::SetFramesPerSecond(double fps) {
    // A rate that is not a positive finite number is ignored (it would stop or reverse the clock).
    if (std::isfinite(fps) && fps > 0.0) State().fps = fps;
}

double sim::FramesPerSecond() { return State().fps; }

void sim::SetRealTime(bool realTime) {
    State().realTime = realTime;
    State().nextFrame = {};
}

bool sim::RealTime() { return State().realTime; }

void sim::StepFrame() {
    FrameState& state = State();
    if (state.frames == INT_MAX) return;
    if (state.realTime) PaceFrame(state);
    ++state.frames;
    state.elapsed += 1.0 / state.fps;
    RunFrameStages();
}

void sim::StepFrames(int count) {
    for (int i = 0; i < count; ++i) sim::StepFrame();
}

int sim::FrameCount() { return State().frames; }

double sim::ElapsedSeconds() { return State().elapsed; }

void SetFrameStartWork(FrameStartWork work) { StartWork() = work; }

void ResetFrames() { State() = FrameState(); }

}  // namespace simhost
