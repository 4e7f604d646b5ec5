// Importing the scripts: one instance of each script's class, recorded in the script table.
#pragma once

#include <string>

// Imports the module, makes one instance of its class Scriptorion and records it. 1 loaded, 0 not.
int LoadScript(const std::string& moduleName);
