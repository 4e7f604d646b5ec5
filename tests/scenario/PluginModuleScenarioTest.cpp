// Scenarios of the XPLMPlugin module: the host's plugin directory as scripts see it, enabling and
// disabling other plugins, messages (to Scriptorion's own id they reach every enabled script) and the
// deferred reload of all plugins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostSession.h"
#include "SimHostPlugins.h"
#include "TestMessages.h"
#include "TestSupport.h"

using namespace scriptorion_test;

namespace {

// A script that prints every message it receives (a text parameter read through ctypes for
// messages 1234 and, 9 bytes long, 1235) and runs body (indented by 8) on message 1.
std::string Script(const std::string& label, const std::string& body = "") {
    // The body lands after the early return, so it runs on message 1 alone and that message prints
    // no 'got' line. Any other message does print one, so an unexpected delivery breaks the exact
    // output the tests compare. A length of -1 makes string_at stop at the first NUL, while 9
    // covers the whole of b'raw\x00bytes', which is 3 + 1 + 5 bytes.
    return "import ctypes\n"
           "from XPLMPlugin import *\n"
           "class Scriptorion:\n"
           "    def XPluginStart(self):\n"
           "        return '" + label + "', 'tests." + label + "', 'a test script'\n"
           "    def XPluginStop(self):\n"
           "        print('" + label + " stop')\n"
           "    def XPluginEnable(self):\n"
           "        print('" + label + " enable')\n"
           "    def XPluginDisable(self):\n"
           "        print('" + label + " disable')\n"
           "    def XPluginReceiveMessage(self, sender, message, param):\n"
           "        if message in (1234, 1235):\n"
           "            param = ctypes.string_at(param, 9 if message == 1235 else -1)\n"
           "        if message != 1:\n"
           "            print('" + label + " got', sender, message, param)\n"
           "            return\n" +
           (body.empty() ? "        pass\n" : body);
}

// The cue goes to Scriptorion's own id, which passes it on to the scripts, and its number is the 1
// that Script() tests for.
void Trigger(const HostSession& session) { SendFromHost(session.Id(), kFirstCue); }

}  // namespace

// The lists handed to XPLMGetPluginInfo start out empty or holding old items, and each must end
// with exactly one string. None is accepted for a value the script does not want. Id 99, which no
// plugin has, still answers 1 but with empty strings.
TEST(PluginModuleScenario, DirectoryListsTheSimulatorScriptorionAndTheFixtures) {
    TempRoot root;
    root.WriteScript("SC_dir.py", Script("dir", R"(
        |        me = XPLMGetMyID()
        |        ids = [XPLMGetNthPlugin(i) for i in range(XPLMCountPlugins())]
        |        print(me, ids, XPLMGetNthPlugin(len(ids)), XPLMGetNthPlugin(-1))
        |        for id in ids + [99]:
        |            name, path, signature, description = [], [7], [], ['old']
        |            print(XPLMGetPluginInfo(id, name, path, signature, description), name, signature, description,
        |                  XPLMFindPluginByPath(path[0]) == id, XPLMIsPluginEnabled(id))
        |        print(XPLMFindPluginBySignature('simhost.fixture.radio'), XPLMFindPluginBySignature('nope'),
        |              XPLMFindPluginByPath('/no/such.xpl'))
        |        name, signature = [], []
        |        print(XPLMGetPluginInfo(me, name, None, signature, None), name, signature)
        |        print(path[0].endswith('/Scriptorion/64/lin.xpl'))
    )"));
    HostSession session(root, PluginLibrary());
    // The fixtures join after the script has started and before it is triggered, so they get ids 2
    // and 3, and the script must see the directory as it is at the time of the call.
    simhost::AddFixturePlugins();
    Trigger(session);
    session.Unload();
    // The last False follows from the loop: its final pass, for id 99, left an empty string in
    // path, and the later call passed None in that place.
    EXPECT_EQ(root.Output(),
              "dir enable\n"
              "1 [0, 1, 2, 3] -1 -1\n"
              "1 ['X-Plane'] ['simhost.simulator'] ['The simulator'] True 1\n"
              "1 ['Scriptorion'] ['mirrowby.projects.scriptorion'] ['Scriptorion Plugin'] True 1\n"
              "1 ['Simhost Map'] ['simhost.fixture.map'] ['Moving map fixture of the substitute host'] True 1\n"
              "1 ['Simhost Radio'] ['simhost.fixture.radio'] ['Radio panel fixture of the substitute host'] True 1\n"
              "1 [''] [''] [''] False 0\n"
              "3 -1 -1\n"
              "1 ['Scriptorion'] ['mirrowby.projects.scriptorion']\n"
              "False\n"
              "dir disable\ndir stop\n")
        << root.Log();
}

// Sending to the own id delivers before the call returns, even from inside a message handler. That
// is why both 'got' lines come before the sender prints its result.
TEST(PluginModuleScenario, MessageToOwnIdReachesEveryScriptWithScriptorionAsSender) {
    TempRoot root;
    root.WriteScript("SC_a.py", Script("a", R"(
        |        print('a sends', XPLMSendMessageToPlugin(XPLMGetMyID(), 1234, 'hello'),
        |              XPLMSendMessageToPlugin(XPLMGetMyID(), 1235, b'raw\x00bytes'))
        |        for param in [5, True, -1]:
        |            print('a sends', XPLMSendMessageToPlugin(XPLMGetMyID(), 7, param))
    )"));
    root.WriteScript("SC_b.py", Script("b", R"(
        |        print('b same id', XPLMGetMyID())
    )"));
    HostSession session(root, PluginLibrary());
    Trigger(session);
    session.Unload();
    // Scriptorion is plugin 1. Every call reaches the scripts in load order (the folder listing's):
    // when a comes first, its handler sends while b still waits for message 1.
    const bool aFirst = LoadedScripts(root.Log()) == std::vector<std::string>{"SC_a", "SC_b"};
    const std::string first = aFirst ? "a" : "b", second = aFirst ? "b" : "a";
    // Builds one line for each script in load order: with a first, both(" stop\n") is "a stop\nb
    // stop\n".
    auto both = [&](const std::string& what) { return first + what + second + what; };
    const std::string bHandler = "b same id 1\n";
    // Only the place of b's own line depends on the order: before all of a's sends when b is
    // loaded first, after them otherwise. True arrives as the integer 1.
    EXPECT_EQ(root.Output(),
              both(" enable\n") + (aFirst ? "" : bHandler) +
                  both(" got 1 1234 b'hello'\n") + both(" got 1 1235 b'raw\\x00bytes'\n") +
                  "a sends 1 1\n" +
                  both(" got 1 7 5\n") + "a sends 1\n" +
                  both(" got 1 7 1\n") + "a sends 1\n" +
                  both(" got 1 7 -1\n") + "a sends 1\n" +
                  (aFirst ? bHandler : "") + both(" disable\n") + both(" stop\n"))
        << root.Log();
}

// Two kinds of refusal are kept apart. A parameter of the wrong type gives 0 and a line in the
// log, while a number out of range, a plugin id that is text or a missing argument raises.
TEST(PluginModuleScenario, ParametersThatAreNoIntOrTextAreRefusedWithTheReportLine) {
    TempRoot root;
    root.WriteScript("SC_refuse.py", Script("r", R"(
        |        for param in [None, 1.5, [1], object()]:
        |            print(XPLMSendMessageToPlugin(XPLMGetMyID(), 9, param))
        |        for args in [(XPLMGetMyID(), 9, 2**64), (XPLMGetMyID(), 2**40, 1), ('1', 9, 1), (1, 9)]:
        |            try:
        |                XPLMSendMessageToPlugin(*args)
        |            except (TypeError, OverflowError) as error:
        |                print(type(error).__name__)
    )"));
    HostSession session(root, PluginLibrary());
    Trigger(session);
    session.Unload();
    EXPECT_EQ(root.Output(), "r enable\n0\n0\n0\n0\nOverflowError\nOverflowError\nTypeError\nTypeError\nr disable\nr stop\n");
    // Four lines for the four values in the first loop: the calls that raise add none of these.
    EXPECT_EQ(CountOf(root.Log(), "Module - XPLMPlugin, Function - XPLMSendMessageToPlugin, Error = Parameter Error\n"), 4);
}

// The result of XPLMSendMessageToPlugin does not tell whether the message arrived: it is 1 for the
// disabled radio and for the enabled one. Only the host's log shows the difference between
// messages 55 and 56.
TEST(PluginModuleScenario, EnableAndDisableOtherPluginsAndMessagesToThem) {
    TempRoot root;
    root.WriteScript("SC_other.py", Script("o", R"(
        |        radio = XPLMFindPluginBySignature('simhost.fixture.radio')
        |        print(XPLMDisablePlugin(radio), XPLMIsPluginEnabled(radio))
        |        print(XPLMSendMessageToPlugin(radio, 55, 3))
        |        print(XPLMEnablePlugin(radio), XPLMIsPluginEnabled(radio), XPLMEnablePlugin(99))
        |        print(XPLMSendMessageToPlugin(radio, 56, 4))
        |        for bad in [('1',), (1.0,), ()]:
        |            try:
        |                XPLMDisablePlugin(*bad)
        |            except TypeError:
        |                print('TypeError')
    )"));
    HostSession session(root, PluginLibrary());
    simhost::AddFixturePlugins();
    Trigger(session);
    // Id 3 is the radio, the second fixture added. This also shows that the three malformed
    // XPLMDisablePlugin calls left it enabled.
    EXPECT_TRUE(simhost::FindPlugin(3)->enabled);
    session.Unload();
    EXPECT_EQ(root.Output(), "o enable\n1 0\n1\n1 1 0\n1\nTypeError\nTypeError\nTypeError\no disable\no stop\n");
    std::string log = root.HostLog();
    EXPECT_NE(log.find("Disabled: " + root.Path() + "Resources/plugins/SimhostRadio/64/lin.xpl"), std::string::npos) << log;
    EXPECT_EQ(log.find("Message to Simhost Radio from 1: 55"), std::string::npos) << "a disabled plugin got a message";
    EXPECT_NE(log.find("Message to Simhost Radio from 1: 56 4\n"), std::string::npos) << log;
}

// A reload unloads the plugin whose script is asking for it, so the request is only noted during
// the call and StepFrame carries it out.
TEST(PluginModuleScenario, ReloadPluginsIsCarriedOutAtTheEndOfTheFrame) {
    TempRoot root;
    root.WriteScript("SC_reload.py", Script("re", R"(
        |        print('reload', XPLMReloadPlugins())
    )"));
    HostSession session(root, PluginLibrary());
    Trigger(session);
    EXPECT_EQ(root.Output(), "re enable\nreload 1\n");  // nothing happens inside the script's call
    EXPECT_TRUE(simhost::PluginReloadRequested());
    simhost::StepFrame();
    EXPECT_EQ(simhost::PluginReloadCount(), 1);
    // Looked up after the frame: the plugin must come back enabled under the same id, which
    // session.Unload() still uses.
    const simhost::PluginInfo* info = simhost::FindPlugin(session.Id());
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->enabled);
    session.Unload();
    // The script goes through two full lives, and the second has no 'reload' line because the cue
    // is not sent again.
    EXPECT_EQ(root.Output(), "re enable\nreload 1\nre disable\nre stop\nre enable\nre disable\nre stop\n");
    // Both starts are found in one log, so the second load must add to the file and not replace
    // it.
    EXPECT_EQ(CountOf(root.Log(), "+++ LOGGING STARTED +++\n"), 2);
}
