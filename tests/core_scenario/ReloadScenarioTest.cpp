// Reloading scripts (the control panel's buttons) and reloading all plugins, in one process with one
// interpreter: edited scripts run their new code, and the libraries they use keep working.
#include <gtest/gtest.h>

#include <Python.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include "CoreHooks.h"
#include "LinkedCore.h"
#include "PythonForTests.h"
#include "ScriptorionClass.h"
#include "TestMessages.h"
#include "TestSupport.h"

using namespace scriptorion_test;

namespace {

std::string PrintingScript(const std::string& text) {
    return "class Scriptorion:\n    def XPluginStart(self):\n        print('" + text +
           "')\n        return 'a', 'b', 'c'\n";
}

// A script that prints in each of its five lifecycle calls.
const char kLifecycleScript[] = R"(
    |class Scriptorion:
    |    def XPluginStart(self):
    |        print('start')
    |        return 'a', 'b', 'c'
    |    def XPluginEnable(self):
    |        print('enable')
    |    def XPluginDisable(self):
    |        print('disable')
    |    def XPluginStop(self):
    |        print('stop')
    |    def XPluginReceiveMessage(self, *args):
    |        print('message')
)";

// Runs Python in the plugin's interpreter and returns str(eval(expression)).
std::string Eval(const std::string& expression) {
    PythonLock lock;
    PyObject* main = PyImport_AddModule("__main__");
    PyObject* globals = PyModule_GetDict(main);
    PyObject* value = PyRun_String(expression.c_str(), Py_eval_input, globals, globals);
    if (!value) {
        PyErr_Print();
        return "<error>";
    }
    PyObject* text = PyObject_Str(value);
    std::string result = PyUnicode_AsUTF8(text);
    Py_DECREF(text);
    Py_DECREF(value);
    return result;
}

// Writes a file of the script folder and gives it one fixed modification time, so an edit always
// looks as if it happened within the same second as the write before it, however slow the machine.
void WriteAtFixedTime(const TempRoot& root, const std::string& name, const std::string& text) {
    root.WriteScript(name, text);
    std::filesystem::last_write_time(root.ScriptFolder() + name,
                                     std::filesystem::file_time_type(std::chrono::hours(24 * 365 * 40)));
}

}  // namespace

TEST(ReloadScenario, EditedScriptRunsItsNewCodeEvenWithinTheSameSecondAndSize) {
    TempRoot root;
    WriteAtFixedTime(root, "SC_edit.py", PrintingScript("aaa"));
    HostSession session(root, LinkedCore());
    WriteAtFixedTime(root, "SC_edit.py", PrintingScript("bbb"));  // same size, same time
    PressReloadScripts();
    WriteAtFixedTime(root, "SC_edit.py", PrintingScript("ccc"));
    session.ReloadPlugins();
    EXPECT_EQ(root.Output(), "aaa\nbbb\nccc\n");
    EXPECT_FALSE(FileExists(root.ScriptFolder() + "__pycache__"));
}

TEST(ReloadScenario, DeletedScriptIsGoneAndHelperModulesAreImportedAfresh) {
    TempRoot root;
    WriteAtFixedTime(root, "helper.py", "WORD = 'old'\n");
    root.WriteScript("SC_user.py", "import helper\nclass Scriptorion:\n    def XPluginStart(self):\n"
                                   "        print(helper.WORD)\n        return 'a', 'b', 'c'\n");
    root.WriteScript("SC_doomed.py", PrintingScript("doomed"));
    HostSession session(root, LinkedCore());
    EXPECT_EQ(SCTestTable->GetScriptTableSize(), 2);
    root.RemoveScript("SC_doomed.py");
    WriteAtFixedTime(root, "helper.py", "WORD = 'new'\n");  // same size, same time
    PressReloadScripts();
    EXPECT_EQ(SCTestTable->GetScriptTableSize(), 1);
    EXPECT_NE(SCTestTable->GetScriptIdFromModuleName("SC_user"), nullptr);
    EXPECT_EQ(SCTestTable->GetScriptIdFromModuleName("SC_doomed"), nullptr);
    EXPECT_EQ(CountOf(root.Output(), "old\n"), 1);
    EXPECT_EQ(CountOf(root.Output(), "new\n"), 1);
    EXPECT_EQ(Eval("'SC_doomed' in __import__('sys').modules"), "False");
}

TEST(ReloadScenario, PackagesBesideTheScriptsAreForgottenNamespacePackagesIncluded) {
    TempRoot root;
    std::filesystem::create_directories(root.ScriptFolder() + "regularpkg");
    std::filesystem::create_directories(root.ScriptFolder() + "nspkg");
    root.WriteScript("regularpkg/__init__.py", "V = 1\n");
    root.WriteScript("nspkg/mod.py", "V = 2\n");
    root.WriteScript("SC_pk.py", "import json, regularpkg, nspkg.mod\nclass Scriptorion:\n    pass\n");
    HostSession session(root, LinkedCore());
    EXPECT_EQ(Eval("sorted(m for m in ('regularpkg', 'nspkg', 'nspkg.mod') if m in __import__('sys').modules)"),
              "['nspkg', 'nspkg.mod', 'regularpkg']");
    StopPython(1);
    EXPECT_EQ(Eval("[m for m in ('regularpkg', 'nspkg', 'nspkg.mod', 'SC_pk', 'MirrowbyUtilities') "
                   "if m in __import__('sys').modules]"),
              "[]");
    // Modules from outside the script folder stay imported.
    EXPECT_EQ(Eval("'json' in __import__('sys').modules"), "True");
    StartPython(1);
}

// A lazy proxy in sys.modules that puts the real module in its place when first asked for an
// attribute: the stop asks it for __file__ and __path__, and must never ask a freed proxy.
TEST(ReloadScenario, ProxyThatReplacesItselfWhileAskedIsNeverUsedAfterItIsFreed) {
    TempRoot root;
    root.WriteScript("SC_lazy.py", R"(
        |import sys, types
        |freed = []
        |class Proxy:
        |    def __getattr__(self, name):
        |        print('asked', name, 'after free' if freed else 'alive')
        |        sys.modules['lazy_thing'] = types.ModuleType('lazy_thing')
        |        raise AttributeError(name)
        |    def __del__(self):
        |        freed.append(True)
        |        print('freed')
        |class Scriptorion:
        |    def XPluginStart(self):
        |        sys.modules['lazy_thing'] = Proxy()
        |        return 'a', 'b', 'c'
    )");
    HostSession session(root, LinkedCore());
    StopPython(1);
    EXPECT_EQ(root.Output(), "asked __file__ alive\nasked __path__ alive\nfreed\n");
    StartPython(1);
}

TEST(ReloadScenario, DatetimeAndDecimalKeepWorkingAcrossBothKindsOfReload) {
    TempRoot root;
    root.WriteScript("SC_libs.py", R"(
        |import datetime, decimal
        |class Scriptorion:
        |    def XPluginStart(self):
        |        print(datetime.datetime.strptime('2020', '%Y').year, decimal.Decimal('0.1') * 3)
        |        return 'a', 'b', 'c'
    )");
    HostSession session(root, LinkedCore());
    for (int i = 0; i < 3; ++i) PressReloadScripts();
    for (int i = 0; i < 3; ++i) session.ReloadPlugins();
    std::string expected;
    for (int start = 0; start < 7; ++start) expected += "2020 0.3\n";
    EXPECT_EQ(root.Output(), expected);
    EXPECT_EQ(root.Log().find("Traceback"), std::string::npos) << root.Log();
}

TEST(ReloadScenario, TwentyReloadsLeaveOneSearchPathEntryAndNoGrowth) {
    TempRoot root;
    root.WriteScript("SC_a.py", PrintingScript("a"));
    root.WriteScript("SC_b.py", PrintingScript("b"));
    HostSession session(root, LinkedCore());
    std::string folder = root.ScriptFolder().substr(0, root.ScriptFolder().size() - 1);
    for (int i = 0; i < 20; ++i) PressReloadScripts();
    EXPECT_EQ(Eval("__import__('sys').path.count('" + folder + "')"), "1");
    EXPECT_EQ(SCTestTable->GetScriptTableSize(), 2);
    EXPECT_EQ(CountOf(root.Log(), "+++ LOGGING STARTED +++\n"), 21);
    EXPECT_EQ(CountOf(root.Log(), "Before Py_Initialize()\nAfter Py_Initialize()\n"), 21);
    EXPECT_EQ(Eval("__import__('sys').dont_write_bytecode"), "True");
}

TEST(ReloadScenario, ModeOneEnablesAndDisablesModeZeroLeavesItToTheHost) {
    TempRoot root;
    root.WriteScript("SC_modes.py", kLifecycleScript);
    HostSession session(root, LinkedCore());
    PressReloadScripts();
    StopPython(0);
    StartPython(0);
    EXPECT_EQ(root.Output(), "start\nenable\ndisable\nstop\nstart\nenable\nstop\nstart\n");
}

TEST(ReloadScenario, ControlPanelHooksDoNothingBeforeThePluginStartsAndThenStopAndStartTheScripts) {
    TempRoot root;
    root.WriteScript("SC_hooked.py", kLifecycleScript);
    SC_CoreStartPython(1);  // no plugin yet, so no hooks: nothing starts, not even the interpreter
    EXPECT_FALSE(Py_IsInitialized());
    HostSession session(root, LinkedCore());
    SC_CoreStopPython(1);
    SC_CoreStartPython(1);
    EXPECT_EQ(root.Output(), "start\nenable\ndisable\nstop\nstart\nenable\n");
}

TEST(ReloadScenario, DisabledScriptGetsNoneOfItsFiveCalls) {
    TempRoot root;
    root.WriteScript("SC_off.py", kLifecycleScript);
    HostSession session(root, LinkedCore());
    PyObject* script = SCTestTable->GetScriptIdFromModuleName("SC_off");
    ASSERT_NE(script, nullptr);
    SCTestTable->SetScriptEnabledStatus(script, 0);
    SendFromHost(session.Id(), XPLM_MSG_PLANE_CRASHED);
    PressReloadScripts();  // the stop reaches nothing; after the start it is enabled again
    EXPECT_EQ(root.Output(), "start\nenable\nstart\nenable\n");
    // The plugin stays enabled even when the last script is disabled.
    EXPECT_TRUE(simhost::FindPlugin(session.Id())->enabled);
}

TEST(ReloadScenario, NumpySurvivesReloadsWhereInstalled) {
    ChildResult probe = RunChild({SystemPython(), "-c", "import numpy"});
    if (probe.exitCode != 0) GTEST_SKIP() << "python3-numpy is not installed";
    TempRoot root;
    root.WriteScript("SC_np.py", "import numpy\nclass Scriptorion:\n    def XPluginStart(self):\n"
                                 "        print(int(numpy.arange(4).sum()))\n        return 'a', 'b', 'c'\n");
    HostSession session(root, LinkedCore());
    PressReloadScripts();
    session.ReloadPlugins();
    EXPECT_EQ(root.Output(), "6\n6\n6\n");
}

// The frame cost table covers the plugin's whole run: restarts from the panel write none, the plugin's
// stop writes one, with the calls of every restart in it.
TEST(ReloadScenario, RestartsFromThePanelLeaveTheCostTableToThePluginsStop) {
    TempRoot root;
    root.WriteScript("SC_life.py", kLifecycleScript);
    HostSession session(root, LinkedCore());
    for (int i = 0; i < 3; ++i) PressReloadScripts();
    EXPECT_EQ(CountOf(root.Log(), "Frame cost per script"), 0);
    session.Unload();
    const std::string log = root.Log();
    EXPECT_EQ(CountOf(log, "Frame cost per script"), 1) << log;
    EXPECT_EQ(CountOf(log, "--- LOGGING STOPPED ---"), 4) << log;
    const size_t table = log.find("Frame cost per script");
    ASSERT_NE(table, std::string::npos);
    std::istringstream rows(log.substr(table));
    std::string script, kind, line;
    long calls = 0;
    while (std::getline(rows, line))
        if (std::istringstream(line) >> script >> kind >> calls && script == "SC_life" && kind == "start") break;
    EXPECT_EQ(calls, 4) << log.substr(table);
}
