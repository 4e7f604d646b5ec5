// Scriptorion's own user interface: the "Scriptorion" submenu of the Plugins menu and the control
// panel with its two consoles, its interpreter buttons, the output-file switch and the script chooser.
#pragma once

#include <cstdint>

#include "XPWidgetDefs.h"

// Widget handles: null until the panel is built, and again after DestroyWidgets.
extern XPWidgetID ScriptorionWidget, ScriptorionWindow;
extern XPWidgetID ScriptorionDisplayConsole, ScriptorionPrintConsole, ScriptorionPopup;
extern XPWidgetID StartPythonButton, StopPythonButton, ReLoadScripts, ClearLB, ReloadPlugins, ScriptInfo;
extern XPWidgetID EnableOutputFileCheckBox, EnableOutputFileText;

// 1 once the control panel is built (it stays 1 while hidden); 1 while the enable/disable window
// (SC_MenuItem2) or the script information window (SC_MenuItem3) is open.
extern int SC_MenuItem1, SC_MenuItem2, SC_MenuItem3;
// The entry last chosen in the script chooser.
extern int curItem;

// Adds the submenu (plugin start, after the scripts started).
void SetupWidgets();
void ScriptorionMenuHandler(void* menuRef, void* itemRef);
// (left, top, width, height) in screen pixels, y upwards.
void CreateScriptorion(int x, int y, int w, int h);
int ScriptorionHandler(XPWidgetMessage message, XPWidgetID widget, intptr_t param1, intptr_t param2);
// Destroys every control window (plugin stop, after the scripts stopped).
void DestroyWidgets();
// Destroys the control panel alone (what is left of it, when someone destroyed part of it).
void SC_DestroyPanel();

// The " Script Info" button's print-out for the module in chooser entry item.
void SC_PrintScriptInformation(int item);
