#include "WidgetStuff.h"

#include "TextBuffers.h"

char szPopupText[4096];
char ScriptName[256];

void SetErrorText() {
    SC_CopyText(szPopupText, sizeof(szPopupText), "PythonScripts Directory Error;");
    SC_CopyText(ScriptName, sizeof(ScriptName), "PythonScripts Directory Error");
}
