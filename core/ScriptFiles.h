// Finding the scripts in the script folder: the file rules and the list of module names.
#pragma once

#include <string>
#include <vector>

#include "ScriptScan.h"  // what a scan fills

// Appends, in listing order, the names in the folder that contain ".py" and "SC_" or "sc_".
void FetchDirectoryContents(const std::string& folderPath, std::vector<std::string>& names);

// The host's directory-contents call over FetchDirectoryContents' list: names from index first on
// go into names (zero-separated, ended by an empty name) and their addresses into indices (ended by
// null). 1 when every name from first on fit, else 0.
int GetDirectoryContents(const char* path, long first, char* names, long namesSize, char** indices,
                         long indexCount, long* total, long* returned);

enum class SC_ScriptFileKind { None, Source, Compiled };
// The script file rule: the name holds "SC_" or "sc_" and ends in ".py" (its last "." starts the
// ending), or its part from the first "." on is exactly ".pyc". moduleName gets the name without it.
SC_ScriptFileKind SC_ClassifyScriptFile(const std::string& fileName, std::string* moduleName = nullptr);

// Scans the folder: every ".py" script in listing order, then every script present only as ".pyc";
// fills SC_ScriptModuleNames, TestText, NumberOfScripts, szPopupText and ScriptName.
void GetScriptFiles(const std::string& folderPath);
