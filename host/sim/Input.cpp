// Injected input: the mouse (location, down/drag/up routed to windows), keys (sniffers, the focused
// window) and hot keys.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>

#include "CallerBuffers.h"
#include "Commands.h"
#include "Display.h"
#include "Handles.h"
#include "OrderedRegistry.h"
#include "Plugins.h"

namespace simhost {
namespace {

// Hot-key descriptions are kept to this many bytes, so a caller's description buffer of 512 bytes
// (the smallest a plugin should give XPLMGetHotKeyInfo) never overflows.
constexpr std::size_t kMaxDescription = 511;
// Matches compares just these bits of the flags; the down and up bits are judged apart, so a press
// of Shift+A and its release carry the same modifiers here.
constexpr XPLMKeyFlags kModifiers = xplm_ShiftFlag | xplm_OptionAltFlag | xplm_ControlFlag;

struct Sniffer {
    XPLMKeySniffer_f callback = nullptr;
    // Kept as exactly 0 or 1, since RunSniffers compares it with 1 or 0 for equality.
    int beforeWindows = 0;
    void* refcon = nullptr;
    XPLMPluginID owner = XPLM_NO_PLUGIN_ID;
    bool alive = true;
};
using SnifferRef = std::shared_ptr<Sniffer>;
// A sniffer is named by its callback, side, refcon and plugin; a hot key by its handle.
using SnifferKey = std::tuple<XPLMKeySniffer_f, int, void*, XPLMPluginID>;

// One registered hot key, shared with running snapshots in the same way as a sniffer. The
// description is already cut when it is stored, which GetHotKeyInfo relies on when it copies
// without a length check.
struct HotKey {
    XPLMHotKeyID handle = nullptr;
    unsigned char virtualKey = 0;
    XPLMKeyFlags flags = 0;
    std::string description;
    XPLMHotKey_f callback = nullptr;
    void* refcon = nullptr;
    XPLMPluginID owner = XPLM_NO_PLUGIN_ID;
    bool alive = true;
};
using HotKeyRef = std::shared_ptr<HotKey>;

// A drag the host carries out itself on a decorated window: moving it by its title bar, or resizing it.
enum class HostDrag { None, Move, Resize };

struct InputState {
    int mouseX = 0, mouseY = 0;
    WindowRef mouseOwner;  // the window that took the last down, until the up
    HostDrag hostDrag = HostDrag::None;
    int dragX = 0, dragY = 0;  // where a host drag was last applied
    XPLMCursorStatus cursor = xplm_CursorDefault;
    OrderedRegistry<SnifferKey, Sniffer, TupleHash> sniffers;
    OrderedRegistry<XPLMHotKeyID, HotKey> hotKeys;
};

InputState& State() {
    static InputState state;
    return state;
}

HotKey* FindHotKey(XPLMHotKeyID handle) { return handle ? State().hotKeys.Find(handle).get() : nullptr; }

// A description cut to kMaxDescription bytes, never inside a UTF-8 sequence.
std::string CutDescription(const char* text) { return CutAtCharacter(text, kMaxDescription); }

// A hot key fires on the press unless it names the release; the modifiers must be the same.
bool Matches(const HotKey& h, XPLMKeyFlags flags, unsigned char virtualKey) {
    // Equality, not a subset test: a key registered for Ctrl+A does not fire on Ctrl+Shift+A.
    if (h.virtualKey != virtualKey || (h.flags & kModifiers) != (flags & kModifiers)) return false;
    // With neither phase named, phase is 0 and the press is used. With both named, either bit in
    // the event is enough, so the hot key fires on press and on release.
    XPLMKeyFlags phase = h.flags & (xplm_DownFlag | xplm_UpFlag);
    return (flags & (phase ? phase : xplm_DownFlag)) != 0;
}

// The sniffers of one side, in registration order; false when one consumed the key.
bool RunSniffers(int beforeWindows, char key, XPLMKeyFlags flags, char virtualKey) {
    const std::vector<SnifferRef> snapshot = State().sniffers.Items();
    for (const SnifferRef& s : snapshot) {
        if (!s->alive || s->beforeWindows != beforeWindows) continue;
        PluginCall call(s->owner);
        if (s->callback(key, flags, virtualKey, s->refcon) == 0) return false;
    }
    return true;
}

void FireHotKeys(XPLMKeyFlags flags, char virtualKey) {
    const std::vector<HotKeyRef> snapshot = State().hotKeys.Items();
    for (const HotKeyRef& h : snapshot) {
        if (!h->alive || !h->callback || !Matches(*h, flags, static_cast<unsigned char>(virtualKey))) continue;
        PluginCall call(h->owner);
        h->callback(h->refcon);
    }
}

// The mouse event to the window that took the down; dropped when there is none or it is gone. A drag
// the host carries out moves or resizes the window instead.
void ToMouseOwner(int x, int y, XPLMMouseStatus status) {
    InputState& state = State();
    WindowRef owner = state.mouseOwner;
    const HostDrag drag = state.hostDrag;
    // The move below is relative to the last applied point, which is then replaced by this one:
    // after a down at 100, drags to 110 and 115 move the window by 10 and then by 5.
    const int lastX = state.dragX, lastY = state.dragY;
    state.dragX = x;
    state.dragY = y;
    // The up ends the routing before the window is called, so a callback that injects input finds
    // no old owner. The local copies taken above still deliver this last event.
    if (status == xplm_MouseUp) {
        state.mouseOwner = nullptr;
        state.hostDrag = HostDrag::None;
    }
    if (!owner || !owner->alive) return;
    // The difference is taken in 64 bits; two far apart int coordinates could overflow an int
    // subtraction.
    if (drag == HostDrag::Move) MoveWindowBy(*owner, 1LL * x - lastX, 1LL * y - lastY);
    else if (drag == HostDrag::Resize) ResizeWindowTo(*owner, x, y);
    else CallWindowMouse(*owner, x, y, status);
}

// The windows that may get a mouse event at a point, front to back: visible, under it, and not below
// an open modal window.
std::vector<WindowRef> WindowsUnder(int x, int y, bool withTitleBars) {
    const bool modal = ModalWindowOpen();
    std::vector<WindowRef> snapshot = WindowSnapshot();
    std::vector<WindowRef> under;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        const WindowRef& w = *it;
        if (modal && w->layer < xplm_WindowLayerModal) break;
        // A popped-out window is an OS window of its own, away from the simulator's screen.
        if (w->positioning == xplm_WindowPopOut) continue;
        if (w->visible && (w->Contains(x, y) || (withTitleBars && OnTitleBar(*w, x, y)))) under.push_back(w);
    }
    return under;
}

// Asks the windows front to back until one answers with something other than the default. With no
// window there, or default answers throughout, the default is stored, so an earlier cursor never
// lingers.
void AskCursor(int x, int y) {
    XPLMCursorStatus status = xplm_CursorDefault;
    for (const WindowRef& w : WindowsUnder(x, y, false)) {
        if (!w->alive) continue;
        status = CallWindowCursor(*w, x, y);
        if (status != xplm_CursorDefault) break;
    }
    State().cursor = status;
}

// The virtual key for a typed character, for example 'a' and 'A' both give 'A'. Characters outside
// these groups, such as '!', give 0. The unsigned parameter keeps the ctype calls defined for
// bytes above 127.
char VirtualKeyFor(unsigned char c) {
    if (std::isalpha(c)) return static_cast<char>(std::toupper(c));  // XPLM_VK_A .. XPLM_VK_Z
    if (std::isdigit(c) || c == ' ') return static_cast<char>(c);     // XPLM_VK_0 .. XPLM_VK_9, SPACE
    if (c == '\n' || c == '\r') return 0x0D;                          // XPLM_VK_RETURN
    if (c == '\t') return 0x09;                                       // XPLM_VK_TAB
    return 0;
}

// What a plugin's unloading takes away: told it is gone, and dropped from its list.
template <class Ref>
bool OwnedBy(const Ref& item, XPLMPluginID plugin) {
    if (item->owner != plugin) return false;
    item->alive = false;
    return true;
}

}  // namespace

void sim::MouseMove(int x, int y) {
    State().mouseX = x;
    State().mouseY = y;
    AskCursor(x, y);
}

XPLMWindowID sim::MouseDown(int x, int y) {
    sim::MouseMove(x, y);
    InputState& state = State();
    state.mouseOwner = nullptr;
    state.hostDrag = HostDrag::None;
    for (const WindowRef& w : WindowsUnder(x, y, true)) {
        if (!w->alive) continue;
        if (OnTitleBar(*w, x, y) || OnResizeCorner(*w, x, y)) {
            state.hostDrag = OnTitleBar(*w, x, y) ? HostDrag::Move : HostDrag::Resize;
            state.dragX = x;
            state.dragY = y;
            state.mouseOwner = w;
            return w->handle;
        }
        const int taken = CallWindowMouse(*w, x, y, xplm_MouseDown);
        if (taken != 0 || w->StopsClicks()) {
            if (!w->alive) return nullptr;  // it took the down and destroyed itself
            state.mouseOwner = w;
            return w->handle;
        }
    }
    return nullptr;
}

void sim::MouseDrag(int x, int y) {
    sim::MouseMove(x, y);
    ToMouseOwner(x, y, xplm_MouseDrag);
}

void sim::MouseUp(int x, int y) {
    sim::MouseMove(x, y);
    ToMouseOwner(x, y, xplm_MouseUp);
}

XPLMWindowID sim::RightClick(int x, int y) {
    sim::MouseMove(x, y);
    for (const WindowRef& w : WindowsUnder(x, y, false)) {
        if (!w->alive) continue;
        const int taken = CallWindowRightClick(*w, x, y, xplm_MouseDown);
        if (taken == 0 && !w->StopsClicks()) continue;
        if (!w->alive) return nullptr;
        if (taken != 0) CallWindowRightClick(*w, x, y, xplm_MouseUp);
        return w->handle;
    }
    return nullptr;
}

XPLMWindowID sim::MouseWheel(int x, int y, int wheel, int clicks) {
    sim::MouseMove(x, y);
    for (const WindowRef& w : WindowsUnder(x, y, false))
        if (w->alive && CallWindowWheel(*w, x, y, wheel, clicks) != 0) return w->alive ? w->handle : nullptr;
    return nullptr;
}

XPLMCursorStatus sim::CursorStatus() { return State().cursor; }

XPLMWindowID sim::MouseClick(int x, int y) {
    XPLMWindowID taken = sim::MouseDown(x, y);
    sim::MouseUp(x, y);
    return taken;
}

bool sim::KeyEvent(char key, XPLMKeyFlags flags, char virtualKey) {
    if (!RunSniffers(1, key, flags, virtualKey)) return false;
    if (WindowRef focused = FocusedWindowRef()) {
        CallWindowKey(*focused, key, flags, virtualKey, 0);
        return false;
    }
    if (!RunSniffers(0, key, flags, virtualKey)) return false;
    FireHotKeys(flags, virtualKey);
    RunCommandKeyBindings(flags, virtualKey);
    return true;
}

void sim::TypeText(const std::string& text) {
    for (unsigned char c : text) {
        XPLMKeyFlags shift = std::isupper(c) ? xplm_ShiftFlag : 0;
        char key = static_cast<char>(c);
        sim::KeyEvent(key, shift | xplm_DownFlag, VirtualKeyFor(c));
        sim::KeyEvent(key, shift | xplm_UpFlag, VirtualKeyFor(c));
    }
}

int sim::KeySnifferCount() { return static_cast<int>(State().sniffers.Size()); }

void ForgetPluginInput(XPLMPluginID plugin) {
    InputState& state = State();
    state.sniffers.RemoveIf([plugin](const SnifferRef& s) { return OwnedBy(s, plugin); });
    state.hotKeys.RemoveIf([plugin](const HotKeyRef& h) { return OwnedBy(h, plugin); });
    if (state.mouseOwner && state.mouseOwner->owner == plugin) state.mouseOwner = nullptr;
}

void ResetInput() {
    State().sniffers.ForEach([](const SnifferRef& s) { s->alive = false; });
    State().hotKeys.ForEach([](const HotKeyRef& h) { h->alive = false; });
    State() = InputState();
}

// ---- what the SDK functions do (host/sdk/ holds their entries) ------------------------------

void GetMouseLocation(int* outX, int* outY) {
    if (outX) *outX = simhost::State().mouseX;
    if (outY) *outY = simhost::State().mouseY;
}

int RegisterKeySniffer(XPLMKeySniffer_f inCallback, int inBeforeWindows, void* inRefcon) {
    if (!inCallback) return 0;
    // The same registration again is the one registration it already is.
    const SnifferKey key(inCallback, inBeforeWindows != 0, inRefcon, simhost::CurrentPlugin());
    if (simhost::State().sniffers.Find(key)) return 1;
    auto s = std::make_shared<simhost::Sniffer>();
    s->callback = inCallback;
    s->beforeWindows = inBeforeWindows != 0;
    s->refcon = inRefcon;
    s->owner = simhost::CurrentPlugin();
    simhost::State().sniffers.Add(key, s);
    return 1;
}

int UnregisterKeySniffer(XPLMKeySniffer_f inCallback, int inBeforeWindows, void* inRefcon) {
    const SnifferKey key(inCallback, inBeforeWindows != 0, inRefcon, simhost::CurrentPlugin());
    const simhost::SnifferRef s = simhost::State().sniffers.Remove(key);
    if (!s) return 0;
    s->alive = false;
    return 1;
}

XPLMHotKeyID RegisterHotKey(char inVirtualKey, XPLMKeyFlags inFlags, const char* inDescription, XPLMHotKey_f inCallback,
                            void* inRefcon) {
    auto h = std::make_shared<simhost::HotKey>();
    h->handle = simhost::NewHandle();
    h->virtualKey = static_cast<unsigned char>(inVirtualKey);
    h->flags = inFlags;
    h->description = simhost::CutDescription(inDescription);
    h->callback = inCallback;
    h->refcon = inRefcon;
    h->owner = simhost::CurrentPlugin();
    simhost::State().hotKeys.Add(h->handle, h);
    return h->handle;
}

void UnregisterHotKey(XPLMHotKeyID inHotKey) {
    if (const simhost::HotKeyRef h = simhost::State().hotKeys.Remove(inHotKey)) h->alive = false;
}

int CountHotKeys() { return static_cast<int>(simhost::State().hotKeys.Size()); }

XPLMHotKeyID GetNthHotKey(int inIndex) {
    if (inIndex < 0) return nullptr;
    const simhost::HotKeyRef h = simhost::State().hotKeys.At(static_cast<std::size_t>(inIndex));
    return h ? h->handle : nullptr;
}

// An unknown handle leaves the outputs as they were, and each output may be null. The description
// takes at most 511 bytes and its terminating zero.
void GetHotKeyInfo(XPLMHotKeyID inHotKey, char* outVirtualKey, XPLMKeyFlags* outFlags, char* outDescription,
                   XPLMPluginID* outPlugin) {
    const simhost::HotKey* h = simhost::FindHotKey(inHotKey);
    if (!h) return;
    if (outVirtualKey) *outVirtualKey = static_cast<char>(h->virtualKey);
    if (outFlags) *outFlags = h->flags;
    if (outDescription) std::memcpy(outDescription, h->description.c_str(), h->description.size() + 1);
    if (outPlugin) *outPlugin = h->owner;
}

void SetHotKeyCombination(XPLMHotKeyID inHotKey, char inVirtualKey, XPLMKeyFlags inFlags) {
    if (simhost::HotKey* h = simhost::FindHotKey(inHotKey)) {
        h->virtualKey = static_cast<unsigned char>(inVirtualKey);
        h->flags = inFlags;
    }
}

}  // namespace simhost
