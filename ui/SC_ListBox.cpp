/*
 * Runs a scrolling list box as a widget callback. Every message that gets past the window
 * selection check builds a fresh ListBox from the widget's properties; a handler works on that
 * snapshot and writes its results back as properties. Owners command the box by setting a
 * property, which arrives as a property message and acts on the line store. The scroll position
 * counts backwards: the first line shown is maximum minus position. Pressing the mouse selects a
 * line, releasing it reports the selection to the parents.
 */
#include "SC_ListBox.h"

#include <GL/gl.h>

#include <string>
#include <vector>

#include "AmbientColor.h"
#include "ListBoxStore.h"
#include "ListBoxTrack.h"
#include "TextBuffers.h"
#include "WidgetText.h"
#include "XPLMGraphics.h"
#include "XPUIGraphics.h"
#include "XPWidgetUtils.h"
#include "XPWidgets.h"

int ScrollBarSlop = 0;

namespace {

// Must stay equal to the row height in the store's hit test, or a click would select another row
// than the one drawn there.
constexpr int kLineHeight = 12;
constexpr int kTrackWidth = 20;

// What every message reads first: the geometry and the list box's properties.
struct ListBox {
    XPWidgetID widget;
    int left = 0, top = 0, right = 0, bottom = 0;
    intptr_t selection = 0;
    // Owned by the widget through its property: made on create, freed on destroy, null outside
    // that time.
    SC_ListBoxData_t* store = nullptr;
    int rows = 0, thumbHeld = 0, minimum = 0, maximum = 0, position = 0, pageStep = 0;

    // A later Set changes the property but not these members, so code that needs the value after a
    // change has to read the property again.
    explicit ListBox(XPWidgetID w) : widget(w) {
        XPGetWidgetGeometry(w, &left, &top, &right, &bottom);
        selection = XPGetWidgetProperty(w, SC_ListBoxProp_Selection, nullptr);
        store = reinterpret_cast<SC_ListBoxData_t*>(XPGetWidgetProperty(w, SC_ListBoxProp_Store, nullptr));
        rows = Get(SC_ListBoxProp_Rows);
        thumbHeld = Get(SC_ListBoxProp_ThumbHeld);
        minimum = Get(SC_ListBoxProp_ScrollMin);
        maximum = Get(SC_ListBoxProp_ScrollMax);
        position = Get(SC_ListBoxProp_ScrollPos);
        pageStep = Get(SC_ListBoxProp_PageStep);
    }
    int Get(int property) const { return static_cast<int>(XPGetWidgetProperty(widget, property, nullptr)); }
    void Set(int property, intptr_t value) const { XPSetWidgetProperty(widget, property, value); }

    int Width() const { return right - left - kTrackWidth; }
    int LineCount() const { return store ? static_cast<int>(store->lines.size()) : 0; }
    bool InTextArea(int x, int y) const { return left <= x && x <= right - kTrackWidth && bottom <= y && y <= top; }
    bool InTrack(int x, int y) const { return right - kTrackWidth <= x && x <= right && bottom <= y && y <= top; }
    SC_TrackMetrics Metrics() const {
        SC_TrackMetrics m;
        XPGetTrackMetrics(right - kTrackWidth, bottom, right, top, minimum, maximum, position, xpTrack_ScrollBar,
                          &m.isVertical, &m.downButton, &m.downPage, &m.thumb, &m.upPage, &m.upButton);
        return m;
    }
    // After the line count changed: the view shows the list from its first line.
    void ShowFromFirstLine() const {
        Set(SC_ListBoxProp_ScrollPos, LineCount());
        Set(SC_ListBoxProp_ScrollMax, LineCount());
    }
};

const XPMouseState_t* Mouse(intptr_t param1) { return reinterpret_cast<const XPMouseState_t*>(param1); }

int Create(ListBox& box) {
    delete box.store;  // a second create (the function attached again) starts a fresh store
    auto* store = new SC_ListBoxData_t();
    SC_ListBoxFillWithData(store, SC_ReadDescriptor(box.widget).c_str(), box.Width());
    box.Set(SC_ListBoxProp_Store, reinterpret_cast<intptr_t>(store));
    box.Set(SC_ListBoxProp_Selection, 0);
    int count = static_cast<int>(store->lines.size());
    int rows = (box.top - box.bottom) / kLineHeight;
    ScrollBarSlop = 0;
    box.Set(SC_ListBoxProp_ScrollPos, count);
    box.Set(SC_ListBoxProp_ScrollMin, 0);
    box.Set(SC_ListBoxProp_ScrollMax, count);
    box.Set(SC_ListBoxProp_PageStep, rows);
    box.Set(SC_ListBoxProp_Rows, rows);
    box.Set(SC_ListBoxProp_ThumbHeld, 0);
    return 1;
}

void Destroy(ListBox& box) {
    // Clearing the property sends a property message at once; Commands then finds no store and
    // returns instead of touching one about to be freed.
    box.Set(SC_ListBoxProp_Store, 0);
    delete box.store;
}

// A command property found set is put back to 0 before it is carried out.
bool TakeCommand(const ListBox& box, int property) {
    if (box.Get(property) == 0) return false;
    // Setting any property sends a new property message into Commands before the setting call
    // returns. If the command were still set while the scroll properties are written, that nested
    // call would carry it out again.
    box.Set(property, 0);
    return true;
}

int Commands(const ListBox& box) {
    if (!box.store) return 1;
    if (TakeCommand(box, SC_ListBoxProp_Append)) {
        SC_ListBoxAddItem(box.store, SC_ReadDescriptor(box.widget).c_str(), box.Width());
        box.ShowFromFirstLine();
    }
    if (TakeCommand(box, SC_ListBoxProp_Refill)) {
        std::string text = SC_ReadDescriptor(box.widget);
        SC_ListBoxClear(box.store);
        SC_ListBoxFillWithData(box.store, text.c_str(), box.Width());
        box.ShowFromFirstLine();
    }
    if (TakeCommand(box, SC_ListBoxProp_Clear)) {
        box.Set(SC_ListBoxProp_Selection, 0);
        SC_ListBoxClear(box.store);
        box.ShowFromFirstLine();
    }
    if (TakeCommand(box, SC_ListBoxProp_Insert)) {
        int selection = static_cast<int>(XPGetWidgetProperty(box.widget, SC_ListBoxProp_Selection, nullptr));
        SC_ListBoxInsertItem(box.store, SC_ReadDescriptor(box.widget).c_str(), box.Width(), selection);
    }
    if (TakeCommand(box, SC_ListBoxProp_Delete)) {
        intptr_t selection = XPGetWidgetProperty(box.widget, SC_ListBoxProp_Selection, nullptr);
        // The unsigned comparison turns -1 into a huge number, so without a selection nothing is
        // deleted. After a deletion the selection keeps its number and so names the line that
        // followed, if there was one.
        if (box.LineCount() > 0 && static_cast<uintptr_t>(selection) < static_cast<uintptr_t>(box.LineCount()))
            SC_ListBoxDeleteItem(box.store, static_cast<int>(selection));
    }
    return 1;
}

void HighlightRow(const ListBox& box, int rowTop, int rowBottom) {
    SetAlphaLevels(0.25f);
    // Blending is on and no texture is used, so the quad is a flat tint. The alpha level goes back
    // to 1 before the row's text colour is set up.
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
    XPDrawWindow(box.left, box.bottom, box.right - kTrackWidth, box.top, xpWindow_ListView);
    XPDrawTrack(box.right - kTrackWidth, box.bottom, box.right, box.top, box.minimum, box.maximum, box.position,
                xpTrack_ScrollBar, box.thumbHeld);
    XPLMSetGraphicsState(0, 1, 0, 0, 1, 0, 0);
    XPLMBindTexture2d(XPLMGetTexture(xplm_Tex_GeneralInterface), 0);
    glColor4f(1, 1, 1, 1);
    XPLMSetGraphicsState(0, 0, 0, 0, 0, 0, 0);
    if (!box.store) return 1;

    int index = box.maximum - box.position;
    for (int row = 0; row < box.rows; ++row) {
        if (index < 0 || index >= box.LineCount()) {
            ++index;  // rows before the first line stay empty
            continue;
        }
        int rowTop = box.top - kLineHeight * row, rowBottom = rowTop - kLineHeight;
        if (box.selection == index) HighlightRow(box, rowTop, rowBottom);
        float rgb[3];
        SetupAmbientColor(10, rgb);
        int charWidth = 0;
        XPLMGetFontDimensions(xplmFont_Basic, &charWidth, nullptr, nullptr);
        const std::string& line = box.store->lines[index];
        // Keeps the characters that fit, 180 pixels at 6 each giving 30; a character width of 0
        // would divide by zero, so the line is then drawn uncut.
        std::string shown = charWidth > 0 ? SC_Utf8Prefix(line, box.Width() / charWidth) : line;
        XPLMDrawString(rgb, box.left, rowBottom + 2, const_cast<char*>(shown.c_str()), nullptr, xplmFont_Basic);
        ++index;
    }
    return 1;
}

int MouseDown(const ListBox& box, const XPMouseState_t& mouse) {
    if (box.InTextArea(mouse.x, mouse.y) && box.LineCount() > 0) {
        // The widget's y grows upwards while the store counts down from the top edge, hence the
        // swapped subtraction. The result is a row of the view, not yet a line.
        int row = SC_ListBoxGetItemNumber(box.store, mouse.x - box.left, box.top - mouse.y);
        if (row != -1) {
            int line = box.maximum - box.position + row;
            if (line >= 0 && line < box.LineCount()) box.Set(SC_ListBoxProp_Selection, line);
        }
    }
    if (!box.InTrack(mouse.x, mouse.y)) return 1;
    SC_TrackMetrics metrics = box.Metrics();
    int minimum = box.Get(SC_ListBoxProp_ScrollMin), maximum = box.Get(SC_ListBoxProp_ScrollMax);
    SC_TrackZone zone = SC_ListBoxTrackZone(metrics, box.bottom, box.top, mouse.y);
    switch (zone) {
        case SC_TrackZone::Thumb:
            ScrollBarSlop = SC_ListBoxThumbSlop(metrics, box.bottom, mouse.y);
            box.Set(SC_ListBoxProp_ThumbHeld, 1);
            break;
        case SC_TrackZone::None: box.Set(SC_ListBoxProp_ThumbHeld, 0); break;
        default:
            box.Set(SC_ListBoxProp_ScrollPos,
                    SC_ListBoxStepPosition(zone, box.position, box.pageStep, minimum, maximum));
    }
    return 1;
}

int MouseDrag(const ListBox& box, const XPMouseState_t& mouse) {
    // A drag outside the track moves nothing but keeps the thumb held, so it follows again once
    // the pointer is back.
    if (!box.InTrack(mouse.x, mouse.y) || !box.thumbHeld) return 1;
    SC_TrackMetrics metrics = box.Metrics();
    int minimum = box.Get(SC_ListBoxProp_ScrollMin), maximum = box.Get(SC_ListBoxProp_ScrollMax);
    int position = box.position;
    if (SC_ListBoxThumbPosition(metrics, box.bottom, box.top, mouse.y, ScrollBarSlop, minimum, maximum, &position))
        box.Set(SC_ListBoxProp_ScrollPos, position);
    return 1;
}

int MouseUp(const ListBox& box, const XPMouseState_t& mouse) {
    if (box.InTrack(mouse.x, mouse.y)) box.Set(SC_ListBoxProp_ThumbHeld, 0);
    if (box.InTextArea(mouse.x, mouse.y) && box.LineCount() > 0) {
        intptr_t selection = XPGetWidgetProperty(box.widget, SC_ListBoxProp_Selection, nullptr);
        bool names = selection >= 0 && selection < box.LineCount();
        // The text goes into the descriptor before the message is sent, so a receiver can read the
        // chosen line there. A selection that names no line gives an empty text but is still
        // reported.
        XPSetWidgetDescriptor(box.widget, names ? box.store->lines[selection].c_str() : "");
        XPSendMessageToWidget(box.widget, SC_ListBoxMsg_Chosen, xpMode_UpChain, reinterpret_cast<intptr_t>(box.widget),
                              selection);
    }
    return 1;
}

int Dispatch(XPWidgetMessage message, XPWidgetID widget, intptr_t param1, intptr_t param2) {
    // A click on a window in the background only brings it to the front and is used up by that.
    if (XPUSelectIfNeeded(message, widget, param1, param2, 1)) return 1;
    ListBox box(widget);
    switch (message) {
        case xpMsg_Create: return Create(box);
        case xpMsg_Destroy: Destroy(box); return 0;
        // The descriptor carries both the text for commands and the chosen line, so a change of it
        // alone must leave the lines as they are.
        case xpMsg_DescriptorChanged: return 1;
        case xpMsg_PropertyChanged: return Commands(box);
        case xpMsg_Draw: return Draw(box);
        case xpMsg_MouseDown: return param1 ? MouseDown(box, *Mouse(param1)) : 0;
        case xpMsg_MouseDrag: return param1 ? MouseDrag(box, *Mouse(param1)) : 0;
        case xpMsg_MouseUp: return param1 ? MouseUp(box, *Mouse(param1)) : 0;
        default: return 0;
    }
}

}  // namespace

XPWidgetID SC_CreateListBox(int left, int top, int right, int bottom, int visible, const char* descriptor,
                            XPWidgetID container) {
    // The create message arrives during this call, so the box is already filled when it returns.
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
