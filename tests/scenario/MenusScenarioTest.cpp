// Scripts building menus through XPLMMenus, and a user choosing their items in the host.
#include <gtest/gtest.h>

#include <string>

#include "HostSession.h"
#include "SimHostMenus.h"
#include "TestSupport.h"

using namespace scriptorion_test;

namespace {

// The plugin's own submenu, added after the scripts started.
const std::string kPanelMenu = "  Scriptorion >\n    Control Panel\n    Script Enable / Disable\n    Script Information\n";

// Loads the script, then picks each path in turn (every pick must succeed) and answers the output.
std::string PickAll(const TempRoot& root, const std::vector<std::string>& paths, std::string* tree = nullptr) {
    {
        // The session sits in an inner block so that it is destroyed before the output is read
        // below. What the scripts print while the session closes is therefore part of the answer
        // too.
        HostSession session(root, PluginLibrary());
        for (const std::string& path : paths) {
            std::string error;
            // EXPECT rather than ASSERT: this function returns a string, and gtest's fatal
            // assertions compile only in functions returning void. A pick that fails is recorded
            // with the host's reason, and the remaining paths are still tried.
            EXPECT_TRUE(simhost::PickMenuItem(path, &error)) << error;
        }
        // The tree has to be taken after the last pick, so that it shows what the handlers
        // changed, and before the block ends, while the session still holds the plugin's menus.
        if (tree != nullptr) *tree = simhost::MenuTreeText();
    }
    return root.Output();
}

}  // namespace

// The reference given to XPLMCreateMenu (7) must come back as the handler's first argument and the
// item's own reference as its second. The reference 2 ** 40 and the comparisons of both menu
// handles with 2 ** 32 would fail if a value were cut to 32 bits on its way through the host.
TEST(MenusScenario, HandlerReceivesTheMenuAndItemReferences) {
    TempRoot root;
    root.WriteScript("SC_menu.py", R"(
        |from XPLMMenus import *
        |class Scriptorion:
        |    def XPluginStart(self):
        |        plugins = XPLMFindPluginsMenu()
        |        item = XPLMAppendMenuItem(plugins, 'My Script', 0, 1)
        |        self.menu = XPLMCreateMenu(self, 'My Script', plugins, item, self.handler, 7)
        |        print(item, self.menu > 2 ** 32, plugins > 2 ** 32)
        |        print(XPLMAppendMenuItem(self.menu, 'Do it', 3, 1), XPLMAppendMenuSeparator(self.menu),
        |              XPLMAppendMenuItem(self.menu, 'Big ref', 2 ** 40, 1))
        |        return 'menu', 'test.menu', 'menus'
        |    def handler(self, menuRef, itemRef):
        |        print('chosen', menuRef, itemRef)
    )");
    // The first two lines come from XPluginStart, before any pick. The separator takes index 1, so
    // 'Big ref', appended after it, answers 2. Each pick then adds one line, and 1099511627776 is
    // 2 ** 40 in full.
    EXPECT_EQ(PickAll(root, {"Plugins/My Script/Do it", "Plugins/My Script/Big ref"}),
              "0 True True\n0 1 2\nchosen 7 3\nchosen 7 1099511627776\n");
}

// The reference belongs to the handler, not to the menu: the first menu that succeeds with a
// handler fixes it at 7, and the second menu's 8 is not delivered. If the refused attempt counted,
// both picks would print 6 instead.
TEST(MenusScenario, TwoMenusSharingOneHandlerBothDeliverTheFirstMenuReference) {
    TempRoot root;
    root.WriteScript("SC_shared.py", R"(
        |from XPLMMenus import *
        |def handler(menuRef, itemRef):
        |    print('chosen', menuRef, itemRef)
        |class Scriptorion:
        |    def XPluginStart(self):
        |        plugins = XPLMFindPluginsMenu()
        |        # The host refuses a menu on an item that does not exist; that attempt claims nothing.
        |        print('refused', XPLMCreateMenu(self, 'Nowhere', plugins, 99, handler, 6))
        |        first = XPLMCreateMenu(self, 'First', plugins, XPLMAppendMenuItem(plugins, 'First', 0, 0), handler, 7)
        |        second = XPLMCreateMenu(self, 'Second', plugins, XPLMAppendMenuItem(plugins, 'Second', 0, 0), handler, 8)
        |        XPLMAppendMenuItem(first, 'A', 1, 0)
        |        XPLMAppendMenuItem(second, 'B', 2, 0)
        |        return 'shared', 'test.shared', 'one handler'
    )");
    // The later menu is picked first, so the 7 it prints cannot be left over from an earlier pick
    // in 'First'. The item references 2 and 1 still tell the two choices apart.
    EXPECT_EQ(PickAll(root, {"Plugins/Second/B", "Plugins/First/A"}), "refused 0\nchosen 7 2\nchosen 7 1\n");
}

// This test holds the session itself instead of using PickAll, because it compares the tree before
// and after a pick and also needs picks that fail.
TEST(MenusScenario, ItemStatesRenamesAndDestroyReachTheHost) {
    TempRoot root;
    root.WriteScript("SC_states.py", R"(
        |from XPLMMenus import *
        |class Scriptorion:
        |    def XPluginStart(self):
        |        plugins = XPLMFindPluginsMenu()
        |        self.menu = XPLMCreateMenu(self, 'States', plugins, XPLMAppendMenuItem(plugins, 'States', 0, 0), self.handler, 1)
        |        for name in ('Alpha', 'Beta', 'Gamma'):
        |            XPLMAppendMenuItem(self.menu, name, 0, 0)
        |        print(XPLMCheckMenuItem(self.menu, 0, xplm_Menu_Checked), XPLMCheckMenuItem(self.menu, 1, xplm_Menu_Unchecked),
        |              XPLMEnableMenuItem(self.menu, 2, 0), XPLMSetMenuItemName(self.menu, 1, 'Beta 2', 0))
        |        print([XPLMCheckMenuItemState(self.menu, i) for i in range(3)], xplm_Menu_NoCheck)
        |        self.gone = XPLMCreateMenu(self, 'Gone', 0, 0, self.handler, 2)
        |        XPLMAppendMenuItem(self.gone, 'Never', 0, 0)
        |        print(XPLMDestroyMenu(self, self.gone), XPLMDestroyMenu(self, self.gone))
        |        return 'states', 'test.states', 'menu states'
        |    def handler(self, menuRef, itemRef):
        |        # Rebuild the menu from inside its own handler.
        |        print('rebuild', XPLMClearAllMenuItems(self.menu), XPLMAppendMenuItem(self.menu, 'Fresh', 9, 0))
    )");
    {
        HostSession session(root, PluginLibrary());
        // Each state has its own look here: checked is [x], unchecked is [ ], and an item never
        // given a check has no box at all, so Gamma shows only that it is disabled. 'Gone' was
        // created and destroyed during the start and leaves no trace.
        EXPECT_EQ(simhost::MenuTreeText(), "Plugins\n  States >\n    [x] Alpha\n    [ ] Beta 2\n    Gamma (disabled)\n" + kPanelMenu);
        std::string error;
        // Neither a disabled item nor an item of a destroyed menu can be picked. The single
        // 'rebuild' line in the final output also shows that these two attempts did not reach a
        // handler.
        EXPECT_FALSE(simhost::PickMenuItem("Plugins/States/Gamma", &error));
        EXPECT_FALSE(simhost::PickMenuItem("Gone/Never", &error));
        // This pick runs the handler that clears the menu, including the item being chosen, and
        // then appends 'Fresh'. The new item gets index 0 because the menu is empty by then, hence
        // 'rebuild 1 0'.
        EXPECT_TRUE(simhost::PickMenuItem("Plugins/States/Alpha", &error)) << error;
        EXPECT_EQ(simhost::MenuTreeText(), "Plugins\n  States >\n    Fresh\n" + kPanelMenu);
    }
    // The states read back as 2 for checked, 1 for unchecked and 0 for xplm_Menu_NoCheck. In the
    // '1 1' line the second XPLMDestroyMenu gets a handle that is already destroyed and still
    // answers 1.
    EXPECT_EQ(root.Output(), "1 1 1 1\n[2, 1, 0] 0\n1 1\nrebuild 1 0\n");
}

// Destroying the menu gives up the references that keep the lambda alive while that same lambda is
// running. The call must hold the handler until it returns; the 'after' line, printed once the
// menu is gone, shows that the Python code runs on to its end.
TEST(MenusScenario, HandlerMadeOnTheSpotMayDestroyItsOwnMenuWhileChosen) {
    TempRoot root;
    root.WriteScript("SC_self.py", R"(
        |from XPLMMenus import *
        |class Scriptorion:
        |    def XPluginStart(self):
        |        plugins = XPLMFindPluginsMenu()
        |        item = XPLMAppendMenuItem(plugins, 'Once', 0, 0)
        |        # The lambda lives only in the registry and the host's menu.
        |        self.menu = XPLMCreateMenu(self, 'Once', plugins, item, lambda m, i: self.chosen(m, i), 4)
        |        XPLMAppendMenuItem(self.menu, 'Go', 5, 0)
        |        return 'self', 'test.self', 'destroys itself'
        |    def chosen(self, menuRef, itemRef):
        |        print('destroy', XPLMDestroyMenu(self, self.menu), menuRef, itemRef)
        |        print('after', [x * 2 for x in range(3)])
    )");
    std::string tree;
    EXPECT_EQ(PickAll(root, {"Plugins/Once/Go"}, &tree), "destroy 1 4 5\nafter [0, 2, 4]\n");
    // Only the submenu is destroyed. The item 'Once' that carried it belongs to the Plugins menu
    // and stays, now without the '>' that marks a submenu.
    EXPECT_EQ(tree, "Plugins\n  Once\n" + kPanelMenu);
}

// Each call has one fault: a wrong type, a missing argument, a NUL inside a name or an integer too
// large to convert. The calls are wrapped in lambdas so that each raises inside the try; one that
// went through would print 'returned' and break the comparison.
TEST(MenusScenario, WrongArgumentsRaiseWithoutTouchingTheHost) {
    TempRoot root;
    root.WriteScript("SC_bad.py", R"(
        |from XPLMMenus import *
        |class Scriptorion:
        |    def XPluginStart(self):
        |        plugins = XPLMFindPluginsMenu()
        |        calls = [
        |            lambda: XPLMAppendMenuItem(plugins, 5, 0, 0),
        |            lambda: XPLMAppendMenuItem(plugins, 'x', 1.5, 0),
        |            lambda: XPLMAppendMenuItem(float(plugins), 'x', 0, 0),
        |            lambda: XPLMAppendMenuItem(plugins, 'a\0b', 0, 0),
        |            lambda: XPLMCreateMenu(self, 'x', 'plugins', 0, print, 0),
        |            lambda: XPLMCreateMenu(self, 'x', plugins, 0, print),
        |            lambda: XPLMCreateMenu(self, None, plugins, 0, print, 0),
        |            lambda: XPLMSetMenuItemName(plugins, 0, 7, 0),
        |            lambda: XPLMCheckMenuItem(plugins, 0, '2'),
        |            lambda: XPLMDestroyMenu(plugins),
        |            lambda: XPLMAppendMenuSeparator(2 ** 70),
        |        ]
        |        for call in calls:
        |            try:
        |                print('returned', call())
        |            except Exception as e:
        |                print(type(e).__name__)
        |        return 'bad', 'test.bad', 'bad arguments'
    )");
    std::string tree;
    // No paths are picked, since the script does all its work in XPluginStart. The answers follow
    // the order of the calls: the fourth, 'a\0b', has the right type but a bad value and gives
    // ValueError, and the last, 2 ** 70, gives OverflowError.
    EXPECT_EQ(PickAll(root, {}, &tree),
              "TypeError\nTypeError\nTypeError\nValueError\nTypeError\nTypeError\nTypeError\nTypeError\n"
              "TypeError\nTypeError\nOverflowError\n");
    // Only the plugin's own submenu is there, so none of the rejected calls left an item or a menu
    // behind.
    EXPECT_EQ(tree, "Plugins\n" + kPanelMenu);
}

// Here the host runs as a child process that reads the picks from a file, so the exit code, the
// error stream and the host's log are checked as well as the script's output.
TEST(MenusScenario, EventsFileChoosesItemsByPathAndReportsPathsThatNameNoItem) {
    TempRoot root;
    root.WriteScript("SC_events.py", R"(
        |from XPLMMenus import *
        |class Scriptorion:
        |    def XPluginStart(self):
        |        plugins = XPLMFindPluginsMenu()
        |        self.menu = XPLMCreateMenu(self, 'My Script', plugins, XPLMAppendMenuItem(plugins, 'My Script', 0, 0), self.handler, 7)
        |        XPLMAppendMenuItem(self.menu, 'Do it', 3, 0)
        |        return 'events', 'test.events', 'menu events'
        |    def handler(self, menuRef, itemRef):
        |        print('chosen', menuRef, itemRef)
    )");
    std::string good = root.Path() + "good.events";
    // The comment line and the spaces after the second path are deliberate input: both must be
    // ignored for the handler to be called twice.
    WriteFile(good, "# choose the item twice\n2 menu Plugins/My Script/Do it\n4 menu Plugins/My Script/Do it  \n");
    ChildResult run = RunChild({SimhostPath(), "--root", root.Path(), "--events", good});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(root.Output(), "chosen 7 3\nchosen 7 3\n");

    std::string bad = root.Path() + "bad.events";
    WriteFile(bad, "1 menu Plugins/My Script/Do it\n\n3 menu Plugins/My Script/Undo\n");
    run = RunChild({SimhostPath(), "--root", root.Path(), "--events", bad});
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_NE(root.HostLog().find("events line 3: no item \"Undo\" in the menu \"My Script\""), std::string::npos)
        << root.HostLog();

    // A menu event without a path cannot be parsed at all. That ends with exit code 2 and a
    // message on the error stream, whereas a well-formed path that finds no item ends with 1 and a
    // message in the host's log.
    WriteFile(bad, "1 menu\n");
    run = RunChild({SimhostPath(), "--root", root.Path(), "--events", bad});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("line 1: menu takes PATH"), std::string::npos) << run.err;
}
