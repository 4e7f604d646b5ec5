// Internal to the substitute host: the texts drawn during a frame, kept for the screen text.
#pragma once

#include <string>
#include <vector>

#include "WindowRecords.h"

namespace simhost {

// A text drawn now at (x, y) in screen pixels: by a plugin (XPLMDrawString, XPLMDrawNumber) or by one of
// the host's own widgets.
void NoteScreenText(int x, int y, const std::string& text);
// While one lives, the texts drawn go to a list of its own (none when null) instead of the screen's:
// what a device draws on its own screen, or a popped-out window outside the simulator's screen.
class ScreenTextRedirect {
public:
    explicit ScreenTextRedirect(std::vector<ScreenTextLine>* to);
    ~ScreenTextRedirect();
    ScreenTextRedirect(const ScreenTextRedirect&) = delete;
    ScreenTextRedirect& operator=(const ScreenTextRedirect&) = delete;

private:
    std::vector<ScreenTextLine>* saved_;
    bool savedActive_;
};

// A text as a line of a text file holds it: line breaks, tabs and backslashes as \n, \t and \\.
std::string EscapedScreenText(const std::string& text);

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
