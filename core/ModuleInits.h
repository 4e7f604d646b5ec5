// The registration function of every Python module Scriptorion gives scripts.
#pragma once

#include <string>

void initXPLMDisplay();
void initXPLMMenus();
void initXPLMNavigation();
void initXPLMPlanes();
void initMirrowbyUtilities(const std::string& importPath);
