// The registration functions of Scriptorion's own Python modules. Core's module table calls them
// in its fixed order; each lives in its module's file.
#pragma once

#include <string>

void initPythonScriptMessaging();
// importPath is the script folder without its final "/", which goes on the module search path.
void initMirrowbyUtilities(const std::string& importPath);
void initMirrowbySRUtilities();
