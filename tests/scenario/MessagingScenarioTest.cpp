// Scripts seeing and messaging each other: the table as scripts read it, enabling and disabling,
// broadcast and direct messages (a receiver sending in turn), the sender's id, missing receivers.
#include <gtest/gtest.h>

#include "HostSession.h"
#include "TestSupport.h"

using namespace scriptorion_test;

namespace {

// Names the sender of a message by the script whose instance has that id.
const char kWho[] = R"(
    |import PythonScriptMessaging as M
    |def who(sender):
    |    for i in range(M.SC_CountScripts()):
    |        script = M.SC_GetNthScript(i)
    |        if id(script) == sender:
    |            return M.SC_GetScriptInfo(script)[0]
)";

std::string Receiver(const std::string& name, const std::string& extra = "") {
    return std::string(kWho) + R"(
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return ')" + name + "', 'test." + name + "', '" + name + R"( script'
        |    def XPluginReceiveMessage(self, sender, message, param):
        |        print(')" + name + R"( got', who(sender), message, param)
)" + extra;
}

}  // namespace

TEST(MessagingScenario, ScriptsListSwitchAndMessageEachOther) {
    TempRoot root;
    root.WriteScript("SC_a.py", Receiver("A", R"(
        |    def XPluginEnable(self):
        |        n = M.SC_CountScripts()
        |        print(n, sorted(M.SC_GetScriptInfo(M.SC_GetNthScript(i)) for i in range(n)))
        |        c = M.SC_FindScriptBySignature('test.C')
        |        print(M.SC_FindScriptBySignature('nobody'), M.SC_IsScriptEnabled(c), M.SC_DisableScript(c),
        |              M.SC_IsScriptEnabled(c), M.SC_DisableScript(c), M.SC_IsScriptEnabled(object()))
        |        print(M.SC_SendMessageToScript(self, None, 7, 2**40))
        |        print(M.SC_EnableScript(c), M.SC_EnableScript(c))
        |        print(M.SC_SendMessageToScript(self, c, 9, -1))
        |        for bad in (lambda: M.SC_GetNthScript(n), lambda: M.SC_SendMessageToScript(self, None, 'x', 0)):
        |            try:
        |                bad()
        |            except (IndexError, TypeError) as e:
        |                print(type(e).__name__)
        |        return 1
    )"));
    // B answers a message by sending one in turn, inside the sender's call.
    root.WriteScript("SC_b.py", Receiver("B", R"(
        |        if message == 7:
        |            M.SC_SendMessageToScript(self, M.SC_FindScriptBySignature('test.A'), 8, 0)
    )"));
    root.WriteScript("SC_c.py", Receiver("C"));
    root.WriteScript("SC_d.py", "class Scriptorion:\n    def XPluginStart(self):\n        return 'D', 'test.D', 'no receiver'\n");
    root.WriteScript("SC_e.py", "class Scriptorion:\n    def XPluginStart(self):\n        raise RuntimeError('no start')\n");
    { HostSession session(root, PluginLibrary()); }
    std::string output = root.Output();
    // The scripts' order in the table is the folder's; the broadcast reaches them in that order.
    std::string broadcast = "A got A 7 1099511627776\n";
    std::string answered = "B got A 7 1099511627776\nA got B 8 0\n";  // B's own send, inside its call
    std::string head = "5 [('', '', ''), ('A', 'test.A', 'A script'), ('B', 'test.B', 'B script'), "
                       "('C', 'test.C', 'C script'), ('D', 'test.D', 'no receiver')]\n"
                       "None 1 1 0 1 0\n";
    std::string tail = "1\n0 1\nC got A 9 -1\n1\nIndexError\nTypeError\n";
    EXPECT_TRUE(output == head + broadcast + answered + tail || output == head + answered + broadcast + tail)
        << output;
    // D and E were asked once each, by the broadcast.
    EXPECT_EQ(CountOf(root.Log(), "Cannot find method XPluginReceiveMessage\n"), 2) << root.Log();
}
