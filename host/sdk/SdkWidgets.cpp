// XPWidgets: each SDK function a thin entry over the widget tree. Unknown ids do nothing and answer 0.
#include <cstddef>
#include <cstring>

#include "HostSdk.h"
#include "Plugins.h"
#include "Widgets.h"
#include "XPWidgets.h"

// The records' 64-bit layouts, as plugins built against the SDK read them.
static_assert(sizeof(XPMouseState_t) == 16 && offsetof(XPMouseState_t, button) == 8, "mouse state layout");
// A change of field type or order would make plugins read the wrong bytes, so it stops the build
// here instead. Only a one-byte or similarly small field fits before flags at 4, and vkey at 8 is
// followed by padding up to 12.
static_assert(sizeof(XPKeyState_t) == 12 && offsetof(XPKeyState_t, flags) == 4 && offsetof(XPKeyState_t, vkey) == 8,
              "key state layout");
// Four 4-byte ints with no padding.
static_assert(sizeof(XPWidgetGeometryChange_t) == 16, "geometry change layout");

using simhost::FindWidget;
using simhost::WidgetRef;

// The class is passed twice: as the id itself and as the function that ClassFunction finds for it.
HOST_SDK_API XPWidgetID XPCreateWidget(int inLeft, int inTop, int inRight, int inBottom, int inVisible,
                                       const char* inDescriptor, int inIsRoot, XPWidgetID inContainer,
                                       XPWidgetClass inClass) {
    HOST_ENTRY();
    // A class that is not a standard one creates nothing.
    return simhost::CreateWidget(inLeft, inTop, inRight, inBottom, inVisible, inDescriptor, inIsRoot, inContainer,
                                 inClass, simhost::ClassFunction(inClass));
}

// Joins the same creation path as XPCreateWidget, but skips the class lookup: the widget is marked
// xpWidgetClass_None and the caller's function takes the place of the class function.
HOST_SDK_API XPWidgetID XPCreateCustomWidget(int inLeft, int inTop, int inRight, int inBottom, int inVisible,
                                             const char* inDescriptor, int inIsRoot, XPWidgetID inContainer,
                                             XPWidgetFunc_t inCallback) {
    HOST_ENTRY();
    return simhost::CreateWidget(inLeft, inTop, inRight, inBottom, inVisible, inDescriptor, inIsRoot, inContainer,
                                 xpWidgetClass_None, inCallback);
}

HOST_SDK_API void XPDestroyWidget(XPWidgetID inWidget, int inDestroyChildren) {
    HOST_ENTRY();
    simhost::DestroyWidget(inWidget, inDestroyChildren);
}

HOST_SDK_API int XPSendMessageToWidget(XPWidgetID inWidget, XPWidgetMessage inMessage, XPDispatchMode inMode,
                                       intptr_t inParam1, intptr_t inParam2) {
    HOST_ENTRY();
    return simhost::SendWidgetMessage(inWidget, inMessage, inMode, inParam1, inParam2);
}

HOST_SDK_API void XPPlaceWidgetWithin(XPWidgetID inSubWidget, XPWidgetID inContainer) {
    HOST_ENTRY();
    simhost::PlaceWidget(inSubWidget, inContainer);
}

// Counts the widget's own child list only: with two children, one of which has three of its own,
// the answer is 2.
HOST_SDK_API int XPCountChildWidgets(XPWidgetID inWidget) {
    HOST_ENTRY();
    WidgetRef w = FindWidget(inWidget);
    return w ? static_cast<int>(w->children.size()) : 0;
}

// Indexes start at 0, so with three children 0 to 2 are valid, and -1 or 3 gives null. The
// negative test comes before the cast to an unsigned type, where -1 would turn into a huge number.
HOST_SDK_API XPWidgetID XPGetNthChildWidget(XPWidgetID inWidget, int inIndex) {
    HOST_ENTRY();
    WidgetRef w = FindWidget(inWidget);
    if (!w || inIndex < 0 || static_cast<std::size_t>(inIndex) >= w->children.size()) return nullptr;
    return w->children[static_cast<std::size_t>(inIndex)]->id;
}

HOST_SDK_API XPWidgetID XPGetParentWidget(XPWidgetID inWidget) {
    HOST_ENTRY();
    WidgetRef w = FindWidget(inWidget);
    // ParentOf takes a reference, so the widget must be known before it is called; a missing
    // widget and a missing parent both end as null.
    WidgetRef parent = w ? simhost::ParentOf(*w) : nullptr;
    return parent ? parent->id : nullptr;
}

HOST_SDK_API void XPShowWidget(XPWidgetID inWidget) { HOST_ENTRY(); simhost::SetWidgetVisible(inWidget, true); }

HOST_SDK_API void XPHideWidget(XPWidgetID inWidget) { HOST_ENTRY(); simhost::SetWidgetVisible(inWidget, false); }

// The lookup result is passed on without a test, so WidgetIsVisible has to accept an empty
// reference.
HOST_SDK_API int XPIsWidgetVisible(XPWidgetID inWidget) { HOST_ENTRY(); return simhost::WidgetIsVisible(FindWidget(inWidget)); }

HOST_SDK_API XPWidgetID XPFindRootWidget(XPWidgetID inWidget) {
    HOST_ENTRY();
    // RootOf also gets the lookup result untested, and must answer an empty reference with an
    // empty one for the null return to work.
    WidgetRef root = simhost::RootOf(FindWidget(inWidget));
    return root ? root->id : nullptr;
}

HOST_SDK_API void XPBringRootWidgetToFront(XPWidgetID inWidget) { HOST_ENTRY(); simhost::BringToFront(inWidget); }

HOST_SDK_API int XPIsWidgetInFront(XPWidgetID inWidget) { HOST_ENTRY(); return simhost::IsInFront(inWidget); }

// Each output may be null. For an unknown id the outputs keep whatever the caller had in them, so
// they should be set beforehand.
HOST_SDK_API void XPGetWidgetGeometry(XPWidgetID inWidget, int* outLeft, int* outTop, int* outRight, int* outBottom) {
    HOST_ENTRY();
    WidgetRef w = FindWidget(inWidget);
    if (!w) return;
    if (outLeft) *outLeft = w->left;
    if (outTop) *outTop = w->top;
    if (outRight) *outRight = w->right;
    if (outBottom) *outBottom = w->bottom;
}

HOST_SDK_API void XPSetWidgetGeometry(XPWidgetID inWidget, int inLeft, int inTop, int inRight, int inBottom) {
    HOST_ENTRY();
    simhost::SetGeometry(inWidget, inLeft, inTop, inRight, inBottom);
}

HOST_SDK_API XPWidgetID XPGetWidgetForLocation(XPWidgetID inContainer, int inXOffset, int inYOffset, int inRecursive,
                                               int inVisibleOnly) {
    HOST_ENTRY();
    return simhost::WidgetForLocation(inContainer, inXOffset, inYOffset, inRecursive, inVisibleOnly);
}

HOST_SDK_API void XPGetWidgetExposedGeometry(XPWidgetID inWidgetID, int* outLeft, int* outTop, int* outRight,
                                             int* outBottom) {
    HOST_ENTRY();
    // The output pointers go on untested, and they are left untouched when the widget is unknown.
    if (WidgetRef w = FindWidget(inWidgetID)) simhost::ExposedGeometry(*w, outLeft, outTop, outRight, outBottom);
}

HOST_SDK_API void XPSetWidgetDescriptor(XPWidgetID inWidget, const char* inDescriptor) {
    HOST_ENTRY();
    simhost::SetDescriptor(inWidget, inDescriptor);
}

// Returns the full length of the text, not the number of bytes copied, so a null buffer or a
// length of 0 can be used to ask for the size first.
HOST_SDK_API int XPGetWidgetDescriptor(XPWidgetID inWidget, char* outDescriptor, int inMaxDescLength) {
    HOST_ENTRY();
    WidgetRef w = FindWidget(inWidget);
    if (!w) return 0;
    const std::string& text = w->descriptor;
    // As strncpy: terminated when it fits, cut and unterminated when it does not.
    if (outDescriptor && inMaxDescLength > 0) {
        // The whole buffer length counts as room for text; no byte is held back for a terminator.
        const std::size_t room = static_cast<std::size_t>(inMaxDescLength);
        // With "Hello" and room 8, five bytes are copied; with room 3, only "Hel".
        std::memcpy(outDescriptor, text.data(), text.size() < room ? text.size() : room);
        // Fills all the remaining bytes, not just one: "Hello" in 8 bytes is followed by three
        // zeros. Text of exactly the buffer's length gets none.
        if (text.size() < room) std::memset(outDescriptor + text.size(), 0, room - text.size());
    }
    // A result equal to or above inMaxDescLength tells the caller that the copy has no terminator.
    return static_cast<int>(text.size());
}

// The window is read from the root widget, so every widget in one tree answers with the same
// window.
HOST_SDK_API XPLMWindowID XPGetWidgetUnderlyingWindow(XPWidgetID inWidget) {
    HOST_ENTRY();
    WidgetRef root = simhost::RootOf(FindWidget(inWidget));
    return root ? root->window : nullptr;
}

HOST_SDK_API void XPSetWidgetProperty(XPWidgetID inWidget, XPWidgetPropertyID inProperty, intptr_t inValue) {
    HOST_ENTRY();
    simhost::SetProperty(inWidget, inProperty, inValue);
}

// A property stored as 0 and a missing one both return 0; only inExists tells them apart.
HOST_SDK_API intptr_t XPGetWidgetProperty(XPWidgetID inWidget, XPWidgetPropertyID inProperty, int* inExists) {
    HOST_ENTRY();
    WidgetRef w = FindWidget(inWidget);
    // Counting first keeps the read from adding an entry, and makes the at() below certain to find
    // its key.
    const bool exists = w && w->properties.count(inProperty) != 0;
    if (inExists) *inExists = exists;
    return exists ? w->properties.at(inProperty) : 0;
}

HOST_SDK_API XPWidgetID XPSetKeyboardFocus(XPWidgetID inWidget) { HOST_ENTRY(); return simhost::SetFocus(inWidget); }

HOST_SDK_API void XPLoseKeyboardFocus(XPWidgetID inWidget) { HOST_ENTRY(); simhost::LoseFocus(inWidget); }

HOST_SDK_API XPWidgetID XPGetWidgetWithFocus(void) { HOST_ENTRY(); return simhost::WidgetWithFocus(); }

HOST_SDK_API void XPAddWidgetCallback(XPWidgetID inWidget, XPWidgetFunc_t inNewCallback) {
    HOST_ENTRY();
    WidgetRef w = FindWidget(inWidget);
    if (!w || !inNewCallback) return;
    // The current plugin is stored with the function, so that the callback stays tied to the
    // plugin that added it. This comes before the message, so the widget already has the callback
    // when its function runs.
    w->callbacks.push_back({inNewCallback, simhost::CurrentPlugin()});
    // The new callback hears at once that it was added as a subclass.
    simhost::PluginCall call(simhost::CurrentPlugin());
    // Called directly and not through SendWidgetMessage, so the widget's other callbacks do not
    // hear this message. The function may change the widget tree, and w is not used after it
    // returns.
    inNewCallback(xpMsg_Create, inWidget, 1, 0);
}

HOST_SDK_API XPWidgetFunc_t XPGetWidgetClassFunc(XPWidgetClass inWidgetClass) {
    HOST_ENTRY();
    return simhost::ClassFunction(inWidgetClass);
}
