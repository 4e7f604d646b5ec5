// Internal to the substitute host: the texts drawn during a frame, kept for the screen text.
#pragma once

#include <vector>

#include "WindowRecords.h"

#include <string>

namespace simhost {

// A text drawn now at (x, y) in screen pixels: by a plugin (XPLMDrawString, XPLMDrawNumber) or by one of
// the host's own widgets.
void NoteScreenText(int x, int y, const std::string& text);
// The frame's start forgets the texts of the frame before; its end writes the files asked for.
void StartScreenTextFrame();
void FinishScreenTextFrame();
void ResetScreenText();

// What the control API stands on (its SimHost*.h headers declare the same names in simhost).
namespace sim {
std::vector<ScreenTextLine> ScreenText();
void RequestScreenText(const std::string& path, int line);
}  // namespace sim

}  // namespace simhost
