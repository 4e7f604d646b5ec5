// A user at the simulator with the control windows: menu picks, clicks and drags as events-file
// lines, and what the screen shows read back as text. The rectangles are the control windows' own
// (the panel at (500, 650), 450 x 550, as the Scriptorion menu opens it).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostSession.h"
#include "SimHost.h"
#include "SimHostWidgets.h"
#include "SimHostWindows.h"
#include "TestSupport.h"

namespace scriptorion_test {

// Points of the control panel a user clicks.
struct PanelPoint {
    int x, y;
};
constexpr PanelPoint kStartButton{615, 184}, kStopButton{715, 184}, kOutputFileBox{781, 184};
constexpr PanelPoint kReloadScriptsButton{615, 164}, kClearButton{715, 164}, kReloadPluginsButton{815, 164};
constexpr PanelPoint kScriptInfoButton{825, 144}, kPopupButton{675, 144};
constexpr PanelPoint kPanelBackground{520, 300};  // the main window outside its sub-window
constexpr PanelPoint kPanelCloseBox{941, 641};

// The consoles' text areas (left, top, right of the text, bottom) and the print console's track.
struct Area {
    int left, top, right, bottom;
};
constexpr Area kDisplayConsole{570, 600, 860, 450}, kPrintConsole{570, 440, 860, 210};
constexpr int kPrintTrackX = 870;

// A "script" that prints its lifecycle to standard output (so to the output file), as "NAME event".
inline std::string LifecycleScript(const std::string& name, const std::string& signature = "") {
    std::string sig = signature.empty() ? "test." + name : signature;
    return "class Scriptorion:\n"
           "    def XPluginStart(self):\n"
           "        print('" + name + " start')\n"
           "        return '" + name + "', '" + sig + "', 'About " + name + "'\n"
           "    def XPluginStop(self):\n        print('" + name + " stop')\n"
           "    def XPluginEnable(self):\n        print('" + name + " enable')\n"
           "    def XPluginDisable(self):\n        print('" + name + " disable')\n"
           "    def XPluginReceiveMessage(self, sender, message, param):\n        pass\n";
}

class PanelDesk {
public:
    explicit PanelDesk(const TempRoot& root) : session_(root, PluginLibrary()) { simhost::StepFrame(); }

    // One events-file action ("menu Plugins/Scriptorion/Control Panel", "click 615 184", ...), then a
    // frame, so that the screen shows its result.
    void Do(const std::string& action) {
        std::vector<simhost::InputEvent> events;
        std::string error;
        ASSERT_TRUE(simhost::ParseEvents("1 " + action + "\n", &events, &error)) << error;
        int failedBefore = simhost::FailedEventCount();
        for (const simhost::InputEvent& event : events) simhost::ApplyEvent(event);
        EXPECT_EQ(simhost::FailedEventCount(), failedBefore) << action;
        simhost::StepFrame();
    }
    void Click(PanelPoint p) { Do("click " + std::to_string(p.x) + " " + std::to_string(p.y)); }
    void OpenPanel() { Do("menu Plugins/Scriptorion/Control Panel"); }
    // A click on the panel's own background brings it in front of the other windows.
    void FrontPanel() { Click(kPanelBackground); }

    // The texts drawn at the left edge of an area during the last frame, top to bottom.
    std::vector<std::string> LinesIn(const Area& area) const {
        std::vector<std::string> lines;
        for (const simhost::ScreenTextLine& t : simhost::ScreenText())
            if (t.x == area.left && t.y <= area.top && t.y >= area.bottom) lines.push_back(t.text);
        return lines;
    }
    std::vector<std::string> PrintConsole() const { return LinesIn(kPrintConsole); }
    std::vector<std::string> DisplayConsole() const { return LinesIn(kDisplayConsole); }
    // Every text on the screen, one a line.
    std::string Screen() const {
        std::string all;
        for (const simhost::ScreenTextLine& t : simhost::ScreenText()) all += t.text + "\n";
        return all;
    }
    bool Shows(const std::string& text) const {
        for (const simhost::ScreenTextLine& t : simhost::ScreenText())
            if (t.text == text) return true;
        return false;
    }
    XPLMPluginID Plugin() const { return session_.Id(); }
    void Stop() { session_.Unload(); }

private:
    HostSession session_;
};

}  // namespace scriptorion_test

namespace scriptorion_test {

// The live widget with this top-left corner and class (0: a custom widget), or null.
inline XPWidgetID WidgetAt(int left, int top, int widgetClass) {
    for (const simhost::WidgetInfo& w : simhost::Widgets())
        if (w.left == left && w.top == top && w.widgetClass == widgetClass) return w.id;
    return nullptr;
}
inline std::string DescriptorOf(XPWidgetID id) {
    simhost::WidgetInfo info;
    return simhost::GetWidget(id, &info) ? info.descriptor : "(no widget)";
}
inline intptr_t PropertyOf(XPWidgetID id, int property) { return simhost::WidgetProperty(id, property); }

}  // namespace scriptorion_test
