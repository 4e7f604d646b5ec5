/*
 * Runs the list box widget: it turns widget messages into changes to a row store, and draws that
 * store beside a scroll bar. SC_ListBoxProc passes each message to Dispatch, which creates or
 * destroys the state held by widget id, or builds a ListBox with fresh geometry and hands it to
 * the handler for commands, drawing or the mouse. A press sets the selection or works the track, a
 * drag moves a held thumb, and a release reports the selected line to the parents. Owners' input
 * arrives through the descriptor and properties, and the selection is range-checked at each use.
 */
#include "SC_ListBox.h"

#include <GL/gl.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "AmbientColor.h"
#include "ListBoxStore.h"
#include "ListBoxTrack.h"
#include "TextBuffers.h"
#include "WidgetMessageRecords.h"
#include "WidgetText.h"
#include "XPLMGraphics.h"
#include "XPUIGraphics.h"
#include "XPWidgetUtils.h"
#include "XPWidgets.h"

// Set when a thumb is grabbed and read by the drags that follow, so the thumb keeps its distance
// from the mouse instead of jumping to centre on it.
int ScrollBarSlop = 0;

namespace {

constexpr int kLineHeight = 12;
constexpr int kTrackWidth = 20;

// Each list box's own state, by widget id.
struct State {
    SC_ListBoxData_t store;
};
// A static inside the function is built at first use, so the map exists whenever a widget message
// first needs it.
std::unordered_map<XPWidgetID, std::unique_ptr<State>>& States() {
    static std::unordered_map<XPWidgetID, std::unique_ptr<State>> states;
    return states;
}
State* Find(XPWidgetID widget) {
    auto it = States().find(widget);
    return it == States().end() ? nullptr : it->second.get();
}

void (*gFarewell)(XPWidgetID, SC_ListBoxData_t&) = nullptr;

// What every message reads first: the geometry, and the state the list box keeps itself.
struct ListBox {
    XPWidgetID widget;
    State* state;
    int left = 0, top = 0, right = 0, bottom = 0;

    ListBox(XPWidgetID w, State* s) : widget(w), state(s) {
        XPGetWidgetGeometry(w, &left, &top, &right, &bottom);
        // Worked out again for each message, so a resized box needs no handling of its own. Only
        // whole rows count: a height of 100 gives 8.
        if (state) state->store.visibleRows = top > bottom ? (top - bottom) / kLineHeight : 0;
    }
    // Needs a state: Create passes a new one, and Dispatch returns before building the box when
    // Find gives null.
    SC_ListBoxData_t& Store() const { return state->store; }
    void Set(int property, intptr_t value) const { XPSetWidgetProperty(widget, property, value); }

    int Width() const { return right - left - kTrackWidth; }
    int LineCount() const { return static_cast<int>(SC_ListBoxLineCount(Store())); }
    // This test and InTrack both include the column at right - kTrackWidth. SC_ListBoxRowAt leaves
    // it out, so a press there selects nothing and goes to the track.
    bool InTextArea(int x, int y) const { return left <= x && x <= right - kTrackWidth && bottom <= y && y <= top; }
    bool InTrack(int x, int y) const { return right - kTrackWidth <= x && x <= right && bottom <= y && y <= top; }
    SC_TrackMetrics Metrics() const {
        SC_TrackMetrics m;
        XPGetTrackMetrics(right - kTrackWidth, bottom, right, top, 0, SC_ListBoxMaximum(Store()), Store().position,
                          xpTrack_ScrollBar, &m.isVertical, &m.downButton, &m.downPage, &m.thumb, &m.upPage,
                          &m.upButton);
        return m;
    }
    // The selection an owner set, read as a number and checked against the lines before any use.
    int Selection() const {
        // The range is tested on the full intptr_t, before narrowing, so a huge value cannot wrap
        // round to a valid line. On an empty list even 0 is out of range and reads as -1.
        const intptr_t selection = XPGetWidgetProperty(widget, SC_ListBoxProp_Selection, nullptr);
        return selection >= -1 && selection < LineCount() ? static_cast<int>(selection) : -1;
    }
};

size_t CharsPerRow(int widthPixels) {
    int charWidth = 0;
    XPLMGetFontDimensions(xplmFont_Basic, &charWidth, nullptr, nullptr);
    // Rounded down, so a character that fits only in part is left out. 0 means no limit to both
    // users: the store does not wrap and Draw does not cut.
    return charWidth > 0 && widthPixels > 0 ? static_cast<size_t>(widthPixels / charWidth) : 0;
}

int Create(XPWidgetID widget) {
    auto& slot = States()[widget];
    slot = std::make_unique<State>();  // a second create (the function attached again) starts afresh
    ListBox box(widget, slot.get());
    // Must come before the fill: lines are wrapped as they are added, and a later change of
    // widthChars does not rewrap them.
    box.Store().widthChars = CharsPerRow(box.Width());
    SC_ListBoxFillWithData(box.Store(), SC_ReadDescriptor(widget).c_str());
    box.Set(SC_ListBoxProp_Selection, 0);
    ScrollBarSlop = 0;
    return 1;
}

void Destroy(XPWidgetID widget) {
    auto it = States().find(widget);
    if (it == States().end()) return;
    // The state leaves the map before the farewell is called, so during that call the store is
    // still alive but SC_ListBoxStore already returns null for this widget. It is freed when this
    // function returns.
    std::unique_ptr<State> state = std::move(it->second);
    States().erase(it);
    if (gFarewell) gFarewell(widget, state->store);
}

// A command property found set is put back to 0 before it is carried out.
bool TakeCommand(const ListBox& box, int property) {
    if (XPGetWidgetProperty(box.widget, property, nullptr) == 0) return false;
    // Setting a property sends xpMsg_PropertyChanged, so Commands runs again inside this call. The
    // nested pass finds this property at 0, and the command is carried out once.
    box.Set(property, 0);
    return true;
}

// Runs on every property change, whichever property it was. Commands set together are carried out
// in the order below, not the order they were set in.
int Commands(const ListBox& box) {
    if (TakeCommand(box, SC_ListBoxProp_Append)) SC_ListBoxAddLine(box.Store(), SC_ReadDescriptor(box.widget));
    if (TakeCommand(box, SC_ListBoxProp_Refill)) {
        std::string text = SC_ReadDescriptor(box.widget);
        SC_ListBoxClear(box.Store());
        SC_ListBoxFillWithData(box.Store(), text.c_str());
    }
    if (TakeCommand(box, SC_ListBoxProp_Clear)) {
        box.Set(SC_ListBoxProp_Selection, 0);
        SC_ListBoxClear(box.Store());
    }
    if (TakeCommand(box, SC_ListBoxProp_Insert))
        SC_ListBoxInsertItem(box.Store(), SC_ReadDescriptor(box.widget), box.Selection());
    if (TakeCommand(box, SC_ListBoxProp_Delete)) {
        const int selection = box.Selection();
        if (selection >= 0) SC_ListBoxDeleteItem(box.Store(), selection);
    }
    return 1;
}

void HighlightRow(const ListBox& box, int rowTop, int rowBottom) {
    SetAlphaLevels(0.25f);
    // One blended quad without a texture, reaching only as far as the scroll bar.
    XPLMSetGraphicsState(0, 0, 0, 0, 1, 0, 0);
    SetupAmbientColor(2, nullptr);
    SetAlphaLevels(1.0f);
    glBegin(GL_QUADS);
    glVertex2i(box.left, rowTop);
    glVertex2i(box.right - kTrackWidth, rowTop);
    glVertex2i(box.right - kTrackWidth, rowBottom);
    glVertex2i(box.left, rowBottom);
    glEnd();
}

int Draw(const ListBox& box) {
    const SC_ListBoxData_t& store = box.Store();
    XPDrawWindow(box.left, box.bottom, box.right - kTrackWidth, box.top, xpWindow_ListView);
    // The track runs from 0 to the maximum with 0 at its lower end, which matches a position of 0
    // showing the last rows.
    XPDrawTrack(box.right - kTrackWidth, box.bottom, box.right, box.top, 0, SC_ListBoxMaximum(store), store.position,
                xpTrack_ScrollBar, box.Store().thumbHeld);
    XPLMSetGraphicsState(0, 1, 0, 0, 1, 0, 0);
    XPLMBindTexture2d(XPLMGetTexture(xplm_Tex_GeneralInterface), 0);
    glColor4f(1, 1, 1, 1);
    XPLMSetGraphicsState(0, 0, 0, 0, 0, 0, 0);

    const int selection = box.Selection();
    const size_t fits = CharsPerRow(box.Width());
    int index = SC_ListBoxFirstShown(store);
    for (int row = 0; row < store.visibleRows && index < box.LineCount(); ++row, ++index) {
        // Rows hang from the top edge: with top at 200, row 1 spans 188 down to 176 and its text
        // sits at 178.
        int rowTop = box.top - kLineHeight * row, rowBottom = rowTop - kLineHeight;
        // Drawn before the text, so the highlight lies under it.
        if (selection == index) HighlightRow(box, rowTop, rowBottom);
        float rgb[3];
        SetupAmbientColor(10, rgb);
        std::string shown = SC_ListBoxLine(store, static_cast<size_t>(index));
        // Rows keep the width they were wrapped at and the notice row is not wrapped at all, so
        // each is cut to the present width here.
        if (fits > 0) shown = SC_Utf8Prefix(shown, fits);
        XPLMDrawString(rgb, box.left, rowBottom + 2, const_cast<char*>(shown.c_str()), nullptr, xplmFont_Basic);
    }
    return 1;
}

int MouseDown(const ListBox& box, const XPMouseState_t& mouse) {
    SC_ListBoxData_t& store = box.Store();
    if (box.InTextArea(mouse.x, mouse.y) && box.LineCount() > 0) {
        // Screen y grows upwards and the store's y downwards, hence top - y: with top at 200, a
        // press at 175 is 25 down, in row 2.
        int row = SC_ListBoxRowAt(store, mouse.x - box.left, box.top - mouse.y, box.Width());
        if (row != -1) {
            int line = SC_ListBoxFirstShown(store) + row;
            // A press below the last line leaves the selection as it was.
            if (line >= 0 && line < box.LineCount()) box.Set(SC_ListBoxProp_Selection, line);
        }
    }
    if (!box.InTrack(mouse.x, mouse.y)) return 1;
    SC_TrackMetrics metrics = box.Metrics();
    SC_TrackZone zone = SC_ListBoxTrackZone(metrics, box.bottom, box.top, mouse.y);
    switch (zone) {
        case SC_TrackZone::Thumb:
            ScrollBarSlop = SC_ListBoxThumbSlop(metrics, box.bottom, mouse.y);
            box.Store().thumbHeld = 1;
            break;
        case SC_TrackZone::None: box.Store().thumbHeld = 0; break;
        default:
            // A page is one screenful, visibleRows. The result is clamped once more when it is
            // stored.
            SC_ListBoxScrollTo(store, SC_ListBoxStepPosition(zone, store.position, store.visibleRows, 0,
                                                             SC_ListBoxMaximum(store)));
    }
    return 1;
}

int MouseDrag(const ListBox& box, const XPMouseState_t& mouse) {
    // A drag that leaves the track changes nothing but keeps the thumb held, so it carries on when
    // the mouse comes back.
    if (!box.InTrack(mouse.x, mouse.y) || !box.Store().thumbHeld) return 1;
    SC_TrackMetrics metrics = box.Metrics();
    int position = box.Store().position;
    // The metrics are read afresh at each drag, since the last one may have moved the thumb. When
    // this returns false, the position stays.
    if (SC_ListBoxThumbPosition(metrics, box.bottom, box.top, mouse.y, ScrollBarSlop, 0,
                                SC_ListBoxMaximum(box.Store()), &position))
        SC_ListBoxScrollTo(box.Store(), position);
    return 1;
}

int MouseUp(const ListBox& box, const XPMouseState_t& mouse) {
    if (box.InTrack(mouse.x, mouse.y)) box.Store().thumbHeld = 0;
    if (box.InTextArea(mouse.x, mouse.y) && box.LineCount() > 0) {
        const int selection = box.Selection();
        // Set before the message goes out, so a parent handling it can read the chosen text from
        // the descriptor. The rows are not affected, as they live in the store. With no selection
        // the text is empty and the message carries -1.
        XPSetWidgetDescriptor(box.widget,
                              selection >= 0 ? SC_ListBoxLine(box.Store(), static_cast<size_t>(selection)).c_str() : "");
        // Sent last, since a parent's handler may change or destroy the list box: nothing reads
        // box after this call.
        XPSendMessageToWidget(box.widget, SC_ListBoxMsg_Chosen, xpMode_UpChain, reinterpret_cast<intptr_t>(box.widget),
                              selection);
    }
    return 1;
}

// The mouse record of a mouse message, when the host is delivering one now: not when a script sent
// the message itself with parameters of its own (unless they name the record the host is delivering
// to that script).
const XPMouseState_t* DeliveredMouse(XPWidgetMessage message, intptr_t param1, intptr_t param2) {
    if (param1 == 0) return nullptr;
    // A message the host sent passes straight through. One from a script passes only if param1 is
    // a mouse record being delivered now, because the number is used as an address below.
    if (SC_IsScriptSentWidgetMessage(message, param1, param2) &&
        !SC_IsDeliveredWidgetRecord(param1, SC_WidgetRecordKind::MouseState))
        return nullptr;
    return reinterpret_cast<const XPMouseState_t*>(param1);
}

int Dispatch(XPWidgetMessage message, XPWidgetID widget, intptr_t param1, intptr_t param2) {
    // A click on a window in the background only brings it forward: the last argument uses up that
    // click, so it selects nothing.
    if (XPUSelectIfNeeded(message, widget, param1, param2, 1)) return 1;
    // Handled before the lookup, as the widget has no state yet.
    if (message == xpMsg_Create) return Create(widget);
    if (message == xpMsg_Destroy) {
        Destroy(widget);
        return 0;
    }
    State* state = Find(widget);
    if (!state) return 0;
    ListBox box(widget, state);
    switch (message) {
        // A new descriptor alone changes no rows; it is read at creation or when a command asks
        // for it.
        case xpMsg_DescriptorChanged: return 1;
        case xpMsg_PropertyChanged: return Commands(box);
        case xpMsg_Draw: return Draw(box);
        case xpMsg_MouseDown:
        case xpMsg_MouseDrag:
        case xpMsg_MouseUp: {
            const XPMouseState_t* mouse = DeliveredMouse(message, param1, param2);
            if (!mouse) return 0;
            if (message == xpMsg_MouseDown) return MouseDown(box, *mouse);
            if (message == xpMsg_MouseDrag) return MouseDrag(box, *mouse);
            return MouseUp(box, *mouse);
        }
        default: return 0;
    }
}

}  // namespace

XPWidgetID SC_CreateListBox(int left, int top, int right, int bottom, int visible, const char* descriptor,
                            XPWidgetID container) {
    // The 0 makes it a child of container, not a root. The host sends xpMsg_Create during this
    // call, so the store is filled by the time it returns.
    return XPCreateCustomWidget(left, top, right, bottom, visible, descriptor, 0, container, SC_ListBoxProc);
}

// The host calls widget functions directly: nothing may escape to it.
int SC_ListBoxProc(XPWidgetMessage message, XPWidgetID widget, intptr_t param1, intptr_t param2) {
    try {
        return Dispatch(message, widget, param1, param2);
    } catch (...) {
        return 0;
    }
}

// No host call: the consoles reach the store at every line (its rows follow the widget's height at
// every message the widget gets).
SC_ListBoxData_t* SC_ListBoxStore(XPWidgetID widget) {
    // The list box keeps ownership: the pointer holds until the widget is destroyed or gets a
    // second create message.
    State* state = Find(widget);
    return state ? &state->store : nullptr;
}

// One function serves every list box; a later call replaces it and null turns it off.
void SC_SetListBoxFarewell(void (*farewell)(XPWidgetID, SC_ListBoxData_t&)) { gFarewell = farewell; }

std::vector<std::string> SC_ListBoxShownLines(XPWidgetID widget) {
    std::vector<std::string> lines;
    SC_ListBoxData_t* store = SC_ListBoxStore(widget);
    if (!store) return lines;
    // Uses the visibleRows of the last message the widget handled, so before any resize is noticed
    // it gives the earlier number of rows.
    const size_t count = SC_ListBoxLineCount(*store);
    for (size_t i = static_cast<size_t>(SC_ListBoxFirstShown(*store)), row = 0;
         i < count && row < static_cast<size_t>(store->visibleRows); ++i, ++row)
        lines.push_back(SC_ListBoxLine(*store, i));
    return lines;
}

std::vector<std::string> SC_ListBoxAllLines(XPWidgetID widget) {
    std::vector<std::string> lines;
    // The dropped-count row is included as the first line when there is one.
    if (SC_ListBoxData_t* store = SC_ListBoxStore(widget))
        for (size_t i = 0; i < SC_ListBoxLineCount(*store); ++i) lines.push_back(SC_ListBoxLine(*store, i));
    return lines;
}
