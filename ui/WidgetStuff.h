// The control panel's shared texts: the script chooser's popup entries and current text.
#pragma once

// Every module name followed by ";" (or "No Scripts Found;"), and the chooser's current text.
extern char szPopupText[4096];
extern char ScriptName[256];

// The chooser shows the script folder error.
void SetErrorText();
