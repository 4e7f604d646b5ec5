/*
 * Builds the script folder's path afresh at each call; a null separator becomes "/", and none is
 * added after the system path.
 */
#include "ScriptFolder.h"

#include "XPLMUtilities.h"

std::string SC_ScriptFolderPath(const char* separator) {
    char systemPath[1024] = {0};
    XPLMGetSystemPath(systemPath);
    systemPath[sizeof(systemPath) - 1] = '\0';
    std::string sep = separator ? separator : "/";
    return std::string(systemPath) + "Resources" + sep + "plugins" + sep + "PythonScripts" + sep;
}
