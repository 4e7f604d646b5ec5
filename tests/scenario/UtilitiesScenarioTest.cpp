// Scenarios of the SDK constants (XPLMDefs and the enumerations of XPLMUtilities) and of the
// XPLMUtilities functions against the substitute host.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

#include "HostSession.h"
#include "SimHostUtilities.h"
#include "TestMessages.h"
#include "TestSupport.h"

using namespace scriptorion_test;

namespace {

// The process's virtual size now, from /proc/self/statm (pages).
unsigned long long VirtualBytes() {
    // Stays 0 when the file cannot be opened or its first field, the total program size, cannot be
    // read.
    unsigned long long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%llu", &pages) != 1) pages = 0;
        std::fclose(statm);
    }
    return pages * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE));
}

// A script that runs body (indented by 8) when the host sends it message 1, so a test can set the
// host up after the plugin has started.
std::string OnMessage(const std::string& body) {
    // The body lands in XPluginReceiveMessage after the early return, so its lines need exactly
    // the indent of that method's statements. The star import lets a body call the functions by
    // bare name, while the plain imports give it the module objects for vars() and getattr().
    return "import XPLMDefs, XPLMUtilities\n"
           "from XPLMUtilities import *\n"
           "class Scriptorion:\n"
           "    def XPluginStart(self):\n"
           "        return 'u', 'u', 'u'\n"
           "    def XPluginReceiveMessage(self, sender, message, param):\n"
           "        if message != 1:\n"
           "            return\n" +
           body;
}

// The script has to be in place before the session starts the plugin. The cue must be the message
// 1 that OnMessage waits for, or the body does not run. The output is read while the session still
// exists, because the return value is built before the locals are destroyed.
std::string RunOnMessage(TempRoot& root, const std::string& body) {
    root.WriteScript("SC_utilities.py", OnMessage(body));
    HostSession session(root, PluginLibrary());
    SendFromHost(session.Id(), kFirstCue);
    return root.Output();
}

}  // namespace

// The long lists are not spelled out: names at the edges of a run are compared by value, and the
// counts and the slices below cover what lies between.
TEST(UtilitiesScenario, ConstantsHaveTheirValuesAtTheEdgesOfEachEnumerationInOrder) {
    TempRoot root;
    // A module's vars() keep the order in which names were added, so defs[0] and defs[-1] are the
    // first and last constants, and slices of names follow the enumerations. A constant added,
    // dropped or moved across a boundary shifts the slices, so the bounds have to be updated along
    // with the module.
    std::string output = RunOnMessage(root, R"(
        |        for name in ['XPLM_NO_PLUGIN_ID', 'XPLM_PLUGIN_XPLANE', 'kXPLM_Version', 'xplm_ShiftFlag', 'xplm_UpFlag',
        |                     'XPLM_KEY_RETURN', 'XPLM_KEY_DELETE', 'XPLM_KEY_DOWN', 'XPLM_KEY_0', 'XPLM_KEY_9',
        |                     'XPLM_KEY_DECIMAL', 'XPLM_VK_BACK', 'XPLM_VK_CLEAR', 'XPLM_VK_ESCAPE', 'XPLM_VK_SPACE',
        |                     'XPLM_VK_HELP', 'XPLM_VK_0', 'XPLM_VK_9', 'XPLM_VK_A', 'XPLM_VK_Z', 'XPLM_VK_NUMPAD0',
        |                     'XPLM_VK_NUMPAD9', 'XPLM_VK_MULTIPLY', 'XPLM_VK_DECIMAL', 'XPLM_VK_DIVIDE', 'XPLM_VK_F1',
        |                     'XPLM_VK_F24', 'XPLM_VK_EQUAL', 'XPLM_VK_ENTER', 'XPLM_VK_NUMPAD_EQ']:
        |            print(name, getattr(XPLMDefs, name))
        |        defs = [k for k in vars(XPLMDefs) if not k.startswith('__')]
        |        print('defs', len(defs), all(type(getattr(XPLMDefs, k)) is int for k in defs), defs[0], defs[-1])
        |        names = [k for k, v in vars(XPLMUtilities).items() if type(v) is int]
        |        functions = [k for k, v in vars(XPLMUtilities).items() if callable(v) and not k.startswith('__')]
        |        print('utilities', len(names), len(functions))
        |        for start, end in [(0, 95), (95, 190), (190, 198), (198, 205)]:
        |            values = [getattr(XPLMUtilities, k) for k in names[start:end]]
        |            print(names[start], names[end - 1], values == list(range(end - start)))
    )");
    // Each slice has to count up from 0: 95 keys, 95 buttons, 8 hosts and 7 languages make 205.
    // The other five of the 210 integers are covered by the count alone.
    EXPECT_EQ(output,
              "XPLM_NO_PLUGIN_ID -1\nXPLM_PLUGIN_XPLANE 0\nkXPLM_Version 430\nxplm_ShiftFlag 1\nxplm_UpFlag 16\n"
              "XPLM_KEY_RETURN 13\nXPLM_KEY_DELETE 8\nXPLM_KEY_DOWN 31\nXPLM_KEY_0 48\nXPLM_KEY_9 57\n"
              "XPLM_KEY_DECIMAL 46\nXPLM_VK_BACK 8\nXPLM_VK_CLEAR 12\nXPLM_VK_ESCAPE 27\nXPLM_VK_SPACE 32\n"
              "XPLM_VK_HELP 47\nXPLM_VK_0 48\nXPLM_VK_9 57\nXPLM_VK_A 65\nXPLM_VK_Z 90\nXPLM_VK_NUMPAD0 96\n"
              "XPLM_VK_NUMPAD9 105\nXPLM_VK_MULTIPLY 106\nXPLM_VK_DECIMAL 110\nXPLM_VK_DIVIDE 111\nXPLM_VK_F1 112\n"
              "XPLM_VK_F24 135\nXPLM_VK_EQUAL 176\nXPLM_VK_ENTER 187\nXPLM_VK_NUMPAD_EQ 189\n"
              "defs 138 True XPLM_NO_PLUGIN_ID XPLM_VK_NUMPAD_EQ\n"
              "utilities 210 27\n"
              "xplm_key_pause xplm_key_max True\n"
              "xplm_joy_nothing xplm_joy_max True\n"
              "xplm_Host_Unknown xplm_Host_XAuto True\n"
              "xplm_Language_Unknown xplm_Language_Korean True\n")
        << root.Log();
}

TEST(UtilitiesScenario, SpeechCommandsAndDebugTextReachTheHostLog) {
    TempRoot root;
    // Python evaluates the arguments of print from left to right before printing, so the calls
    // reach the host in the order written here, which the log check relies on.
    std::string output = RunOnMessage(root, R"(
        |        print(XPLMSpeakString('Gear down'), XPLMCommandKeyStroke(xplm_key_gear),
        |              XPLMCommandButtonPress(xplm_joy_flapsdn), XPLMCommandButtonRelease(xplm_joy_flapsdn),
        |              XPLMReloadScenery(), XPLMDebugString('debug\ttext without break'))
    )");
    EXPECT_EQ(output, "1 1 1 1 1 1\n");
    std::string log = root.HostLog();
    // One search for the whole block checks the order as well as the text. The numbers 5 and 48
    // are the values of xplm_key_gear and xplm_joy_flapsdn. The debug text comes last because it
    // carries no line break of its own.
    EXPECT_NE(log.find("Speak: Gear down\nCommand key stroke: 5\nCommand button press: 48\n"
                       "Command button release: 48\nScenery reloaded\ndebug\ttext without break"),
              std::string::npos)
        << log;
}

TEST(UtilitiesScenario, PathsVersionsAndKeyNames) {
    TempRoot root;
    // The script is installed by hand instead of through RunOnMessage because the host's prefs
    // path has to change between two messages of the same session.
    root.WriteScript("SC_utilities.py", OnMessage(R"(
        |        print(XPLMGetSystemPath())
        |        print(XPLMGetPrefsPath())
        |        print(XPLMGetDirectorySeparator(), XPLMGetVersions(), XPLMGetLanguage() == xplm_Language_English,
        |              XPLMInitialized())
        |        print([XPLMGetVirtualKeyDescription(k) for k in (XPLMDefs.XPLM_VK_BACK, XPLMDefs.XPLM_VK_F12,
        |               XPLMDefs.XPLM_VK_NUMPAD_EQ, 0, 255)])
    )"));
    HostSession session(root, PluginLibrary());
    SendFromHost(session.Id(), kFirstCue);
    // A host that reports its prefs path with ":" separators: the script sees "/" separators.
    simhost::SetPrefsPath("Macintosh HD:Users:pilot:Preferences:X-Plane Preferences");
    // The second run shows that the prefs path is asked for again on the call, not remembered from
    // the first message.
    SendFromHost(session.Id(), kFirstCue);
    session.Unload();
    // Both runs must print these same lines, since just the prefs path changes between them. Key
    // codes 0 and 255 are the ends of the accepted range and have no name here, so they give
    // 'unknown' instead of an error.
    std::string keys = "/ (12410, 430, 1) True 1\n['BACK', 'F12', 'NUMPAD_EQ', 'unknown', 'unknown']\n";
    EXPECT_EQ(root.Output(), root.Path() + "\n" + root.Path() + "Output/preferences/Set X-Plane.prf\n" + keys +
                                 root.Path() + "\nMacintosh HD/Users/pilot/Preferences/X-Plane Preferences\n" + keys);
}

TEST(UtilitiesScenario, ExtractFileAndPathSplitsACopy) {
    TempRoot root;
    // The raw string passes the backslashes on to Python, which decodes them. The bytes path holds
    // 0xFF, which is not valid UTF-8, and the last path holds a lone surrogate standing for the
    // byte 0xFE, so undecodable bytes are tried in both forms.
    std::string output = RunOnMessage(root, R"(
        |        for path in ['/a/b/c.txt', 'plain.txt', '/top', '/dir/', '', b'/x/\xff.acf', '/caf\u00e9/\udcfe']:
        |            print(repr(XPLMExtractFileAndPath(path)))
        |        mine = '/keep/this/whole.txt'
        |        XPLMExtractFileAndPath(mine)
        |        print(mine)
    )");
    // The file name comes first and the folder loses its final slash. '/top' therefore gives an
    // empty folder, just as 'plain.txt' does, while '/dir/' gives an empty name. The last line
    // shows that the caller's string is unchanged, although the SDK function cuts its buffer in
    // place.
    EXPECT_EQ(output,
              "('c.txt', '/a/b')\n('plain.txt', '')\n('top', '')\n('', '/dir')\n('', '')\n"
              "('\\udcff.acf', '/x')\n('\\udcfe', '/caf\xC3\xA9')\n/keep/this/whole.txt\n");
}

TEST(UtilitiesScenario, DirectoryContentsFollowTheOutListRulesAndTheBufferSizes) {
    TempRoot root;
    std::string folder = root.Path() + "Listing";
    ASSERT_EQ(RunChild({"/bin/mkdir", folder}).exitCode, 0);
    // The files are created out of order, so a sorted result cannot come from the order of
    // creation.
    for (const char* name : {"c.txt", "a.txt", "b.txt"}) WriteFile(folder + "/" + name, "x");
    // The total list starts as [7] to show that old content is replaced, not appended to. Passing
    // None for a list means that the caller does not want that result.
    std::string output = RunOnMessage(root, R"(
        |        folder = XPLMGetSystemPath() + 'Listing'
        |        def listing(first, size, count, lists=True):
        |            names, indices, total, returned = ([], [], [7], []) if lists else (None, None, None, None)
        |            result = XPLMGetDirectoryContents(folder, first, names, size, indices, count, total, returned)
        |            print(result, names, indices, total, returned)
        |        listing(0, 1024, 10)
        |        listing(0, 1024, 10, lists=False)
        |        listing(0, 12, 10)
        |        listing(0, 1024, 2)
        |        listing(2, 1024, 10)
        |        listing(0, 0, 10)
        |        # Without a returned count the index array is read up to its first empty slot.
        |        indices = []
        |        print(XPLMGetDirectoryContents(folder, 0, None, 1024, indices, 10, None, None), indices)
        |        total = []
        |        print(XPLMGetDirectoryContents(folder + '/missing', 0, None, 64, None, 4, total, None), total)
        |        for bad in [(folder, 0, [], -1, [], 4, None, None), (folder, 0, [], 64, [], -1, None, None),
        |                    (folder, -1, [], 64, [], 4, None, None), (folder, 0, (), 64, [], 4, None, None),
        |                    (folder, 0, [], 64.0, [], 4, None, None), (5, 0, [], 64, [], 4, None, None)]:
        |            try:
        |                XPLMGetDirectoryContents(*bad)
        |            except (TypeError, ValueError) as error:
        |                print(type(error).__name__)
    )");
    // The result is 1 when the listing reaches the last file, so starting at 2 gives 1 and a count
    // of 2 gives 0. The total stays 3 in both cases. The names list receives just the first name
    // of the buffer. A name takes 6 bytes with its terminator, so two would fill a size of 12
    // exactly, yet one is returned. Negative numbers raise ValueError and wrong types TypeError.
    EXPECT_EQ(output,
              "(1,) ['a.txt'] ['a.txt', 'b.txt', 'c.txt'] [3] [3]\n"
              "(1,) None None None None\n"
              "(0,) ['a.txt'] ['a.txt'] [3] [1]\n"
              "(0,) ['a.txt'] ['a.txt', 'b.txt'] [3] [2]\n"
              "(1,) ['c.txt'] ['c.txt'] [3] [1]\n"
              "(0,) [''] [] [3] [0]\n"
              "(1,) ['a.txt', 'b.txt', 'c.txt']\n"
              "(0,) [0]\n"
              "ValueError\nValueError\nValueError\nTypeError\nTypeError\nTypeError\n")
        << root.Log();
}

// Counts and sizes in the billions list the folder with the memory its names need. Outside the
// sanitizers (which reserve address space of their own) the process may not even have room for what
// the counts would ask: a listing that allocated them would fail.
TEST(UtilitiesScenario, DirectoryContentsTakeTheMemoryTheListingNeedsNotTheSizesAsked) {
    TempRoot root;
    std::string folder = root.Path() + "Many";
    ASSERT_EQ(RunChild({"/bin/mkdir", folder}).exitCode, 0);
    // Counting from 1000 gives the names equal length, so their sorted order is also their numeric
    // order: index 290 is file1290.txt.
    for (int i = 0; i < 300; ++i) WriteFile(folder + "/file" + std::to_string(1000 + i) + ".txt", "x");
#if !defined(__SANITIZE_ADDRESS__)
    struct rlimit saved {};
    getrlimit(RLIMIT_AS, &saved);
    // Just the soft limit is lowered, so the process may raise it back to the saved value without
    // privileges. The limit covers the whole address space, which is why it is set relative to
    // what is already mapped.
    struct rlimit tight = saved;
    tight.rlim_cur = VirtualBytes() + (3ull << 30);  // far below 2 GB of names plus 16 GB of slots
    ASSERT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
#endif
    std::string output = RunOnMessage(root, R"(
        |        folder = XPLMGetSystemPath() + 'Many'
        |        names, indices, total, returned = [], [], [], []
        |        print(XPLMGetDirectoryContents(folder, 0, names, 2**31 - 2, indices, 2**31 - 1, total, returned))
        |        print(names, len(indices), indices[0], indices[-1], total, returned)
        |        indices = []
        |        print(XPLMGetDirectoryContents(folder, 290, None, 2**31 - 2, indices, 2**31 - 1, None, None), indices)
    )");
#if !defined(__SANITIZE_ADDRESS__)
    // Restored before the checks so that they and the later tests in this process run without the
    // limit.
    setrlimit(RLIMIT_AS, &saved);
#endif
    // The 300 names need 13 bytes each with the terminator, 3900 in all, against the nearly 2 GB
    // offered. The second call passes no returned list, so its ten names also show that reading
    // stops after the last filled slot.
    EXPECT_EQ(output,
              "(1,)\n['file1000.txt'] 300 file1000.txt file1299.txt [300] [300]\n"
              "(1,) ['file1290.txt', 'file1291.txt', 'file1292.txt', 'file1293.txt', 'file1294.txt', "
              "'file1295.txt', 'file1296.txt', 'file1297.txt', 'file1298.txt', 'file1299.txt']\n")
        << root.Log();
}

TEST(UtilitiesScenario, WrongArgumentsRaiseWithoutReachingTheHost) {
    TempRoot root;
    // 'a\0b' is refused because a C string would end at the zero byte, and 2**40 because it does
    // not fit a C int. The floats and digit strings are not converted. 256 and -1 lie just outside
    // the key codes 0 to 255.
    std::string output = RunOnMessage(root, R"(
        |        calls = [(XPLMSpeakString, (5,)), (XPLMSpeakString, ('a\0b',)), (XPLMSpeakString, ()),
        |                 (XPLMCommandKeyStroke, (1.5,)), (XPLMCommandButtonPress, ('1',)),
        |                 (XPLMCommandKeyStroke, (2**40,)), (XPLMDebugString, (None,)),
        |                 (XPLMGetVirtualKeyDescription, (256,)), (XPLMGetVirtualKeyDescription, (-1,)),
        |                 (XPLMReloadScenery, (1,)), (XPLMExtractFileAndPath, (None,))]
        |        for function, args in calls:
        |            try:
        |                function(*args)
        |                print('no error')
        |            except (TypeError, ValueError, OverflowError) as error:
        |                print(type(error).__name__)
    )");
    EXPECT_EQ(output,
              "TypeError\nValueError\nTypeError\nTypeError\nTypeError\nOverflowError\nTypeError\n"
              "OverflowError\nOverflowError\nTypeError\nTypeError\n");
    std::string log = root.HostLog();
    // These are the beginnings of the lines the speech test finds in the log after successful
    // calls, so their absence shows that the arguments were refused before the host was called.
    for (const char* line : {"Speak:", "Command key", "Command button", "Scenery reloaded"})
        EXPECT_EQ(log.find(line), std::string::npos) << line;
}
