#include "ConsoleListBoxes.h"

#include "ConsoleText.h"
#include "SC_ListBox.h"
#include "XPWidgets.h"

namespace {

XPWidgetID gPrintConsole = nullptr;
XPWidgetID gDisplayConsole = nullptr;

void AppendLine(XPWidgetID console, const char* line) {
    if (!console) return;
    XPSetWidgetDescriptor(console, line);
    XPSetWidgetProperty(console, SC_ListBoxProp_Append, 1);
}

void ClearConsole(XPWidgetID console) {
    if (console) XPSetWidgetProperty(console, SC_ListBoxProp_Clear, 1);
}

const SC_ConsoleSink kListBoxSink = {
    [](const char* line) { AppendLine(gPrintConsole, line); },
    [](const char* line) { AppendLine(gDisplayConsole, line); },
    [] { ClearConsole(gPrintConsole); },
    [] { ClearConsole(gDisplayConsole); },
};

}  // namespace

void SC_ConnectConsoles(XPWidgetID printConsole, XPWidgetID displayConsole) {
    gPrintConsole = printConsole;
    gDisplayConsole = displayConsole;
    SC_SetConsoleSink(&kListBoxSink);
}

void SC_DisconnectConsoles() {
    SC_SetConsoleSink(nullptr);
    gPrintConsole = nullptr;
    gDisplayConsole = nullptr;
}
