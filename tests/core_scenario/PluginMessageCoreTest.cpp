// A message a script sends to Scriptorion's own id reaches every enabled script, and no disabled one.
#include <gtest/gtest.h>

#include <algorithm>

#include "LinkedCore.h"
#include "ScriptorionClass.h"
#include "SimHost.h"
#include "TestMessages.h"
#include "TestSupport.h"

using namespace scriptorion_test;

namespace {

// Builds the source of a script that prints the sender, number and text of message 1234. With
// sends true, an elif branch makes it answer message 1 by sending 1234 to the plugin's own id.
// string_at reads param as a C string, so 'hi' prints as b'hi'.
std::string Script(const std::string& label, bool sends) {
    return "import ctypes\n"
           "from XPLMPlugin import *\n"
           "class Scriptorion:\n"
           "    def XPluginStart(self):\n"
           "        return '" + label + "', 'tests." + label + "', 'a test script'\n"
           "    def XPluginReceiveMessage(self, sender, message, param):\n"
           "        if message == 1234:\n"
           "            print('" + label + " got', sender, message, ctypes.string_at(param))\n" +
           (sends ? "        elif message == 1:\n"
                    "            print('" + label + " sends', XPLMSendMessageToPlugin(XPLMGetMyID(), 1234, 'hi'))\n"
                  : "");
}

}  // namespace

TEST(PluginMessageCore, MessageToOwnIdReachesEveryEnabledScriptOnly) {
    TempRoot root;
    root.WriteScript("SC_a.py", Script("a", true));
    root.WriteScript("SC_b.py", Script("b", false));
    root.WriteScript("SC_c.py", Script("c", false));
    HostSession session(root, LinkedCore());
    const XPLMPluginID id = session.Id();
    ASSERT_NE(id, XPLM_NO_PLUGIN_ID);
    ASSERT_NE(SCTestTable, nullptr);
    ASSERT_EQ(SCTestTable->GetScriptTableSize(), 3);
    PyObject* b = SCTestTable->GetScriptIdFromSignature("tests.b");
    ASSERT_NE(b, nullptr);
    // Disabled only after the start, so b still counts among the three loaded scripts below but
    // must print nothing.
    SCTestTable->SetScriptEnabledStatus(b, 0);
    SendFromHost(id, kFirstCue);
    session.Unload();
    std::string from = std::to_string(id);
    // Each enabled script gets the message once, in load order, before the sender hears back.
    std::vector<std::string> order = LoadedScripts(root.Log());
    ASSERT_EQ(order.size(), 3u) << root.Log();
    // The load order is read from the log, not assumed: with SC_c, SC_b, SC_a this is false and
    // c's line is expected first.
    const bool aFirst = std::find(order.begin(), order.end(), "SC_a") < std::find(order.begin(), order.end(), "SC_c");
    std::string aGot = "a got " + from + " 1234 b'hi'\n", cGot = "c got " + from + " 1234 b'hi'\n";
    // Python evaluates the send before print writes its line, so "a sends 1" comes last. Comparing
    // the whole output also rules out a second delivery or a line from b.
    EXPECT_EQ(root.Output(), (aFirst ? aGot + cGot : cGot + aGot) + "a sends 1\n");
}
