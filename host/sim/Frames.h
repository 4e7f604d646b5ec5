// Internal to the substitute host: frame state.
#pragma once

namespace simhost {

void ResetFrames();

// Work that runs at the start of every frame, after the simulator's own items follow the clock and
// before any plugin code: the control API's scripted events install theirs here (nullptr: none).
using FrameStartWork = void (*)(int frame);
void SetFrameStartWork(FrameStartWork work);

// What the control API stands on (its SimHost*.h headers declare the same names in simhost).
namespace sim {
void SetFramesPerSecond(double fps);
double FramesPerSecond();
void SetRealTime(bool realTime);
bool RealTime();
void StepFrame();
void StepFrames(int count);
int FrameCount();
double ElapsedSeconds();
}  // namespace sim

}  // namespace simhost
