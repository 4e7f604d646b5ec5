/*
 * Collects the registry's script ids for both script windows; GetScriptIds appends, so callers
 * clear ScriptId first.
 */
#include "ScriptWindows.h"

#include "ScriptorionClass.h"

std::vector<SC_Ref> ScriptId;
int NumberOfScriptIds = 0;
int MaxScreenNumber = 0;
int ScriptInfoScreenNumber = 0, ScriptAdminScreenNumber = 0;

void GetScriptIds() {
    NumberOfScriptIds = SCTestTable ? SCTestTable->GetScriptTableSize() : 0;
    for (int i = 0; i < NumberOfScriptIds; ++i)
        if (PyObject* id = SCTestTable->GetScriptId(i)) ScriptId.push_back(SC_Ref::Borrowed(id));
    // 8 scripts give 0 and 9 give 1; none gives 0 too, as -1 / 8 truncates.
    MaxScreenNumber = (NumberOfScriptIds - 1) / 8;
}
