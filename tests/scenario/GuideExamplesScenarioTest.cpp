// The guide's examples (examples/guide/) run in the substitute host as the guide says to run them, and
// do what the guide says they do. The guide refers to every one of them, and to nothing that is missing.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>

#include "SimHostPictures.h"
#include "TestSupport.h"

using namespace scriptorion_test;
namespace fs = std::filesystem;

namespace {

// A table of runs drives the first test: a row's scripts and data files are copied into a fresh
// root, simhost is started on that root as a child process, and its exit code, its two streams and
// the files it leaves are compared with the row. Two further tests have simhost write screenshots
// and then check single pixels in them. The last test holds the example folder, docs/guide.md and
// the table against each other, so a new script has to be added to all three. What ties the tests
// together is this folder path, which ends in a slash because file names are appended to it
// directly.
std::string Guide() { return SourceDir() + "/examples/guide/"; }

// Rows fill this by position, so the order of the fields is part of the table's format. A row that
// sets a late field has to write the ones before it, if only as {}: the instance row passes {}, 0,
// {} to reach rootFiles.
struct GuideExample {
    const char* name;
    std::vector<std::string> scripts;
    std::vector<std::string> arguments;      // after --root; events files are named relative to examples/guide,
                                             // a --screen-text or --audio file relative to the root
    std::vector<std::string> output;         // ScriptorionOutput.txt, in this order
    // Also decides whether the run may raise: unless an entry contains "Traceback", any traceback
    // in the log fails the row.
    std::vector<std::string> log;            // ScriptorionLog.txt
    std::vector<std::string> standardOutput; // simhost's own standard output
    std::vector<std::string> hostLog;        // Log.txt
    std::vector<std::string> screenText = {};  // the --screen-text file
    // The strict and not strict rows run the same script and expect the same error summary; only
    // this value differs, 1 against 0.
    int exitCode = 0;
    // Empty here means that nothing at all may be written, whereas an empty list for the other
    // texts checks nothing.
    std::vector<std::string> standardError = {};  // simhost's own standard error
    // These go into the root itself, not into the script folder.
    std::vector<std::string> rootFiles = {};      // files of examples/guide the example needs in the root
};

// Each row gets its own root and process, so the order of the rows does not matter. Entries may be
// parts of lines: the traceback entries stop before the stack lines, which are skipped over.
// Expected numbers follow from the arguments: with --monitors 1024x768,1280x1024 the second
// monitor starts where the first ends, so its left is 1024 and its right 1024 + 1280 = 2304.
const GuideExample kExamples[] = {
    {"lifecycle", {"SC_Lifecycle.py"}, {"--frames", "2", "--message", "102:0"},
     {"Lifecycle: start\n", "Lifecycle: enable\n", "Lifecycle: message 102 from 0\n", "Lifecycle: disable\n",
      "Lifecycle: stop\n"}, {}, {}, {}},
    {"callbacks", {"SC_Callbacks.py"}, {"--frames", "5", "--events", "callbacks-events.txt"},
     {"Callbacks: flight loop 1 refCon 7\n", "Callbacks: drawing phase 50\n", "Callbacks: key a virtual key 65\n",
      "Callbacks: key x virtual key 88\n", "Callbacks: hot key, refCon 42\n", "Callbacks: flight loop 3 refCon 7\n"},
     {}, {}, {}},
    {"published item", {"SC_PublishedItem.py"},
     {"--set", "sim/aircraft/view/acf_tailnum=G-GUID", "--events", "item-events.txt", "--print", "guide/item/setting",
      "--print", "guide/item/samples"},
     {"PublishedItem: tail number G-GUID\n", "PublishedItem: setting written: 5\n"}, {},
     {"guide/item/setting = 5\n", "guide/item/samples = [1.5, 2.5, 3.5]\n"}, {"guide/item/setting = 5\n"}},
    {"window", {"SC_Window.py"}, {"--events", "window-events.txt"},
     {"Window: clicked at 100 550 refCon 99\n", "Window: typed 'h'\n", "Window: typed 'hi'\n"}, {}, {}, {}},
    {"menu", {"SC_Menu.py"}, {"--events", "menu-events.txt"},
     {"Menu: hello from menu 10\n", "Menu: enabled is now True\n", "Menu: enabled is now False\n"}, {}, {}, {}},
    {"messaging", {"SC_Ping.py", "SC_Pong.py"}, {"--frames", "1"},
     {"Ping: sending to Pong - Answers Ping\n", "Pong: got ping 1\n", "Ping: Pong answered 2\n", "Ping: sent\n"},
     {}, {}, {}},
    {"output", {"SC_Output.py"}, {"--frames", "2"}, {"Output: printed, so it lands in ScriptorionOutput.txt\n"},
     {"Output: written to stderr, so it lands in ScriptorionLog.txt\n", "Traceback (most recent call last):",
      "ValueError: a mistake in a callback\n"},
     {}, {"Output: a line for the simulator's Log.txt\n"}, {}, 0,
     {"SC_Output: 1 error, first: flight loop callback Failing raised: ValueError: a mistake in a callback\n"}},
    {"reload", {"SC_Reload.py"}, {"--frames", "4"},
     {"Reload: start number 1\n", "Reload: asking for a reload\n", "Reload: stop of start number 1\n",
      "Reload: start number 2\n", "Reload: stop of start number 2\n"},
     {}, {}, {}},
    {"dialog", {"SC_Dialog.py"}, {"--events", "dialog-events.txt", "--screen-text", "screen.txt"},
     {"Dialog: hello, Ada\n", "Dialog: mouse down at 300 460\n"}, {}, {}, {},
     {"229 587 Greeter\n", "110 546 Hi!\n", "173 546 Ada\n", "195 506 Greet\n"}},
    {"dialog closed", {"SC_Dialog.py"}, {"--events", "dialog-close-events.txt"}, {"Dialog: closed\n"}, {}, {}, {}},
    // A mistake that shows only when the script runs: summarised on standard error, failing a strict run.
    {"strict", {"SC_SpeedCheck.py"}, {"--frames", "2", "--strict"}, {},
     {"Traceback (most recent call last):", "KeyError: 0\n"}, {}, {}, {}, 1,
     {"SC_SpeedCheck: 1 error, first: flight loop callback Loop raised: KeyError: 0\n"}},
    {"not strict", {"SC_SpeedCheck.py"}, {"--frames", "2"}, {}, {"Traceback (most recent call last):", "KeyError: 0\n"}, {}, {}, {}, 0,
     {"SC_SpeedCheck: 1 error, first: flight loop callback Loop raised: KeyError: 0\n"}},
    // The cockpit and the desktop.
    {"avionics", {"SC_Avionics.py"}, {"--events", "avionics-events.txt", "--screen-text", "screen.txt"},
     {"Avionics: screen touched at 100 50\n", "Avionics: screen touched at 38 16\n"}, {}, {}, {},
     {"400 460 Guide Clock\n", "422 384 touched 2 times\n"}},
    {"flight plan", {"SC_FlightPlan.py"}, {"--frames", "1"},
     {"FlightPlan: saved 9 lines, from KSEA\n", "FlightPlan: entry 0 KSEA 0\n", "FlightPlan: entry 1 MIDWY 9000\n",
      "FlightPlan: entry 2 KPDX 0\n", "FlightPlan: direct to entry 2\n"},
     {}, {}, {}},
    {"desktop", {"SC_Desktop.py"}, {"--frames", "1", "--monitors", "1024x768,1280x1024"},
     {"Desktop: monitor 0 left 0 top 768 right 1024 bottom 0 in OS pixels\n",
      "Desktop: monitor 1 left 1024 top 1024 right 2304 bottom 0 in OS pixels\n", "Desktop: popped out 1 at 1200 500\n"},
     {}, {}, {}},
    {"command menu", {"SC_CommandMenu.py"}, {"--events", "commandmenu-events.txt"},
     {"CommandMenu: gear handle now 1\n", "CommandMenu: gear handle now 0\n"}, {}, {}, {}},
    {"host functions", {"SC_HostFunctions.py"}, {"--frames", "1"},
     {"HostFunctions: the screen is 1024 x 768\n",
      "HostFunctions: the host says XPLMUnloadObject: the handle is no object the plugin holds\n"},
     {}, {}, {"Plugin error: XPLMUnloadObject: the handle is no object the plugin holds\n"}},
    {"instance", {"SC_Instance.py"}, {"--frames", "4"},
     {"Instance: at 100 0 heading 180\n", "Instance: at 0 100 heading 270\n", "Instance: at -100 0 heading 0\n",
      "Instance: at 0 -100 heading 90\n"}, {}, {}, {}, {}, 0, {}, {"marker.obj"}},
    {"map layer", {"SC_MapLayer.py"}, {"--frames", "3", "--events", "map-events.txt", "--screen-text", "screen.txt"},
     {"MapLayer: layer made on XPLM_MAP_USER_INTERFACE\n"}, {}, {}, {}, {"524 383 KSEA\n"}, 0, {}, {"map-icons.png"}},
    {"sound", {"SC_Sound.py"}, {"--frames", "60", "--events", "sound-events.txt", "--audio", "heard.wav"},
     {"Sound: playing\n", "Sound: heard to the end, status 0\n"}, {}, {}, {"heard.wav (47200 frames at 48000 Hz)"}},
    {"wind", {"SC_Wind.py"}, {"--frames", "3", "--screen-text", "screen.txt"}, {"Wind: Wind 211 at 5 m/s\n"}, {}, {},
     {}, {"60 680 Wind 211 at 5 m/s\n"}},
    {"place at airport", {"SC_PlaceAtAirport.py"}, {"--frames", "130"},
     {"PlaceAtAirport: placed south of KSEA\n", "PlaceAtAirport: flown 60 m north\n",
      "PlaceAtAirport: flown 120 m north\n"}, {}, {}, {}},
};

// Every text of `expected` is found in `text`, each after the one before.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& expected, const std::string& what) {
    // Where the next search starts: just past the last piece that was found.
    size_t from = 0;
    for (const std::string& piece : expected) {
        // Text between two pieces is accepted without notice. In the callbacks row "flight loop 3"
        // may follow "flight loop 1" with other lines in between, so a list proves presence and
        // order, not that nothing else was written.
        size_t at = text.find(piece, from);
        EXPECT_NE(at, std::string::npos) << what << ": missing (or out of order) " << piece << "\n" << text;
        // Moving past the whole match makes a piece listed twice need two occurrences. After a
        // miss the position stays, so one missing piece does not make the later ones fail too.
        if (at != std::string::npos) from = at + piece.size();
    }
}

}  // namespace

TEST(GuideExamplesScenario, EachExampleDoesWhatTheGuideSays) {
    for (const GuideExample& example : kExamples) {
        // All rows fail on the same source lines; the trace tells which row it was.
        SCOPED_TRACE(example.name);
        // Made anew for each row, so that a log or screen.txt left by one run cannot satisfy the
        // next.
        TempRoot root;
        for (const std::string& script : example.scripts) fs::copy(Guide() + script, root.ScriptFolder() + script);
        for (const std::string& file : example.rootFiles) fs::copy(Guide() + file, root.Path() + file);
        std::vector<std::string> argv = {SimhostPath(), "--root", root.Path()};
        for (size_t i = 0; i < example.arguments.size(); ++i) {
            // The first argument has none before it, hence the empty string. The two branches
            // differ in type, so the result is a temporary string, which the const reference keeps
            // alive to the end of the loop body.
            const std::string& before = i > 0 ? example.arguments[i - 1] : "";
            const std::string& argument = example.arguments[i];
            const bool inRoot = before == "--screen-text" || before == "--audio";
            // Only the value right after one of the three options is turned into a path. From
            // "--events", "menu-events.txt" the option passes unchanged and the file gets the
            // guide folder in front; "screen.txt" after "--screen-text" gets the root; the "2"
            // after "--frames" stays as it is.
            argv.push_back(before == "--events" ? Guide() + argument : inRoot ? root.Path() + argument : argument);
        }
        ChildResult run = RunChild(argv);
        // A wrong exit code does not end the row, so the logs that explain it are still compared.
        EXPECT_EQ(run.exitCode, example.exitCode) << run.out << run.err;
        ExpectInOrder(root.Output(), example.output, "ScriptorionOutput.txt");
        ExpectInOrder(root.Log(), example.log, "ScriptorionLog.txt");
        ExpectInOrder(run.out, example.standardOutput, "standard output");
        ExpectInOrder(run.err, example.standardError, "standard error");
        // ExpectInOrder accepts any text when its list is empty, so silence needs a check of its
        // own.
        if (example.standardError.empty()) {
            EXPECT_EQ(run.err, "");
        }
        ExpectInOrder(root.HostLog(), example.hostLog, "Log.txt");
        // Only rows that expect screen text read the file. Its name is fixed here, so such a row
        // has to pass "--screen-text", "screen.txt".
        if (!example.screenText.empty())
            ExpectInOrder(ReadFile(root.Path() + "screen.txt"), example.screenText, "screen text");
        // Only the examples that mean to raise do.
        bool raises = false;
        // The output row lists "Traceback (most recent call last):" and may raise; the menu row
        // has an empty list and may not.
        for (const std::string& piece : example.log) raises = raises || piece.find("Traceback") != std::string::npos;
        if (!raises) {
            // The exit code would not show this: without --strict a run whose callback raises
            // still ends with 0.
            EXPECT_EQ(root.Log().find("Traceback"), std::string::npos) << root.Log();
        }
    }
}

// The window example's pictures, taken by events: the screen's size, the window where the script drew it,
// and what was typed showing only in the picture taken after the typing.
TEST(GuideExamplesScenario, ThePicturesShowTheWindowBeforeAndAfterTyping) {
    // Mesa keeps some allocations until the process ends; a picture run does not count them as leaks.
    const char* asan = std::getenv("ASAN_OPTIONS");
    // The child inherits this. Options already set are kept and joined with a colon: "verbosity=1"
    // becomes "verbosity=1:detect_leaks=0", while an unset or empty variable becomes just
    // "detect_leaks=0". The new string is complete before setenv replaces the value that asan
    // points to.
    setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0").c_str(), 1);
    TempRoot root;
    fs::copy(Guide() + "SC_Window.py", root.ScriptFolder() + "SC_Window.py");
    // The child works in the root and is given it as ".", so the pictures are found there under
    // their bare names.
    ChildResult run = RunChild({SimhostPath(), "--root", ".", "--events", Guide() + "window-picture-events.txt"},
                               ChildOptions().In(root.Path()));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(root.HostLog().find("screenshot of frame 1 written to window-before.png\n"), std::string::npos);
    EXPECT_NE(root.HostLog().find("screenshot of frame 4 written to window-after.png\n"), std::string::npos);
    simhost::Picture before, after;
    std::string error;
    // Stops the test on failure, since the pixel checks below need both pictures.
    ASSERT_TRUE(simhost::ReadPng(root.Path() + "window-before.png", &before, &error)) << error;
    ASSERT_TRUE(simhost::ReadPng(root.Path() + "window-after.png", &after, &error)) << error;
    // Both pictures pass the same checks, so the window must neither move nor vanish while text is
    // typed.
    for (const simhost::Picture* picture : {&before, &after}) {
        EXPECT_EQ(picture->width, 1024);
        EXPECT_EQ(picture->height, 768);
        // The dark box inside the window (50, 500)-(350, 600) against the empty screen beside it.
        EXPECT_NE(picture->At(200, 520), picture->At(700, 300));
        // The second point is 10 units from the right and bottom edges. Equal colours there show
        // one even fill, and not a stray mark at the first point.
        EXPECT_EQ(picture->At(200, 520), picture->At(340, 510));
    }
    // The window's text line starts at (60, 580): "Click me" before, "hi" after.
    int differing = 0, light = 0;
    // A strip of 75 by 20 pixels around the start of the text. The size of the glyphs is not
    // assumed, only that some of them fall inside it.
    for (int y = 575; y < 595; ++y)
        for (int x = 55; x < 130; ++x) {
            differing += before.At(x, y) != after.At(x, y);
            // Counts a pixel only if all three channels exceed 200, so nearly white text counts
            // and the dark box does not.
            light += after.At(x, y).r > 200 && after.At(x, y).g > 200 && after.At(x, y).b > 200;
        }
    EXPECT_GT(differing, 0);
    // A difference alone would also arise if the text had merely disappeared; light pixels in the
    // later picture show that something is written there.
    EXPECT_GT(light, 0);
}

// The map example's picture: the layer's icon (the sheet's red cell) where the airport is, on the map.
TEST(GuideExamplesScenario, TheMapPictureShowsTheLayersIconAtTheAirport) {
    const char* asan = std::getenv("ASAN_OPTIONS");
    // Set here as well because this test can be run without the one above. If both run in one
    // process the option is merely repeated.
    setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0").c_str(), 1);
    TempRoot root;
    fs::copy(Guide() + "SC_MapLayer.py", root.ScriptFolder() + "SC_MapLayer.py");
    fs::copy(Guide() + "map-icons.png", root.Path() + "map-icons.png");
    ChildResult run = RunChild({SimhostPath(), "--root", ".", "--frames", "3", "--events",
                                Guide() + "map-picture-events.txt"},
                               ChildOptions().In(root.Path()));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    simhost::Picture map;
    std::string error;
    // Without a readable picture there are no pixels to judge, so the test ends here.
    ASSERT_TRUE(simhost::ReadPng(root.Path() + "map.png", &map, &error)) << error;
    // The airport is 0.1 km south of the map's centre (512, 384): one unit below it.
    const auto icon = map.At(512, 383), away = map.At(600, 383);
    // Limits instead of an exact colour leave room for blending at the icon's edges while still
    // demanding a clear red.
    EXPECT_GT(icon.r, 180);
    EXPECT_LT(icon.g, 90);
    EXPECT_NE(icon, away);
    EXPECT_GT(away.g, 150);  // the map's own colour beside it
}

TEST(GuideExamplesScenario, TheGuideRefersToEveryExampleAndOnlyToFilesThatExist) {
    std::string guide = ReadFile(SourceDir() + "/docs/guide.md");
    // With an empty guide every file of the folder would be reported below; this gives one plain
    // failure instead.
    ASSERT_FALSE(guide.empty());
    std::set<std::string> referred;
    // The name part may contain dots and slashes, and the match backs up to the last known ending:
    // "examples/guide/SC_Menu.py." at the end of a sentence gives the path without the full stop.
    // A file with another ending is never collected, so placing one in the guide folder fails the
    // folder check even if the guide names it.
    std::regex path(R"(examples/[A-Za-z0-9_./-]+\.(py|txt|obj|png))");
    // The default-made iterator `end` marks the end of the matches. They refer into `guide`, which
    // therefore has to outlive the loop.
    for (std::sregex_iterator it(guide.begin(), guide.end(), path), end; it != end; ++it) {
        referred.insert(it->str());
        EXPECT_TRUE(FileExists(SourceDir() + "/" + it->str())) << it->str();
    }
    // The opposite direction: a file in the folder that the guide leaves out. The walk does not
    // descend, so a subfolder would itself count as an entry that is not referred to.
    for (const auto& entry : fs::directory_iterator(Guide()))
        EXPECT_TRUE(referred.count("examples/guide/" + entry.path().filename().string()))
            << entry.path().filename() << " is not in docs/guide.md";
    // And every example the guide shows is run above.
    std::set<std::string> run;
    for (const GuideExample& example : kExamples)
        for (const std::string& script : example.scripts) run.insert("examples/guide/" + script);
    // Only paths starting with the SC_ prefix have to be in the table; events files, pictures and
    // objects are not scripts to run.
    for (const std::string& file : referred)
        if (file.rfind("examples/guide/SC_", 0) == 0) {
            EXPECT_TRUE(run.count(file)) << file << " is not run";
        }
}
