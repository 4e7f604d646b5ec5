// Scenarios of scripts' widgets: the real plugin in the substitute host, its widget library driving
// the scripts' callables as a user's clicks and keys would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PluginSession.h"
#include "SimHostWidgets.h"
#include "SimHostWindows.h"
#include "TestSupport.h"
#include "XPStandardWidgets.h"
#include "XPWidgets.h"

using namespace scriptorion_test;

namespace {

// Lines the scripts printed since the last call.
class OutputReader {
public:
    explicit OutputReader(const TempRoot& root) : root_(root) {}
    std::string Next() {
        std::string all = root_.Output();
        std::string fresh = all.substr(seen_ < all.size() ? seen_ : all.size());
        seen_ = all.size();
        return fresh;
    }

private:
    const TempRoot& root_;
    size_t seen_ = 0;
};

// The start of every script: the widget modules, a class whose XPluginReceiveMessage runs the
// method named on_<message>, and a callable factory that prints the messages it is told to report
// (by name) and answers `result`.
std::string Script(const std::string& body) {
    return R"(
        |from XPWidgetDefs import *
        |from XPWidgets import *
        |from XPStandardWidgets import *
        |from XPWidgetUtils import *
        |NAMES = {v: k for k, v in dict(globals()).items() if k.startswith('xpMsg_') and k != 'xpMsg_UserStart'}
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
        |        getattr(self, 'on_%d' % message)()
)" + body;
}

void Message(const PluginSession& session, int message) {
    simhost::SendMessage(session.Id(), XPLM_PLUGIN_XPLANE, message, nullptr);
}

}  // namespace

TEST(WidgetsScenario, ACustomWidgetHearsOfItsCreationOnceWhenItsRowExists) {
    TempRoot root;
    root.WriteScript("SC_custom.py", Script(R"(
        |    def XPluginEnable(self):
        |        self.cb = reporter('custom', ['Create'])
        |        self.w = XPCreateCustomWidget(self, 10, 300, 200, 100, 1, 'Custom', 1, 0, self.cb)
        |        print('id', self.w > 2**32)
    )"));
    PluginSession session(root);
    OutputReader output(root);
    EXPECT_EQ(output.Next(), "custom Create 1 0\nid True\n");
    simhost::StepFrame();
    EXPECT_EQ(output.Next(), "");
    EXPECT_EQ(root.Log().find("Traceback"), std::string::npos) << root.Log();
}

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
    PluginSession session(root);
    OutputReader output(root);
    // Attached to an existing widget: the callable hears of it once, as a subclass (param1 1).
    EXPECT_EQ(output.Next(), "window Create 1 0\nadded 1\n");
    ASSERT_TRUE(simhost::ClickWidget(simhost::FindWidget("Press me", xpWidgetClass_Button)));
    EXPECT_EQ(output.Next(), "pressed True\n");

    XPWidgetID check = simhost::Widgets()[2].id;
    ASSERT_TRUE(simhost::ClickWidget(check));
    ASSERT_TRUE(simhost::ClickWidget(check));
    EXPECT_EQ(output.Next(), "state True 1 1\nstate True 0 0\n");

    XPWidgetID field = simhost::Widgets()[3].id;
    ASSERT_TRUE(simhost::ClickWidget(field));
    simhost::TypeText("hi");
    EXPECT_EQ(output.Next(), "text True ['h']\ntext True ['hi']\n");
    simhost::WidgetInfo info;
    ASSERT_TRUE(simhost::GetWidget(field, &info));
    EXPECT_EQ(info.descriptor, "hi");
    EXPECT_EQ(root.Log().find("Traceback"), std::string::npos) << root.Log();
}
