// The widget tree: creation and destruction, the hierarchy, visibility, geometry, descriptors and
// properties with their messages, the dispatch modes, keyboard focus, and the root windows through which
// the window manager draws the trees, hands them the mouse and gives them keys.
#include <GL/gl.h>

#include <algorithm>
#include <array>

#include "Display.h"
#include "Features.h"
#include "Handles.h"
#include "HostLog.h"
#include "OrderedRegistry.h"
#include "Plugins.h"
#include "ScreenText.h"
#include "Widgets.h"
#include "XPWidgets.h"

namespace simhost {
namespace {

struct Record {
    const void* address;
    RecordKind kind;
};

struct WidgetState {
    std::vector<Record> liveRecords;  // innermost delivery last
    OrderedRegistry<const void*, HostWidget> widgets;  // creation order, found by id
    WidgetRef focused;
    WidgetRef mouseOwner;  // took the last mouse-down, until the up
};

WidgetState& State() {
    static WidgetState state;
    return state;
}

// ---- messages ---------------------------------------------------------------------------------------

int Call(const WidgetCallback& callback, const HostWidget& widget, XPWidgetMessage message, intptr_t p1, intptr_t p2) {
    PluginCall call(callback.owner);
    return callback.func(message, widget.id, p1, p2);
}

// Offers a message to a widget's callbacks, newest first: until one handles it, or to all of them.
int Offer(const WidgetRef& widget, XPWidgetMessage message, intptr_t p1, intptr_t p2, bool all) {
    const std::vector<WidgetCallback> callbacks = widget->callbacks;
    int handled = 0;
    for (auto it = callbacks.rbegin(); it != callbacks.rend(); ++it) {
        if (!widget->alive && message != xpMsg_Destroy) break;
        if (Call(*it, *widget, message, p1, p2) != 0) {
            handled = 1;
            if (!all) break;
        }
    }
    return handled;
}

int Dispatch(const WidgetRef& widget, XPWidgetMessage message, XPDispatchMode mode, intptr_t p1, intptr_t p2) {
    switch (mode) {
        case xpMode_Direct:
            return Offer(widget, message, p1, p2, false);
        case xpMode_UpChain:
            for (WidgetRef at = widget; at && at->alive; at = ParentOf(*at))
                if (Offer(at, message, p1, p2, false)) return 1;
            return 0;
        case xpMode_Recursive: {
            // The widget, then each child's subtree in child order; the whole subtree is visited.
            int handled = Offer(widget, message, p1, p2, false);
            for (const WidgetRef& child : std::vector<WidgetRef>(widget->children))
                if (child->alive) handled |= Dispatch(child, message, mode, p1, p2);
            return handled;
        }
        case xpMode_DirectAllCallbacks:
            return Offer(widget, message, p1, p2, true);
        case xpMode_Once: {
            if (widget->callbacks.empty()) return 0;
            const WidgetCallback newest = widget->callbacks.back();
            return Call(newest, *widget, message, p1, p2) != 0;
        }
        default:
            return 0;  // not a mode
    }
}

int Send(const WidgetRef& widget, XPWidgetMessage message, XPDispatchMode mode, intptr_t p1 = 0, intptr_t p2 = 0) {
    return widget && widget->alive ? Dispatch(widget, message, mode, p1, p2) : 0;
}

intptr_t Id(const WidgetRef& widget) { return widget ? reinterpret_cast<intptr_t>(widget->id) : 0; }

// ---- the root windows ---------------------------------------------------------------------------------

WidgetRef RootOfWindow(void* refcon) {
    WidgetRef root = FindWidget(refcon);
    return root && root->isRoot ? root : nullptr;
}

// Paints a visible widget: a widget that handles xpMsg_Paint paints itself and its children; otherwise it
// gets xpMsg_Draw and its visible children are painted after it, so later children are on top.
// A widget with xpProperty_Clip set draws (with its children) only inside its exposed area: OpenGL's
// scissor box, restored afterwards (nothing happens while no GL context is current).
class ClipToExposed {
public:
    explicit ClipToExposed(const HostWidget& widget) : on_(widget.Property(xpProperty_Clip) != 0) {
        if (!on_) return;
        wasOn_ = glIsEnabled(GL_SCISSOR_TEST);
        glGetIntegerv(GL_SCISSOR_BOX, saved_);
        int l = 0, t = 0, r = 0, b = 0;
        ExposedGeometry(widget, &l, &t, &r, &b);
        glEnable(GL_SCISSOR_TEST);
        glScissor(l, b, std::max(0, r - l), std::max(0, t - b));
    }
    ~ClipToExposed() {
        if (!on_) return;
        glScissor(saved_[0], saved_[1], saved_[2], saved_[3]);
        if (!wasOn_) glDisable(GL_SCISSOR_TEST);
    }
    ClipToExposed(const ClipToExposed&) = delete;
    ClipToExposed& operator=(const ClipToExposed&) = delete;

private:
    bool on_;
    GLboolean wasOn_ = GL_FALSE;
    GLint saved_[4] = {0, 0, 0, 0};
};

void Paint(const WidgetRef& widget) {
    if (!widget->alive || !widget->visible) return;
    ClipToExposed clip(*widget);
    if (Send(widget, xpMsg_Paint, xpMode_Direct)) return;
    Send(widget, xpMsg_Draw, xpMode_Direct);
    for (const WidgetRef& child : std::vector<WidgetRef>(widget->children)) Paint(child);
}

void DrawRoot(XPLMWindowID, void* refcon) {
    if (WidgetRef root = RootOfWindow(refcon)) Paint(root);
}

// A mouse-down goes to the deepest visible widget under the point, then up to the root until one takes it;
// the one that took it gets the drags and the up. The root's window takes every click inside it.
int MouseOnRoot(XPLMWindowID, int x, int y, XPLMMouseStatus status, void* refcon) {
    WidgetState& state = State();
    x = Coordinate(x);
    y = Coordinate(y);
    XPMouseState_t mouse{x, y, 0, 0};
    LiveRecord live(&mouse, RecordKind::Mouse);
    const intptr_t record = reinterpret_cast<intptr_t>(&mouse);
    if (status == xplm_MouseDown) {
        state.mouseOwner = nullptr;
        WidgetRef root = RootOfWindow(refcon);
        if (!root) return 1;
        std::vector<WidgetRef> chain;
        for (WidgetRef at = FindWidget(WidgetForLocation(root->id, x, y, 1, 1)); at; at = ParentOf(*at))
            chain.push_back(at);
        for (const WidgetRef& widget : chain) {
            if (Send(widget, xpMsg_MouseDown, xpMode_Direct, record)) {
                if (widget->alive) state.mouseOwner = widget;
                break;
            }
        }
        return 1;
    }
    WidgetRef owner = state.mouseOwner;
    if (status == xplm_MouseUp) state.mouseOwner = nullptr;
    Send(owner, status == xplm_MouseUp ? xpMsg_MouseUp : xpMsg_MouseDrag, xpMode_Direct, record);
    return 1;
}

void KeyOnRoot(XPLMWindowID, char key, XPLMKeyFlags flags, char virtualKey, void* refcon, int losingFocus) {
    WidgetState& state = State();
    WidgetRef focused = state.focused;
    if (!focused || RootOf(focused) != RootOfWindow(refcon)) return;
    if (losingFocus) {
        // Another window took the keyboard: the widget that held it loses it to the other one.
        state.focused = nullptr;
        Send(focused, xpMsg_KeyLoseFocus, xpMode_Direct, 1);
        return;
    }
    XPKeyState_t record{key, flags, virtualKey};
    LiveRecord live(&record, RecordKind::Key);
    Send(focused, xpMsg_KeyPress, xpMode_UpChain, reinterpret_cast<intptr_t>(&record));
}

// The exposed boxes of a tree, taken before a change; afterwards each widget whose box changed is told with
// xpMsg_ExposedChanged. Geometry changes nest (layouts move children from inside xpMsg_Reshape): only the
// outermost change tells, once the whole change is done.
class ExposureWatch {
public:
    explicit ExposureWatch(const WidgetRef& widget) {
        if (depth_++ > 0) return;
        WidgetRef top = widget;
        while (ParentOf(*top)) top = ParentOf(*top);
        Collect(top);
    }
    ~ExposureWatch() {
        if (--depth_ > 0) return;
        for (const Box& before : boxes_) {
            if (!before.widget->alive) continue;
            Box now{before.widget, {}};
            ExposedGeometry(*now.widget, &now.box[0], &now.box[1], &now.box[2], &now.box[3]);
            if (now.box != before.box) Send(now.widget, xpMsg_ExposedChanged, xpMode_Direct);
        }
    }
    ExposureWatch(const ExposureWatch&) = delete;
    ExposureWatch& operator=(const ExposureWatch&) = delete;

private:
    struct Box {
        WidgetRef widget;
        std::array<int, 4> box;
    };
    void Collect(const WidgetRef& widget) {
        Box b{widget, {}};
        ExposedGeometry(*widget, &b.box[0], &b.box[1], &b.box[2], &b.box[3]);
        boxes_.push_back(b);
        for (const WidgetRef& child : widget->children) Collect(child);
    }
    static int depth_;
    std::vector<Box> boxes_;
};
int ExposureWatch::depth_ = 0;

// A plugin that asked for native widget windows gets a modern window for each root widget, which it can
// position (pop out, centre...) like any modern window; the widget draws its own decoration.
void OpenRootWindow(HostWidget& root) {
    root.window = CreateWindow(root.left, root.top, root.right, root.bottom, root.visible, DrawRoot, KeyOnRoot,
                                   MouseOnRoot, root.id);
    WindowRef window = FindWindowRef(root.window);
    if (!window) return;
    window->widget = root.id;
    if (sim::FeatureEnabled(CurrentPlugin(), "XPLM_USE_NATIVE_WIDGET_WINDOWS")) {
        window->modern = true;
        window->layer = xplm_WindowLayerFloatingWindows;
        BringWindowToFront(root.window);
    }
}


void SyncRootWindow(const HostWidget& widget) {
    if (!widget.isRoot || !widget.window) return;
    SetWindowGeometry(widget.window, widget.left, widget.top, widget.right, widget.bottom);
    SetWindowIsVisible(widget.window, widget.visible);
}

bool IsAncestorOrSelf(const WidgetRef& candidate, const WidgetRef& widget) {
    for (WidgetRef at = widget; at; at = ParentOf(*at))
        if (at == candidate) return true;
    return false;
}

void Detach(const WidgetRef& widget) {
    WidgetRef parent = ParentOf(*widget);
    widget->parent.reset();
    if (!parent) return;
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), widget), siblings.end());
    Send(parent, xpMsg_LoseChild, xpMode_Direct, Id(widget));
}

void Forget(const WidgetRef& widget) {
    WidgetState& state = State();
    widget->alive = false;
    if (state.focused == widget) state.focused = nullptr;
    if (state.mouseOwner == widget) state.mouseOwner = nullptr;
    state.widgets.Remove(widget->id);
}

void Destroy(const WidgetRef& widget, int destroyChildren, intptr_t recursive) {
    if (!widget->alive || widget->dying) return;
    widget->dying = true;
    WidgetState& state = State();
    if (destroyChildren) {
        const std::vector<WidgetRef> children = widget->children;
        for (auto it = children.rbegin(); it != children.rend(); ++it) Destroy(*it, 1, 1);
    } else {
        for (const WidgetRef& child : std::vector<WidgetRef>(widget->children)) {
            child->parent.reset();
            Send(child, xpMsg_AcceptParent, xpMode_Direct, 0);
        }
        widget->children.clear();
    }
    if (!widget->alive) return;  // a callback destroyed it meanwhile
    Dispatch(widget, xpMsg_Destroy, xpMode_DirectAllCallbacks, recursive, 0);
    // A widget that goes holds no focus and no mouse, and hears nothing more. The keyboard goes back to
    // the simulator (its root's window keeps it no longer), without a message to the widget.
    if (state.focused == widget) {
        state.focused = nullptr;
        WidgetRef root = RootOf(widget);
        if (root && root->window && HasKeyboardFocus(root->window)) TakeKeyboardFocus(nullptr);
    }
    Detach(widget);
    XPLMWindowID window = widget->window;
    widget->window = nullptr;
    Forget(widget);
    if (window) DestroyWindow(window);
}

}  // namespace

LiveRecord::LiveRecord(const void* record, RecordKind kind) { State().liveRecords.push_back({record, kind}); }

LiveRecord::~LiveRecord() { State().liveRecords.pop_back(); }

bool IsLiveRecord(intptr_t address, RecordKind kind) {
    for (const Record& r : State().liveRecords)
        if (reinterpret_cast<intptr_t>(r.address) == address && r.kind == kind) return address != 0;
    return false;
}

WidgetRef FindWidget(XPWidgetID id) {
    if (!id) return nullptr;
    return State().widgets.Find(id);
}

WidgetRef ParentOf(const HostWidget& widget) {
    WidgetRef parent = widget.parent.lock();
    return parent && parent->alive ? parent : nullptr;
}

WidgetRef RootOf(const WidgetRef& widget) {
    WidgetRef top = widget;
    while (top && ParentOf(*top)) top = ParentOf(*top);
    return top && top->isRoot ? top : nullptr;
}

std::vector<WidgetRef> AllWidgets() { return State().widgets.Items(); }

XPWidgetID CreateWidget(int left, int top, int right, int bottom, int visible, const char* descriptor, int isRoot,
                        XPWidgetID container, XPWidgetClass widgetClass, XPWidgetFunc_t function) {
    if (!function) return nullptr;
    auto widget = std::make_shared<HostWidget>();
    widget->id = NewHandle();
    widget->left = Coordinate(left);
    widget->top = Coordinate(top);
    widget->right = Coordinate(right);
    widget->bottom = Coordinate(bottom);
    widget->visible = visible != 0;
    widget->isRoot = isRoot != 0;
    widget->descriptor = descriptor ? descriptor : "";
    widget->widgetClass = widgetClass;
    widget->owner = CurrentPlugin();
    widget->callbacks.push_back({function, widgetClass ? XPLM_PLUGIN_XPLANE : CurrentPlugin()});
    SetClassDefaults(*widget);
    State().widgets.Add(widget->id, widget);
    if (widget->isRoot) OpenRootWindow(*widget);
    const XPWidgetID id = widget->id;
    Send(widget, xpMsg_Create, xpMode_Direct, 0);
    if (!widget->isRoot && container && widget->alive) PlaceWidget(id, container);
    return id;
}

void DestroyWidget(XPWidgetID id, int destroyChildren) {
    if (WidgetRef widget = FindWidget(id)) Destroy(widget, destroyChildren, 0);
}

int SendWidgetMessage(XPWidgetID id, XPWidgetMessage message, XPDispatchMode mode, intptr_t param1, intptr_t param2) {
    return Send(FindWidget(id), message, mode, param1, param2);
}

void PlaceWidget(XPWidgetID childId, XPWidgetID containerId) {
    WidgetRef child = FindWidget(childId);
    WidgetRef container = FindWidget(containerId);
    if (!child || child->isRoot || (containerId && !container)) return;
    // A widget cannot go inside itself or its own descendants.
    if (container && IsAncestorOrSelf(child, container)) return;
    WidgetRef old = ParentOf(*child);
    if (old && old == container) {
        auto& siblings = container->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), child), siblings.end());
        siblings.push_back(child);
        return;
    }
    ExposureWatch watch(child);
    Detach(child);
    // The old parent's xpMsg_LoseChild may have changed the tree (placed the container inside the
    // child, placed the child elsewhere, destroyed either): a placement that would now make a cycle,
    // or link a widget twice or to a dead one, is refused, and the tree stays as those calls left it.
    if (!child->alive || ParentOf(*child) ||
        (container && (!container->alive || IsAncestorOrSelf(child, container)))) {
        sim::HostLog("XPPlaceWidgetWithin: the tree changed while the old parent was told; placement refused");
        return;
    }
    if (container) {
        child->parent = container;
        container->children.push_back(child);
    }
    Send(child, xpMsg_AcceptParent, xpMode_Direct, Id(container));
    if (container) Send(container, xpMsg_AcceptChild, xpMode_Direct, Id(child));
}

void SetWidgetVisible(XPWidgetID id, bool visible) {
    WidgetRef widget = FindWidget(id);
    if (!widget || widget->visible == visible) return;
    widget->visible = visible;
    SyncRootWindow(*widget);
    Send(widget, visible ? xpMsg_Shown : xpMsg_Hidden, xpMode_UpChain, Id(widget));
}

bool WidgetIsVisible(const WidgetRef& widget) {
    WidgetRef at = widget;
    for (; at; at = ParentOf(*at)) {
        if (!at->visible) return false;
        if (!ParentOf(*at)) break;
    }
    return at && at->isRoot;
}

void SetGeometry(XPWidgetID id, int left, int top, int right, int bottom) {
    WidgetRef widget = FindWidget(id);
    if (!widget) return;
    left = Coordinate(left);
    top = Coordinate(top);
    right = Coordinate(right);
    bottom = Coordinate(bottom);
    XPWidgetGeometryChange_t change{left - widget->left, top - widget->top,
                                    (right - left) - (widget->right - widget->left),
                                    (top - bottom) - (widget->top - widget->bottom)};
    if (left == widget->left && top == widget->top && right == widget->right && bottom == widget->bottom) return;
    ExposureWatch watch(widget);
    widget->left = left;
    widget->top = top;
    widget->right = right;
    widget->bottom = bottom;
    SyncRootWindow(*widget);
    LiveRecord live(&change, RecordKind::GeometryChange);
    Send(widget, xpMsg_Reshape, xpMode_UpChain, Id(widget), reinterpret_cast<intptr_t>(&change));
}

void ExposedGeometry(const HostWidget& widget, int* left, int* top, int* right, int* bottom) {
    int l = widget.left, t = widget.top, r = widget.right, b = widget.bottom;
    for (WidgetRef at = ParentOf(widget); at; at = ParentOf(*at)) {
        l = std::max(l, at->left);
        t = std::min(t, at->top);
        r = std::min(r, at->right);
        b = std::max(b, at->bottom);
    }
    if (left) *left = l;
    if (top) *top = t;
    if (right) *right = r;
    if (bottom) *bottom = b;
}

XPWidgetID WidgetForLocation(XPWidgetID containerId, int x, int y, int recursive, int visibleOnly) {
    WidgetRef container = FindWidget(containerId);
    if (!container || (visibleOnly && !container->visible) || !container->Contains(x, y)) return nullptr;
    // The closest child (the last) first; a child is hit only inside its parent's box.
    const std::vector<WidgetRef> children = container->children;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const WidgetRef& child = *it;
        if (!child->alive || (visibleOnly && !child->visible) || !child->Contains(x, y)) continue;
        return recursive ? WidgetForLocation(child->id, x, y, recursive, visibleOnly) : child->id;
    }
    return container->id;
}

void SetDescriptor(XPWidgetID id, const char* text) {
    WidgetRef widget = FindWidget(id);
    if (!widget) return;
    widget->descriptor = text ? text : "";
    Send(widget, xpMsg_DescriptorChanged, xpMode_Direct);
}

void SetProperty(XPWidgetID id, XPWidgetPropertyID property, intptr_t value) {
    WidgetRef widget = FindWidget(id);
    if (!widget) return;
    widget->properties[property] = value;
    Send(widget, xpMsg_PropertyChanged, xpMode_Direct, property, value);
}

void BringToFront(XPWidgetID id) {
    WidgetRef root = RootOf(FindWidget(id));
    if (root && root->window) BringWindowToFront(root->window);
}

bool IsInFront(XPWidgetID id) {
    WidgetRef root = RootOf(FindWidget(id));
    return root && root->window && IsWindowInFront(root->window);
}

// The widget offered the focus takes it by handling xpMsg_KeyTakeFocus; only then does the holder lose it.
// Keys reach a focused widget through its root's window, which takes the keyboard focus with it.
XPWidgetID SetFocus(XPWidgetID id) {
    WidgetState& state = State();
    if (!id) {
        WidgetRef old = state.focused;
        state.focused = nullptr;
        if (old) {
            WidgetRef root = RootOf(old);
            Send(old, xpMsg_KeyLoseFocus, xpMode_Direct, 0);
            if (root && root->window && HasKeyboardFocus(root->window)) TakeKeyboardFocus(nullptr);
        }
        return nullptr;
    }
    WidgetRef widget = FindWidget(id);
    if (!widget || widget == state.focused) return WidgetWithFocus();
    if (!Send(widget, xpMsg_KeyTakeFocus, xpMode_Direct, 0) || !widget->alive) return WidgetWithFocus();
    WidgetRef old = state.focused;
    state.focused = widget;
    if (old) Send(old, xpMsg_KeyLoseFocus, xpMode_Direct, 1);
    WidgetRef root = RootOf(widget);
    if (root && root->window && state.focused == widget) TakeKeyboardFocus(root->window);
    return WidgetWithFocus();
}

void LoseFocus(XPWidgetID id) {
    WidgetState& state = State();
    WidgetRef widget = FindWidget(id);
    if (!widget || widget != state.focused) return;
    WidgetRef root = RootOf(widget);
    state.focused = nullptr;
    Send(widget, xpMsg_KeyLoseFocus, xpMode_Direct, 0);
    // The nearest ancestor that accepts it takes the focus over; when none does, the simulator has it.
    for (WidgetRef at = ParentOf(*widget); at; at = ParentOf(*at)) {
        if (Send(at, xpMsg_KeyTakeFocus, xpMode_Direct, 1)) {
            state.focused = at;
            return;
        }
    }
    if (root && root->window && HasKeyboardFocus(root->window)) TakeKeyboardFocus(nullptr);
}

XPWidgetID WidgetWithFocus() {
    WidgetRef focused = State().focused;
    return focused && focused->alive ? focused->id : nullptr;
}


void ForgetPluginWidgets(XPLMPluginID plugin) {
    // Without calling into the plugin: its code may be gone. Its widgets go, and its callbacks on others'.
    for (const WidgetRef& widget : AllWidgets()) {
        if (widget->owner == plugin) {
            for (const WidgetRef& child : widget->children) child->parent.reset();
            if (WidgetRef parent = ParentOf(*widget)) {
                auto& siblings = parent->children;
                siblings.erase(std::remove(siblings.begin(), siblings.end(), widget), siblings.end());
            }
            widget->parent.reset();
            Forget(widget);
            continue;
        }
        auto& callbacks = widget->callbacks;
        callbacks.erase(std::remove_if(callbacks.begin(), callbacks.end(),
                                       [plugin](const WidgetCallback& c) { return c.owner == plugin; }),
                        callbacks.end());
    }
}

void ResetWidgets() {
    State().widgets.ForEach([](const WidgetRef& widget) {
        widget->alive = false;
        widget->children.clear();
    });
    State() = WidgetState();
}

void MoveRootWidgetWithWindow(void* root, int left, int top, int right, int bottom) {
    WidgetRef widget = FindWidget(static_cast<XPWidgetID>(root));
    if (!widget || !widget->isRoot) return;
    SetGeometry(widget->id, left, top, right, bottom);
}

}  // namespace simhost
