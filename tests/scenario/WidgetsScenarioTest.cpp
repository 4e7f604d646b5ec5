// Scenarios of scripts' widgets: the real plugin in the substitute host, its widget library driving
// the scripts' callables as a user's clicks and keys would.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fstream>
#include <string>
#include <vector>

#include "HostSession.h"
#include "SimHostWidgets.h"
#include "SimHostWindows.h"
#include "TestSupport.h"
#include "XPStandardWidgets.h"
#include "XPWidgets.h"

using namespace scriptorion_test;

namespace {

// The start of every script: the widget modules, a class whose XPluginReceiveMessage runs the
// method named on_<message> (when it has one), and a callable factory that prints the messages it
// is told to report (by name) and answers `result`.
std::string Script(const std::string& body) {
    // NAMES maps message numbers back to constant names so the output can be read. If two
    // constants share a value, the later one in globals() wins, so the update pins the three form
    // messages to the names the tests expect. A callable result runs after the print and its
    // answer is returned, which is why a label's Create line precedes whatever the callable
    // prints. The body follows directly after XPluginReceiveMessage: a body indented by four
    // spaces adds methods to this class, while one starting at column 0 subclasses Scriptorion and
    // rebinds the name.
    return R"(
        |from XPWidgetDefs import *
        |from XPWidgets import *
        |from XPStandardWidgets import *
        |from XPWidgetUtils import *
        |NAMES = {v: k for k, v in dict(globals()).items() if k.startswith('xpMsg_')}
        |NAMES.update({xpMsg_PushButtonPressed: 'PushButtonPressed', xpMsg_ButtonStateChanged: 'ButtonStateChanged',
        |              xpMsg_TextFieldChanged: 'TextFieldChanged'})
        |def reporter(label, report, result=0):
        |    def callback(message, widget, param1, param2):
        |        name = NAMES.get(message, str(message)).replace('xpMsg_', '')
        |        if name in report:
        |            print(label, name, param1, param2)
        |        return result(message, widget, param1, param2) if callable(result) else result
        |    return callback
        |class Scriptorion:
        |    def XPluginStart(self):
        |        return 'Widgets', 'test.widgets', 'widget scenarios'
        |    def XPluginReceiveMessage(self, sender, message, param):
        |        getattr(self, 'on_%d' % message, lambda: None)()
)" + body;
}

// Sends the message as if it came from the simulator itself, with a null parameter. A script with
// a matching on_<message> method runs it before this returns; a script without one falls back to
// the lambda and does nothing, so one number can address a single script among several.
void Message(const HostSession& session, int message) {
    simhost::SendMessage(session.Id(), XPLM_PLUGIN_XPLANE, message, nullptr);
}

}  // namespace

// The Create line is printed from inside XPCreateCustomWidget, before that call has returned an id
// to the script, so the callable has to be known to the plugin by then. The comparison with 2**32
// shows that the id reaches Python in its full width and is not cut to 32 bits.
TEST(WidgetsScenario, ACustomWidgetHearsOfItsCreationOnceWhenItsRowExists) {
    TempRoot root;
    root.WriteScript("SC_custom.py", Script(R"(
        |    def XPluginEnable(self):
        |        self.cb = reporter('custom', ['Create'])
        |        self.w = XPCreateCustomWidget(self, 10, 300, 200, 100, 1, 'Custom', 1, 0, self.cb)
        |        print('id', self.w > 2**32)
    )"));
    // The session starts the plugin, which loads and enables the scripts it finds, so each script
    // has to be written to the root before this line. The reader made afterwards still returns
    // what was printed during enabling.
    HostSession session(root, PluginLibrary());
    OutputReader output(root);
    EXPECT_EQ(output.Next(), "custom Create 1 0\nid True\n");
    simhost::StepFrame();
    // Next() gives only what was printed since the previous call, so an empty answer here means
    // the frame brought no second Create.
    EXPECT_EQ(output.Next(), "");
    // An exception in a callable ends up in the log as a traceback and need not change the printed
    // output, so the log is checked separately.
    EXPECT_EQ(root.Log().find("Traceback"), std::string::npos) << root.Log();
}

// The standard widgets have no callables of their own here; their messages climb to the parent
// window, where the script's added callable answers them. The callable returns 1 for messages from
// 1000 up, which ends their journey, and 0 for lower ones, so that the main window's own function
// still does its usual work. Widgets are created in the order window, push button, check box,
// field, and the lookups below count on that order.
TEST(WidgetsScenario, StandardButtonsAndTextFieldsReachTheWindowsAddedCallback) {
    TempRoot root;
    root.WriteScript("SC_form.py", Script(R"(
        |    def XPluginEnable(self):
        |        self.win = XPCreateWidget(100, 600, 500, 300, 1, 'Form', 1, 0, xpWidgetClass_MainWindow)
        |        self.push = XPCreateWidget(120, 560, 220, 540, 1, 'Press me', 0, self.win, xpWidgetClass_Button)
        |        self.check = XPCreateWidget(120, 520, 140, 500, 1, '', 0, self.win, xpWidgetClass_Button)
        |        XPSetWidgetProperty(self.check, xpProperty_ButtonType, xpRadioButton)
        |        XPSetWidgetProperty(self.check, xpProperty_ButtonBehavior, xpButtonBehaviorCheckBox)
        |        self.field = XPCreateWidget(120, 480, 320, 460, 1, '', 0, self.win, xpWidgetClass_TextField)
        |        def answer(message, widget, p1, p2):
        |            if message == xpMsg_PushButtonPressed:
        |                print('pressed', p1 == self.push)
        |            if message == xpMsg_ButtonStateChanged:
        |                print('state', p1 == self.check, p2, XPGetWidgetProperty(self.check, xpProperty_ButtonState, 0))
        |            if message == xpMsg_TextFieldChanged:
        |                text = []
        |                XPGetWidgetDescriptor(self.field, text, 100)
        |                print('text', p1 == self.field, text)
        |            return 1 if message >= 1000 else 0
        |        self.winCB = reporter('window', ['Create'], answer)
        |        print('added', XPAddWidgetCallback(self, self.win, self.winCB))
    )"));
    HostSession session(root, PluginLibrary());
    OutputReader output(root);
    // Attached to an existing widget: the callable hears of it once, as a subclass (param1 1).
    EXPECT_EQ(output.Next(), "window Create 1 0\nadded 1\n");
    // ASSERT rather than EXPECT, because the output expected next makes no sense if the click
    // reached no widget.
    ASSERT_TRUE(simhost::ClickWidget(simhost::FindWidget("Press me", xpWidgetClass_Button)));
    EXPECT_EQ(output.Next(), "pressed True\n");

    // The check box and the text field both have empty descriptors and can't be found by name, so
    // they are taken by their place in creation order: 0 window, 1 push button, 2 check box, 3
    // field. A widget added earlier in the script shifts these indexes.
    XPWidgetID check = simhost::Widgets()[2].id;
    ASSERT_TRUE(simhost::ClickWidget(check));
    ASSERT_TRUE(simhost::ClickWidget(check));
    // The two clicks switch the box on and then off. The last two numbers are the message's param2
    // and the ButtonState property read during the message; their agreement shows that the
    // property already holds the new state when the window hears of it.
    EXPECT_EQ(output.Next(), "state True 1 1\nstate True 0 0\n");

    XPWidgetID field = simhost::Widgets()[3].id;
    // The click gives the field the keyboard focus, which the typed characters need in order to
    // land there.
    ASSERT_TRUE(simhost::ClickWidget(field));
    simhost::TypeText("hi");
    // One message arrives per character, after the descriptor has changed: 'h' first, then 'hi'.
    // The script makes a fresh list for each message, so each line shows one text and not a
    // growing list.
    EXPECT_EQ(output.Next(), "text True ['h']\ntext True ['hi']\n");
    simhost::WidgetInfo info;
    // Reads the text from the host's side too, so the result does not rest on the script's own
    // view of the field.
    ASSERT_TRUE(simhost::GetWidget(field, &info));
    EXPECT_EQ(info.descriptor, "hi");
    EXPECT_EQ(root.Log().find("Traceback"), std::string::npos) << root.Log();
}

// Three widgets cover the routes: a has the shared callable from its creation, b is created with
// that same callable and gets no row of its own, and c has one callable from creation and a second
// added later. The answers are chosen to show who was asked: shared and first return 1, while
// added returns 0 and lets a message go on.
TEST(WidgetsScenario, EveryCallableOnAWidgetIsOfferedAMessageOnceNewestFirstAndADisabledScriptAnswersZero) {
    TempRoot root;
    root.WriteScript("SC_routes.py", Script(R"(
        |import PythonScriptMessaging
        |class Scriptorion(Scriptorion):
        |    def XPluginEnable(self):
        |        shared = reporter('shared', ['Create', 'UserStart'], 1)
        |        self.shared = shared
        |        self.a = XPCreateCustomWidget(self, 0, 100, 50, 50, 1, 'a', 1, 0, shared)
        |        self.b = XPCreateCustomWidget(self, 60, 100, 110, 50, 1, 'b', 1, 0, shared)  # same callable
        |        self.first = reporter('first', ['Create', 'UserStart'], 1)
        |        self.added = reporter('added', ['Create', 'UserStart'], 0)
        |        self.c = XPCreateCustomWidget(self, 120, 100, 170, 50, 1, 'c', 1, 0, self.first)
        |        print('add', XPAddWidgetCallback(self, self.c, self.added), XPAddWidgetCallback(self, self.b, shared))
        |        try:
        |            XPAddWidgetCallback(self, 12345, self.added)
        |        except ValueError as e:
        |            print(e)
        |    def on_1(self):
        |        print('disable', PythonScriptMessaging.SC_DisableScript(self))
    )"));
    HostSession session(root, PluginLibrary());
    OutputReader output(root);
    // b's creation is answered 0 (no row: its callable is a's); the added callable hears of its own
    // attachment, and c's own callable does not hear of it again. Attaching shared to b as well records
    // nothing (the script has it on a) and still answers 1. A widget id the host does not know is refused.
    EXPECT_EQ(output.Next(), "shared Create 1 0\nfirst Create 1 0\nadded Create 1 0\nadd 1 1\n"
                             "XPAddWidgetCallback(): no widget 12345\n");
    XPWidgetID a = simhost::FindWidget("a"), b = simhost::FindWidget("b"), c = simhost::FindWidget("c");
    // xpMode_Once asks the newest function only; Direct offers the message newest first until one
    // handles it, each callable once.
    EXPECT_EQ(XPSendMessageToWidget(a, xpMsg_UserStart, xpMode_Once, 7, 8), 1);
    // The shared callable would have answered 1, so the 0 shows that it was not asked on behalf of
    // b. The output below agrees, with a single shared line that belongs to a.
    EXPECT_EQ(XPSendMessageToWidget(b, xpMsg_UserStart, xpMode_Once, 7, 8), 0);
    EXPECT_EQ(XPSendMessageToWidget(c, xpMsg_UserStart, xpMode_Once, 7, 8), 0);  // the added one answers 0
    // The callable named first is absent although it would have handled the message: xpMode_Once
    // stops after the added one, whatever that answers.
    EXPECT_EQ(output.Next(), "shared UserStart 7 8\nadded UserStart 7 8\n");
    // Here added answers 0, so the message goes on to first, whose 1 becomes the result of the
    // send.
    EXPECT_EQ(XPSendMessageToWidget(c, xpMsg_UserStart, xpMode_Direct, 7, 8), 1);
    EXPECT_EQ(output.Next(), "added UserStart 7 8\nfirst UserStart 7 8\n");

    // The script disables itself from inside its own message handler. The handler still runs to
    // its end, so the line it prints afterwards, with the answer 1, is expected.
    Message(session, 1);
    EXPECT_EQ(output.Next(), "disable 1\n");
    // Both widgets answered 1 to a direct message before the script was disabled. The widgets
    // still exist, so 0 now means that their callables are passed over. Widget b is left out
    // because it answered 0 even earlier and would prove nothing.
    for (XPWidgetID widget : {a, c}) EXPECT_EQ(XPSendMessageToWidget(widget, xpMsg_UserStart, xpMode_Direct, 7, 8), 0);
    simhost::StepFrame();
    EXPECT_EQ(output.Next(), "");
}

// The widget's id travels from one script to the other through builtins, which all Python modules
// in the process share. Both callables answer 0, so neither hides the message from the other and a
// double call on either side would show up as an extra line.
TEST(WidgetsScenario, CallablesOfTwoScriptsOnOneWidgetAreEachCalledOnce) {
    TempRoot root;
    root.WriteScript("SC_a_owner.py", Script(R"(
        |import builtins
        |class Scriptorion(Scriptorion):
        |    def XPluginEnable(self):
        |        self.own = reporter('own', ['UserStart'], 0)
        |        builtins.sc_shared_widget = XPCreateCustomWidget(self, 0, 100, 50, 50, 1, 'shared', 1, 0, self.own)
    )"));
    root.WriteScript("SC_b_guest.py", Script(R"(
        |import builtins
        |class Scriptorion(Scriptorion):
        |    def on_1(self):  # once both scripts run, whatever order the folder lists them in
        |        self.guest = reporter('guest', ['UserStart'], 0)
        |        print('add', XPAddWidgetCallback(self, builtins.sc_shared_widget, self.guest))
    )"));
    HostSession session(root, PluginLibrary());
    OutputReader output(root);
    // Attaching waits for this message because the guest needs the id that the owner stores while
    // being enabled. Doing it in the guest's XPluginEnable would depend on which script is enabled
    // first.
    Message(session, 1);
    EXPECT_EQ(output.Next(), "add 1\n");
    EXPECT_EQ(XPSendMessageToWidget(simhost::FindWidget("shared"), xpMsg_UserStart, xpMode_Direct, 3, 4), 0);
    // The guest was attached later and is therefore asked first, then the owner. The send above
    // answers 0 because both declined the message.
    EXPECT_EQ(output.Next(), "guest UserStart 3 4\nown UserStart 3 4\n");
}

// Message parameters reach Python as plain numbers, so a decoder has to know whether a number is
// the record being delivered right now and of which kind. The script tries the right decoder, the
// wrong kinds, an address four bytes into the record, an address kept from an earlier message, and
// zero. Its attempt() catches ValueError alone, so a different exception would surface as a
// traceback and fail the check at the end.
TEST(WidgetsScenario, DecodersReadOnlyTheRecordAMessageIsDeliveringAndOnlyAsItsKind) {
    TempRoot root;
    root.WriteScript("SC_decode.py", Script(R"(
        |def attempt(decoder, *arguments):
        |    try:
        |        return decoder(*arguments)
        |    except ValueError as error:
        |        return 'refused'
        |class Scriptorion(Scriptorion):
        |    def XPluginEnable(self):
        |        self.kept = 0
        |        self.w = XPCreateCustomWidget(self, 100, 400, 300, 200, 1, 'pad', 1, 0, self.pad)
        |    def pad(self, message, widget, p1, p2):
        |        if message == xpMsg_KeyTakeFocus:
        |            return 1
        |        if message == xpMsg_MouseDown:
        |            print('down', SC_GetMouseState(p1), attempt(SC_GetKeyState, p1),
        |                  attempt(SC_GetWidgetGeometryChange, p1), attempt(SC_GetMouseState, p1 + 4))
        |            self.kept = p1
        |            return 1
        |        if message == xpMsg_MouseUp:
        |            print('up', SC_GetMouseState(p1)[:2], 'kept', attempt(SC_GetMouseState, self.kept)
        |                  if self.kept != p1 else 'same')
        |            return 1
        |        if message == xpMsg_KeyPress:
        |            print('key', SC_GetKeyState(p1), attempt(SC_GetMouseState, p1))
        |            return 1
        |        if message == xpMsg_Reshape:
        |            print('reshape', p1 == widget, SC_GetWidgetGeometryChange(p2), attempt(SC_GetWidgetGeometryChange, p1))
        |            return 1
        |        if message == xpMsg_UserStart:
        |            print('sent', attempt(SC_GetMouseState, p1), attempt(SC_GetMouseState, 0))
        |            return 1
        |        return 0
        |    def on_1(self):
        |        XPSetWidgetGeometry(self.w, 110, 420, 300, 200)
        |        print('kept', attempt(SC_GetMouseState, self.kept))
        |    def on_2(self):
        |        # A script's own message makes no record live, whatever it points at, and a record no
        |        # longer delivered does not reach the host.
        |        print('send', attempt(XPSendMessageToWidget, self.w, xpMsg_MouseDown, xpMode_Direct, self.kept, 0))
        |        XPSendMessageToWidget(self.w, xpMsg_UserStart, xpMode_Direct, self.kept, 0)
    )"));
    HostSession session(root, PluginLibrary());
    OutputReader output(root);
    XPWidgetID pad = simhost::FindWidget("pad");
    // Both points lie within the pad, which spans x 100 to 300 and y 200 to 400.
    simhost::MouseDown(150, 300);
    simhost::MouseUp(160, 310);
    // The mouse-up handler tries the address kept from the mouse-down while a different record is
    // live. If both records had the same address the script would print 'same', so the expected
    // text also depends on the two being apart.
    EXPECT_EQ(output.Next(), "down (150, 300, 0) refused refused refused\nup (160, 310) kept refused\n");

    // The focus is granted because the pad answers 1 to xpMsg_KeyTakeFocus. Without it the key
    // event below would not reach the pad.
    ASSERT_EQ(XPSetKeyboardFocus(pad), pad);
    simhost::KeyEvent('a', xplm_DownFlag, static_cast<char>(0xA0));
    // The tuple holds the character, the flags and the virtual key: 'a' is 97, xplm_DownFlag is 8,
    // and 0xA0 is 160, which a signed char holds as 160 - 256 = -96. The script sees that signed
    // value.
    EXPECT_EQ(output.Next(), "key (97, 8, -96) refused\n");

    Message(session, 1);
    // The pad goes from (100, 400, 300, 200) to (110, 420, 300, 200) in left, top, right, bottom
    // order. Left moves by 10 and top by 20, the width falls from 200 to 190 and the height grows
    // from 200 to 220, giving (10, 20, -10, 20). For this message param1 is the widget and the
    // record is in param2, so decoding param1 is refused. The second line is printed after the
    // message, when no record is live.
    EXPECT_EQ(output.Next(), "reshape True (10, 20, -10, 20) refused\nkept refused\n");
    Message(session, 2);
    // Sending xpMsg_MouseDown with the stale address raises before the host is called.
    // xpMsg_UserStart carries the same number without being a record message, so it is delivered,
    // but the callable still can't decode the number as mouse state.
    EXPECT_EQ(output.Next(), "send refused\nsent refused refused\n");
    EXPECT_EQ(CountOf(root.Log(), "Traceback"), 0) << root.Log();
}

// The window has two callables of the destroying script and one of another script, and it has a
// custom child and a standard button under it. Several reporters are passed straight into the call
// without the script keeping them, so the plugin's own reference is what keeps them alive until
// the widgets go. Objects are set on the window and the child to see that they go with their
// widgets.
TEST(WidgetsScenario, DestroyingAWindowWithChildrenSilencesTheWindowButTellsEachChildOnce) {
    TempRoot root;
    root.WriteScript("SC_destroy.py", Script(R"(
        |class Scriptorion(Scriptorion):
        |    def XPluginEnable(self):
        |        global WINDOW
        |        self.win = WINDOW = XPCreateCustomWidget(self, 0, 400, 300, 100, 1, 'win', 1, 0,
        |                                                 reporter('win', ['Destroy', 'UserStart']))
        |        XPAddWidgetCallback(self, self.win, reporter('win added', ['Destroy']))
        |        self.child = XPCreateCustomWidget(self, 10, 390, 100, 300, 1, 'child', 0, self.win,
        |                                          reporter('child', ['Destroy', 'UserStart']))
        |        self.button = XPCreateWidget(10, 290, 100, 270, 1, 'button', 0, self.win, xpWidgetClass_Button)
        |        XPAddWidgetCallback(self, self.button, reporter('button', ['Destroy']))
        |        SetWidgetObject(self, self.win, ['window state'])
        |        SetWidgetObject(self, self.child, ['child state'])
        |    def on_1(self):
        |        print('destroy', XPDestroyWidget(self, self.win, 1))
        |        print('objects', GetWidgetObject(self, self.win), GetWidgetObject(self, self.child))
    )"));
    // Another script listens to the same window: its own callable still hears the window go, once.
    root.WriteScript("SC_listener.py", Script(R"(
        |import sys
        |class Scriptorion(Scriptorion):
        |    def on_2(self):
        |        XPAddWidgetCallback(self, sys.modules['SC_destroy'].WINDOW, reporter('listener', ['Destroy']))
    )"));
    HostSession session(root, PluginLibrary());
    // Only the listener has an on_2 method, so this attaches its callable to the window and leaves
    // the other script alone. It has to come after enabling, when WINDOW has its value in the
    // SC_destroy module.
    Message(session, 2);
    OutputReader output(root);
    // The ids are fetched now because a destroyed widget can't be found by its descriptor.
    XPWidgetID win = simhost::FindWidget("win"), child = simhost::FindWidget("child");
    ASSERT_EQ(simhost::Widgets().size(), 3u);
    Message(session, 1);
    // The children go before the window. Their param1 is 1, since they are destroyed along with a
    // parent, while the window, named in the call itself, reports 0. Neither 'win' nor 'win added'
    // appears. Both GetWidgetObject calls answer None, so the child's entry is dropped too,
    // although the script named only the window.
    EXPECT_EQ(output.Next(), "button Destroy 1 0\nchild Destroy 1 0\nlistener Destroy 0 0\ndestroy 1\nobjects None None\n");
    EXPECT_TRUE(simhost::Widgets().empty());
    // The old ids must lead nowhere: a callable still tied to one of them would print a UserStart
    // line, which the empty output below rules out.
    for (XPWidgetID gone : {win, child}) EXPECT_EQ(XPSendMessageToWidget(gone, xpMsg_UserStart, xpMode_Direct, 0, 0), 0);
    simhost::StepFrame();
    EXPECT_EQ(output.Next(), "");
}

// A row holds left, top, right, bottom, visible, descriptor, root flag, container and class. The
// container is the index of a row in the same call, NO_PARENT, or PARAM_PARENT for the widget
// passed as the third argument. New ids are appended to the list given, so 'kept' stays at index 0
// and the window and button follow at 1 and 2.
TEST(WidgetsScenario, CreateWidgetsFromRowsAndRefuseBadRowsBeforeTheHostIsCalled) {
    TempRoot root;
    root.WriteScript("SC_rows.py", Script(R"(
        |WINDOW = [100, 500, 400, 200, 1, 'Rows', 1, NO_PARENT, xpWidgetClass_MainWindow]
        |BUTTON = [120, 460, 220, 440, 1, 'OK', 0, 0, xpWidgetClass_Button]
        |class Scriptorion(Scriptorion):
        |    def XPluginEnable(self):
        |        ids = ['kept']
        |        print('made', XPUCreateWidgets([WINDOW, BUTTON], 2, 0, ids), ids[0], len(ids))
        |        self.ids = ids[1:]
        |        print('parent', XPGetParentWidget(ids[2]) == ids[1], XPGetParentWidget(ids[1]))
        |        bad = [([WINDOW], 2), ([WINDOW, BUTTON], -1), ([WINDOW, BUTTON[:8]], 2), ([WINDOW, 'OK'], 2),
        |               ([WINDOW[:7] + [-3, 1]], 1), ([WINDOW[:7] + [0, 1]], 1), ([WINDOW, BUTTON[:7] + [2, 3]], 2),
        |               ([WINDOW[:5] + [5] + WINDOW[6:]], 1), ([WINDOW[:4] + [1.5] + WINDOW[5:]], 1)]
        |        for rows, count in bad:
        |            out = []
        |            try:
        |                XPUCreateWidgets(rows, count, 0, out)
        |                print('accepted', rows, count)
        |            except (TypeError, ValueError) as error:
        |                print(type(error).__name__, out)
        |        print('parent rows', XPUCreateWidgets([BUTTON[:7] + [PARAM_PARENT, 3]], 1, self.ids[0], out))
        |        print('under', XPGetParentWidget(out[0]) == self.ids[0])
    )"));
    HostSession session(root, PluginLibrary());
    OutputReader output(root);
    // The nine refusals follow the order of bad: count above the number of rows, negative count, a
    // row of eight items, a string as a row, container -3, a row that is its own container, a
    // container index past the last row, a number as descriptor, and 1.5 as the visible flag.
    // Wrong types give TypeError and wrong values ValueError. The empty list beside each one shows
    // that no id was handed out, even where the first row was good.
    EXPECT_EQ(output.Next(),
              "made (1,) kept 3\nparent True 0\n"
              "ValueError []\nValueError []\nValueError []\nTypeError []\n"
              "ValueError []\nValueError []\nValueError []\nTypeError []\nTypeError []\n"
              "parent rows (1,)\nunder True\n");
    std::vector<simhost::WidgetInfo> widgets = simhost::Widgets();
    // Two widgets come from the first call and one from the PARAM_PARENT call. A good first row
    // made before a later bad one was noticed would raise this count.
    ASSERT_EQ(widgets.size(), 3u);  // the refused rows made none
    EXPECT_EQ(widgets[0].descriptor, "Rows");
    EXPECT_EQ(widgets[1].descriptor, "OK");
    EXPECT_EQ(widgets[1].parent, widgets[0].id);
}

// An item's __index__ is the script's own code: it may change the rows while they are read. What was
// passed is what the widgets are made from, and nothing freed is read.
TEST(WidgetsScenario, CreateWidgetsReadsTheRowsAsPassedWhateverAnItemDoesToThem) {
    // The Meddler sits in the visible field of the second row, so its __index__ runs in the middle
    // of the reading. It replaces the descriptor behind it, cuts off the rest of its row and
    // empties the outer list, which held the only reference to the third row.
    TempRoot root;
    root.WriteScript("SC_changing.py", Script(R"(
        |class Meddler:
        |    def __init__(self, rows, row):
        |        self.rows, self.row = rows, row
        |    def __index__(self):
        |        self.row[5] = 'changed'
        |        del self.row[6:]
        |        self.rows.clear()
        |        return 1
        |class Scriptorion(Scriptorion):
        |    def XPluginEnable(self):
        |        kept = [120, 460, 220, 440, 1, 'OK', 0, 0, xpWidgetClass_Button]
        |        rows = [[100, 500, 400, 200, 1, 'Rows', 1, NO_PARENT, xpWidgetClass_MainWindow], kept,
        |                [120, 430, 220, 410, 1, 'Gone', 0, 0, xpWidgetClass_Button]]
        |        kept[4] = Meddler(rows, kept)
        |        ids = []
        |        print('made', XPUCreateWidgets(rows, 3, 0, ids), len(ids), rows, kept[5:])
    )"));
    HostSession session(root, PluginLibrary());
    OutputReader output(root);
    // The script's own lists show the damage: rows is empty and kept ends after 'changed'. Three
    // ids came back all the same, and the checks below find the descriptors 'OK' and 'Gone' and
    // the button's parent as they were passed.
    EXPECT_EQ(output.Next(), "made (1,) 3 [] ['changed']\n");
    std::vector<simhost::WidgetInfo> widgets = simhost::Widgets();
    ASSERT_EQ(widgets.size(), 3u);
    EXPECT_EQ(widgets[1].descriptor, "OK");
    EXPECT_EQ(widgets[1].parent, widgets[0].id);
    EXPECT_EQ(widgets[2].descriptor, "Gone");
    EXPECT_EQ(root.Log().find("Traceback"), std::string::npos) << root.Log();
}

// Covers the functions that write into lists given by the script, where None means that a value is
// not wanted. Geometry lists end up holding just the one value, so [5] becomes [210], while
// descriptor texts are appended after what the list already has.
TEST(WidgetsScenario, OutListsDescriptorsAndPropertiesKeepToWhatTheHostHandedOver) {
    TempRoot root;
    // The delimiter PY is needed because the script contains a closing parenthesis followed by a
    // quote, which would end a plain raw string early.
    root.WriteScript("SC_lists.py", Script(R"PY(
        |from XPUIGraphics import *
        |class Scriptorion(Scriptorion):
        |    def XPluginEnable(self):
        |        w = XPCreateWidget(10, 300, 210, 100, 1, 'Hello', 1, 0, xpWidgetClass_MainWindow)
        |        left, right = [], [5]
        |        print('geometry', XPGetWidgetGeometry(w, left, None, right, None), left, right)
        |        edges = [[], [], [], []]
        |        XPGetWidgetExposedGeometry(w, *edges)
        |        print('exposed', edges)
        |        texts = ['old']
        |        print('length', XPGetWidgetDescriptor(w, None, 0), XPGetWidgetDescriptor(w, texts, 3),
        |              XPGetWidgetDescriptor(w, texts, 100), XPGetWidgetDescriptor(w, texts, 0), texts)
        |        XPSetWidgetProperty(w, xpProperty_UserStart + 1, -2**40)
        |        print('property', XPGetWidgetProperty(w, xpProperty_UserStart + 1, 0),
        |              XPGetWidgetProperty(w, xpProperty_UserStart + 1, 12345), XPGetWidgetProperty(w, 20000, 1))
        |        width = []
        |        print('window', XPGetWindowDefaultDimensions(xpWindow_MainWindow, width, None), len(width),
        |              len(XPGetTrackDefaultDimensions(xpTrack_ScrollBar)),
        |              XPGetTrackMetrics(0, 0, 20, 200, 0, 10, 5, xpTrack_ScrollBar)[0])
        |        for call in ("XPGetWidgetGeometry(w, [], (), None, None)", "XPCreateWidget(0, 1.5, 0, 0, 1, 'x', 1, 0, 1)",
        |                     "XPGetWidgetDescriptor(w, [], -1)", "XPShowWidget('w')", "XPAddWidgetCallback(self, w, 3)",
        |                     "XPSetWidgetDescriptor(w, 'a\\0b')"):
        |            try:
        |                eval(call)
        |                print('accepted', call)
        |            except (TypeError, ValueError) as error:
        |                print(type(error).__name__)
    )PY"));
    HostSession session(root, PluginLibrary());
    OutputReader output(root);
    // The descriptor's return value is its full length, 5, whatever room was offered: 3 gives
    // 'Hel', 100 gives 'Hello', 0 adds an empty text and None adds nothing. The property -2**40
    // comes back whole, so values are not cut to 32 bits, and a property that was not set answers
    // 0. The six refusals are a tuple in place of a list, a fractional coordinate, a negative
    // length, a string as widget id, a number as callable, and a descriptor with a zero character
    // inside, which eval makes out of the doubled backslash.
    EXPECT_EQ(output.Next(),
              "geometry 1 [10] [210]\nexposed [[10], [300], [210], [100]]\n"
              "length 5 5 5 5 ['old', 'Hel', 'Hello', '']\n"
              "property -1099511627776 -1099511627776 0\n"
              "window 1 1 2 1\n"
              "TypeError\nTypeError\nValueError\nTypeError\nTypeError\nValueError\n");
    // The one widget is the window made at the start; the refused XPCreateWidget call added none.
    EXPECT_EQ(simhost::Widgets().size(), 1u);
}

// The process's address space held to what it uses now and a margin, for the length of a scope.
class AddressSpaceLimit {
public:
    // The first field of statm is the process's total virtual size in pages, counted here as 4096
    // bytes each. Memory that is already mapped stays usable, and a mapping that would take the
    // total past the margin fails.
    explicit AddressSpaceLimit(unsigned long long margin) {
        getrlimit(RLIMIT_AS, &saved_);
        unsigned long long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        rlimit limit = saved_;
        // Only the soft limit is lowered. The hard limit keeps its saved value, so the destructor
        // may raise the soft one again without special rights.
        limit.rlim_cur = pages * 4096ull + margin;
        setrlimit(RLIMIT_AS, &limit);
    }
    // Restores the saved limit however the scope is left, so later tests in the same process are
    // not held to it.
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &saved_); }

private:
    rlimit saved_{};
};

// A script may give any maximum length: the descriptor is read into no more room than it can fill.
TEST(WidgetsScenario, AHugeDescriptorLengthAsksForNoMoreRoomThanTheDescriptorNeeds) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's reserved address space leaves no room for a limit";
#endif
    TempRoot root;
    root.WriteScript("SC_long.py", Script(R"(
        |class Scriptorion(Scriptorion):
        |    def XPluginEnable(self):
        |        self.w = XPCreateWidget(10, 300, 210, 100, 1, 'Hello', 1, 0, xpWidgetClass_MainWindow)
        |    def on_1(self):
        |        texts = []
        |        print(XPGetWidgetDescriptor(self.w, texts, 2**31 - 1), XPGetWidgetDescriptor(self.w, texts, 2**30),
        |              XPGetWidgetDescriptor(self.w, texts, 4), texts)
    )"));
    HostSession session(root, PluginLibrary());
    OutputReader output(root);
    {
        // The margin is 512 MiB, while the script asks for lengths of 2**31 - 1 and 2**30, almost
        // 2 GiB and 1 GiB. A buffer of the requested size could not be allocated. The limit is
        // taken after the session has started, so that loading the interpreter is already part of
        // the measured use, and it ends with the block, before the output is read.
        AddressSpaceLimit limit(512ull << 20);
        Message(session, 1);
    }
    // The returned length stays 5 in each case. With a maximum of 4 the text is cut to 'Hell', so
    // a small maximum is still respected.
    EXPECT_EQ(output.Next(), "5 5 5 ['Hello', 'Hello', 'Hell']\n");
}

// Drives the screen-text event, which writes the drawn texts with their positions to a file. The
// script keeps no reference to its widgets, because the host owns them once they are made.
TEST(WidgetsScenario, ScreenTextShowsAWindowTitleAndAButtonsDescriptor) {
    TempRoot root;
    root.WriteScript("SC_screen.py", Script(R"(
        |class Scriptorion(Scriptorion):
        |    def XPluginEnable(self):
        |        w = XPCreateWidget(100, 600, 400, 300, 1, 'My Window', 1, 0, xpWidgetClass_MainWindow)
        |        XPCreateWidget(120, 560, 220, 540, 1, 'Press me', 0, w, xpWidgetClass_Button)
    )"));
    HostSession session(root, PluginLibrary());
    // The events file's verb, as a script author's CI would use it.
    const std::string screen = root.Path() + "screen.txt";
    std::vector<simhost::InputEvent> events;
    std::string error;
    // The parser's own message is printed on failure, since a rejected line would otherwise show
    // up only as a missing file.
    ASSERT_TRUE(simhost::ParseEvents("1 screen-text " + screen + "\n", &events, &error)) << error;
    simhost::QueueEvents(events);
    // Stepping frames runs the queued event and draws the widgets. The expected x positions fit
    // six units per character: 'My Window' is 54 wide, and centred on 250 it starts at 250 - 27 =
    // 223; 'Press me' is 48 wide, and centred on 170 it starts at 170 - 24 = 146.
    simhost::StepFrames(2);
    // The title centred in the window's top bar, the label in the button, in drawing order.
    EXPECT_EQ(ReadFile(screen), "223 587 My Window\n146 546 Press me\n");
}

// The order check relies on sys.modules being a dictionary that keeps insertion order, so
// filtering it by the known names gives the order of registration. The slice 11 to 16 picks the
// five widget modules, whose public callables and plain integers are counted; adding or dropping
// one in a module means changing the counts here.
TEST(WidgetsScenario, TheNineteenModulesAreRegisteredInOrderWithTheWidgetModulesWhole) {
    TempRoot root;
    // Written without Script(), so that the modules are looked at before a script's own widget
    // imports could play a part.
    root.WriteScript("SC_modules.py", R"(
        |import sys, types
        |ORDER = ['XPLMDefs', 'XPLMCamera', 'XPLMDataAccess', 'XPLMDisplay', 'XPLMGraphics', 'XPLMMenus',
        |         'XPLMNavigation', 'XPLMProcessing', 'XPLMUtilities', 'XPLMPlanes', 'XPLMPlugin', 'XPWidgetDefs',
        |         'XPWidgets', 'XPStandardWidgets', 'XPUIGraphics', 'XPWidgetUtils', 'PythonScriptMessaging',
        |         'MirrowbyUtilities', 'MirrowbySRUtilities']
        |class Scriptorion:
        |    def XPluginStart(self):
        |        print([n for n in sys.modules if n in ORDER] == ORDER)
        |        for name in ORDER[11:16]:
        |            m = sys.modules[name]
        |            functions = [k for k, v in vars(m).items() if callable(v) and not k.startswith('_')]
        |            constants = [k for k, v in vars(m).items() if type(v) is int]
        |            print(name, len(functions), len(constants))
        |        import XPStandardWidgets as S, XPWidgetDefs as D
        |        print(S.xpProperty_SubWindowType, S.xpProperty_MainWindowHasCloseBoxes, S.xpMessage_CloseButtonPushed,
        |              D.xpMsg_UserStart, D.xpProperty_UserStart, sys.modules['XPWidgets'].XPLoseKeyboardFocus.__doc__)
        |        return 'Modules', 'test.modules', ''
    )");
    HostSession session(root, PluginLibrary());
    // The first three numbers are equal because different widget classes reuse the same property
    // and message numbers. The docstring is compared letter for letter, its spelling included.
    EXPECT_EQ(root.Output(),
              "True\nXPWidgetDefs 3 36\nXPWidgets 30 0\nXPStandardWidgets 0 76\nXPUIGraphics 7 44\n"
              "XPWidgetUtils 6 2\n1200 1200 1200 10000 10000 Lose keyboard focuse.\n");
}

// Checks two things: that drawing arguments arrive in the host in the right places, and that
// XPUDragWidget, called from a script's callable, moves the widget. The drawing functions take
// left, bottom, right, top, unlike widget geometry, which goes left, top, right, bottom, so a
// swapped pair would show in the values compared.
TEST(WidgetsScenario, DrawingAndBehaviourFunctionsHandTheHostTheirArgumentsInOrder) {
    TempRoot root;
    root.WriteScript("SC_drag.py", Script(R"(
        |from XPUIGraphics import *
        |class Scriptorion(Scriptorion):
        |    def XPluginEnable(self):
        |        self.w = XPCreateCustomWidget(self, 100, 400, 300, 200, 1, 'drag', 1, 0, self.drag)
        |        print('draw', XPDrawWindow(10, 20, 110, 220, xpWindow_SubWindow),
        |              XPDrawElement(30, 40, 50, 60, xpElement_PushButton, 1),
        |              XPDrawTrack(0, 0, 20, 200, 0, 10, 5, xpTrack_Slider, 0))
        |    def drag(self, message, widget, p1, p2):
        |        # Dragged by a strip along the top: only there does a click start the drag.
        |        return XPUDragWidget(message, widget, p1, p2, *self.strip())
        |    def strip(self):
        |        left, top, right = [], [], []
        |        XPGetWidgetGeometry(self.w, left, top, right, None)
        |        return left[0], top[0], right[0], top[0] - 20
        |    def on_1(self):
        |        print('at', self.strip())
    )"));
    HostSession session(root, PluginLibrary());
    OutputReader output(root);
    EXPECT_EQ(output.Next(), "draw 1 1 1\n");
    std::vector<simhost::UiDrawing> drawn = simhost::UiDrawings();
    ASSERT_GE(drawn.size(), 3u);
    // The script's three drawings are counted from the end of the list, so drawings the host
    // recorded earlier do not disturb the indexes. This works only as long as no frame is stepped
    // in between.
    const simhost::UiDrawing& window = drawn[drawn.size() - 3];
    const simhost::UiDrawing& element = drawn[drawn.size() - 2];
    const simhost::UiDrawing& track = drawn[drawn.size() - 1];
    EXPECT_EQ(window.what + " " + std::to_string(window.left) + " " + std::to_string(window.bottom) + " " +
                  std::to_string(window.right) + " " + std::to_string(window.top) + " " + std::to_string(window.style),
              "window 10 20 110 220 2");
    EXPECT_EQ(element.what + " " + std::to_string(element.style) + " " + std::to_string(element.lit), "element 16 1");
    EXPECT_EQ(track.what + " " + std::to_string(track.style), "track 1");

    // The strip covers the widget's top 20 units, y 380 to 400 at the start, so 390 takes hold of
    // it. The script works the strip out from the current geometry for each message, which makes
    // it travel along with the widget.
    simhost::MouseDown(150, 390);  // in the strip
    simhost::MouseDrag(160, 395);
    simhost::MouseUp(160, 395);
    simhost::MouseDown(150, 300);  // below it: no drag
    simhost::MouseDrag(250, 250);
    simhost::MouseUp(250, 250);
    Message(session, 1);
    // The first drag moves the pointer by (10, 5), turning left 100, top 400, right 300 into 110,
    // 405, 310, with the strip's lower edge at 405 - 20 = 385. The second press is inside the
    // widget but outside the strip; had it dragged too, the position would be off by a further 100
    // and -50.
    EXPECT_EQ(output.Next(), "at (110, 405, 310, 385)\n");
}

// Each GetWidgetObject hands the script a reference of its own: asking a thousand times neither wears the
// table's reference away nor keeps one more, and the object lives exactly as long as someone holds it.
TEST(WidgetsScenario, GetWidgetObjectHandsOutAReferenceOfItsOwnEachTime) {
    TempRoot root;
    // The first count is taken after SetWidgetObject, so the table's reference is part of both
    // counts and cancels out. The loop variable is deleted before the second count, since it would
    // add one. One reference kept per call would print 1000, and one lost per call would print a
    // negative number.
    root.WriteScript("SC_object.py", Script(R"(
        |import sys, weakref
        |class State: pass
        |class Scriptorion(Scriptorion):
        |    def XPluginEnable(self):
        |        self.w = XPCreateCustomWidget(self, 0, 400, 300, 100, 1, 'holder', 1, 0, reporter('w', []))
        |        state = State()
        |        self.watch = weakref.ref(state)
        |        SetWidgetObject(self, self.w, state)
        |        before = sys.getrefcount(state)
        |        for i in range(1000):
        |            got = GetWidgetObject(self, self.w)
        |        del got
        |        print('references', sys.getrefcount(state) - before)
    )") + R"(
        |    def on_1(self):
        |        print('alive', self.watch() is not None, GetWidgetObject(self, self.w) is self.watch())
        |        XPDestroyWidget(self, self.w, 1)
        |        print('after destroy', self.watch() is None)
    )");
    HostSession session(root, PluginLibrary());
    OutputReader output(root);
    EXPECT_EQ(output.Next(), "references 0\n");
    // By now XPluginEnable has returned and its local variable is gone, so the table alone keeps
    // the object alive. Destroying the widget drops that last reference, and the weak reference
    // turns to None at once, because CPython frees an object as soon as its count reaches zero.
    Message(session, 1);
    EXPECT_EQ(output.Next(), "alive True True\nafter destroy True\n");
}
