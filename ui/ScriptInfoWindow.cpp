// The script information window: per script its id, name, enabled state, signature and description.
#include <cinttypes>
#include <cstdio>
#include <string>

#include "EntryGuard.h"
#include "ScriptWindowRows.h"
#include "ScriptWindows.h"
#include "ScriptorionClass.h"
#include "WidgetBuild.h"
#include "WidgetStuff.h"
#include "XPStandardWidgets.h"
#include "XPWidgets.h"

// Shows each script of the current page in three captions: id, name and state, then signature,
// then description. CreateScriptInfo collects the shared list, builds the captions and fills them
// before attaching the handler. After that the buttons reach InfoMessage, which at most changes
// the page number and then has RefreshScriptInfo read every row from the registry again.
XPWidgetID ScriptInfoWidget = nullptr;

namespace {

XPWidgetID ScriptInfoPanel1 = nullptr, ScriptInfoPanel2 = nullptr;
XPWidgetID ScriptInfoRefreshButton = nullptr, ScriptInfoPreviousButton = nullptr, ScriptInfoNextButton = nullptr;
XPWidgetID NameText[kRowsPerPage], SignatureText[kRowsPerPage], DescriptionText[kRowsPerPage];

std::string ShownId(PyObject* id) {
    char text[32];
    std::snprintf(text, sizeof(text), "%" PRIxPTR, reinterpret_cast<uintptr_t>(id));
    return text;
}

void FillRow(int row, int n) {
    // The list can be shorter than the table size because null ids are not collected, so n is held
    // against both.
    if (n >= NumberOfScriptIds || n >= static_cast<int>(ScriptId.size())) {
        SC_SetRowText(NameText[row], "");
        SC_SetRowText(SignatureText[row], "");
        SC_SetRowText(DescriptionText[row], "");
        return;
    }
    PyObject* id = ScriptId[n].get();
    if (!SC_IsRegisteredScript(id)) {
        SC_SetRowText(NameText[row], kScriptGoneText);
        SC_SetRowText(SignatureText[row], "");
        SC_SetRowText(DescriptionText[row], "");
        return;
    }
    const char* state = SCTestTable->GetScriptEnabledStatus(id) ? "Enabled" : "Disabled";
    std::string name, signature, description;
    SCTestTable->GetScriptDescriptions(id, name, signature, description);
    // The number shown is what the registry finds for the signature, not the row's own id, so it
    // tells which script that signature leads to. A null result prints as 0.
    PyObject* shown = SCTestTable->GetScriptIdFromSignature(signature);
    SC_SetRowText(NameText[row], "(" + ShownId(shown) + ") " + name + " (" + state + ")");
    SC_SetRowText(SignatureText[row], "Signature: " + signature);
    SC_SetRowText(DescriptionText[row], description);
}

int InfoMessage(XPWidgetMessage message, XPWidgetID widget, intptr_t param1) {
    XPWidgetID sender = reinterpret_cast<XPWidgetID>(param1);
    if (message == xpMsg_Destroy) {
        // Destroyed by anyone: the next menu choice builds the window again.
        if (widget == ScriptInfoWidget) {
            ScriptInfoWidget = nullptr;
            SC_MenuItem3 = 0;
        }
        return 0;
    }
    if (message == xpMessage_CloseButtonPushed) {
        if (SC_MenuItem3 == 1) {
            // Hiding keeps the widgets; the flag at 0 makes the next menu choice build the window
            // anew, and CreateScriptInfo destroys the hidden one first.
            XPHideWidget(ScriptInfoWidget);
            SC_MenuItem3 = 0;
        }
        return 1;
    }
    if (message != xpMsg_PushButtonPressed) return 0;
    // Refresh keeps the page and falls through to the refill below. That reads names and states
    // again but does not collect ids, so a script added since the list was built does not appear
    // through it.
    if (sender == ScriptInfoRefreshButton) {
    } else if (sender == ScriptInfoPreviousButton) {
        ScriptInfoScreenNumber = SC_PreviousPage(ScriptInfoScreenNumber);
    } else if (sender == ScriptInfoNextButton) {
        ScriptInfoScreenNumber = SC_NextPage(ScriptInfoScreenNumber);
    } else {
        return 0;
    }
    RefreshScriptInfo();
    return 1;
}

}  // namespace

void CreateScriptInfo(int x, int y, int w, int h) {
    SC_DestroyWindow(&ScriptInfoWidget);  // the one closed earlier, if any
    // GetScriptIds only appends, so the old ids must go first. The enable/disable window uses the
    // new list from its next refresh on.
    ScriptId.clear();
    GetScriptIds();
    const int R = x + w, B = y - h, M = x + w / 2;
    ScriptInfoWidget = SC_MakeMainWindow(x, y, R, B, "Script Information");
    XPWidgetID main = ScriptInfoWidget;
    ScriptInfoPanel1 = SC_MakeSubWindow(x + 12, y - 31, R - 12, B + 12, main, xpSubWindowStyle_SubWindow);
    ScriptInfoPanel2 = SC_MakeSubWindow(x + 21, y - 41, R - 21, B + 49, main, xpSubWindowStyle_Screen);
    // The last argument 0 creates this button hidden, though InfoMessage answers it like the
    // others.
    ScriptInfoRefreshButton = SC_MakePushButton(M - 140, B + 67, M - 70, B + 45, "Refresh", main, 0);
    ScriptInfoPreviousButton = SC_MakePushButton(M - 75, B + 41, M - 5, B + 19, "Previous", main);
    ScriptInfoNextButton = SC_MakePushButton(M + 5, B + 41, M + 75, B + 19, "Next", main);
    // Rows are 45 pixels apart and the three captions of a row 12 apart: with y = 680 the first
    // name's top is at 635 and the eighth's at 320.
    for (int i = 0; i < kRowsPerPage; ++i) {
        NameText[i] = SC_MakeCaption(x + 30, y - 45 * i - 45, x + 318, y - 45 * i - 65, "", main, 1);
        SignatureText[i] = SC_MakeCaption(x + 75, y - 45 * i - 57, x + 310, y - 45 * i - 77, "", main, 1);
        DescriptionText[i] = SC_MakeCaption(x + 75, y - 45 * i - 69, x + 310, y - 45 * i - 89, "", main, 1);
    }
    RefreshScriptInfo();
    XPAddWidgetCallback(ScriptInfoWidget, ScriptInfoHandler);
}

void RefreshScriptInfo() {
    if (!ScriptInfoWidget) return;
    for (int i = 0; i < kRowsPerPage; ++i) FillRow(i, ScriptInfoScreenNumber * kRowsPerPage + i);
    // This has to follow the loop, since FillRow blanks the first row when the list is empty and
    // would wipe the message.
    if (ScriptId.empty())
        SC_SetRowText(NameText[0],
                      SC_ScriptsStoppedFromPanel() ? kPythonStoppedText : "You do not have any Scripts installed.");
    SC_SetPageButtons(ScriptInfoPreviousButton, ScriptInfoNextButton, ScriptInfoScreenNumber);
}

int ScriptInfoHandler(XPWidgetMessage message, XPWidgetID widget, intptr_t param1, intptr_t) {
    return SC_Enter(0, [&] { return InfoMessage(message, widget, param1); });
}

// The flag goes back to 0 with the window, so the next menu choice builds it and ApplyRow stops
// refreshing it.
void SC_DestroyScriptInfo() {
    SC_DestroyWindow(&ScriptInfoWidget);
    SC_MenuItem3 = 0;
}
