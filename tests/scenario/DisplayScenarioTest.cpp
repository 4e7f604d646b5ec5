// Scenarios of scripts' windows, drawing callbacks, key sniffers and hot keys: the real plugin in the
// substitute host, with input injected as a user would give it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "HostSession.h"
#include "SimHostWindows.h"
#include "TestMessages.h"
#include "TestSupport.h"

using namespace scriptorion_test;

namespace {

// The host lists windows from back to front, so with untouched stacking index 0 is the first one
// created. An index past the end gives null, so a creation that failed shows up as a failed
// comparison rather than a read beyond the vector.
XPLMWindowID WindowAt(size_t index) {
    auto windows = simhost::Windows();
    return index < windows.size() ? windows[index].handle : nullptr;
}

// Three windows side by side at x 0 to 100, 200 to 300 and 400 to 500, each spanning y 100 to 200,
// so the x of a click picks the window. Message 1 destroys w1 and message 2 changes the reference
// value of w2. The 'big' line checks that handles above 32 bits reach Python uncut, and name()
// falls back to hex so that an unexpected handle is visible in the output.
const char kTwoWindows[] = R"(
    |import XPLMDisplay as D
    |class Scriptorion:
    |    def XPluginStart(self):
    |        return 'Windows', 'test.windows', 'three windows'
    |    def XPluginEnable(self):
    |        draw1 = self.draw1  # each self.draw1 is a new bound method: keep one to pass it twice
    |        self.w1 = D.XPLMCreateWindow(self, 0, 200, 100, 100, 1, draw1, self.key1, self.mouse1, 0)
    |        self.w2 = D.XPLMCreateWindow(self, 200, 200, 300, 100, 1, self.draw2, self.key2, self.mouse2, 0)
    |        # The same draw callable again: this window gets no row, so nothing of it is called.
    |        self.w3 = D.XPLMCreateWindow(self, 400, 200, 500, 100, 1, draw1, self.key2, self.mouse2, 0)
    |        print('big', self.w1 > 2**32, self.w2 > 2**32)
    |    def name(self, w):
    |        return {self.w1: 'w1', self.w2: 'w2', self.w3: 'w3'}.get(w, hex(w))
    |    def draw1(self, w, ref): print('draw1', self.name(w), ref)
    |    def draw2(self, w, ref): print('draw2', self.name(w), ref)
    |    def key1(self, w, *a): print('key1', self.name(w), *a)
    |    def key2(self, w, *a): print('key2', self.name(w), *a)
    |    def mouse1(self, w, x, y, s, ref):
    |        print('mouse1', self.name(w), x, y, s)
    |        return 1
    |    def mouse2(self, w, x, y, s, ref):
    |        print('mouse2', self.name(w), x, y, s)
    |        return 1
    |    def XPluginReceiveMessage(self, sender, message, param):
    |        if message == 1:
    |            print('destroy', D.XPLMDestroyWindow(self, self.w1))
    |        if message == 2:
    |            print('refcon', D.XPLMSetWindowRefCon(self.w2, 77), D.XPLMGetWindowRefCon(self.w2))
)";

}  // namespace

// Rows are found by the draw callable's identity, which is why passing the same draw1 object for
// w3 leaves that window unserved while w1 keeps working. The clicks and frames below check which
// callables run before and after w1 is destroyed.
TEST(DisplayScenario, EachWindowCallsItsOwnCallablesAndAReusedDrawCallableFindsNoOwner) {
    TempRoot root;
    root.WriteScript("SC_windows.py", kTwoWindows);
    HostSession session(root, PluginLibrary());
    OutputReader output(root);
    EXPECT_EQ(output.Next(), "big True True\n");
    // The host did create w3, although no script callable belongs to it. This is an ASSERT because
    // the later clicks and counts depend on having three windows.
    ASSERT_EQ(simhost::Windows().size(), 3u);

    // One frame draws the windows in creation order. A third line here would mean that w3 had been
    // routed to somebody's callable.
    simhost::StepFrame();
    EXPECT_EQ(output.Next(), "draw1 w1 0\ndraw2 w2 0\n");
    // A click is a down (1) followed by an up (3) with no drag (2) between them, so each click on
    // an owned window prints two lines.
    simhost::MouseClick(50, 150);
    simhost::MouseClick(250, 150);
    EXPECT_EQ(simhost::MouseClick(450, 150), nullptr);  // w3 has no owner: its trampoline answers 0
    EXPECT_EQ(output.Next(), "mouse1 w1 50 150 1\nmouse1 w1 50 150 3\nmouse2 w2 250 150 1\nmouse2 w2 250 150 3\n");

    // The window's reference value reaches its callables once set.
    SendFromHost(session.Id(), kSecondCue);
    // The message is handled as it is sent, so the refcon line comes before the draw lines of this
    // frame. w1 still prints 0, which shows that the value belongs to one window and not to the
    // script.
    simhost::StepFrame();
    EXPECT_EQ(output.Next(), "refcon 1 77\ndraw1 w1 0\ndraw2 w2 77\n");

    // Destroying one window leaves the other.
    SendFromHost(session.Id(), kFirstCue);
    // With w1 gone, draw1 has no window left that would call it: w3 was created with the same
    // callable but stays silent.
    simhost::StepFrame();
    EXPECT_EQ(output.Next(), "destroy 1\ndraw2 w2 77\n");
    // Three windows less w1 leaves w2 and the unserved w3, which the host still holds.
    ASSERT_EQ(simhost::Windows().size(), 2u);
    // Removing the first row must not shift the others, so w2 still has to find mouse2 through its
    // own handle.
    simhost::MouseClick(250, 150);
    EXPECT_EQ(output.Next(), "mouse2 w2 250 150 1\nmouse2 w2 250 150 3\n");
}

// The front window covers x and y from 100 to 200 in the middle of the back one, which spans 0 to
// 300. Below x 150 the front callable answers 1 and keeps the click, from 150 on it answers 0, and
// the two special columns 198 and 199 return a string and raise.
TEST(DisplayScenario, MouseGoesToTheFrontMostTakerAndItsAnswerReachesTheHost) {
    TempRoot root;
    root.WriteScript("SC_mouse.py", R"(
        |import XPLMDisplay as D
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'Mouse', 'test.mouse', ''
        |    def XPluginEnable(self):
        |        self.back = D.XPLMCreateWindow(self, 0, 300, 300, 0, 1, self.drawB, self.key, self.mouseBack, 0)
        |        self.front = D.XPLMCreateWindow(self, 100, 200, 200, 100, 1, self.drawF, self.key, self.mouseFront, 0)
        |        print('front', D.XPLMIsWindowInFront(self.front), D.XPLMIsWindowInFront(self.back))
        |    def drawB(self, w, ref): pass
        |    def drawF(self, w, ref): pass
        |    def key(self, *a): pass
        |    def mouseBack(self, w, x, y, s, ref):
        |        print('back', x, y, s)
        |        return 1
        |    def mouseFront(self, w, x, y, s, ref):
        |        print('front', x, y, s)
        |        if x == 199: raise ValueError('front click boom')
        |        if x == 198: return 'yes'
        |        return 1 if x < 150 else 0
    )");
    HostSession session(root, PluginLibrary());
    OutputReader output(root);
    // The window created last lies in front, so the answers are 1 for front and 0 for back.
    EXPECT_EQ(output.Next(), "front 1 0\n");
    // The handles come from the host's own list, to be compared with what the mouse functions
    // return as the window that took the press.
    const XPLMWindowID back = WindowAt(0), front = WindowAt(1);

    // The front window takes the down; the drag and the up follow it outside.
    EXPECT_EQ(simhost::MouseDown(120, 120), front);
    // The point (10, 20) is outside the front window but inside the back one. If the host looked
    // for a window again at each event, 'back' would be printed here.
    simhost::MouseDrag(10, 20);
    // At x 250 the front callable answers 0, yet the up is not passed on: the answer decides who
    // takes the press, not where its drag and up go.
    simhost::MouseUp(250, 280);
    EXPECT_EQ(output.Next(), "front 120 120 1\nfront 10 20 2\nfront 250 280 3\n");
    // Answered 0, raised, or answered something that is no int: the click goes through to the back.
    for (int x : {170, 199, 198}) {
        // For x 170 the front callable sees the down alone and declines it. The back window then
        // gets both the down and the up, and its handle is what the click returns.
        EXPECT_EQ(simhost::MouseClick(x, 150), back) << x;
        EXPECT_EQ(output.Next(), "front " + std::to_string(x) + " 150 1\nback " + std::to_string(x) +
                                     " 150 1\nback " + std::to_string(x) + " 150 3\n");
    }
    // Both the exception and the wrong return type count as a 0 for the host, so the log is the
    // place where the script author can tell them apart from a plain refusal.
    std::string log = root.Log();
    EXPECT_NE(log.find("Traceback"), std::string::npos) << log;
    EXPECT_NE(log.find("ValueError: front click boom\n"), std::string::npos) << log;
    // The string 'yes' would be true in Python, but it is not converted: the answer has to be an
    // int.
    EXPECT_NE(log.find("TypeError: callback must return an int, not str"), std::string::npos) << log;
}

// Two windows on the same rectangle take the keyboard focus in turn, and then nobody has it. The
// sniffer is registered with 0 as its before-windows argument and 9 as its reference value, so it
// sees a key once no window has consumed it.
TEST(DisplayScenario, KeysFollowTheFocusAndKeepTheirSignsPerKind) {
    TempRoot root;
    root.WriteScript("SC_keys.py", R"(
        |import XPLMDisplay as D
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'Keys', 'test.keys', ''
        |    def XPluginEnable(self):
        |        self.a = D.XPLMCreateWindow(self, 0, 100, 100, 0, 1, self.drawA, self.keyA, self.mouse, 0)
        |        self.b = D.XPLMCreateWindow(self, 0, 100, 100, 0, 1, self.drawB, self.keyB, self.mouse, 0)
        |        print('sniffer', D.XPLMRegisterKeySniffer(self, self.sniff, 0, 9))
        |        print('focus', D.XPLMTakeKeyboardFocus(self.a))
        |    def drawA(self, w, ref): pass
        |    def drawB(self, w, ref): pass
        |    def mouse(self, *a): return 0
        |    def keyA(self, w, key, flags, vkey, ref, losing): print('A', w == self.a, key, flags, vkey, ref, losing)
        |    def keyB(self, w, key, flags, vkey, ref, losing): print('B', w == self.b, key, flags, vkey, ref, losing)
        |    def sniff(self, key, flags, vkey, ref):
        |        print('sniff', key, flags, vkey, ref)
        |        return 1
        |    def XPluginReceiveMessage(self, sender, message, param):
        |        if message == 1: D.XPLMTakeKeyboardFocus(self.b)
        |        if message == 2: D.XPLMTakeKeyboardFocus(0)
    )");
    // Enabling the script registers the sniffer and gives window a the focus, so the first key
    // below already has a receiver.
    HostSession session(root, PluginLibrary());
    OutputReader output(root);
    EXPECT_EQ(output.Next(), "sniffer 1\nfocus 1\n");

    // Virtual key 200 arrives as -56 in a window, as 200 in a sniffer; the character as -56 in both.
    simhost::KeyEvent(static_cast<char>(200), xplm_DownFlag, static_cast<char>(200));
    // As a signed char, 200 is 200 - 256 = -56, and 8 is the down flag. No 'sniff' line follows,
    // because window a held the focus and the key stopped there.
    EXPECT_EQ(output.Next(), "A True -56 8 -56 0 0\n");
    SendFromHost(session.Id(), kFirstCue);
    // Message 1 has moved the focus to b. Window a is told with a call whose key, flags and
    // virtual key are 0 and whose last argument is 1; then b gets 'k' as 107, down plus shift as 8
    // + 1 = 9, and 'K' as 75.
    simhost::KeyEvent('k', xplm_DownFlag | xplm_ShiftFlag, 'K');
    EXPECT_EQ(output.Next(), "A True 0 0 0 0 1\nB True 107 9 75 0 0\n");
    // Taking the focus with handle 0 leaves it with no window. Window b gets its losing call, and
    // the next key goes past the windows to the sniffer.
    SendFromHost(session.Id(), kSecondCue);
    simhost::KeyEvent(static_cast<char>(200), xplm_UpFlag, static_cast<char>(200));
    // Here the signs differ within one line: the character is -56 while the virtual key is 200. 16
    // is the up flag, and 9 is the sniffer's reference value.
    EXPECT_EQ(output.Next(), "B True 0 0 0 0 1\nsniff -56 16 200 9\n");
}

// The plugin keeps a row per script and registration, while the host knows a callable once per
// phase and side. The test counts the host's registrations as rows are removed, to show that the
// host is asked when the last row for a callable goes.
TEST(DisplayScenario, DrawCallbacksRunPerPhaseAndTheHostIsAskedToUnregisterOnceNoRowHoldsTheCallable) {
    TempRoot root;
    // Two scripts share one callable; the first script also draws a window.
    root.WriteScript("SC_a.py", R"(
        |import builtins
        |import XPLMDisplay as D
        |def shared(phase, before, ref):
        |    print('shared', phase, before, ref)
        |    return 1
        |builtins.sharedDraw = shared
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'A', 'test.a', ''
        |    def XPluginEnable(self):
        |        self.ownDraw = self.own
        |        print('a', D.XPLMRegisterDrawCallback(self, shared, D.xplm_Phase_Window, 1, 1),
        |              D.XPLMRegisterDrawCallback(self, self.ownDraw, D.xplm_Phase_Window, 0, 2),
        |              D.XPLMRegisterDrawCallback(self, self.ownDraw, 7, 0, 2))
        |        self.w = D.XPLMCreateWindow(self, 0, 100, 100, 0, 1, self.window, self.key, self.mouse, 0)
        |    def own(self, phase, before, ref):
        |        print('own', phase, before, ref)
        |        return 1
        |    def window(self, w, ref): print('window')
        |    def key(self, *a): pass
        |    def mouse(self, *a): return 0
        |    def XPluginReceiveMessage(self, sender, message, param):
        |        if message == 1:
        |            print('a unregisters', D.XPLMUnregisterDrawCallback(self, shared, D.xplm_Phase_Window, 1, 0))
        |        if message == 2:
        |            print('a unregisters own', D.XPLMUnregisterDrawCallback(self, self.ownDraw, D.xplm_Phase_Window, 0, 0),
        |                  D.XPLMUnregisterDrawCallback(self, self.ownDraw, D.xplm_Phase_Window, 0, 0))
    )");
    // builtins.sharedDraw is read when the script is enabled, not when it is imported. Either
    // script may load first, and the name exists only after the module of SC_a has run.
    root.WriteScript("SC_b.py", R"(
        |import builtins
        |import XPLMDisplay as D
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'B', 'test.b', ''
        |    def XPluginEnable(self):
        |        print('b', D.XPLMRegisterDrawCallback(self, builtins.sharedDraw, D.xplm_Phase_Window, 1, 3))
        |    def XPluginReceiveMessage(self, sender, message, param):
        |        if message == 3:
        |            print('b unregisters', D.XPLMUnregisterDrawCallback(self, builtins.sharedDraw, D.xplm_Phase_Window, 1, 0))
    )");
    // By the time the constructor returns, both scripts are enabled and their registrations are in
    // place.
    HostSession session(root, PluginLibrary());
    OutputReader output(root);
    // The scripts are enabled in load order, which the folder listing decides.
    const bool aFirst = LoadedScripts(root.Log()) == std::vector<std::string>{"SC_a", "SC_b"};
    // The third answer of script a is 0 because its registration for phase 7 is not accepted, so
    // it adds nothing to the count checked next.
    EXPECT_EQ(output.Next(), aFirst ? "a 1 1 0\nb 1\n" : "b 1\na 1 1 0\n") << root.Log();
    EXPECT_EQ(simhost::DrawCallbackCount(), 2);  // the shared callable is one host registration
    // Within the window phase the callback registered with before 1 runs first, then the windows
    // are drawn, then the one registered with before 0. That is why 'window' stands between
    // 'shared' and 'own'.
    simhost::StepFrame();
    // The later script in the table owns the shared callable and gives its refCon.
    EXPECT_EQ(output.Next(), std::string("shared 50 1 ") + (aFirst ? "3" : "1") + "\nwindow\nown 50 0 2\n");

    // Another script's row still holds the shared callable: the host is not asked, the answer is 1.
    SendFromHost(session.Id(), kFirstCue);
    EXPECT_EQ(simhost::DrawCallbackCount(), 2);
    // This removes the last row for the shared callable, so now the host's count drops from 2 to
    // 1, and what remains is the own callback of script a.
    SendFromHost(session.Id(), kThirdCue);
    EXPECT_EQ(simhost::DrawCallbackCount(), 1);
    // The own callable: the first unregistration reaches the host (1), the second finds nothing there (0).
    SendFromHost(session.Id(), kSecondCue);
    EXPECT_EQ(simhost::DrawCallbackCount(), 0);
    EXPECT_EQ(output.Next(), "a unregisters 1\nb unregisters 1\na unregisters own 1 0\n");
    // The window of script a is still drawn, so removing draw callbacks has not touched the
    // windows of the same script.
    simhost::StepFrame();
    EXPECT_EQ(output.Next(), "window\n");
}

// A hot key is matched on the virtual key together with its flags. The script starts with 0x4B
// ('K', 75) and flag 8 (down), changes both on message 1 and unregisters on message 2.
TEST(DisplayScenario, HotKeysFireByCombinationAndReportTheirInfo) {
    TempRoot root;
    // info() passes an empty list, a list already holding 7, another empty list and None, which
    // covers the ways a caller can receive or skip an output value.
    root.WriteScript("SC_hot.py", R"(
        |import XPLMDisplay as D
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'Hot', 'test.hot', ''
        |    def XPluginEnable(self):
        |        self.h = D.XPLMRegisterHotKey(self, 0x4B, 8, 'Knock knock', self.hot, 5)
        |        print('count', D.XPLMCountHotKeys(), D.XPLMGetNthHotKey(0) == self.h, self.h > 2**32)
        |        self.info()
        |    def info(self):
        |        vkey, flags, text, plugin = [], [7], [], None
        |        print('info', D.XPLMGetHotKeyInfo(self.h, vkey, flags, text, plugin), vkey, flags, text)
        |    def hot(self, ref): print('hot', ref)
        |    def XPluginReceiveMessage(self, sender, message, param):
        |        if message == 1:
        |            print('combination', D.XPLMSetHotKeyCombination(self.h, 0xBB, 9))
        |            self.info()
        |        if message == 2:
        |            print('unregister', D.XPLMUnregisterHotKey(self, self.h), D.XPLMCountHotKeys())
    )");
    HostSession session(root, PluginLibrary());
    OutputReader output(root);
    // The old 7 in the flags list is replaced by 8 and not kept beside it, so a caller can use the
    // same list again.
    EXPECT_EQ(output.Next(), "count 1 True True\ninfo 1 [75] [8] ['Knock knock']\n");
    // Of these three events only the first has key 75 with flags 8. The second carries the up flag
    // 16 and the third has 9, so 'hot' is printed once.
    simhost::KeyEvent('k', xplm_DownFlag, 'K');
    simhost::KeyEvent('k', xplm_UpFlag, 'K');
    simhost::KeyEvent('k', xplm_DownFlag | xplm_ShiftFlag, 'K');  // another combination
    EXPECT_EQ(output.Next(), "hot 5\n");
    SendFromHost(session.Id(), kFirstCue);
    // This is the former combination, sent to show that the change replaced it and did not add a
    // second one. The single 'hot 5' expected below comes from the next event.
    simhost::KeyEvent(0, xplm_DownFlag, 'K');
    simhost::KeyEvent(0, xplm_DownFlag | xplm_ShiftFlag, static_cast<char>(0xBB));
    // 0xBB is 187, which the info reports as a signed char: 187 - 256 = -69. The setter accepts
    // the unsigned form, so the two do not compare equal in a script.
    EXPECT_EQ(output.Next(), "combination 1\ninfo 1 [-69] [9] ['Knock knock']\nhot 5\n");
    SendFromHost(session.Id(), kSecondCue);
    // The combination that fired a moment ago now prints nothing, so the expected output holds the
    // unregister line alone.
    simhost::KeyEvent(0, xplm_DownFlag | xplm_ShiftFlag, static_cast<char>(0xBB));
    EXPECT_EQ(output.Next(), "unregister 1 0\n");
}

// Output values come back through lists passed as arguments, with None to skip one. The script
// tries lists that are empty, lists that are prefilled and None, then counts the names of the
// module.
TEST(DisplayScenario, OutListsScreenAndGeometryAndTheModuleNamespace) {
    TempRoot root;
    // The four edges are passed and returned as left, top, right, bottom. The window starts
    // invisible, so the later 1 from XPLMGetWindowIsVisible can only come from the setter.
    root.WriteScript("SC_out.py", R"(
        |import XPLMDisplay as D
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'Out', 'test.out', ''
        |    def XPluginEnable(self):
        |        h = []
        |        print('screen', D.XPLMGetScreenSize(None, h), h)
        |        w = D.XPLMCreateWindow(self, 10, 20, 30, 5, 0, self.d, self.k, self.m, 99)
        |        edges = [[-1], [-1], [-1], [-1]]
        |        print('geometry', D.XPLMGetWindowGeometry(w, *edges), edges, D.XPLMGetWindowRefCon(w),
        |              D.XPLMGetWindowIsVisible(w))
        |        print('set', D.XPLMSetWindowGeometry(w, 1, 2, 3, 4), D.XPLMSetWindowIsVisible(w, 1),
        |              D.XPLMBringWindowToFront(w))
        |        left = []
        |        D.XPLMGetWindowGeometry(w, left, None, None, None)
        |        print('left', left, D.XPLMGetWindowIsVisible(w))
        |        names = sorted(n for n in dir(D) if not n.startswith('_'))
        |        print('names', len(names), len([n for n in names if n.startswith('xplm_')]),
        |              D.xplm_Phase_Window, D.xplm_Phase_LastCockpit, D.xplm_MouseUp)
        |        print('doc', D.XPLMRegisterDrawCallback.__doc__, D.XPLMSetHotKeyCombination.__doc__)
        |    def d(self, *a): pass
        |    def k(self, *a): pass
        |    def m(self, *a): return 0
    )");
    HostSession session(root, PluginLibrary());
    OutputReader output(root);
    // The 99 given at creation is not what XPLMGetWindowRefCon returns: it reads 0 here, as no
    // XPLMSetWindowRefCon call was made. The counts cover the public names of the module, 54 of
    // them constants, so adding or removing a name means changing 114 or 54.
    EXPECT_EQ(output.Next(),
              "screen 1 [768]\ngeometry 1 [[10], [20], [30], [5]] 0 0\nset 1 1 1\nleft [1] 1\n"
              "names 114 54 50 55 3\ndoc Registers a Draw Call Back. Set the Hot Key Combination.\n");
}

// Each call has one bad argument or one missing, and the callable f is valid throughout. A check
// made too late would therefore leave a window, callback or hot key behind in the host.
TEST(DisplayScenario, WrongArgumentTypesRaiseWithoutTouchingTheHost) {
    TempRoot root;
    // A wrong type or a missing argument gives TypeError, an int outside the range of its
    // parameter (300 or -1 as a virtual key, 2**65 as a handle) gives OverflowError, and a text
    // with a NUL inside gives ValueError. Floats are refused even when whole, such as 1.0.
    root.WriteScript("SC_bad.py", R"(
        |import XPLMDisplay as D
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'Bad', 'test.bad', ''
        |    def XPluginEnable(self):
        |        f = lambda *a: 1
        |        calls = [
        |            lambda: D.XPLMCreateWindow(self, 1.5, 0, 0, 0, 1, f, f, f, 0),
        |            lambda: D.XPLMCreateWindow(self, 0, 0, 0, 0, 1, f, f, f),
        |            lambda: D.XPLMRegisterDrawCallback(self, f, '50', 1, 0),
        |            lambda: D.XPLMRegisterKeySniffer(self, f, 0, 1.0),
        |            lambda: D.XPLMRegisterHotKey(self, 300, 0, 'x', f, 0),
        |            lambda: D.XPLMRegisterHotKey(self, 65, 0, 'a\0b', f, 0),
        |            lambda: D.XPLMRegisterHotKey(self, 65, 0, 7, f, 0),
        |            lambda: D.XPLMGetScreenSize(5, None),
        |            lambda: D.XPLMGetWindowGeometry('w', None, None, None, None),
        |            lambda: D.XPLMSetWindowGeometry(2**65, 0, 0, 0, 0),
        |            lambda: D.XPLMSetHotKeyCombination(1, -1, 0),
        |            lambda: D.XPLMDestroyWindow(self),
        |        ]
        |        for call in calls:
        |            try:
        |                call()
        |                print('no error')
        |            except Exception as e:
        |                print(type(e).__name__)
    )");
    HostSession session(root, PluginLibrary());
    OutputReader output(root);
    // The twelve names stand in the order of the twelve calls, so a new call needs its line at the
    // same place. A call that passes would print 'no error' instead.
    EXPECT_EQ(output.Next(),
              "TypeError\nTypeError\nTypeError\nTypeError\nOverflowError\nValueError\nTypeError\nTypeError\n"
              "TypeError\nOverflowError\nOverflowError\nTypeError\n");
    // These four counts are the real point of the test: the exceptions must have been raised
    // before the host was asked for anything.
    EXPECT_TRUE(simhost::Windows().empty());
    EXPECT_EQ(simhost::DrawCallbackCount(), 0);
    EXPECT_EQ(simhost::KeySnifferCount(), 0);
    EXPECT_EQ(XPLMCountHotKeys(), 0);
}

// The first window's draw callable raises in each frame and must not keep the second window from
// being drawn.
TEST(DisplayScenario, AWindowCallableThatRaisesIsPrintedAndTheRunGoesOn) {
    TempRoot root;
    root.WriteScript("SC_raise.py", R"(
        |import XPLMDisplay as D
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'Raise', 'test.raise', ''
        |    def XPluginEnable(self):
        |        D.XPLMCreateWindow(self, 0, 100, 100, 0, 1, self.bad, self.badKey, self.m, 0)
        |        D.XPLMCreateWindow(self, 0, 100, 100, 0, 1, self.good, self.badKey, self.m, 0)
        |    def bad(self, w, ref): raise RuntimeError('draw boom')
        |    def badKey(self, *a): raise KeyError('key boom')
        |    def good(self, w, ref): print('good')
        |    def m(self, *a): return 0
    )");
    HostSession session(root, PluginLibrary());
    OutputReader output(root);
    // Two frames are needed to see both that drawing goes on after an error and that the repeated
    // error is not printed in full again.
    simhost::StepFrames(2);
    // The test gives the focus to the first window from the host's side, because a key event needs
    // a focused window to reach badKey.
    XPLMTakeKeyboardFocus(WindowAt(0));
    simhost::KeyEvent('a', xplm_DownFlag, 'A');
    EXPECT_EQ(output.Next(), "good\ngood\n");
    const std::string log = root.Log();
    // The second frame's error is the first one again: counted, not printed in full a second time.
    EXPECT_EQ(CountOf(log, "RuntimeError: draw boom\n"), 1) << log;
    // The line names the script, the kind of call and the callable, so an author can find the
    // failing method without reading the traceback.
    EXPECT_NE(log.find("SC_raise: window draw callback bad raised:\n"), std::string::npos) << log;
    // KeyError shows its argument in quotes, hence the inner quotes here.
    EXPECT_EQ(CountOf(log, "KeyError: 'key boom'\n"), 1) << log;
    EXPECT_NE(log.find("in bad\n"), std::string::npos) << log;  // the traceback names the callable
}

// The events go through the simhost program in a child process, so the test covers the parser and
// the exit status as well as the delivery to the script.
TEST(DisplayScenario, SimhostReplaysAnEventsFileIntoAScriptsWindow) {
    TempRoot root;
    // The window spans x 50 to 250 and y 600 to 700, so the click at (100, 650) hits it. The press
    // takes the keyboard focus, without which the typed text would not reach the key callable, so
    // the click has to come before the typing.
    root.WriteScript("SC_replay.py", R"(
        |import XPLMDisplay as D
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'Replay', 'test.replay', ''
        |    def XPluginEnable(self):
        |        self.w = D.XPLMCreateWindow(self, 50, 700, 250, 600, 1, self.draw, self.key, self.mouse, 0)
        |    def draw(self, w, ref): pass
        |    def key(self, w, key, flags, vkey, ref, losing):
        |        if flags & 8: print('key', chr(key))
        |    def mouse(self, w, x, y, status, ref):
        |        x_, y_ = [], []
        |        D.XPLMGetMouseLocation(x_, y_)
        |        print('mouse', x, y, status, x_, y_)
        |        if status == 1: D.XPLMTakeKeyboardFocus(w)
        |        return 1
    )");
    const std::string events = root.Path() + "events.txt";
    WriteFile(events, "# click into the window, then type\n2 click 100 650\n3 type Hi\n");
    // RunChild returns when the program has ended, so the complete output can be read at once
    // without an OutputReader.
    ChildResult run = RunChild({SimhostPath(), "--root", root.Path(), "--events", events});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The key callable prints on the down flag alone, so each typed character gives one line. The
    // mouse location agrees with the coordinates handed to the callable.
    EXPECT_EQ(root.Output(), "mouse 100 650 1 [100] [650]\nmouse 100 650 3 [100] [650]\nkey H\nkey i\n");

    // The second line lacks its Y value. The error must name that line and end the run with status
    // 2, which differs from the status 1 of a strict run with script errors.
    WriteFile(events, "2 click 100 650\n3 click 100\n");
    run = RunChild({SimhostPath(), "--root", root.Path(), "--events", events});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("line 2: click takes X Y"), std::string::npos) << run.err;
}

// The script keeps no reference to its lambdas, so destroying the window inside its own draw call
// may release the callable that is still running. The call has to finish all the same, and the
// second window must still be drawn in that frame.
TEST(DisplayScenario, AWindowDestroyedFromItsOwnCallableAndWindowsLeftAtStopAreSafe) {
    TempRoot root;
    root.WriteScript("SC_self.py", R"(
        |import XPLMDisplay as D
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'Self', 'test.self', ''
        |    def XPluginEnable(self):
        |        # Callables only the registry holds: the draw callable destroys its own window.
        |        self.w = D.XPLMCreateWindow(self, 0, 100, 100, 0, 1, lambda w, ref: self.drop(w),
        |                                    lambda *a: None, lambda *a: 1, 0)
        |        D.XPLMCreateWindow(self, 0, 100, 100, 0, 1, lambda w, ref: print('kept'), lambda *a: None,
        |                           lambda *a: 1, 0)
        |        print('sniffer', D.XPLMRegisterKeySniffer(self, lambda *a: 1, 1, 0))
        |    def drop(self, w):
        |        print('drop', D.XPLMDestroyWindow(self, w), D.XPLMGetWindowIsVisible(w))
    )");
    HostSession session(root, PluginLibrary());
    OutputReader output(root);
    simhost::StepFrames(2);
    // The first frame prints 'drop' and 'kept', the second 'kept' alone. Asking whether the
    // destroyed window is visible answers 0 instead of failing.
    EXPECT_EQ(output.Next(), "sniffer 1\ndrop 1 0\nkept\nkept\n");
    EXPECT_EQ(simhost::Windows().size(), 1u);
    // What the script left with the host goes with the plugin.
    session.Unload();
    // The script never removed its second window or its sniffer. A host that kept them would call
    // into a plugin that is no longer loaded.
    EXPECT_TRUE(simhost::Windows().empty());
    EXPECT_EQ(simhost::KeySnifferCount(), 0);
}
