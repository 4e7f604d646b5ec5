// Menus through the SDK functions, and choosing items by path as a user would.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Plugins.h"
#include "HostSession.h"
#include "SimHost.h"
#include "SimHostMenus.h"
#include "XPLMMenus.h"

namespace {

// Builds menus with the XPLM functions, then chooses items by their path with
// simhost::PickMenuItem, as a click would. The handler Record turns each choice into a Pick: the
// two refs it was given and the plugin running at that moment. Picks collect in the global gPicks,
// which SetUp empties, and the tests compare them with the refs they registered. Structure is
// checked apart from that, through the menu tree printed as text and the count of plugin menus.
struct Pick {
    std::intptr_t menuRef;
    std::intptr_t itemRef;
    XPLMPluginID plugin;
};
// Global because the handlers' two refs are themselves under test and can't carry a pointer to a
// test's own list.
std::vector<Pick> gPicks;

// Refs here are plain numbers dressed as pointers. They are never dereferenced; Record casts them
// back, and being signed, a value such as -2 survives the trip.
void* AsRef(std::intptr_t value) { return reinterpret_cast<void*>(value); }

void Record(void* menuRef, void* itemRef) {
    gPicks.push_back({reinterpret_cast<std::intptr_t>(menuRef), reinterpret_cast<std::intptr_t>(itemRef),
                      simhost::CurrentPlugin()});
}

XPLMMenuID gSelfDestroying = nullptr;
// Destroys the menu whose item is being chosen, then records a pick to show that the handler ran
// to its end. gSelfDestroying has to be set before the item is picked.
void DestroyOwnMenu(void*, void*) {
    XPLMDestroyMenu(gSelfDestroying);
    gPicks.push_back({0, 0, simhost::CurrentPlugin()});
}

class HostMenus : public ::testing::Test {
protected:
    scriptorion_test::HostSession host_;
    void SetUp() override {
        gPicks.clear();
    }
};

TEST_F(HostMenus, TreeWithChecksSeparatorsRenamesAndPicksByPath) {
    XPLMMenuID plugins = XPLMFindPluginsMenu();
    // Menu handles are at least 2^32, so one squeezed through a 32-bit integer is no longer the
    // same handle; the next test relies on this.
    ASSERT_GE(reinterpret_cast<std::uintptr_t>(plugins), std::uintptr_t(1) << 32);
    int item = XPLMAppendMenuItem(plugins, "My Script", nullptr, 1);
    EXPECT_EQ(item, 0);
    XPLMMenuID mine = XPLMCreateMenu("My Script", plugins, item, Record, AsRef(7));
    ASSERT_NE(mine, nullptr);
    EXPECT_NE(mine, plugins);
    EXPECT_EQ(XPLMAppendMenuItem(mine, "Do it", AsRef(3), 1), 0);
    XPLMAppendMenuSeparator(mine);
    // A separator takes up an index: "Do it" is 0, the separator 1, and this item 2.
    EXPECT_EQ(XPLMAppendMenuItem(mine, "Old name", AsRef(4), 1), 2);
    EXPECT_EQ(XPLMAppendMenuItem(mine, "Off", AsRef(5), 1), 3);
    // Only the name changes. The item keeps its ref 4, which is what picking "Toggle" reports
    // below.
    XPLMSetMenuItemName(mine, 2, "Toggle", 0);
    XPLMCheckMenuItem(mine, 2, xplm_Menu_Checked);
    // An unchecked item shows an empty box in the tree, while "Off", whose check state is never
    // set, shows no box at all.
    XPLMCheckMenuItem(mine, 0, xplm_Menu_Unchecked);
    XPLMCheckMenuItem(mine, 0, 7);  // not a check state: ignored
    XPLMEnableMenuItem(mine, 3, 0);
    // Without a parent the menu stands at the top level, next to Plugins.
    XPLMMenuID top = XPLMCreateMenu("Tools", nullptr, 0, Record, AsRef(-2));
    XPLMAppendMenuItem(top, "Run", AsRef(1), 0);

    EXPECT_EQ(simhost::MenuTreeText(),
              "Plugins\n"
              "  My Script >\n"
              "    [ ] Do it\n"
              "    ----\n"
              "    [x] Toggle\n"
              "    Off (disabled)\n"
              "Tools\n"
              "  Run\n");
    // -1 is none of the SDK's check states, so it shows whether the call wrote anything: it does
    // for item 2 and leaves the value alone for item 9.
    XPLMMenuCheck check = -1;
    XPLMCheckMenuItemState(mine, 2, &check);
    EXPECT_EQ(check, xplm_Menu_Checked);
    check = -1;
    XPLMCheckMenuItemState(mine, 9, &check);  // no such item: untouched
    EXPECT_EQ(check, -1);
    EXPECT_EQ(simhost::MenuAt("Plugins/My Script"), mine);
    std::vector<simhost::MenuItemInfo> items;
    ASSERT_TRUE(simhost::MenuItemsAt("Plugins/My Script", &items));
    ASSERT_EQ(items.size(), 4u);
    EXPECT_TRUE(items[1].separator);
    EXPECT_FALSE(items[3].enabled);

    std::string error;
    EXPECT_TRUE(simhost::PickMenuItem("Plugins/My Script/Do it", &error)) << error;
    EXPECT_TRUE(simhost::PickMenuItem("Plugins/My Script/Toggle", &error)) << error;
    EXPECT_TRUE(simhost::PickMenuItem("Tools/Run", &error)) << error;
    ASSERT_EQ(gPicks.size(), 3u);
    EXPECT_EQ(gPicks[0].menuRef, 7);
    EXPECT_EQ(gPicks[0].itemRef, 3);
    EXPECT_EQ(gPicks[1].itemRef, 4);
    EXPECT_EQ(gPicks[2].menuRef, -2);
    EXPECT_EQ(gPicks[2].itemRef, 1);

    // Paths that name nothing that can be chosen.
    const char* bad[] = {"",          "Plugins",         "Nowhere/Do it",          "Plugins/My Script",
                         "Plugins/Nope/Do it",           "Plugins/My Script/Old name", "Plugins/My Script/",
                         "Plugins/My Script/Off",        "Plugins/My Script/Do it/More"};
    for (const char* path : bad) {
        // Cleared for each path, so a message left by the path before can't pass for this one's.
        error.clear();
        EXPECT_FALSE(simhost::PickMenuItem(path, &error)) << path;
        EXPECT_NE(error.find(std::string("\"") + path + "\""), std::string::npos) << error;
    }
    // Still the three picks from above: no refused path reached a handler.
    EXPECT_EQ(gPicks.size(), 3u);
}

TEST_F(HostMenus, DestroyAndClearCutSubmenusOffAndBadHandlesAreIgnored) {
    XPLMMenuID plugins = XPLMFindPluginsMenu();
    int item = XPLMAppendMenuItem(plugins, "Parent", nullptr, 0);
    XPLMMenuID parent = XPLMCreateMenu("Parent", plugins, item, Record, nullptr);
    XPLMAppendMenuItem(parent, "Child", nullptr, 0);
    XPLMMenuID child = XPLMCreateMenu("Child", parent, 0, Record, nullptr);
    XPLMAppendMenuItem(child, "Leaf", AsRef(1), 0);
    // Counts the parent and child menus; the simulator's Plugins menu isn't included.
    EXPECT_EQ(simhost::PluginMenuCount(), 2);

    // Bad parents and handles: no menu, no item, nothing changes.
    XPLMAppendMenuSeparator(parent);
    EXPECT_EQ(XPLMCreateMenu("x", parent, 1, Record, nullptr), nullptr);  // a separator
    EXPECT_EQ(XPLMCreateMenu("x", parent, 5, Record, nullptr), nullptr);
    // Keeps only the low 32 bits of a valid handle, as a script that stores it in a 32-bit integer
    // would. The host must treat it as unknown and not as the parent menu.
    auto truncated = reinterpret_cast<XPLMMenuID>(
        static_cast<std::uintptr_t>(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(parent))));
    EXPECT_EQ(XPLMCreateMenu("x", truncated, 0, Record, nullptr), nullptr);
    EXPECT_EQ(XPLMAppendMenuItem(truncated, "x", nullptr, 0), -1);
    XPLMDestroyMenu(truncated);
    XPLMDestroyMenu(plugins);  // the simulator's own menu stays
    EXPECT_EQ(simhost::PluginMenuCount(), 2);
    EXPECT_EQ(XPLMFindPluginsMenu(), plugins);

    // Destroying a menu takes its submenus with it; the item that held it stays.
    XPLMDestroyMenu(parent);
    EXPECT_EQ(simhost::PluginMenuCount(), 0);
    // The child went with its parent, so its old handle is refused with -1, and the "Parent" item
    // becomes an ordinary one without the ">" mark.
    EXPECT_EQ(XPLMAppendMenuItem(child, "x", nullptr, 0), -1);
    EXPECT_EQ(simhost::MenuTreeText(), "Plugins\n  Parent\n");
    EXPECT_TRUE(simhost::PickMenuItem("Plugins/Parent"));  // the Plugins menu has no handler
    EXPECT_TRUE(gPicks.empty());

    // Clearing items leaves a submenu alive but out of reach.
    XPLMMenuID again = XPLMCreateMenu("Parent", plugins, 0, Record, nullptr);
    XPLMAppendMenuItem(again, "Leaf", nullptr, 0);
    XPLMClearAllMenuItems(plugins);
    EXPECT_EQ(simhost::MenuTreeText(), "Plugins\n");
    // The menu still accepts items: "Leaf" is 0, so "Later" gets 1. It is still counted too,
    // although no path leads to it any more.
    EXPECT_EQ(XPLMAppendMenuItem(again, "Later", nullptr, 0), 1);
    EXPECT_EQ(simhost::PluginMenuCount(), 1);

    // A handler may destroy its own menu while it is being chosen.
    XPLMMenuID top = XPLMCreateMenu("Self", nullptr, 0, DestroyOwnMenu, nullptr);
    XPLMAppendMenuItem(top, "Go", nullptr, 0);
    // Must come before the pick, because the handler destroys whatever menu this names.
    gSelfDestroying = top;
    EXPECT_TRUE(simhost::PickMenuItem("Self/Go"));
    EXPECT_EQ(gPicks.size(), 1u);
    // The menu is gone after the first pick, so the same path is now refused.
    EXPECT_FALSE(simhost::PickMenuItem("Self/Go"));
}

// A plugin linked into the test: its start makes a submenu of the Plugins menu.
int FixtureStart(char* name, char* signature, char* description) {
    // The SDK gives a plugin's start function 256 characters for each of these three texts.
    std::snprintf(name, 256, "menu fixture");
    std::snprintf(signature, 256, "test.menus");
    std::snprintf(description, 256, "makes a menu");
    XPLMMenuID plugins = XPLMFindPluginsMenu();
    // The inner call appends the item first and its index goes straight on as the place the
    // submenu hangs from.
    XPLMMenuID mine = XPLMCreateMenu("Fixture", plugins, XPLMAppendMenuItem(plugins, "Fixture", nullptr, 0), Record,
                                     AsRef(11));
    XPLMAppendMenuItem(mine, "Act", AsRef(12), 0);
    return 1;
}
// What the fixture's enable will answer. The plugin entries are plain functions without a ref, so
// the test steers them through this global.
bool gEnableAnswer = true;
int FixtureEnable() { return gEnableAnswer ? 1 : 0; }
void FixtureStop() {}
void FixtureDisable() {}
void FixtureMessage(XPLMPluginID, int, void*) {}

TEST_F(HostMenus, PicksRunInsideTheOwningPluginAndItsMenusGoWithIt) {
    // Appended outside the fixture plugin, so it has to outlive the unloading below.
    XPLMAppendMenuItem(XPLMFindPluginsMenu(), "Simulator item", nullptr, 0);
    simhost::PluginEntries entries{FixtureStart, FixtureStop, FixtureEnable, FixtureDisable, FixtureMessage};
    XPLMPluginID id = simhost::LoadPluginEntries(entries, "fixture");
    ASSERT_NE(id, XPLM_NO_PLUGIN_ID);
    EXPECT_TRUE(simhost::PickMenuItem("Plugins/Fixture/Act"));
    ASSERT_EQ(gPicks.size(), 1u);
    // Picked from the test, yet Record ran with the fixture as the current plugin, because the
    // fixture made the menu.
    EXPECT_EQ(gPicks[0].plugin, id);
    EXPECT_EQ(gPicks[0].menuRef, 11);
    EXPECT_EQ(gPicks[0].itemRef, 12);

    simhost::UnloadPlugin(id);
    // Unloading removes not only the plugin's own menu but also the "Fixture" item it had put into
    // the Plugins menu.
    EXPECT_EQ(simhost::MenuTreeText(), "Plugins\n  Simulator item\n");
    EXPECT_EQ(simhost::PluginMenuCount(), 0);

    // A plugin whose enable answered 0 keeps its menu, but its items cannot be chosen.
    gEnableAnswer = false;
    id = simhost::LoadPluginEntries(entries, "fixture");
    // Loading has already asked for the answer, so it can be set back at once; otherwise later
    // loads would find the fixture refusing too.
    gEnableAnswer = true;
    std::string error;
    EXPECT_FALSE(simhost::PickMenuItem("Plugins/Fixture/Act", &error));
    EXPECT_NE(error.find("not enabled"), std::string::npos) << error;
    EXPECT_EQ(gPicks.size(), 1u);
    simhost::UnloadPlugin(id);
}

}  // namespace

namespace {

// Item names may hold "/": at each level the longest name the rest of the path begins with is taken.
TEST_F(HostMenus, PathsTakeTheLongestItemNameAtEachLevel) {
    XPLMMenuID plugins = XPLMFindPluginsMenu();
    XPLMMenuID mine = XPLMCreateMenu("Panel", plugins, XPLMAppendMenuItem(plugins, "Panel", nullptr, 1), Record,
                                     AsRef(1));
    XPLMAppendMenuItem(mine, "Script Enable", AsRef(10), 1);
    XPLMAppendMenuItem(mine, "Script Enable / Disable", AsRef(11), 1);
    // "A/B" holds a slash, and its neighbour "A" is an item as well. For "A/B/C" the longer name
    // must win: taking "A" would leave "B/C" to be found under an item that opens nothing.
    XPLMMenuID sub = XPLMCreateMenu("A/B", mine, XPLMAppendMenuItem(mine, "A/B", nullptr, 1), Record, AsRef(2));
    XPLMAppendMenuItem(sub, "C", AsRef(12), 1);
    XPLMAppendMenuItem(mine, "A", AsRef(13), 1);
    struct Case {
        const char* path;
        std::intptr_t itemRef;  // 0: refused
    };
    // "Script Enable / Dis" is refused outright and doesn't fall back to the shorter "Script
    // Enable", so a mistyped path can't choose a different item.
    const Case cases[] = {
        {"Plugins/Panel/Script Enable / Disable", 11}, {"Plugins/Panel/Script Enable", 10},
        {"Plugins/Panel/A/B/C", 12},                   {"Plugins/Panel/A", 13},
        {"Plugins/Panel/Script Enable / Dis", 0},      {"Plugins/Panel/A/B", 0},  // opens a submenu
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that one pick at index 0 belongs to this path.
        gPicks.clear();
        std::string error;
        EXPECT_EQ(simhost::PickMenuItem(c.path, &error), c.itemRef != 0) << c.path << ": " << error;
        if (c.itemRef) {
            ASSERT_EQ(gPicks.size(), 1u) << c.path;
            EXPECT_EQ(gPicks[0].itemRef, c.itemRef) << c.path;
        }
    }
    // A path that can't be picked because it opens a submenu still finds that submenu here.
    EXPECT_EQ(simhost::MenuAt("Plugins/Panel/A/B"), sub);
}

}  // namespace
