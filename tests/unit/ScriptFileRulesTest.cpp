/*
 * Checks how a script folder is turned into a list of modules: first the verdict on single file
 * names, then the listing GetScriptFiles leaves in shared globals, then the buffer-filling
 * GetDirectoryContents. Each folder test builds its own TempRoot with empty files, so names alone
 * decide the outcome. The globals outlive a test, so the expectations hold only if each scan
 * replaces what the one before it left.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ScriptFiles.h"
#include "ScriptScan.h"
#include "TestSupport.h"

using namespace scriptorion_test;

// The prefix counts as SC_ or sc_ but not Sc_, and SC_ may also stand inside the name, as in
// mySC_tool.py. An inner dot is kept in a source's module name (SC_e.f), while a compiled file
// with one (SC_g.cpython-311.pyc) is refused.
TEST(ScriptFileRules, ClassifiesNamesAndModuleNames) {
    struct Case {
        const char* file;
        SC_ScriptFileKind kind;
        const char* module;
    } cases[] = {
        {"SC_a.py", SC_ScriptFileKind::Source, "SC_a"},
        {"sc_b.pyc", SC_ScriptFileKind::Compiled, "sc_b"},
        {"SC_ab.pyc", SC_ScriptFileKind::Compiled, "SC_ab"},
        {"mySC_tool.py", SC_ScriptFileKind::Source, "mySC_tool"},
        {"SC_c.py.bak", SC_ScriptFileKind::None, ""},
        {"SC_d.pyo", SC_ScriptFileKind::None, ""},
        {"readme.txt", SC_ScriptFileKind::None, ""},
        {"SC_e.f.py", SC_ScriptFileKind::Source, "SC_e.f"},
        {"SC_g.cpython-311.pyc", SC_ScriptFileKind::None, ""},
        {"plain.py", SC_ScriptFileKind::None, ""},
        {"Sc_h.py", SC_ScriptFileKind::None, ""},
    };
    for (const Case& c : cases) {
        std::string module;
        EXPECT_EQ(SC_ClassifyScriptFile(c.file, &module), c.kind) << c.file;
        // For None the output name is not checked, so the empty strings in those rows assert
        // nothing.
        if (c.kind != SC_ScriptFileKind::None) {
            EXPECT_EQ(module, c.module) << c.file;
        }
    }
}

TEST(ScriptFileRules, SourcesComeFirstAndBothFormsListOnce) {
    TempRoot root;
    // Seven files give four modules: SC_a exists in both forms and counts as a source, and
    // readme.txt and SC_c.py.bak drop out.
    for (const char* name : {"sc_b.pyc", "SC_a.py", "SC_a.pyc", "SC_ab.pyc", "readme.txt", "SC_c.py.bak", "SC_z.py"})
        WriteFile(root.ScriptFolder() + name, "");
    GetScriptFiles(root.ScriptFolder());
    std::vector<std::string> names = SC_ScriptModuleNames;
    ASSERT_EQ(names.size(), 4u);
    // Sources in listing order first (order among them follows the folder), then compiled-only ones.
    std::vector<std::string> sources(names.begin(), names.begin() + 2), compiled(names.begin() + 2, names.end());
    std::sort(sources.begin(), sources.end());
    std::sort(compiled.begin(), compiled.end());
    EXPECT_EQ(sources, (std::vector<std::string>{"SC_a", "SC_z"}));
    EXPECT_EQ(compiled, (std::vector<std::string>{"SC_ab", "sc_b"}));
    EXPECT_EQ(NumberOfScripts, 4);
    EXPECT_EQ(std::string(ScriptName), names[0]);
    EXPECT_EQ(std::string(szPopupText), names[0] + ";" + names[1] + ";" + names[2] + ";" + names[3] + ";");
}

TEST(ScriptFileRules, EmptyFolderSaysNoScriptsFound) {
    TempRoot root;
    GetScriptFiles(root.ScriptFolder());
    EXPECT_EQ(NumberOfScripts, 0);
    EXPECT_STREQ(szPopupText, "No Scripts Found;");
    EXPECT_STREQ(ScriptName, "No Scripts Found");
}

TEST(ScriptFileRules, MoreScriptsThanSlotsAllListedAndPopupCutAtEntry) {
    TempRoot root;
    for (int i = 0; i < 300; ++i) WriteFile(root.ScriptFolder() + "SC_script_number_" + std::to_string(i) + ".py", "");
    GetScriptFiles(root.ScriptFolder());
    EXPECT_EQ(SC_ScriptModuleNames.size(), 300u);
    // The count stops at 256 while the vector keeps all 300, so the two must not be used
    // interchangeably as a loop bound.
    EXPECT_EQ(NumberOfScripts, 256);
    std::string popup = szPopupText;
    ASSERT_LT(popup.size(), sizeof(szPopupText));
    ASSERT_FALSE(popup.empty());
    EXPECT_EQ(popup.back(), ';');
    // The popup holds the first module names, each whole, as many as fit, and no room for one more.
    std::string expected;
    size_t entries = 0;
    // The 2 is the semicolon and the terminating zero: a 20-character name such as
    // SC_script_number_123 needs 22 free bytes.
    while (entries < SC_ScriptModuleNames.size() &&
           expected.size() + SC_ScriptModuleNames[entries].size() + 2 <= sizeof(szPopupText))
        expected += SC_ScriptModuleNames[entries++] + ";";
    // Shows that the popup really was cut; if all 300 names fitted, the comparison below would
    // prove nothing about cutting.
    EXPECT_LT(entries, SC_ScriptModuleNames.size());
    EXPECT_EQ(popup, expected);
}

TEST(ScriptFileRules, DirectoryContentsBufferSemantics) {
    TempRoot root;
    for (const char* name : {"SC_one.py", "SC_two.py", "other.txt"}) WriteFile(root.ScriptFolder() + name, "");
    char names[64];
    char* indices[8];
    long total = -1, returned = -1;
    EXPECT_EQ(GetDirectoryContents(root.ScriptFolder().c_str(), 0, names, sizeof(names), indices, 8, &total, &returned), 1);
    EXPECT_EQ(total, 2);
    EXPECT_EQ(returned, 2);
    EXPECT_EQ(indices[2], nullptr);
    EXPECT_EQ(*(indices[1] + std::string(indices[1]).size() + 1), '\0');  // an empty name ends the list
    // A buffer that holds exactly the names leaves no room for the closing empty name: 0.
    char tight[20];
    // Each name takes 9 characters and a zero, so the two fill all 20 bytes and the closing zero
    // would be the 21st. Both still count as returned.
    EXPECT_EQ(GetDirectoryContents(root.ScriptFolder().c_str(), 0, tight, 20, nullptr, 0, &total, &returned), 0);
    EXPECT_EQ(returned, 2);
    // An index array that fills up: 0, with the count it held.
    EXPECT_EQ(GetDirectoryContents(root.ScriptFolder().c_str(), 0, names, sizeof(names), indices, 1, &total, &returned), 0);
    EXPECT_EQ(returned, 1);
    // Starting past the first name returns the rest; null counts are allowed.
    EXPECT_EQ(GetDirectoryContents(root.ScriptFolder().c_str(), 1, names, sizeof(names), indices, 8, nullptr, nullptr), 1);
}
