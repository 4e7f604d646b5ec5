// The Python modules Scriptorion gives scripts, in the order every start registers them.
#pragma once

#include <string>
#include <vector>

// Registers every module afresh (new module objects), in the fixed order. importPath is the script
// folder, which the console utilities put on the module search path.
void SC_RegisterAllModules(const std::string& importPath);

// The names of the plugin's own modules, which a stop drops from sys.modules.
const std::vector<const char*>& SC_PluginModuleNames();
