// Scripted input: events files parsed, refused with the line at fault, applied at their frames, and
// the simhost option that reads them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "HostTestUtil.h"
#include "SimHost.h"
#include "SimHostWindows.h"
#include "XPLMDisplay.h"

using namespace scriptorion_test;

namespace {


// Shared by the callbacks below and the test that expects a list from them. It lives as long as
// the process, so a test that compares it has to clear it first.
std::vector<std::string> seen;

// Adds the frame count at delivery to the position and status, so "mouse 10,20 1 @1" shows a down
// that arrived in frame 1. The answer 1 takes the click; with 0 the window would let it through
// and the drag and up would not follow.
int Mouse(XPLMWindowID, int x, int y, XPLMMouseStatus status, void*) {
    seen.push_back("mouse " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(status) + " @" +
                   std::to_string(simhost::FrameCount()));
    return 1;
}
// std::to_string turns both chars into ints, so the entries hold numbers: 'a' becomes 97, and a
// virtual key of 200 reads -56 where char is signed. The losing argument is not recorded, so a
// loss of focus would look like an ordinary key entry.
void Key(XPLMWindowID, char key, XPLMKeyFlags flags, char vkey, void*, int) {
    seen.push_back("key " + std::to_string(key) + " " + std::to_string(flags) + " " + std::to_string(vkey));
}
void Draw(XPLMWindowID, void*) {}

// Covers the frame number, the verb, the count of arguments and the range of numbers. Blank and
// comment lines still count: in the first case the bad verb is on the fourth line, after a "#"
// line and an empty one.
TEST(HostEvents, MalformedLinesAreRefusedWithTheirLineNumber) {
    using namespace std::string_literals;
    struct Case {
        // A std::string with the s suffix keeps the text after a zero byte; a plain C string would
        // end there and the two zero-byte cases would test something else.
        std::string text;
        const char* error;
    } cases[] = {
        {"1 move 1 2\n# fine\n\n2 jump 3 4\n", "line 4: unknown verb \"jump\""},
        {"x move 1 2\n", "line 1: bad frame \"x\""},
        {"0 move 1 2\n", "line 1: bad frame \"0\""},
        {"1 move 1\n", "line 1: move takes X Y"},
        {"1 click 1 2 3\n", "line 1: click takes X Y"},
        {"1 down 1.5 2\n", "line 1: bad number \"1.5\""},
        {"1 up 1 99999999999\n", "line 1: bad number \"99999999999\""},
        {"1 key 65 8\n", "line 1: key takes CHAR FLAGS VKEY"},
        {"1 key 65 8 256\n", "line 1: bad number \"256\""},
        {"1 message\n", "line 1: message takes MSG [PARAM]"},
        {"1 message 102 x\n", "line 1: bad number \"x\""},
        {"1 type\n", "line 1: type takes TEXT"},
        {"1 set sim/time/paused\n", "line 1: set takes NAME VALUE"},
        {"1 print\n", "line 1: print takes NAME"},
        {"1 screen-text  \t\n", "line 1: screen-text takes FILE"},
        {"  \n3\n", "line 2: an event needs a verb"},
        {"1\0 move 1 2\n"s, "line 1: bad frame"},  // a zero byte ends no number
        {"1 key 65\0x 8 13\n"s, "line 1: bad number"},
        {"1 wheel 1 2 2 1\n", "line 1: bad number \"2\""},  // wheel 0 or 1
        {"1 wheel 1 2 0\n", "line 1: wheel takes X Y WHEEL CLICKS"},
        {"1 right-click 1\n", "line 1: right-click takes X Y"},
        {"1 command\n", "line 1: command takes NAME"},
        {"1 command-begin a b\n", "line 1: command-begin takes NAME"},
        {"1 bind-key 75\n", "line 1: bind-key takes VKEY NAME"},
    };
    for (const Case& c : cases) {
        std::vector<simhost::InputEvent> events;
        std::string error;
        EXPECT_FALSE(simhost::ParseEvents(c.text, &events, &error)) << c.text;
        // Matches the start of the message alone, so a case may give just the part that matters.
        // The zero-byte cases use this and stop before the quoted word.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave " << error;
    }
}

// The script is deliberately out of frame order: frame 3 is written before frames 1 and 2. Events
// of the same frame keep their written order, as the down and drag of frame 1 show.
TEST(HostEvents, QueuedEventsApplyAtTheStartOfTheirFrames) {
    HostSession host;
    seen.clear();
    XPLMWindowID w = XPLMCreateWindow(0, 100, 100, 0, 1, Draw, Key, Mouse, nullptr);
    std::vector<simhost::InputEvent> events;
    std::string error;
    ASSERT_TRUE(simhost::ParseEvents("3 click 5 6\n1 down 10 20\n1 drag 30 40\n2   up 50 60\n"
                                     "4 type a B\n4 key 200 8 13\n",
                                     &events, &error))
        << error;
    simhost::QueueEvents(events);
    // The greatest frame in the queue, which tells a caller how many frames to step.
    EXPECT_EQ(simhost::LastQueuedEventFrame(), 4);
    // Has to come before frame 4, because the typed keys go to the window that holds the focus.
    XPLMTakeKeyboardFocus(w);
    simhost::StepFrames(4);
    // A click becomes a down (1) and an up (3) in one frame. Each typed character becomes a press
    // (flag 8) and a release (flag 16); the capital B adds the shift flag 1, giving 9 and 17. The
    // last key shows 200 - 256 = -56.
    EXPECT_EQ(seen, (std::vector<std::string>{"mouse 10,20 1 @1", "mouse 30,40 2 @1", "mouse 50,60 3 @2",
                                              "mouse 5,6 1 @3", "mouse 5,6 3 @3", "key 97 8 65", "key 97 16 65",
                                              "key 32 8 32", "key 32 16 32", "key 66 9 66", "key 66 17 66",
                                              "key -56 8 13"}));
    // Applied events leave the queue, and an empty queue answers 0.
    EXPECT_EQ(simhost::LastQueuedEventFrame(), 0);
}

TEST(HostEvents, SimhostRunsAnEventsFileAndRefusesABadOneBeforeTheStart) {
    TempRoot root{TempRoot::kNothing};
    const std::string events = root.Path() + "events.txt";
    {
        // The inner block closes the stream, so the text is on disk before the child process opens
        // it.
        std::ofstream out(events);
        out << "# a replay\n2 message 102 7\n3 set sim/time/paused 1\n3 print sim/time/paused\n"
               "4 set sim/time/total_running_time_sec 2.5\n4 print sim/time/total_running_time_sec\n"
               "4 print no/such/item\n";
    }
    auto run = RunChild({SimhostPath(), "--root", root.Folder(), "--plugin", HOST_FIXTURE_PLUGIN, "--events", events});
    // The last print names an item that does not exist, yet the run succeeds: a failed print is
    // logged, while a failed set further down gives exit code 1.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string log = ReadFile(root.Path() + "Log.txt");
    EXPECT_NE(log.find("fixture: message from=0 msg=102 param=7\n"), std::string::npos) << log;
    // One search over three adjacent lines also checks their order. The comment line counts, so
    // the seventh line of the file is the print that fails.
    EXPECT_NE(log.find("sim/time/paused = 1\nsim/time/total_running_time_sec = 2.5\n"
                       "events line 7: no data item no/such/item\n"),
              std::string::npos)
        << log;

    // set takes --set's text forms: text for byte data (blanks kept), lists for arrays; a value the item
    // cannot take is logged with its line and fails the run.
    {
        std::ofstream out(events);
        out << "1 set sim/aircraft/view/acf_tailnum N 123\n1 set sim/flightmodel/engine/ENGN_running 1,0,1 \r\n"
               "2 print sim/aircraft/view/acf_tailnum\n2 print sim/flightmodel/engine/ENGN_running\n"
               "2 set sim/time/paused one\n";
    }
    // A second root gives this run its own Log.txt; the events file stays in the first root.
    TempRoot texts{TempRoot::kNothing};
    run = RunChild({SimhostPath(), "--root", texts.Folder(), "--plugin", HOST_FIXTURE_PLUGIN, "--events", events});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    const std::string textLog = ReadFile(texts.Path() + "Log.txt");
    // Three values were given for an array of eight, and the rest read 0. The blank and carriage
    // return after the list do no harm.
    EXPECT_NE(textLog.find("sim/aircraft/view/acf_tailnum = N 123\n"
                           "sim/flightmodel/engine/ENGN_running = [1, 0, 1, 0, 0, 0, 0, 0]\n"
                           "events line 5: cannot set sim/time/paused to one"),
              std::string::npos)
        << textLog;

    {
        std::ofstream out(events);
        out << "1 move 1 2\n2 press 3\n";
    }
    TempRoot other{TempRoot::kNothing};
    run = RunChild({SimhostPath(), "--root", other.Folder(), "--plugin", HOST_FIXTURE_PLUGIN, "--events", events});
    // Exit code 2 means refused before the start, unlike the 1 of a run that went ahead with a
    // failing event. The valid first line does not get applied.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("line 2: unknown verb \"press\""), std::string::npos) << run.err;
    EXPECT_EQ(ReadFile(other.Path() + "Log.txt"), "");  // nothing started
    run = RunChild(
        {SimhostPath(), "--root", other.Folder(), "--plugin", HOST_FIXTURE_PLUGIN, "--events", other.Path() + "none"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("cannot read events file"), std::string::npos) << run.err;
    run = RunChild(
        {SimhostPath(), "--root", other.Folder(), "--plugin", HOST_FIXTURE_PLUGIN, "--events", other.Folder()});
    EXPECT_EQ(run.exitCode, 2);  // a folder is no events file, not an empty one
    EXPECT_NE(run.err.find("cannot read events file"), std::string::npos) << run.err;
}

}  // namespace
