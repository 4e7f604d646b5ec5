// Control API of the substitute host for its display: windows, drawing, and injected input (mouse,
// keys, hot keys), single events or whole scripted event files. Runs on the caller's thread.
#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "WindowRecords.h"
#include "XPLMDefs.h"
#include "XPLMDisplay.h"

namespace simhost {

// ---- windows ---------------------------------------------------------------------------------
// The live windows from back to front (the last one is in front).
std::vector<WindowInfo> Windows();
// The window with the keyboard focus, or nullptr.
XPLMWindowID FocusedWindow();

// ---- registrations, for inspection -----------------------------------------------------------
int DrawCallbackCount();
int KeySnifferCount();

// ---- input -----------------------------------------------------------------------------------
// Mouse: the location follows every call. A down goes to the front-most visible window under the
// point whose callback takes it (answers 1); the drag and the up go to that window wherever the
// pointer is, and are dropped when no window took the down or it was destroyed meanwhile.
void MouseMove(int x, int y);
// The window that took the down, or nullptr when none did.
XPLMWindowID MouseDown(int x, int y);
void MouseDrag(int x, int y);
void MouseUp(int x, int y);
// Down then up at one point.
XPLMWindowID MouseClick(int x, int y);
// A right click (down then up) at one point, routed like the left button to the windows' right-click
// callbacks. The window that took it, or nullptr.
XPLMWindowID RightClick(int x, int y);
// The wheel turned at a point (wheel 0 vertical, 1 horizontal): the front-most visible window under
// it whose wheel callback answers 1 takes it. That window, or nullptr.
XPLMWindowID MouseWheel(int x, int y, int wheel, int clicks);
// What the windows under the mouse asked for at its last move: the front-most window whose cursor
// callback answers other than xplm_CursorDefault decides; xplm_CursorDefault when none does.
XPLMCursorStatus CursorStatus();
// While a visible modal window is open, windows of the lower layers get no mouse events. On a
// decorated modern window a down on the round-rectangle title bar (20 pixels above the top) drags the
// window, and a down in the 10-pixel corner at its lower right (round rectangle and self-decorated
// resizable) resizes it within its limits; neither reaches the plugin. A decorated modern window
// stops every click on it, taken or not.
// One key event: the key sniffers that asked to come before windows, then the window with the
// keyboard focus (which takes the key), then the other sniffers; a sniffer answering 0 consumes it.
// A key nothing consumed fires the hot keys whose combination it matches. False when consumed.
bool KeyEvent(char key, XPLMKeyFlags flags, char virtualKey);
// Per character a press (xplm_DownFlag) and a release (xplm_UpFlag); letters and digits carry their
// virtual key codes, capitals the shift flag.
void TypeText(const std::string& text);

// ---- scripted events ---------------------------------------------------------------------------
// One line of an events file: "FRAME VERB ARGS".
struct InputEvent {
    int line = 0;   // line number in its file (1-based)
    int frame = 0;  // applied at the start of this frame (frames count from 1)
    std::string verb;
    std::vector<long long> numbers;  // the numeric arguments
    std::string text;                // type TEXT; set/print NAME
    std::string value;               // set NAME VALUE
};
// Parses an events file's text. False with "line N: ..." in *error at the first malformed line.
bool ParseEvents(const std::string& text, std::vector<InputEvent>* events, std::string* error);
// Applies one event now.
void ApplyEvent(const InputEvent& event);
// Queues events to be applied at the start of their frames (see StepFrame).
void QueueEvents(const std::vector<InputEvent>& events);
// The highest frame of a queued event not yet applied, or 0.
int LastQueuedEventFrame();
// Events that named nothing to act on when they were applied (a menu path naming no item), each
// logged with its line number.
int FailedEventCount();

// ---- what is on the screen, as text ------------------------------------------------------------
// The texts drawn during the last finished frame, in drawing order: by plugins (XPLMDrawString,
// XPLMDrawNumber) and by the host's own widgets (titles, button, caption and text-field descriptors).
std::vector<ScreenTextLine> ScreenText();
// Writes the texts of the frame now running (or of the next one, between frames) to path at its end,
// one line each, "X Y TEXT". A path that cannot be written is a line in the host log and a failed event;
// line is the events file's line, 0 when asked for otherwise.
void RequestScreenText(const std::string& path, int line = 0);

}  // namespace simhost
