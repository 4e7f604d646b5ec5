// Control API of the substitute host for its widget library: finding widgets by descriptor and class,
// reading their geometry and properties, clicking them, and what the interface drawing was asked to draw.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "WidgetRecords.h"
#include "XPLMDefs.h"
#include "XPWidgetDefs.h"

namespace simhost {

struct WidgetInfo {
    XPWidgetID id = nullptr;
    XPWidgetID parent = nullptr;
    XPWidgetClass widgetClass = 0;  // 0 for a custom widget
    std::string descriptor;
    int left = 0, top = 0, right = 0, bottom = 0;
    bool visibleFlag = false;  // its own flag
    bool visible = false;      // what a user sees: XPIsWidgetVisible
    bool isRoot = false;
    XPLMPluginID owner = XPLM_NO_PLUGIN_ID;
};

// The live widgets in creation order.
std::vector<WidgetInfo> Widgets();
// The widgets whose descriptor is exactly this text, in creation order; widgetClass -1 takes any class.
std::vector<XPWidgetID> FindWidgets(const std::string& descriptor, int widgetClass = -1);
// The first of them, or nullptr.
XPWidgetID FindWidget(const std::string& descriptor, int widgetClass = -1);
// False for an unknown widget.
bool GetWidget(XPWidgetID id, WidgetInfo* info);
// A property's value, 0 when it was never set (*exists then false).
intptr_t WidgetProperty(XPWidgetID id, int property, bool* exists = nullptr);
// A mouse click at the centre of the widget, as a user would click it. False for an unknown widget.
bool ClickWidget(XPWidgetID id);

// What was drawn since the current frame began (before the first frame: since the start).
std::vector<UiDrawing> UiDrawings();
void ClearUiDrawings();

}  // namespace simhost
