// What the last scan of the script folder found, written by loading and read by the control panel:
// the module names and the script chooser's texts. TestText and ScriptName are names kept for
// compatibility: TestText is the list of module names (not test data), ScriptName the chooser's
// current text.
#pragma once

#include <string>
#include <vector>

// The module names of the last scan, for the control panel: at most 256 slots of 256 bytes.
extern char TestText[256][256];
extern int NumberOfScripts;
// Every module name of the last scan, in load order, however many and however long.
extern std::vector<std::string> SC_ScriptModuleNames;

// The script chooser's popup entries: every module name followed by ";" (or "No Scripts Found;"),
// and its current text (the first script's name).
extern char szPopupText[4096];
extern char ScriptName[256];

// The chooser shows the script folder error.
void SetErrorText();
