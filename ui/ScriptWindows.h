// The script information window and the enable/disable window: every loaded script, eight a page.
#pragma once

#include <cstdint>
#include <vector>

#include "PyRef.h"
#include "XPWidgetDefs.h"

// The registry's script ids in table order, collected when either window was last built. Each id is
// held, so that an id whose script has gone can never come to name a newer script at the same address.
extern std::vector<SC_Ref> ScriptId;
extern int NumberOfScriptIds;
extern int MaxScreenNumber;  // last page: (NumberOfScriptIds - 1) / 8
extern int ScriptInfoScreenNumber, ScriptAdminScreenNumber;

extern XPWidgetID ScriptInfoWidget, ScriptAdminWidget;

void GetScriptIds();

void CreateScriptInfo(int x, int y, int w, int h);
void RefreshScriptInfo();
int ScriptInfoHandler(XPWidgetMessage message, XPWidgetID widget, intptr_t param1, intptr_t param2);

void CreateScriptAdmin(int x, int y, int w, int h);
void RefreshScriptAdmin();
int ScriptAdminHandler(XPWidgetMessage message, XPWidgetID widget, intptr_t param1, intptr_t param2);

// Destroys both windows, open or closed, and lets go of the id list (plugin stop).
void SC_DestroyScriptWindows();

// After the panel stopped (running false) or started the scripts: both windows show the scripts
// loaded now, or say that Python is stopped.
void SC_ScriptWindowsFollowScripts(bool running);
// True from the panel's Stop until the next start of the scripts.
bool SC_ScriptsStoppedFromPanel();
void SC_ResetScriptWindowState();
// What both windows say while the scripts are stopped.
constexpr const char* kPythonStoppedText = "Python is stopped: Start Python loads the scripts.";
