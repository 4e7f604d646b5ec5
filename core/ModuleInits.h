// The registration function of every Python module Scriptorion gives scripts.
#pragma once

#include <string>

void initXPLMCamera();
void initXPLMDisplay();
void initXPLMProcessing();
void initPythonScriptMessaging();
void initMirrowbyUtilities(const std::string& importPath);
