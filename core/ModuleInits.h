// The registration function of every Python module Scriptorion gives scripts.
#pragma once

#include <string>

// Declares the functions the module table calls to register the Python modules. Here only
// initMirrowbyUtilities takes the import path; the table wraps the others to give them the same
// signature.
void initXPLMDefs();
void initXPLMGraphics();
void initXPLMUtilities();
void initXPLMPlugin();
void initXPLMCamera();
void initXPLMDataAccess();
void initXPLMDisplay();
void initXPLMProcessing();
void initPythonScriptMessaging();
void initXPLMMenus();
void initXPLMNavigation();
void initXPLMPlanes();
void initXPWidgetDefs();
void initXPWidgets();
void initXPStandardWidgets();
void initXPUIGraphics();
void initXPWidgetUtils();
void initMirrowbyUtilities(const std::string& importPath);
void initMirrowbySRUtilities();
