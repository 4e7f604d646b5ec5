/*
 * Row texts, the registry check and paging for the two script windows. Both page against
 * MaxScreenNumber, so GetScriptIds has to run before the page buttons are set.
 */
#include "ScriptWindowRows.h"

#include <algorithm>

#include "ScriptWindows.h"
#include "ScriptorionClass.h"
#include "TextBuffers.h"
#include "WidgetBuild.h"
#include "XPWidgets.h"

void SC_SetRowText(XPWidgetID widget, const std::string& text) {
    char buffer[255];
    SC_CopyText(buffer, sizeof(buffer), text);
    XPSetWidgetDescriptor(widget, buffer);
}

bool SC_IsRegisteredScript(PyObject* id) {
    // A null id is refused first, so it cannot match an empty registry entry.
    if (!SCTestTable || !id) return false;
    for (int i = 0; i < SCTestTable->GetScriptTableSize(); ++i)
        if (SCTestTable->GetScriptId(i) == id) return true;
    return false;
}

int SC_PreviousPage(int page) { return std::max(page - 1, 0); }
// With 9 scripts the last page is 1, and Next on page 1 stays there.
int SC_NextPage(int page) { return std::min(page + 1, MaxScreenNumber); }

void SC_SetPageButtons(XPWidgetID previous, XPWidgetID next, int page) {
    SC_SetEnabled(previous, page != 0);
    SC_SetEnabled(next, page != MaxScreenNumber);
    XPSetWidgetDescriptor(previous, "Previous");
    XPSetWidgetDescriptor(next, "Next");
}

void SC_DestroyScriptWindows() {
    SC_DestroyScriptAdmin();
    SC_DestroyScriptInfo();
    // Released last, when neither window has rows that index the list.
    ScriptId.clear();
}
