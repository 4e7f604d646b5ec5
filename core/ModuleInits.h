// The registration function of every Python module Scriptorion gives scripts.
#pragma once

#include <string>

void initXPLMCamera();
void initXPLMProcessing();
void initPythonScriptMessaging();
void initXPLMDataAccess();
void initXPLMDisplay();
void initMirrowbyUtilities(const std::string& importPath);
void initMirrowbySRUtilities();
