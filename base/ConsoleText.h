// The print and display consoles. Until the control panel builds their list boxes, text is held in
// a pending ";"-list per console, which the list box takes as its first lines when it is built.
// While the list boxes exist, the panel installs a sink and text goes to them instead.
#pragma once

#include <string>
#include <vector>

extern char szPrintConsoleText[8192];
extern char szDisplayConsoleText[8192];

struct SC_ConsoleSink {                      // installed by the control panel while its list boxes exist
    void (*addPrintItem)(const char* text);
    void (*addDisplayItem)(const char* text);
    void (*clearPrint)();
    void (*clearDisplay)();
};
void SC_SetConsoleSink(const SC_ConsoleSink* sink);   // null: back to the pending buffers

// A message becomes at most three lines (SC_BreakConsoleMessage); each non-empty one goes to the
// sink, after which the console's pending text is zeroed, or, without a sink, is appended to the
// pending text followed by ";" (a message is dropped whole once the pending text is longer than
// 7999 characters). Clearing without a sink leaves the pending text as it is.
void AddPrintItem(const char* text);
void AddDisplayItem(const char* text);
void ClearPrint();
void ClearDisplay();

// Cuts a message into at most three console lines: the first two at most 45 characters, broken at
// the last space at or before character 45 (the space dropped, or kept at the start of the next
// piece when it is character 45 itself), hard at 45 characters when there is none.
std::vector<std::string> SC_BreakConsoleMessage(const std::string& message);

// Empties both pending buffers (the plugin's start sets its globals afresh).
void SC_ResetConsoleText();
