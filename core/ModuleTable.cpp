/*
 * Keeps one table of module names and init functions and derives both public results from it, so
 * the modules registered and the names a stop drops stay the same set. Registration walks the rows
 * from top to bottom and hands each one the import path. Plain adapts an init function without
 * parameters to the table's single signature, while initMirrowbyUtilities takes the path directly.
 * A further module needs one row here, placed where it should be registered.
 */
#include "ModuleTable.h"

#include "ModuleInits.h"
#include "ServiceModuleInits.h"

namespace {

struct ModuleEntry {
    const char* name;
    void (*init)(const std::string& importPath);
};

// One row a module, in registration order. Modules without the import path ignore it.
template <void (*Init)()>
void Plain(const std::string&) { Init(); }

const ModuleEntry kModules[] = {
    {"XPLMDefs", Plain<initXPLMDefs>},
    {"XPLMCamera", Plain<initXPLMCamera>},
    {"XPLMDataAccess", Plain<initXPLMDataAccess>},
    {"XPLMDisplay", Plain<initXPLMDisplay>},
    {"XPLMGraphics", Plain<initXPLMGraphics>},
    {"XPLMMenus", Plain<initXPLMMenus>},
    {"XPLMNavigation", Plain<initXPLMNavigation>},
    {"XPLMProcessing", Plain<initXPLMProcessing>},
    {"XPLMUtilities", Plain<initXPLMUtilities>},
    {"XPLMPlanes", Plain<initXPLMPlanes>},
    {"XPLMPlugin", Plain<initXPLMPlugin>},
    {"XPWidgetDefs", Plain<initXPWidgetDefs>},
    {"XPWidgets", Plain<initXPWidgets>},
    {"XPStandardWidgets", Plain<initXPStandardWidgets>},
    {"XPUIGraphics", Plain<initXPUIGraphics>},
    {"XPWidgetUtils", Plain<initXPWidgetUtils>},
    {"PythonScriptMessaging", Plain<initPythonScriptMessaging>},
    {"MirrowbyUtilities", initMirrowbyUtilities},
    {"MirrowbySRUtilities", Plain<initMirrowbySRUtilities>},
    // Modules beyond the first nineteen.
    {"XPLMScenery", Plain<initXPLMScenery>},
    {"XPLMInstance", Plain<initXPLMInstance>},
    {"XPLMMap", Plain<initXPLMMap>},
    {"XPLMSound", Plain<initXPLMSound>},
    {"XPLMWeather", Plain<initXPLMWeather>},
};

}  // namespace

void SC_RegisterAllModules(const std::string& importPath) {
    for (const ModuleEntry& module : kModules) module.init(importPath);
}

// The list is built from kModules on the first call and kept, so later calls return the same
// vector. Its pointers refer to string literals and stay valid.
const std::vector<const char*>& SC_PluginModuleNames() {
    static const std::vector<const char*> names = [] {
        std::vector<const char*> list;
        for (const ModuleEntry& module : kModules) list.push_back(module.name);
        return list;
    }();
    return names;
}
