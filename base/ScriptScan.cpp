/*
 * Holds the last scan's results as globals; SetErrorText replaces only the chooser's two texts and
 * leaves the module lists alone.
 */
#include "ScriptScan.h"

#include "TextBuffers.h"

char TestText[256][256];
int NumberOfScripts = 0;
std::vector<std::string> SC_ScriptModuleNames;

char szPopupText[4096];
char ScriptName[256];

void SetErrorText() {
    SC_CopyText(szPopupText, sizeof(szPopupText), "PythonScripts Directory Error;");
    SC_CopyText(ScriptName, sizeof(ScriptName), "PythonScripts Directory Error");
}
