// Internal to the substitute host: what is in the world, as text, written at the end of a frame to the
// files asked for (the events verb "world-text FILE"): one line per instance, in the order made,
// "OBJECT X Y Z PITCH HEADING ROLL" (local metres and degrees) and then "NAME=VALUE" for each of its
// data items, or "OBJECT unplaced" for one never given a position.
#pragma once

#include <string>
#include <vector>

namespace simhost {

void FinishWorldTextFrame();
void ResetWorldText();

namespace sim {
void RequestWorldText(const std::string& path, int line);
// The lines a request would write now.
std::vector<std::string> WorldTextLines();
}  // namespace sim

}  // namespace simhost
