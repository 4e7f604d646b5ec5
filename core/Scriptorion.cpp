#include "Scriptorion.h"

#include <Python.h>
#include <dirent.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "ChildProcesses.h"
#include "ConsoleText.h"
#include "CoreHooks.h"
#include "CostReport.h"
#include "EntryGuard.h"
#include "ErrorReport.h"
#include "HostSignals.h"
#include "HostThread.h"
#include "InterpreterLock.h"
#include "LeftWithHost.h"
#include "Interpreter.h"
#include "LogFiles.h"
#include "ModuleTable.h"
#include "ScriptFiles.h"
#include "ScriptCost.h"
#include "ScriptFolder.h"
#include "ScriptLifecycleCalls.h"
#include "ScriptLoading.h"
#include "ScriptScan.h"
#include "ScriptorionClass.h"
#include "SharedItems.h"
#include "TextBuffers.h"
#include "WidgetStuff.h"
#include "WorldOwnership.h"
#include "XPLMUtilities.h"

std::string scriptFolderPath;
std::string importPath;

namespace {

// The library's memory survives the host's unloading of the plugin (it is never unmapped), so a new
// start sets every global afresh.
void ResetGlobals() {
    SC_SetOutputFileEnabled(1);
    SC_ResetConsoleText();
    std::memset(TestText, 0, sizeof(TestText));
    NumberOfScripts = 0;
    SC_ScriptModuleNames.clear();
    szPopupText[0] = '\0';
    ScriptName[0] = '\0';
    scriptFolderPath.clear();
    importPath.clear();
}

void BuildPaths() {
    scriptFolderPath = SC_ScriptFolderPath("/");
    importPath = scriptFolderPath.substr(0, scriptFolderPath.size() - 1);
    // Backslashes become "/" only where they are the host's separator: elsewhere a backslash is an
    // ordinary character of a folder name, and replacing it would name a folder that is not there.
    const char* separator = XPLMGetDirectorySeparator();
    if (separator && std::strcmp(separator, "\\") == 0)
        for (char& c : importPath)
            if (c == '\\') c = '/';
}

bool FolderExists(const std::string& path) {
    DIR* folder = opendir(path.c_str());
    if (!folder) return false;
    closedir(folder);
    return true;
}

void ReportMissingFolder() {
    XPLMDebugString("\n*** SCRIPTORION ERROR ***\n");
    XPLMDebugString("Path :- ");
    XPLMDebugString(scriptFolderPath.c_str());
    XPLMDebugString(" does not exist.\n");
    XPLMDebugString("You will need to create a folder called PythonScripts under the plugins folder\n");
    XPLMDebugString("*** SCRIPTORION ERROR ***\n\n");
}

// The table leaves the global before it is destroyed: releasing what it holds can run Python code,
// which then finds no table rather than one half torn down.
void DestroyTable() {
    SC_ScriptTable* table = SCTestTable;
    SCTestTable = nullptr;
    delete table;
}

// Runs fn for every record's script, in table order, over the size taken once.
template <class Fn>
void ForEachScript(Fn&& fn) {
    if (!SCTestTable) return;
    int count = SCTestTable->GetScriptTableSize();
    for (int i = 0; i < count; ++i) {
        PyObject* instance = SCTestTable->GetScriptId(i);
        if (!instance) continue;
        Py_INCREF(instance);  // a script's call may change the table; keep the instance for the call
        fn(instance);
        Py_DECREF(instance);
    }
}

// A later start (the host reloads its plugins) takes the interpreter lock as any host call does.
void StartPlugin() {
    SC_InterpreterHold hold;
    try {
        ResetGlobals();
        DestroyTable();
        SC_StartCostClock();
        SCTestTable = new SC_ScriptTable();
        SC_InstallTableSeams();
        StartPython(0);
    } catch (...) {
    }
    try {
        SetupWidgets();
    } catch (...) {
    }
}

}  // namespace

void StartPython(int mode) {
    SC_InterpreterHold hold;  // nothing to take before the interpreter's first start
    SC_FollowHostPaths();
    SC_SetOutputFileEnabled(1);
    SC_WriteToLog("+++ LOGGING STARTED +++\n");
    char banner[255];
    std::snprintf(banner, sizeof(banner), "%s %s %s\n", "Scriptorion", ScriptorionVersionNumber, SC_CreditText);
    SC_WriteToLog(banner);
    SC_WriteToLog("Before Py_Initialize()\n");
    bool running = SC_EnsureInterpreter();
    SC_WriteToLog("After Py_Initialize()\n");
    SC_WriteToLog("Before Modules Init\n");
    BuildPaths();
    if (!running) return;

    SC_ReportFaultsToLog();
    SC_ShareSkyrigItems();
    SC_PrepareImports();
    SC_RegisterAllModules(importPath);
    SC_PrepareChildProcesses();

    bool folderMissing = !FolderExists(scriptFolderPath);
    std::printf("ScriptDirectoryInvalid = %d\n", folderMissing ? 1 : 0);
    std::fflush(stdout);
    if (folderMissing) {
        ReportMissingFolder();
        SetErrorText();
        return;
    }

    GetScriptFiles(scriptFolderPath);
    for (const std::string& moduleName : SC_ScriptModuleNames) {
        if (!LoadScript(moduleName)) continue;
        const std::string line = "'" + moduleName + "' successfully loaded\n";  // one write, one line
        SC_WriteToLog(line.c_str(), line.size());
    }
    ForEachScript([mode](PyObject* instance) {
        if (CallXPluginStart(instance) && mode == 1) CallXPluginEnable(instance);
    });
}

namespace {

// The plugin's own stop is where a standalone interpreter would end: there the atexit handlers run,
// after every script's XPluginStop and while the scripts' modules are still importable. The frame cost
// table covers the plugin's whole run, so only the plugin's own stop writes it: a restart from the
// panel would write the same table again (and a user who restarts often gets a log of tables).
void StopScripts(int mode, bool pluginStops) {
    SC_InterpreterHold hold;
    if (Py_IsInitialized()) {
        ForEachScript([mode](PyObject* instance) {
            if (mode == 1) CallXPluginDisable(instance);
            CallXPluginStop(instance);
            // What the script put in the world and did not take back goes now, before its rows do.
            SC_ReleaseWorldLeftovers(instance);
        });
        if (pluginStops) SC_RunExitHandlers();
        // What the scripts own with the host and did not release (at their stop or in their exit
        // handlers) goes before their rows do.
        SC_ReleaseLeftAvionics();
        SC_ReleaseLeftCommandItems();
        // The interpreter lives on: the scripts and their modules go, and the next start imports them
        // afresh from disk.
        if (SCTestTable) SCTestTable->ClearScriptTable();
        SC_UnshareSkyrigItems();
        SC_ForgetScriptModules(importPath + "/");
    } else if (SCTestTable) {
        SCTestTable->ClearScriptTable();
    }
    if (pluginStops) SC_ReportCosts();
    SC_ReportErrors();
    SC_WriteToLog("--- LOGGING STOPPED ---\n\n");
}

}  // namespace

void StopPython(int mode) { StopScripts(mode, false); }

int SC_XPluginStart(char* outName, char* outSignature, char* outDescription) {
    SC_NoteHostThread();
    SC_IgnoreBrokenPipes();
    const bool firstStart = !Py_IsInitialized();
    SC_InstallCoreHooks({StartPython, StopPython});
    StartPlugin();
    // The interpreter was made on this call and its lock is still held: the host gets control back
    // without it.
    if (firstStart && Py_IsInitialized()) SC_ReleaseInterpreterAfterCreation();
    SC_CopyText(outName, 256, "Scriptorion");
    SC_CopyText(outSignature, 256, "mirrowby.projects.scriptorion");
    SC_CopyText(outDescription, 256, "Scriptorion Plugin");
    return 1;
}

void SC_XPluginStop() {
    SC_InterpreterHold hold;
    try {
        StopScripts(0, true);
    } catch (...) {
    }
    try {
        DestroyWidgets();
    } catch (...) {
    }
    DestroyTable();
    SC_CloseLogFiles();
    SC_RestoreBrokenPipes();
}

// Always 1: a disabled script must not keep the whole plugin, and every other script, disabled.
int SC_XPluginEnable() {
    SC_EnterVoid([] { ForEachScript([](PyObject* instance) { CallXPluginEnable(instance); }); });
    return 1;
}

void SC_XPluginDisable() {
    SC_EnterVoid([] { ForEachScript([](PyObject* instance) { CallXPluginDisable(instance); }); });
}

void SC_XPluginReceiveMessage(XPLMPluginID from, int message, void* param) {
    SC_EnterVoid([&] {
        ForEachScript([&](PyObject* instance) { CallXPluginReceiveMessage(instance, from, message, param); });
    });
}
