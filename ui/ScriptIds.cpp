/*
 * Holds the script list and page numbers both windows draw from, and renews them when the scripts
 * stop or start.
 */
#include "ScriptWindows.h"

#include <algorithm>

#include "ScriptorionClass.h"

std::vector<SC_Ref> ScriptId;
int NumberOfScriptIds = 0;
int MaxScreenNumber = 0;
int ScriptInfoScreenNumber = 0, ScriptAdminScreenNumber = 0;

// Appends to ScriptId, so callers clear it first or every script would be listed twice.
void GetScriptIds() {
    NumberOfScriptIds = SCTestTable ? SCTestTable->GetScriptTableSize() : 0;
    for (int i = 0; i < NumberOfScriptIds; ++i)
        if (PyObject* id = SCTestTable->GetScriptId(i)) ScriptId.push_back(SC_Ref::Borrowed(id));
    // Sixteen scripts give 15 / 8 = 1, seventeen give 2; none gives -1 / 8, which truncates to 0.
    MaxScreenNumber = (NumberOfScriptIds - 1) / 8;
}

namespace {
bool stoppedFromPanel = false;
}

bool SC_ScriptsStoppedFromPanel() { return stoppedFromPanel; }
void SC_ResetScriptWindowState() { stoppedFromPanel = false; }

void SC_ScriptWindowsFollowScripts(bool running) {
    stoppedFromPanel = !running;
    ScriptId.clear();
    GetScriptIds();
    ScriptInfoScreenNumber = std::min(ScriptInfoScreenNumber, std::max(MaxScreenNumber, 0));
    ScriptAdminScreenNumber = std::min(ScriptAdminScreenNumber, std::max(MaxScreenNumber, 0));
    RefreshScriptAdmin();
    RefreshScriptInfo();
}
