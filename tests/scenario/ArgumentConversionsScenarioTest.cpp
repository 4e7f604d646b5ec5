// What the wrappers of the utilities, graphics, menus, navigation, planes and service modules accept
// and refuse for each kind of argument: ints through __index__ and within their range, numbers through
// __float__ or __index__, texts as str or bytes, colours as three-item sequences, out-lists, handles,
// argument counts. One table, run in one script; each line is the call and what it gave.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "HostSession.h"
#include "TestSupport.h"

using namespace scriptorion_test;

namespace {

// Each entry is a label and a lambda, so the call runs inside the loop's try: an exception becomes
// its type's name and the next call still runs. Index offers only __index__ and Number only
// __float__, which shows the route a conversion takes. Setters are paired with their getters, so
// "(0, 2.5)" proves that the value arrived. The "|" margin must be stripped before Python reads
// the text.
const char kScript[] = R"(
    |import XPLMUtilities as U, XPLMGraphics as G, XPLMMenus as M, XPLMNavigation as N, XPLMPlanes as P
    |import PythonScriptMessaging as S, MirrowbyUtilities as MU, MirrowbySRUtilities as SR
    |class Index:
    |    def __init__(self, value): self.value = value
    |    def __index__(self): return self.value
    |class Number:
    |    def __init__(self, value): self.value = value
    |    def __float__(self): return self.value
    |class Items(list): pass
    |class Scriptorion:
    |    def XPluginStart(self):
    |        menu = M.XPLMFindPluginsMenu()
    |        calls = [
    |            ('i index', lambda: U.XPLMCommandKeyStroke(Index(0))),
    |            ('i bool', lambda: U.XPLMCommandButtonPress(True)),
    |            ('i float', lambda: G.XPLMGetTexture(0.0)),
    |            ('i int range', lambda: N.XPLMGetNextNavAid(2**31)),
    |            ('i long range', lambda: N.XPLMGetNextNavAid(2**64)),
    |            ('i str', lambda: N.XPLMSetFMSEntryInfo(0, '1', 0)),
    |            ('b 255', lambda: type(U.XPLMGetVirtualKeyDescription(255)).__name__),
    |            ('b index', lambda: U.XPLMGetVirtualKeyDescription(Index(8))),
    |            ('b 256', lambda: U.XPLMGetVirtualKeyDescription(256)),
    |            ('l index', lambda: M.XPLMAppendMenuItem(menu, 'x', Index(5), 0) >= 0),
    |            ('l long range', lambda: M.XPLMAppendMenuItem(menu, 'x', 2**64, 0)),
    |            ('l float', lambda: S.SC_SendMessageToScript(self, self, 1.0, 0)),
    |            ('f int', lambda: (SR.SR_SetXOffset(3), SR.SR_GetXOffset())),
    |            ('f __float__', lambda: (SR.SR_SetZoomRatio(Number(2.5)), SR.SR_GetZoomRatio())),
    |            ('f __index__', lambda: (SR.SR_SetYOffset(Index(4)), SR.SR_GetYOffset())),
    |            ('f str', lambda: SR.SR_SetZOffset('1')),
    |            ('d __float__', lambda: G.XPLMLocalToWorld(Number(0.0), Index(0), 0)[2]),
    |            ('d None', lambda: G.XPLMLocalToWorld(None, 0, 0)),
    |            ('colour list', lambda: G.XPLMDrawString([1, 0.5, Number(0.0)], 0, 0, 'x', 0, 0)),
    |            ('colour str', lambda: G.XPLMDrawString('abc', 0, 0, 'x', 0, 0)),
    |            ('colour long', lambda: G.XPLMDrawNumber((1, 1, 1, 1), 0, 0, 1.0, 1, 1, 0, 0)),
    |            ('colour gen', lambda: G.XPLMDrawNumber((v for v in (1, 1, 1)), 0, 0, 1.0, 1, 1, 0, 0)),
    |            ('text bytes', lambda: U.XPLMDebugString(b'bytes\n')),
    |            ('text surrogate', lambda: U.XPLMExtractFileAndPath('/a/\udcff')),
    |            ('text int', lambda: P.XPLMSetUsersAircraft(1)),
    |            ('list subclass', lambda: G.XPLMGenerateTextureNumbers(Items(), 1)),
    |            ('list tuple', lambda: G.XPLMGenerateTextureNumbers((), 1)),
    |            ('out subclass', lambda: N.XPLMGetNavAidInfo(0, Items(), *[None] * 8)),
    |            ('out tuple', lambda: N.XPLMGetFMSEntryInfo(0, (), *[None] * 5)),
    |            ('handle bool', lambda: M.XPLMAppendMenuSeparator(False)),
    |            ('handle index', lambda: M.XPLMClearAllMenuItems(Index(1))),
    |            ('handle float', lambda: M.XPLMCheckMenuItemState(1.0, 0)),
    |            ('unread args', lambda: (M.XPLMFindPluginsMenu(1, 2) == menu, N.XPLMGetFirstNavAid('x') >= -1,
    |                                     len(P.XPLMCountAircraft(None)))),
    |            ('none taken', lambda: N.XPLMCountFMSEntries(1)),
    |            ('too few', lambda: G.XPLMBindTexture2d(1)),
    |            ('too many', lambda: S.SC_IsScriptEnabled(self, self)),
    |            ('keywords', lambda: U.XPLMSpeakString(text='x')),
    |            ('print none', lambda: MU.MirrowbyPrint(None)),
    |            ('stdout nul', lambda: MU.PrintStdout('a\0b\n')),
    |            ('script index', lambda: S.SC_GetNthScript(Index(0)) is self),
    |            ('script range', lambda: S.SC_GetNthScript(2**31)),
    |        ]
    |        for label, call in calls:
    |            try:
    |                result = call()
    |            except Exception as error:
    |                result = type(error).__name__
    |            print(label + ':', result)
    |        return 'a', 'a', 'a'
)";

}  // namespace

// Runs the table once in the host and compares the whole output. The range cases sit just past a
// limit: 2**31 is one more than the largest 32-bit int, 2147483647, and 256 is one more than the
// largest byte. Both must raise OverflowError, not wrap around, while a float where an int is
// wanted is a TypeError even when it is whole, like 0.0.
TEST(ArgumentConversionsScenario, EachKindOfArgumentIsAcceptedAndRefusedAsItsFormatSays) {
    TempRoot root;
    // The session on the next line lives in its own braces, so it has ended, and the script's
    // output is complete, before anything is read back.
    root.WriteScript("SC_arguments.py", kScript);
    { HostSession session(root, PluginLibrary()); }
    // In the script's order, since the output is compared as one text; a call added there needs
    // its entry at the same place here. Some results follow from Python itself: False is accepted
    // as a handle because bool is a kind of int, and a generator is no colour because it has no
    // length or index. In "text surrogate" the doubled backslash stands for the escape that Python
    // prints for a lone surrogate.
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"i index", "1"},
        {"i bool", "1"},
        {"i float", "TypeError"},
        {"i int range", "OverflowError"},
        {"i long range", "OverflowError"},
        {"i str", "TypeError"},
        {"b 255", "str"},
        {"b index", "BACK"},
        {"b 256", "OverflowError"},
        {"l index", "True"},
        {"l long range", "OverflowError"},
        {"l float", "TypeError"},
        {"f int", "(0, 3.0)"},
        {"f __float__", "(0, 2.5)"},
        {"f __index__", "(0, 4.0)"},
        {"f str", "TypeError"},
        {"d __float__", "0.0"},
        {"d None", "TypeError"},
        {"colour list", "1"},
        {"colour str", "TypeError"},
        {"colour long", "TypeError"},
        {"colour gen", "TypeError"},
        {"text bytes", "1"},
        {"text surrogate", "('\\udcff', '/a')"},
        {"text int", "TypeError"},
        {"list subclass", "1"},
        {"list tuple", "TypeError"},
        {"out subclass", "(1,)"},
        {"out tuple", "TypeError"},
        {"handle bool", "1"},
        {"handle index", "1"},
        {"handle float", "TypeError"},
        {"unread args", "(True, True, 3)"},
        {"none taken", "TypeError"},
        {"too few", "TypeError"},
        {"too many", "TypeError"},
        {"keywords", "TypeError"},
        {"print none", "TypeError"},
        {"stdout nul", "None"},
        {"script index", "True"},
        {"script range", "OverflowError"},
    };
    std::string lines;
    // PrintStdout writes during the call and the label is printed after it returns, so the raw
    // text comes before its own line. The length 4 is given because a string built from a plain
    // pointer would end at the NUL, after "a".
    for (const auto& [label, result] : expected) {
        // The output file also holds what PrintStdout wrote, whole: "a", a NUL, "b" and the line end.
        if (std::string(label) == "stdout nul") lines += std::string("a\0b\n", 4);
        // Matches the script's print, which puts one space between the label with its colon and
        // the result.
        lines += std::string(label) + ": " + result + "\n";
    }
    // Comparing everything at once also catches stray output between the calls, which a search for
    // single lines would miss.
    EXPECT_EQ(root.Output(), lines) << root.Log();
}

// Where the table above sees only the exception's type, this test holds the messages to their
// exact words: the function's name, the argument's place or count, and what was given.
TEST(ArgumentConversionsScenario, ArgumentErrorsNameTheirFunction) {
    TempRoot root;
    // The functions are listed with their arguments as tuples and called in the loop. Only
    // TypeError is caught, so an error of another kind would leave XPluginStart and the remaining
    // messages would be missing. The calls cover wrong counts, a wrong type and a sequence of the
    // wrong length.
    root.WriteScript("SC_names.py", R"(
        |import XPLMUtilities as U, XPLMGraphics as G, XPLMMenus as M, XPLMNavigation as N, XPLMPlanes as P
        |import PythonScriptMessaging as S, MirrowbyUtilities as MU, MirrowbySRUtilities as SR
        |class Scriptorion:
        |    def XPluginStart(self):
        |        calls = [(U.XPLMSpeakString, ('a', 'b')), (U.XPLMGetVersions, (1,)), (G.XPLMBindTexture2d, (1,)),
        |                 (G.XPLMGenerateTextureNumbers, ((), 1)), (G.XPLMDrawString, ((1, 1), 0, 0, 'x', 0, 0)),
        |                 (M.XPLMDestroyMenu, ()), (N.XPLMGetNavAidInfo, (0,)), (P.XPLMReleasePlanes, ()),
        |                 (S.SC_SendMessageToScript, (self,)), (MU.PrintStdout, ()), (SR.SR_SetZoomRatio, ())]
        |        for function, args in calls:
        |            try:
        |                function(*args)
        |            except TypeError as error:
        |                print(error)
        |        return 'n', 'n', 'n'
    )");
    { HostSession session(root, PluginLibrary()); }
    // The messages stand in the order of the calls. "argument" is singular for exactly 1 and
    // plural otherwise, 0 included. Functions that take the script's instance first add a hint
    // about `self`, even when it was passed: SC_SendMessageToScript gets self alone, reports 1 of
    // 4 and still gives the hint. XPLMBindTexture2d takes no instance and has none.
    EXPECT_EQ(root.Output(),
              "XPLMSpeakString() takes exactly 1 argument (2 given)\n"
              "XPLMGetVersions() takes exactly 0 arguments (1 given)\n"
              "XPLMBindTexture2d() takes exactly 2 arguments (1 given)\n"
              "XPLMGenerateTextureNumbers() argument 1 must be list, not tuple\n"
              "XPLMDrawString() argument 1 must be sequence of length 3, not 2\n"
              "XPLMDestroyMenu() takes exactly 2 arguments (0 given); the first argument is the script's own instance, "
              "`self`\n"
              "XPLMGetNavAidInfo() takes exactly 10 arguments (1 given)\n"
              "XPLMReleasePlanes() takes exactly 1 argument (0 given); the first argument is the script's own "
              "instance, `self`\n"
              "SC_SendMessageToScript() takes exactly 4 arguments (1 given); the first argument is the script's own "
              "instance, `self`\n"
              "PrintStdout() takes exactly 1 argument (0 given)\n"
              "SR_SetZoomRatio() takes exactly 1 argument (0 given)\n")
        << root.Log();
}
