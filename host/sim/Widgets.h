// Internal to the substitute host: the widget library's tree, shared by its SDK functions, the standard
// classes, the behaviours of the utilities and the control API.
//
// Every widget is held by a shared reference, so that a walk over a snapshot (children, callbacks) survives
// a callback that destroys widgets; a destroyed widget is marked dead and leaves every table at once. A root
// widget is drawn, clicked and typed into through a window of the window manager, so widget roots and the
// plugins' own windows share one z-order, one mouse routing and one keyboard focus.
#pragma once

#include "WidgetRecords.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "XPLMDefs.h"
#include "XPLMDisplay.h"
#include "XPWidgetDefs.h"

namespace simhost {

// Widget coordinates, and the mouse positions and offsets compared with them, are kept within this many
// pixels of the origin, so sums and differences of two never overflow whatever a plugin passes.
constexpr long long kCoordinateLimit = 1 << 24;
inline int Coordinate(long long value) {
    return static_cast<int>(value < -kCoordinateLimit ? -kCoordinateLimit
                                                      : value > kCoordinateLimit ? kCoordinateLimit : value);
}

struct WidgetCallback {
    XPWidgetFunc_t func = nullptr;
    XPLMPluginID owner = XPLM_NO_PLUGIN_ID;  // the plugin whose code it is (the simulator for classes)
};

struct HostWidget {
    XPWidgetID id = nullptr;
    int left = 0, top = 0, right = 0, bottom = 0;
    bool visible = false;
    bool isRoot = false;
    std::string descriptor;
    XPWidgetClass widgetClass = xpWidgetClass_None;  // 0 for a custom widget
    std::weak_ptr<HostWidget> parent;
    std::vector<std::shared_ptr<HostWidget>> children;  // the last is the closest, drawn on top
    std::map<XPWidgetPropertyID, intptr_t> properties;
    std::vector<WidgetCallback> callbacks;  // oldest (the class function) first
    XPLMWindowID window = nullptr;          // roots only
    XPLMPluginID owner = XPLM_NO_PLUGIN_ID;
    bool alive = true;
    bool dying = false;   // being destroyed: a second destroy from inside its messages does nothing
    bool pressed = false;  // buttons and close boxes: a press awaits its release

    bool Contains(int x, int y) const { return x >= left && x <= right && y >= bottom && y <= top; }
    intptr_t Property(XPWidgetPropertyID property, intptr_t fallback = 0) const {
        auto it = properties.find(property);
        return it == properties.end() ? fallback : it->second;
    }
};
using WidgetRef = std::shared_ptr<HostWidget>;

// The records the host hands to widgets with a message (mouse state, key state, geometry change) live for
// that message's delivery. Code that reads one through a message parameter first asks whether the address
// is a record of that kind now being delivered, so a stale or made-up address is never read.
enum class RecordKind { Mouse, Key, GeometryChange };
class LiveRecord {
public:
    LiveRecord(const void* record, RecordKind kind);
    ~LiveRecord();
    LiveRecord(const LiveRecord&) = delete;
    LiveRecord& operator=(const LiveRecord&) = delete;
};
bool IsLiveRecord(intptr_t address, RecordKind kind);

WidgetRef FindWidget(XPWidgetID id);
WidgetRef ParentOf(const HostWidget& widget);
WidgetRef RootOf(const WidgetRef& widget);
// Every live widget in creation order.
std::vector<WidgetRef> AllWidgets();

// Creates a widget, sends its function xpMsg_Create and places it in its container.
XPWidgetID CreateWidget(int left, int top, int right, int bottom, int visible, const char* descriptor, int isRoot,
                        XPWidgetID container, XPWidgetClass widgetClass, XPWidgetFunc_t function);
void DestroyWidget(XPWidgetID id, int destroyChildren);
int SendWidgetMessage(XPWidgetID id, XPWidgetMessage message, XPDispatchMode mode, intptr_t param1,
                      intptr_t param2);

void PlaceWidget(XPWidgetID child, XPWidgetID container);
void SetWidgetVisible(XPWidgetID id, bool visible);
bool WidgetIsVisible(const WidgetRef& widget);
void SetGeometry(XPWidgetID id, int left, int top, int right, int bottom);
void ExposedGeometry(const HostWidget& widget, int* left, int* top, int* right, int* bottom);
XPWidgetID WidgetForLocation(XPWidgetID container, int x, int y, int recursive, int visibleOnly);
void SetDescriptor(XPWidgetID id, const char* text);
void SetProperty(XPWidgetID id, XPWidgetPropertyID property, intptr_t value);
void BringToFront(XPWidgetID id);
bool IsInFront(XPWidgetID id);

XPWidgetID SetFocus(XPWidgetID id);
void LoseFocus(XPWidgetID id);
XPWidgetID WidgetWithFocus();

// The function of a standard class, or null for class 0 and unknown classes.
XPWidgetFunc_t ClassFunction(XPWidgetClass widgetClass);
// Properties a standard class holds from its creation (no change messages).
void SetClassDefaults(HostWidget& widget);

// The behaviours of the widget utilities (the XPU functions), which the standard classes use too.
int SelectIfNeeded(XPWidgetMessage message, XPWidgetID widget, intptr_t p1, intptr_t p2, int eatClick);
int DefocusKeyboard(XPWidgetMessage message, XPWidgetID widget, intptr_t p1, intptr_t p2, int eatClick);
int DragWidget(XPWidgetMessage message, XPWidgetID widget, intptr_t p1, intptr_t p2, int left, int top,
               int right, int bottom);
int FixedLayout(XPWidgetMessage message, XPWidgetID widget, intptr_t p1, intptr_t p2);
void MoveWidgetBy(XPWidgetID widget, int dx, int dy);

// The layout of a track, as XPGetTrackMetrics reports it (lengths along the long side, from the bottom
// or the left).
struct TrackMetrics {
    int isVertical = 0, downButton = 0, downPage = 0, thumb = 0, upPage = 0, upButton = 0;
};
TrackMetrics TrackLayout(int x1, int y1, int x2, int y2, int min, int max, int value, int trackStyle);

// What the interface drawing functions were asked to draw (HostDrawing.h paints it, when pictures are on).
void RecordUiDrawing(const char* what, int x1, int y1, int x2, int y2, int style, int lit);
// XPDrawWindow, XPDrawElement and XPDrawTrack: recorded, then painted. The host's own widgets draw
// through these too.
void DrawUiWindow(int x1, int y1, int x2, int y2, int style);
void DrawUiElement(int x1, int y1, int x2, int y2, int style, int lit);
void DrawUiTrack(int x1, int y1, int x2, int y2, int min, int max, int value, int trackStyle, int lit);

// Text the host's own widgets show, recorded for the screen text as drawn strings are.
void DrawWidgetText(int x, int y, const std::string& text);

void ForgetPluginWidgets(XPLMPluginID plugin);
void ResetWidgets();

// What the control API stands on (its SimHost*.h headers declare the same names in simhost).
namespace sim {
std::vector<UiDrawing> UiDrawings();
void ClearUiDrawings();
}  // namespace sim

}  // namespace simhost
