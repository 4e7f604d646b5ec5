// The control panel's " Script Info" button: the chosen script's id and descriptions on the print
// console, or why there is nothing to describe.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "ConsoleText.h"
#include "ScriptScan.h"
#include "ScriptorionClass.h"
#include "TextBuffers.h"
#include "WidgetStuff.h"

namespace {

constexpr size_t kLineBytes = 256;
const int kSlots = static_cast<int>(sizeof(TestText) / sizeof(TestText[0]));

// One print-out line, cut at a character boundary to its 256-byte buffer.
void PrintLine(const std::string& label, const std::string& value) {
    char line[kLineBytes];
    SC_CopyText(line, sizeof(line), label + value);
    AddPrintItem(line);
}

}  // namespace

void SC_PrintScriptInformation(int item) {
    PyObject* script = nullptr;
    if (SCTestTable && item >= 0 && item < kSlots) {
        std::string moduleName(TestText[item], strnlen(TestText[item], sizeof(TestText[item])));
        script = SCTestTable->GetScriptIdFromModuleName(moduleName);
    }
    if (!script) {
        if (std::strcmp(szPopupText, "PythonScripts Directory Error;") == 0) {
            AddPrintItem("PythonScripts Directory Error");
            AddPrintItem("Check that the PythonScripts Directory exists");
        } else {
            AddPrintItem("Script Not Loaded");
        }
        return;
    }
    std::string name, signature, description;
    SCTestTable->GetScriptDescriptions(script, name, signature, description);
    char id[32];
    std::snprintf(id, sizeof(id), "%" PRIxPTR, reinterpret_cast<uintptr_t>(script));
    AddPrintItem("Script Information");
    PrintLine("Script Id :- ", id);
    PrintLine("Name :- ", name);
    PrintLine("Signature :- ", signature);
    PrintLine("Description :- ", description);
}
