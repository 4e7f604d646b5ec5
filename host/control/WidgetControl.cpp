// The control API for widgets: what tests and tools read of the widget tree, and clicks on widgets.
#include "SimHostWidgets.h"
#include "SimHostWindows.h"
#include "Widgets.h"

namespace simhost {
namespace {

// Reads the host's live widget tree for tests and tools, and clicks widgets through the window
// input path. Lookups by handle go through the host's FindWidget and lookups by text scan
// AllWidgets. Describe copies a widget into a plain WidgetInfo, so a result is a snapshot that
// does not follow later changes.
WidgetInfo Describe(const HostWidget& w) {
    WidgetInfo info;
    info.id = w.id;
    WidgetRef parent = ParentOf(w);
    info.parent = parent ? parent->id : nullptr;
    info.widgetClass = w.widgetClass;
    info.descriptor = w.descriptor;
    info.left = w.left;
    info.top = w.top;
    info.right = w.right;
    info.bottom = w.bottom;
    info.visibleFlag = w.visible;
    info.visible = WidgetIsVisible(FindWidget(w.id));
    info.isRoot = w.isRoot;
    info.owner = w.owner;
    return info;
}

}  // namespace

std::vector<WidgetInfo> Widgets() {
    std::vector<WidgetInfo> list;
    for (const WidgetRef& w : AllWidgets()) list.push_back(Describe(*w));
    return list;
}

// Any negative widgetClass matches every class, while 0 is a real filter that matches only widgets
// whose class is 0.
std::vector<XPWidgetID> FindWidgets(const std::string& descriptor, int widgetClass) {
    std::vector<XPWidgetID> found;
    for (const WidgetRef& w : AllWidgets())
        if (w->descriptor == descriptor && (widgetClass < 0 || w->widgetClass == widgetClass)) found.push_back(w->id);
    return found;
}

XPWidgetID FindWidget(const std::string& descriptor, int widgetClass) {
    std::vector<XPWidgetID> found = FindWidgets(descriptor, widgetClass);
    return found.empty() ? nullptr : found.front();
}

bool GetWidget(XPWidgetID id, WidgetInfo* info) {
    WidgetRef w = FindWidget(id);
    if (!w) return false;
    if (info) *info = Describe(*w);
    return true;
}

intptr_t WidgetProperty(XPWidgetID id, int property, bool* exists) {
    WidgetRef w = FindWidget(id);
    // The handle is tested first, so an unknown widget reads as a property never set: 0, with
    // *exists false.
    const bool has = w && w->properties.count(property) != 0;
    if (exists) *exists = has;
    return has ? w->properties.at(property) : 0;
}

bool ClickWidget(XPWidgetID id) {
    WidgetRef w = FindWidget(id);
    if (!w) return false;
    // Integer centre: left 100 and right 201 give x 150. The click is routed by position, so true
    // means only that the widget exists.
    MouseClick((w->left + w->right) / 2, (w->top + w->bottom) / 2);
    return true;
}

std::vector<UiDrawing> UiDrawings() { return sim::UiDrawings(); }
void ClearUiDrawings() { sim::ClearUiDrawings(); }

}  // namespace simhost
