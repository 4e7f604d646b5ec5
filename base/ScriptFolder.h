// Where the scripts live: Resources/plugins/PythonScripts under the host's root folder.
#pragma once

#include <string>

// The host's system path, then "Resources", "plugins" and "PythonScripts", each followed by the
// separator. The log files pass the host's own separator at the moment of writing; the start builds
// scriptFolderPath with "/".
std::string SC_ScriptFolderPath(const char* separator);
