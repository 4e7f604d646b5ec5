// What the two script windows share: pages of eight rows, row texts cut to their 255-byte buffer,
// and the Previous and Next buttons.
#pragma once

#include <Python.h>

#include <string>

#include "XPWidgetDefs.h"

constexpr int kRowsPerPage = 8;

// Sets a row widget's text, cut at a character boundary to 254 bytes.
void SC_SetRowText(XPWidgetID widget, const std::string& text);
// True while the registry holds the script (an id collected earlier may have gone since).
bool SC_IsRegisteredScript(PyObject* id);
// What a row shows for a script that has gone since the window was built.
constexpr const char* kScriptGoneText = "(script no longer loaded)";

int SC_PreviousPage(int page);  // not below 0
int SC_NextPage(int page);      // not above MaxScreenNumber
// Previous is enabled off the first page, Next off the last; their labels are set again.
void SC_SetPageButtons(XPWidgetID previous, XPWidgetID next, int page);

void SC_DestroyScriptInfo();
void SC_DestroyScriptAdmin();
