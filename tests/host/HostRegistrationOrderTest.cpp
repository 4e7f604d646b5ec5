// The host's registration lists keep the order items were registered in while items leave from the
// middle, and after enough leave that the host closes the list up; an item registered again after it
// left comes last (that registering the same callback and refcon again adds nothing is checked with
// each kind's other behaviour). The test plays a plugin: items are numbered, and each kind reports its live items in
// the order the host walks them.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "HostSession.h"
#include "SimHost.h"
#include "SimHostFlightLoops.h"
#include "SimHostWidgets.h"
#include "SimHostWindows.h"
#include "XPLMDisplay.h"
#include "XPLMProcessing.h"
#include "XPLMUtilities.h"
#include "XPWidgets.h"

using namespace scriptorion_test;

namespace {

constexpr int kItems = 6;
std::vector<int> heard;

void* RefconOf(int i) { return reinterpret_cast<void*>(static_cast<intptr_t>(0x100 + i)); }
int IndexOf(void* refcon) { return static_cast<int>(reinterpret_cast<intptr_t>(refcon)) - 0x100; }

float Loop(float, float, int, void*) { return 1.0f; }
int Draw(XPLMDrawingPhase, int, void* refcon) {
    heard.push_back(IndexOf(refcon));
    return 1;
}
int Sniff(char, XPLMKeyFlags, char, void* refcon) {
    heard.push_back(IndexOf(refcon));
    return 1;
}
void Hot(void*) {}
int Handle(XPLMCommandRef, XPLMCommandPhase phase, void* refcon) {
    if (phase == xplm_CommandBegin) heard.push_back(IndexOf(refcon));
    return 1;
}
XPLMCommandRef Command() { return XPLMCreateCommand("test/registration_order", "ordered handlers"); }
int Quiet(XPWidgetMessage, XPWidgetID, intptr_t, intptr_t) { return 0; }

std::vector<void*> handles(kItems + 1, nullptr);

struct Kind {
    const char* name;
    std::function<void(int)> add;
    std::function<void(int)> remove;
    std::function<std::vector<int>()> order;  // the live items, in the host's order
};

const Kind kKinds[] = {
    {"flight loops", [](int i) { XPLMRegisterFlightLoopCallback(Loop, 1.0f, RefconOf(i)); },
     [](int i) { XPLMUnregisterFlightLoopCallback(Loop, RefconOf(i)); },
     [] {
         std::vector<int> order;
         for (const simhost::FlightLoopInfo& loop : simhost::FlightLoops()) order.push_back(IndexOf(loop.refcon));
         return order;
     }},
    {"draw callbacks", [](int i) { XPLMRegisterDrawCallback(Draw, xplm_Phase_Window, 1, RefconOf(i)); },
     [](int i) { XPLMUnregisterDrawCallback(Draw, xplm_Phase_Window, 1, RefconOf(i)); },
     [] {
         heard.clear();
         simhost::StepFrame();
         return heard;
     }},
    {"key sniffers", [](int i) { XPLMRegisterKeySniffer(Sniff, 1, RefconOf(i)); },
     [](int i) { XPLMUnregisterKeySniffer(Sniff, 1, RefconOf(i)); },
     [] {
         heard.clear();
         simhost::KeyEvent('k', xplm_DownFlag, 'K');
         return heard;
     }},
    {"command handlers", [](int i) { XPLMRegisterCommandHandler(Command(), Handle, 1, RefconOf(i)); },
     [](int i) { XPLMUnregisterCommandHandler(Command(), Handle, 1, RefconOf(i)); },
     [] {
         heard.clear();
         XPLMCommandOnce(Command());
         return heard;
     }},
    {"hot keys", [](int i) { handles[i] = XPLMRegisterHotKey('H', xplm_DownFlag, "hot", Hot, RefconOf(i)); },
     [](int i) { XPLMUnregisterHotKey(handles[i]); },
     [] {
         std::vector<int> order;
         for (int n = 0; n < XPLMCountHotKeys(); ++n) {
             XPLMHotKeyID hot = XPLMGetNthHotKey(n);
             for (int i = 0; i <= kItems; ++i)
                 if (handles[i] == hot) order.push_back(i);
         }
         EXPECT_EQ(XPLMGetNthHotKey(XPLMCountHotKeys()), nullptr);
         return order;
     }},
    {"widgets",
     [](int i) {
         handles[i] = XPCreateCustomWidget(0, 10, 10, 0, 1, std::to_string(i).c_str(), 0, nullptr, Quiet);
     },
     [](int i) { XPDestroyWidget(handles[i], 1); },
     [] {
         std::vector<int> order;
         for (const simhost::WidgetInfo& widget : simhost::Widgets()) order.push_back(std::stoi(widget.descriptor));
         return order;
     }},
};

class HostRegistrationOrder : public ::testing::Test {
protected:
    HostSession host_;
};

TEST_F(HostRegistrationOrder, ListsKeepTheirOrderAsItemsLeaveAndAreClosedUp) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        for (int i = 0; i < kItems; ++i) kind.add(i);
        EXPECT_EQ(kind.order(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
        // Two of six leave: the list keeps its holes and its order.
        kind.remove(0);
        kind.remove(3);
        EXPECT_EQ(kind.order(), (std::vector<int>{1, 2, 4, 5}));
        // Two more: more gone than left, so the list is closed up; a newcomer and a returning item go last.
        kind.remove(2);
        kind.remove(4);
        kind.add(6);
        kind.add(0);
        const std::vector<int> expected = {1, 5, 6, 0};
        EXPECT_EQ(kind.order(), expected);
        for (int i : expected) kind.remove(i);
        EXPECT_EQ(kind.order(), std::vector<int>());
    }
}

// A command keeps every registration of the same handler: each runs, and each unregistering takes the
// oldest of them.
TEST_F(HostRegistrationOrder, ACommandHandlerRegisteredTwiceRunsTwiceUntilUnregisteredTwice) {
    for (int i : {1, 2, 1}) XPLMRegisterCommandHandler(Command(), Handle, 1, RefconOf(i));
    std::vector<std::vector<int>> rounds;
    for (int round = 0; round < 3; ++round) {
        heard.clear();
        XPLMCommandOnce(Command());
        rounds.push_back(heard);
        XPLMUnregisterCommandHandler(Command(), Handle, 1, RefconOf(1));
    }
    EXPECT_EQ(rounds, (std::vector<std::vector<int>>{{1, 2, 1}, {2, 1}, {2}}));
}

}  // namespace
