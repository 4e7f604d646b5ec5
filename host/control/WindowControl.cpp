// The control API of SimHostWindows.h, over the simulated world.
#include "SimHostWindows.h"

#include "Display.h"
#include "ScreenText.h"

namespace simhost {

// Passes each call straight to the function of the same name in sim, arguments and results
// unchanged. No window, input or screen-text state is kept here, so callers see whatever the
// simulated display holds at the moment of the call.
std::vector<WindowInfo> Windows() { return sim::Windows(); }
XPLMWindowID FocusedWindow() { return sim::FocusedWindow(); }
int DrawCallbackCount() { return sim::DrawCallbackCount(); }
int KeySnifferCount() { return sim::KeySnifferCount(); }
void MouseMove(int x, int y) { sim::MouseMove(x, y); }
XPLMWindowID MouseDown(int x, int y) { return sim::MouseDown(x, y); }
void MouseDrag(int x, int y) { sim::MouseDrag(x, y); }
void MouseUp(int x, int y) { sim::MouseUp(x, y); }
XPLMWindowID MouseClick(int x, int y) { return sim::MouseClick(x, y); }
XPLMWindowID RightClick(int x, int y) { return sim::RightClick(x, y); }
XPLMWindowID MouseWheel(int x, int y, int wheel, int clicks) { return sim::MouseWheel(x, y, wheel, clicks); }
XPLMCursorStatus CursorStatus() { return sim::CursorStatus(); }
bool KeyEvent(char key, XPLMKeyFlags flags, char virtualKey) { return sim::KeyEvent(key, flags, virtualKey); }
void TypeText(const std::string& text) { sim::TypeText(text); }
std::vector<ScreenTextLine> ScreenText() { return sim::ScreenText(); }
// The default for line is applied by the header's declaration, so a request made outside an events
// file arrives here with 0.
void RequestScreenText(const std::string& path, int line) { sim::RequestScreenText(path, line); }

}  // namespace simhost
