#include "WidgetStuff.h"

#include <cstdio>
#include <cstring>

#include "AmbientColor.h"
#include "ConsoleListBoxes.h"
#include "ThreadOutput.h"
#include "ConsoleText.h"
#include "CoreHooks.h"
#include "EntryGuard.h"
#include "LogFiles.h"
#include "Product.h"
#include "SC_ListBox.h"
#include "SC_Popups.h"
#include "ScriptScan.h"
#include "ScriptWindows.h"
#include "WidgetBuild.h"
#include "XPLMMenus.h"
#include "XPLMPlugin.h"
#include "XPStandardWidgets.h"
#include "XPWidgets.h"

XPWidgetID ScriptorionWidget = nullptr, ScriptorionWindow = nullptr;
XPWidgetID ScriptorionDisplayConsole = nullptr, ScriptorionPrintConsole = nullptr, ScriptorionPopup = nullptr;
XPWidgetID StartPythonButton = nullptr, StopPythonButton = nullptr, ReLoadScripts = nullptr, ClearLB = nullptr,
           ReloadPlugins = nullptr, ScriptInfo = nullptr;
XPWidgetID EnableOutputFileCheckBox = nullptr, EnableOutputFileText = nullptr;
// Each flag becomes 1 when the menu has built its window. Closing a script window sets its flag
// back to 0, so the next choice rebuilds it; closing the control panel leaves SC_MenuItem1 at 1,
// so the same panel is shown again with its consoles.
int SC_MenuItem1 = 0, SC_MenuItem2 = 0, SC_MenuItem3 = 0;
// The popup's chosen index, kept for the Script Info button, which uses it as an index into
// TestText.
int curItem = 0;

namespace {

// The item refs are the addresses of these texts; the handler compares them as texts.
char kControlPanelRef[] = "ControlPanel";
char kScriptEnableDisableRef[] = "ScriptEnableDisable";
char kScriptInformationRef[] = "ScriptInformation";

void BuildPanel() { CreateScriptorion(500, 650, 450, 550); }
void BuildAdmin() {
    // Set before the build, because CreateScriptAdmin fills its rows from the page number.
    ScriptAdminScreenNumber = 0;
    CreateScriptAdmin(200, 550, 294, 305);
}
void BuildInfo() {
    ScriptInfoScreenNumber = 0;
    CreateScriptInfo(290, 680, 417, 476);
}

// The submenu's items, in menu order: a choice builds the window while its flag is 0, and otherwise
// shows it if it is hidden.
struct MenuEntry {
    const char* name;
    char* ref;
    int* flag;
    // The address of the handle rather than the handle, since the window is created after this
    // table.
    XPWidgetID* window;
    void (*build)();
};
const MenuEntry kMenuEntries[] = {
    {"Control Panel", kControlPanelRef, &SC_MenuItem1, &ScriptorionWidget, BuildPanel},
    {"Script Enable / Disable", kScriptEnableDisableRef, &SC_MenuItem2, &ScriptAdminWidget, BuildAdmin},
    {"Script Information", kScriptInformationRef, &SC_MenuItem3, &ScriptInfoWidget, BuildInfo},
};

// A panel whose widgets someone destroyed (a script may destroy any widget) is built again: what is
// left of it goes first.
void ForgetBrokenPanel() {
    if (SC_MenuItem1 != 1) return;
    const bool intact = ScriptorionWidget && SC_ListBoxStore(ScriptorionPrintConsole) &&
                        SC_ListBoxStore(ScriptorionDisplayConsole);
    if (intact) return;
    SC_DestroyPanel();
}

void MenuChoice(void* itemRef) {
    for (const MenuEntry& entry : kMenuEntries) {
        if (!itemRef || std::strcmp(static_cast<const char*>(itemRef), entry.ref) != 0) continue;
        if (entry.flag == &SC_MenuItem1) ForgetBrokenPanel();
        if (*entry.flag == 0) {
            entry.build();
            *entry.flag = 1;
        } else if (*entry.window && !XPIsWidgetVisible(*entry.window)) {
            XPShowWidget(*entry.window);
        }
    }
}

// Which interpreter buttons can be pressed: Start alone while stopped, Stop and Reload while running.
void InterpreterButtons(int start, int stop, int reload) {
    SC_SetEnabled(StartPythonButton, start);
    SC_SetEnabled(StopPythonButton, stop);
    SC_SetEnabled(ReLoadScripts, reload);
}

// The box shows whether the output file is written (every start of the scripts switches it on).
void ShowOutputFileState() {
    if (EnableOutputFileCheckBox)
        XPSetWidgetProperty(EnableOutputFileCheckBox, xpProperty_ButtonState, SC_OutputFileEnabled ? 1 : 0);
}

void StopScripts() {
    AddPrintItem("Stopping Python");
    SC_CoreStopPython(1);
    SC_ScriptWindowsFollowScripts(false);
    AddPrintItem("Python Stopped");
}

// The chooser offers every script loaded now (or the scan's error text).
void StartScripts() {
    AddPrintItem("Starting Python");
    SC_CoreStartPython(1);
    if (ScriptorionPopup) {
        XPSetWidgetDescriptor(ScriptorionPopup, szPopupText);
        // A choice past the scripts loaded now falls back to the first.
        if (curItem >= NumberOfScripts) {
            curItem = 0;
            XPSetWidgetProperty(ScriptorionPopup, SC_PopupProp_Choice, 0);
        }
    }
    ShowOutputFileState();
    SC_ScriptWindowsFollowScripts(true);
}

int PushButton(XPWidgetID button) {
    if (button == ReloadPlugins) {
        // X-Plane carries the reload out after this callback has returned, by stopping and
        // restarting the plugins, this one included.
        XPLMReloadPlugins();
    } else if (button == StartPythonButton) {
        StartScripts();
        InterpreterButtons(0, 1, 1);
        AddPrintItem("Python Started");
    } else if (button == StopPythonButton) {
        InterpreterButtons(1, 0, 0);
        StopScripts();
    } else if (button == ReLoadScripts) {
        // Both buttons stay disabled through the whole stop and start. The Start button is not
        // touched, as the interpreter is running again at the end.
        SC_SetEnabled(StopPythonButton, 0);
        SC_SetEnabled(ReLoadScripts, 0);
        StopScripts();
        StartScripts();
        SC_SetEnabled(StopPythonButton, 1);
        SC_SetEnabled(ReLoadScripts, 1);
        AddPrintItem("Python Started");
    } else if (button == ClearLB) {
        // Writing 1 to this property is the request to clear a list box; both consoles are
        // emptied.
        XPSetWidgetProperty(ScriptorionDisplayConsole, SC_ListBoxProp_Clear, 1);
        XPSetWidgetProperty(ScriptorionPrintConsole, SC_ListBoxProp_Clear, 1);
    } else if (button == ScriptInfo) {
        SC_PrintScriptInformation(curItem);
    } else {
        return 0;
    }
    return 1;
}

int PanelMessage(XPWidgetMessage message, XPWidgetID widget, intptr_t param1) {
    XPWidgetID sender = reinterpret_cast<XPWidgetID>(param1);
    switch (message) {
        case xpMsg_Destroy:
            // Destroyed by anyone: the panel is built again at the next menu choice.
            if (widget == ScriptorionWidget) {
                ScriptorionWidget = nullptr;
                SC_DestroyPanel();
            }
            return 0;
        case xpMsg_Draw:
            SC_WriteQueuedOutput();  // lines printed on a script's own threads since the last frame
            return 0;
        case xpMessage_CloseButtonPushed:
            if (SC_MenuItem1 == 1) XPHideWidget(ScriptorionWidget);
            return 1;
        case xpMsg_ButtonStateChanged:
            if (sender && sender == EnableOutputFileCheckBox)
                SC_SetOutputFileEnabled(
                    static_cast<int>(XPGetWidgetProperty(EnableOutputFileCheckBox, xpProperty_ButtonState, nullptr)));
            return 1;
        case xpMsg_PushButtonPressed: return PushButton(sender);
        case SC_ListBoxMsg_Chosen: return 1;
        case SC_PopupMsg_Chosen:
            curItem = static_cast<int>(XPGetWidgetProperty(ScriptorionPopup, SC_PopupProp_Choice, nullptr));
            return 1;
        default: return 0;
    }
}

}  // namespace

void SetupWidgets() {
    SC_ResetAmbientColors();
    XPLMMenuID plugins = XPLMFindPluginsMenu();
    int item = XPLMAppendMenuItem(plugins, "Scriptorion", nullptr, 1);
    XPLMMenuID menu = XPLMCreateMenu("Scriptorion", plugins, item, ScriptorionMenuHandler, nullptr);
    int last = 1;  // the items' last arguments are 1, 2 and 3
    for (const MenuEntry& entry : kMenuEntries) XPLMAppendMenuItem(menu, entry.name, entry.ref, last++);
    SC_MenuItem1 = SC_MenuItem2 = SC_MenuItem3 = 0;
    curItem = 0;
    SC_ResetScriptWindowState();
}

void ScriptorionMenuHandler(void*, void* itemRef) {
    SC_EnterVoid([itemRef] { MenuChoice(itemRef); });
}

void CreateScriptorion(int x, int y, int w, int h) {
    const int R = x + w, B = y - h;
    char title[255];
    std::snprintf(title, sizeof(title), "%s %s %s", "Scriptorion", ScriptorionVersionNumber, SC_CreditText);
    ScriptorionWidget = SC_MakeMainWindow(x, y, R, B, title);
    XPWidgetID main = ScriptorionWidget;
    ScriptorionWindow = SC_MakeSubWindow(x + 50, y - 40, R - 50, B + 30, main, xpSubWindowStyle_SubWindow);
    // The consoles take the lines held pending when they are connected, below.
    ScriptorionDisplayConsole = SC_CreateListBox(x + 70, y - 50, R - 70, y - 200, 1, "", main);
    ScriptorionPrintConsole = SC_CreateListBox(x + 70, y - 210, R - 70, y - 440, 1, "", main);
    StartPythonButton = SC_MakePushButton(x + 70, y - 455, x + 160, y - 477, " Start Python", main);
    StopPythonButton = SC_MakePushButton(x + 170, y - 455, x + 260, y - 477, " Stop Python", main);
    EnableOutputFileCheckBox = SC_MakeCheckBox(x + 270, y - 455, x + 292, y - 477, main);
    EnableOutputFileText = SC_MakeCaption(x + 293, y - 455, x + 393, y - 477, "Enable Output File", main, 0);
    ReLoadScripts = SC_MakePushButton(x + 70, y - 475, x + 160, y - 497, " Reload Scripts", main);
    ClearLB = SC_MakePushButton(x + 170, y - 475, x + 260, y - 497, " Clear LB", main);
    ReloadPlugins = SC_MakePushButton(x + 270, y - 475, x + 360, y - 497, " Reload Plugins", main);
    ScriptInfo = SC_MakePushButton(x + 290, y - 495, x + 360, y - 517, " Script Info", main);
    ScriptorionPopup = SC_CreatePopup(x + 75, y - 495, x + 275, y - 517, 1, szPopupText, main);
    // Built again after a stop from this panel's forerunner, the buttons say how things stand.
    if (SC_ScriptsStoppedFromPanel()) InterpreterButtons(1, 0, 0);
    else InterpreterButtons(0, 1, 1);
    ShowOutputFileState();
    XPAddWidgetCallback(ScriptorionWidget, ScriptorionHandler);
    SC_ConnectConsoles(ScriptorionPrintConsole, ScriptorionDisplayConsole);
}

int ScriptorionHandler(XPWidgetMessage message, XPWidgetID widget, intptr_t param1, intptr_t) {
    return SC_Enter(0, [&] { return PanelMessage(message, widget, param1); });
}

void SC_DestroyPanel() {
    SC_ClosePopupMenus();
    // Console text arriving from now on is held pending again, with the lines the consoles showed.
    SC_DisconnectConsoles();
    SC_DestroyWindow(&ScriptorionWidget);
    SC_MenuItem1 = 0;
    ScriptorionWindow = ScriptorionDisplayConsole = ScriptorionPrintConsole = ScriptorionPopup = nullptr;
    StartPythonButton = StopPythonButton = ReLoadScripts = ClearLB = ReloadPlugins = ScriptInfo = nullptr;
    EnableOutputFileCheckBox = EnableOutputFileText = nullptr;
}

void DestroyWidgets() {
    SC_DestroyPanel();
    SC_DestroyScriptWindows();
}
