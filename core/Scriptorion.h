// The plugin's spine: the host entry points' work and the start and stop of the scripts.
#pragma once

#include <string>

#include "Product.h"
#include "XPLMDefs.h"


// Built at every start: the script folder with its final "/" and the import path without it.
extern std::string scriptFolderPath;
extern std::string importPath;

int SC_XPluginStart(char* outName, char* outSignature, char* outDescription);
void SC_XPluginStop();
int SC_XPluginEnable();
void SC_XPluginDisable();
void SC_XPluginReceiveMessage(XPLMPluginID from, int message, void* param);

// Mode 1 also enables each script after starting it (StartPython) and disables it before stopping
// it (StopPython); mode 0 leaves that to the host's enable and disable calls.
void StartPython(int mode);
void StopPython(int mode);
