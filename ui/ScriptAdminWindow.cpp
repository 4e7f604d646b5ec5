// The enable/disable window: per script its name and an "Enabled" check box that enables or
// disables the script for real.
#include "EntryGuard.h"
#include "ScriptLifecycleCalls.h"
#include "ScriptWindowRows.h"
#include "ScriptWindows.h"
#include "ScriptorionClass.h"
#include "WidgetBuild.h"
#include "WidgetStuff.h"
#include "XPStandardWidgets.h"
#include "XPWidgets.h"

// Shows one page of scripts with a check box each, and carries a changed box through to its
// script. CreateScriptAdmin collects the script list, makes the widgets and fills the rows before
// it attaches the handler; from then on AdminMessage turns pages, hides the window or hands a
// changed box to ApplyRow. Rows and scripts are tied by position alone, so filling and applying
// must work out the same index. The list is shared with the information window, and collecting it
// again for one changes what the other shows at its next refresh.
XPWidgetID ScriptAdminWidget = nullptr;

namespace {

XPWidgetID ScriptAdminPanel = nullptr, ScriptAdminCaption1 = nullptr, ScriptAdminCaption2 = nullptr;
XPWidgetID ScriptAdminPreviousButton = nullptr, ScriptAdminNextButton = nullptr;
XPWidgetID ScriptAdminEdit[kRowsPerPage], ScriptAdminCheckBox[kRowsPerPage];

// Here n counts through the whole list, not the page. Both bounds are needed: NumberOfScriptIds is
// the registry's table size, while GetScriptIds leaves out null ids, so the list can be shorter.
void FillRow(int row, int n) {
    if (n >= NumberOfScriptIds || n >= static_cast<int>(ScriptId.size())) {
        SC_SetRowText(ScriptAdminEdit[row], "");
        // Boxes are created ticked, so a row without a script has to be unticked as well as
        // disabled.
        XPSetWidgetProperty(ScriptAdminCheckBox[row], xpProperty_ButtonState, 0);
        SC_SetEnabled(ScriptAdminCheckBox[row], 0);
        return;
    }
    PyObject* id = ScriptId[n].get();
    // A script that has gone cannot be enabled or disabled: its box is not offered.
    if (!SC_IsRegisteredScript(id)) {
        SC_SetRowText(ScriptAdminEdit[row], kScriptGoneText);
        XPSetWidgetProperty(ScriptAdminCheckBox[row], xpProperty_ButtonState, 0);
        SC_SetEnabled(ScriptAdminCheckBox[row], 0);
        return;
    }
    std::string name, signature, description;
    SCTestTable->GetScriptDescriptions(id, name, signature, description);
    SC_SetRowText(ScriptAdminEdit[row], name);
    int enabled = SCTestTable->GetScriptEnabledStatus(id) ? 1 : 0;
    XPSetWidgetProperty(ScriptAdminCheckBox[row], xpProperty_ButtonState, enabled);
    SC_SetEnabled(ScriptAdminCheckBox[row], 1);
}

// A change of one box enables or disables that box's script alone: the other scripts on the page are
// not called (a script whose enable builds a window would build another one at every call).
void ApplyRow(XPWidgetID box) {
    for (int i = 0; i < kRowsPerPage; ++i) {
        // Forgotten boxes are null in the array, so a null sender must be turned away before the
        // comparison or it would match one of them.
        if (!box || ScriptAdminCheckBox[i] != box) continue;
        // The same sum as in RefreshScriptAdmin: row 3 of page 2 is script 2 * 8 + 3 = 19.
        size_t n = static_cast<size_t>(ScriptAdminScreenNumber) * kRowsPerPage + i;
        if (n >= ScriptId.size() || !SCTestTable) return;
        SC_Ref id = ScriptId[n];  // held for the calls, whatever the scripts do to the list
        if (!SC_IsRegisteredScript(id.get())) return;
        const bool ticked = XPGetWidgetProperty(box, xpProperty_ButtonState, nullptr) != 0;
        // A box that already agrees with the registry leads to no call, so a script is not enabled
        // or disabled twice in a row from here.
        if (ticked == SCTestTable->GetScriptEnabledStatus(id.get())) return;
        if (ticked) {
            // The status is set before the enable call and cleared after the disable call, so the
            // script counts as enabled during both.
            SCTestTable->SetScriptEnabledStatus(id.get(), 1);
            CallXPluginEnable(id.get());
        } else {
            CallXPluginDisable(id.get());
            // The table is tested again because the disable call came in between and may have
            // changed what was true above.
            if (SCTestTable) SCTestTable->SetScriptEnabledStatus(id.get(), 0);
        }
        break;
    }
    // The information window prints the enabled state in its rows, so an open one is filled again.
    // The early returns above changed nothing and skip this.
    if (SC_MenuItem3 == 1) RefreshScriptInfo();
}

int AdminMessage(XPWidgetMessage message, XPWidgetID widget, intptr_t param1) {
    XPWidgetID sender = reinterpret_cast<XPWidgetID>(param1);
    switch (message) {
        case xpMsg_Destroy:
            // Destroyed by anyone: the next menu choice builds the window again.
            if (widget == ScriptAdminWidget) {
                // With the handle null, RefreshScriptAdmin returns at once, and the cleared boxes
                // can no longer match a sender in ApplyRow.
                ScriptAdminWidget = nullptr;
                for (XPWidgetID& box : ScriptAdminCheckBox) box = nullptr;
                SC_MenuItem2 = 0;
            }
            return 0;
        case xpMessage_CloseButtonPushed:
            if (SC_MenuItem2 == 1) {
                // The widgets live on while hidden. With the flag at 0 the next menu choice calls
                // CreateScriptAdmin, which destroys them before building new ones.
                XPHideWidget(ScriptAdminWidget);
                SC_MenuItem2 = 0;
            }
            return 1;
        case xpMsg_PushButtonPressed:
            if (sender == ScriptAdminPreviousButton) {
                ScriptAdminScreenNumber = SC_PreviousPage(ScriptAdminScreenNumber);
            } else if (sender == ScriptAdminNextButton) {
                ScriptAdminScreenNumber = SC_NextPage(ScriptAdminScreenNumber);
            } else {
                return 0;
            }
            RefreshScriptAdmin();
            return 1;
        case xpMsg_ButtonStateChanged: ApplyRow(sender); return 0;
        default: return 0;
    }
}

}  // namespace

void CreateScriptAdmin(int x, int y, int w, int h) {
    SC_DestroyWindow(&ScriptAdminWidget);  // the one closed earlier, if any
    ScriptId.clear();
    for (XPWidgetID& box : ScriptAdminCheckBox) box = nullptr;
    GetScriptIds();
    // Widget coordinates grow upwards, so the bottom is y - h. For (200, 550, 294, 305) this gives
    // R = 494, B = 245 and M = 347, the middle the two page buttons sit around.
    const int R = x + w, B = y - h, M = x + w / 2;
    ScriptAdminWidget = SC_MakeMainWindow(x, y, R, B, "Enable / Disable Scripts");
    XPWidgetID main = ScriptAdminWidget;
    ScriptAdminPanel = SC_MakeSubWindow(x + 12, y - 32, R - 12, B + 15, main, xpSubWindowStyle_SubWindow);
    ScriptAdminCaption1 = SC_MakeCaption(x + 20, y - 38, x + 310, y - 54, "Script Name", main, 0);
    ScriptAdminCaption2 = SC_MakeCaption(x + 229, y - 38, x + 325, y - 54, "Enabled", main, 0);
    ScriptAdminPreviousButton = SC_MakePushButton(M - 75, B + 43, M - 6, B + 21, "Previous", main);
    ScriptAdminNextButton = SC_MakePushButton(M + 5, B + 43, M + 75, B + 21, "Next", main);
    // Rows are 25 pixels apart: with y = 550 the first field's top is at 489 and the eighth's at
    // 314.
    for (int i = 0; i < kRowsPerPage; ++i)
        ScriptAdminEdit[i] = SC_MakeShowField(x + 20, y - 25 * i - 61, x + 254, y - 25 * i - 81, main);
    for (int i = 0; i < kRowsPerPage; ++i)
        ScriptAdminCheckBox[i] = SC_MakeCheckBox(x + 256, y - 25 * i - 60, x + 278, y - 25 * i - 82, main);
    RefreshScriptAdmin();
    XPAddWidgetCallback(ScriptAdminWidget, ScriptAdminHandler);
}

// Callers need not know whether the window exists: without one this does nothing, and a hidden one
// is filled like an open one.
void RefreshScriptAdmin() {
    if (!ScriptAdminWidget) return;
    const char* none = SC_ScriptsStoppedFromPanel() ? kPythonStoppedText : "You do not have any Scripts.";
    XPSetWidgetDescriptor(ScriptAdminCaption1, ScriptId.empty() ? none : "Script Name");
    XPSetWidgetDescriptor(ScriptAdminCaption2, ScriptId.empty() ? "" : "Enabled");
    for (int i = 0; i < kRowsPerPage; ++i) FillRow(i, ScriptAdminScreenNumber * kRowsPerPage + i);
    SC_SetPageButtons(ScriptAdminPreviousButton, ScriptAdminNextButton, ScriptAdminScreenNumber);
}

int ScriptAdminHandler(XPWidgetMessage message, XPWidgetID widget, intptr_t param1, intptr_t) {
    return SC_Enter(0, [&] { return AdminMessage(message, widget, param1); });
}

// ScriptId is left alone here, as the information window reads it too.
void SC_DestroyScriptAdmin() {
    SC_DestroyWindow(&ScriptAdminWidget);
    for (XPWidgetID& box : ScriptAdminCheckBox) box = nullptr;
    SC_MenuItem2 = 0;
}
