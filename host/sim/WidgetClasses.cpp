// The standard widget classes and the behaviours of the widget utilities they are built from. Each class is
// one widget function; every class starts enabled. Classes draw through the interface drawing functions and
// show their texts in the screen text.
#include <algorithm>
#include <cmath>

#include "GraphicsState.h"
#include "HostDrawing.h"
#include "Widgets.h"
#include "XPStandardWidgets.h"
#include "XPUIGraphics.h"
#include "XPWidgets.h"

namespace simhost {
namespace {

// Draws the standard widgets and turns mouse and key messages into property changes and messages
// up the widget chain. Each class function looks its widget up by id, returns 1 for a message it
// has dealt with and 0 for one it leaves alone. State that lasts between messages sits in the
// widget's properties and its pressed flag: a mouse down sets it, drags read it, and the mouse up
// clears it. ClassFunction maps a class id to its function, and SetClassDefaults fills in the
// properties that function starts from. The utility behaviours at the end work on their own and
// also serve the window classes, which use them for raising, dragging and moving children.
constexpr int kTitleBarHeight = 18;  // main windows: the strip along the top edge that drags the window
constexpr int kCloseBoxSize = 12;
constexpr int kCloseBoxInset = 3;
constexpr int kTextInset = 3;  // text fields: from the left edge to the first character

// Null when the id names no widget; the class functions then return 0 before touching anything.
WidgetRef Self(XPWidgetID id) { return FindWidget(id); }

// The mouse record of a mouse message the host is delivering now; null for any other message or address
// (a plugin may send a class a mouse message of its own with any parameter).
const XPMouseState_t* Mouse(XPWidgetMessage message, intptr_t p1) {
    // The message is tested before p1, because for other messages p1 is not a mouse record. A null
    // result for a mouse message makes the class functions return 0, so their mouse cases can use
    // the record without testing it again.
    if (message != xpMsg_MouseDown && message != xpMsg_MouseDrag && message != xpMsg_MouseUp) return nullptr;
    return IsLiveRecord(p1, RecordKind::Mouse) ? reinterpret_cast<const XPMouseState_t*>(p1) : nullptr;
}

// A widget without the property counts as enabled, so only an explicit 0 disables it.
bool Enabled(const HostWidget& w) { return w.Property(xpProperty_Enabled, 1) != 0; }

// A widget's text shows in the menu text colour (or another it names), and in the disabled colour while
// the widget is disabled.
UiColour TextColour(const HostWidget& w, UiColour enabled = UiColour::MenuText) {
    // Disabled wins over whatever colour the caller asked for, so a lit caption loses its lit
    // colour too.
    return Enabled(w) ? enabled : UiColour::MenuTextDisabled;
}

int CharWidth() { return sim::FontDimensions(0).width; }
int CharHeight() { return sim::FontDimensions(0).height; }
// The width counts bytes, one character cell for each. The product is formed in long long so that
// a very long text cannot overflow int before Coordinate takes it.
int TextWidth(const std::string& text) {
    return Coordinate(static_cast<long long>(text.size()) * CharWidth());
}
// The baseline that centres a line of the basic font between top and bottom.
int CentredBaseline(const HostWidget& w) { return (w.top + w.bottom) / 2 - CharHeight() / 2 + 1; }

// ---- main window -------------------------------------------------------------------------------------

bool InCloseBox(const HostWidget& w, int x, int y) {
    // The same corner arithmetic as in the drawing of the box in MainWindow; change both together
    // or clicks will miss the picture. For a window with right 200 and top 300 the box covers x
    // 185 to 197 and y 285 to 297, edges included.
    const int right = w.right - kCloseBoxInset, top = w.top - kCloseBoxInset;
    return x >= right - kCloseBoxSize && x <= right && y >= top - kCloseBoxSize && y <= top;
}

int MainWindow(XPWidgetMessage message, XPWidgetID id, intptr_t p1, intptr_t p2) {
    WidgetRef w = Self(id);
    if (!w) return 0;
    const bool closeBoxes = w->Property(xpProperty_MainWindowHasCloseBoxes) != 0;
    const XPMouseState_t* m = Mouse(message, p1);
    // From here on the mouse cases may rely on m being set.
    if (!m && (message == xpMsg_MouseDown || message == xpMsg_MouseDrag || message == xpMsg_MouseUp)) return 0;
    switch (message) {
        case xpMsg_Draw: {
            const int translucent = w->Property(xpProperty_MainWindowType) == xpMainWindowStyle_Translucent;
            DrawUiWindow(w->left, w->bottom, w->right, w->top, translucent ? xpWindow_Screen : xpWindow_MainWindow);
            if (closeBoxes) {
                const int right = w->right - kCloseBoxInset, top = w->top - kCloseBoxInset;
                DrawUiElement(right - kCloseBoxSize, top - kCloseBoxSize, right, top,
                              w->pressed ? xpElement_WindowCloseBoxPressed : xpElement_WindowCloseBox, 0);
            }
            // Centred by the text's width, with the baseline 13 below the top edge, so the title
            // stays within the strip that drags the window.
            DrawWidgetText((w->left + w->right) / 2 - TextWidth(w->descriptor) / 2, w->top - kTitleBarHeight + 5,
                           w->descriptor);
            return 1;
        }
        case xpMsg_MouseDown: {
            // A click on a window that is not in front only raises it: the click is eaten here, so
            // it neither presses the close box nor starts a drag. The next click does that.
            if (SelectIfNeeded(message, id, p1, p2, 1)) return 1;
            // The close box lies inside the title strip, so it has to be tested before the drag.
            // Returning here leaves the dragging property unset, and the drag messages that follow
            // do not move the window.
            if (closeBoxes && InCloseBox(*w, m->x, m->y)) {
                w->pressed = true;
                return 1;
            }
            // DragWidget starts a drag only when the point is in the title strip. The click is
            // taken either way, so a press on the window's body does not pass through it.
            DragWidget(message, id, p1, p2, w->left, w->top, w->right, w->top - kTitleBarHeight);
            return 1;
        }
        case xpMsg_MouseDrag:
            DragWidget(message, id, p1, p2, w->left, w->top, w->right, w->top - kTitleBarHeight);
            return 1;
        case xpMsg_MouseUp: {
            // Makes the last move and ends the drag; it does nothing when the press was on the
            // close box.
            DragWidget(message, id, p1, p2, w->left, w->top, w->right, w->top - kTitleBarHeight);
            if (w->pressed) {
                // Cleared before the message goes out, so that a handler finds the press already
                // over.
                w->pressed = false;
                // Pressed and released on the box; the window does not hide itself, its plugin decides.
                if (InCloseBox(*w, m->x, m->y))
                    SendWidgetMessage(id, xpMessage_CloseButtonPushed, xpMode_UpChain, reinterpret_cast<intptr_t>(id),
                                      0);
            }
            return 1;
        }
        // When the window moves, its children move along with it.
        case xpMsg_Reshape:
            return FixedLayout(message, id, p1, p2);
        default:
            return 0;
    }
}

// ---- sub-window, caption, general graphics, progress -----------------------------------------------

int SubWindow(XPWidgetMessage message, XPWidgetID id, intptr_t p1, intptr_t p2) {
    WidgetRef w = Self(id);
    if (!w) return 0;
    if (message == xpMsg_Draw) {
        // Types other than screen and list view fall back to the plain sub-window look.
        const intptr_t type = w->Property(xpProperty_SubWindowType);
        const int style = type == xpSubWindowStyle_Screen     ? xpWindow_Screen
                          : type == xpSubWindowStyle_ListView ? xpWindow_ListView
                                                              : xpWindow_SubWindow;
        DrawUiWindow(w->left, w->bottom, w->right, w->top, style);
        return 1;
    }
    if (message == xpMsg_Reshape) return FixedLayout(message, id, p1, p2);
    return 0;
}

int Caption(XPWidgetMessage message, XPWidgetID id, intptr_t, intptr_t) {
    WidgetRef w = Self(id);
    if (!w || message != xpMsg_Draw) return 0;
    // Lit captions borrow the colour of a front tab; TextColour still replaces it while the
    // caption is disabled.
    const UiColour colour = w->Property(xpProperty_CaptionLit) != 0 ? UiColour::TabFront : UiColour::CaptionText;
    DrawWidgetText(w->left, CentredBaseline(*w), w->descriptor, TextColour(*w, colour));
    return 1;
}

int GeneralGraphics(XPWidgetMessage message, XPWidgetID id, intptr_t, intptr_t) {
    WidgetRef w = Self(id);
    if (!w || message != xpMsg_Draw) return 0;
    // The icons' element styles run parallel to the graphics types only in part; the type is recorded as is.
    const int type = static_cast<int>(w->Property(xpProperty_GeneralGraphicsType));
    // Recorded and painted in two calls, where the other classes make one Draw call: the record
    // keeps the bare type number and the painter chooses the picture from it.
    RecordUiDrawing("graphics", w->left, w->bottom, w->right, w->top, type, 0);
    PaintGeneralGraphic(w->left, w->bottom, w->right, w->top, type);
    return 1;
}

int Progress(XPWidgetMessage message, XPWidgetID id, intptr_t, intptr_t) {
    WidgetRef w = Self(id);
    if (!w || message != xpMsg_Draw) return 0;
    // Minimum, maximum and position are passed on as stored; nothing here puts them in order or in
    // range.
    DrawUiTrack(w->left, w->bottom, w->right, w->top, static_cast<int>(w->Property(xpProperty_ProgressMin)),
                static_cast<int>(w->Property(xpProperty_ProgressMax)),
                static_cast<int>(w->Property(xpProperty_ProgressPosition)), xpTrack_Progress, 0);
    return 1;
}

// ---- button ------------------------------------------------------------------------------------------

int Button(XPWidgetMessage message, XPWidgetID id, intptr_t p1, intptr_t) {
    WidgetRef w = Self(id);
    if (!w) return 0;
    // Behaviour and type are separate properties: the type decides how the button looks, the
    // behaviour what a click does. A button can look like a check box and still act as a push
    // button.
    const intptr_t behavior = w->Property(xpProperty_ButtonBehavior);
    const XPMouseState_t* m = Mouse(message, p1);
    if (!m && (message == xpMsg_MouseDown || message == xpMsg_MouseDrag || message == xpMsg_MouseUp)) return 0;
    switch (message) {
        case xpMsg_Draw: {
            const intptr_t type = w->Property(xpProperty_ButtonType);
            // Hilited is the passing state while a push button is held; ButtonState is the lasting
            // one of check boxes and radio buttons. Either one lights the button.
            const int lit = w->Property(xpProperty_Hilited) != 0 || w->Property(xpProperty_ButtonState) != 0;
            if (type == xpRadioButton) {
                const int element = lit ? xpElement_CheckBoxLit : xpElement_CheckBox;
                if (behavior == xpButtonBehaviorRadioButton) {
                    // Recorded as the check box it stands in for; painted round, as a radio button looks.
                    RecordUiDrawing("element", w->left, w->bottom, w->left + 16, w->bottom + 16, element, 0);
                    PaintRadioButton(w->left, w->bottom, w->left + 16, w->bottom + 16, lit != 0);
                } else {
                    // The box is always 16 by 16 from the bottom left corner, whatever the
                    // widget's size; the label starts 4 beyond it, at left + 20.
                    DrawUiElement(w->left, w->bottom, w->left + 16, w->bottom + 16, element, 0);
                }
                if (!w->descriptor.empty())
                    DrawWidgetText(w->left + 20, CentredBaseline(*w), w->descriptor, TextColour(*w));
                return 1;
            }
            const int style = type == xpWindowCloseBox    ? xpElement_WindowCloseBox
                              : type == xpLittleDownArrow ? xpElement_LittleDownArrow
                              : type == xpLittleUpArrow   ? xpElement_LittleUpArrow
                                                          : xpElement_PushButton;
            DrawUiElement(w->left, w->bottom, w->right, w->top, style, lit);
            DrawWidgetText((w->left + w->right) / 2 - TextWidth(w->descriptor) / 2, CentredBaseline(*w), w->descriptor,
                           TextColour(*w));
            return 1;
        }
        case xpMsg_MouseDown:
            // A disabled button takes the click (the window does not start a drag) and does nothing with it.
            w->pressed = false;
            if (!Enabled(*w)) return 1;
            // These two act on the press, not on the release. A check box flips, so 0 becomes 1
            // and any other value becomes 0. A radio button only ever goes to 1, and a click on
            // one that is already 1 sends no message; no other radio button is touched here.
            if (behavior == xpButtonBehaviorCheckBox || behavior == xpButtonBehaviorRadioButton) {
                const intptr_t state = w->Property(xpProperty_ButtonState);
                if (behavior == xpButtonBehaviorRadioButton && state == 1) return 1;
                const intptr_t next = behavior == xpButtonBehaviorRadioButton ? 1 : !state;
                // The property is set before the message is sent, so a handler that reads it gets
                // the new state, which is also the message's second parameter.
                SetProperty(id, xpProperty_ButtonState, next);
                SendWidgetMessage(id, xpMsg_ButtonStateChanged, xpMode_UpChain, reinterpret_cast<intptr_t>(id), next);
                return 1;
            }
            // A push button only arms here; the pushed message waits for the release. Check boxes
            // and radio buttons return earlier with pressed false, so their drags and releases do
            // nothing.
            w->pressed = true;
            SetProperty(id, xpProperty_Hilited, 1);
            return 1;
        case xpMsg_MouseDrag:
            // The highlight follows the pointer on and off the button while it stays armed.
            // Comparing first avoids setting the property again for each drag message that changes
            // nothing.
            if (w->pressed && w->Property(xpProperty_Hilited) != w->Contains(m->x, m->y))
                SetProperty(id, xpProperty_Hilited, w->Contains(m->x, m->y));
            return 1;
        case xpMsg_MouseUp:
            if (!w->pressed) return 1;
            w->pressed = false;
            SetProperty(id, xpProperty_Hilited, 0);
            // Setting the highlight may run plugin code, so the widget is checked again for being
            // alive and enabled. A release outside the button cancels the push.
            if (w->alive && Enabled(*w) && w->Contains(m->x, m->y))
                SendWidgetMessage(id, xpMsg_PushButtonPressed, xpMode_UpChain, reinterpret_cast<intptr_t>(id), 0);
            return 1;
        default:
            return 0;
    }
}

// ---- text field --------------------------------------------------------------------------------------

struct Selection {
    int start, end;
};

// The selection properties can be set from outside and can outlast a change of the text, so they
// are clamped to its length and put in order. For "abc" with start 5 and end 1 this gives 1 to 3.
// Code that cuts the text relies on that.
Selection SelectionOf(const HostWidget& w) {
    const int size = static_cast<int>(w.descriptor.size());
    int start = static_cast<int>(std::clamp<intptr_t>(w.Property(xpProperty_EditFieldSelStart), 0, size));
    int end = static_cast<int>(std::clamp<intptr_t>(w.Property(xpProperty_EditFieldSelEnd), 0, size));
    if (start > end) std::swap(start, end);
    return {start, end};
}

// Stores the ends in order whichever way they are given. activeEnd says which one carries the
// insertion point: nonzero for the end, 0 for the start.
void Select(XPWidgetID id, int start, int end, int activeEnd) {
    SetProperty(id, xpProperty_EditFieldSelStart, std::min(start, end));
    SetProperty(id, xpProperty_EditFieldSelEnd, std::max(start, end));
    SetProperty(id, xpProperty_ActiveEditSide, activeEnd);
}

// The character position under x, for a click in the field.
int PositionAt(const HostWidget& w, int x) {
    const int scroll = static_cast<int>(
        std::clamp<intptr_t>(w.Property(xpProperty_ScrollPosition), 0, static_cast<intptr_t>(w.descriptor.size())));
    // Half a character is added so that the click goes to the nearest gap between characters. With
    // left 100, width 8 and no scroll, x 114 gives 15 / 8 = 1 and x 115 gives 16 / 8 = 2. The
    // divisor is at least 1 in case the font reports no width.
    const long long at = scroll + (x - w.left - kTextInset + CharWidth() / 2) / std::max(1, CharWidth());
    return static_cast<int>(std::clamp<long long>(at, 0, static_cast<long long>(w.descriptor.size())));
}

// Keeps the insertion point inside the visible part of the field.
void ScrollToCaret(XPWidgetID id, const HostWidget& w, int caret) {
    // At least 1, so that a very narrow field still scrolls along with the caret. With 10 visible
    // and scroll 0, a caret at 12 gives scroll 2; a caret at 10 stays, just behind the last
    // visible character.
    const int visible = std::max(1, (w.right - w.left - 2 * kTextInset) / std::max(1, CharWidth()));
    int scroll = static_cast<int>(
        std::clamp<intptr_t>(w.Property(xpProperty_ScrollPosition), 0, static_cast<intptr_t>(w.descriptor.size())));
    if (caret < scroll)
        scroll = caret;
    else if (caret > scroll + visible)
        scroll = caret - visible;
    // Compared with the stored value, not the clamped one, so a scroll position beyond the text is
    // put right here as well.
    if (scroll != w.Property(xpProperty_ScrollPosition)) SetProperty(id, xpProperty_ScrollPosition, scroll);
}

// Typing and deleting both end here. sel must lie within the text, as SelectionOf ensures, or
// substr throws. The text is set first, because the scrolling clamps to its new length, and the
// change message goes last, when text, caret and scroll agree. Replacing 1 to 3 of "abcd" with "x"
// gives "axd" and caret 2.
void ReplaceSelection(XPWidgetID id, const WidgetRef& w, const std::string& text, Selection sel) {
    std::string next = w->descriptor.substr(0, sel.start) + text + w->descriptor.substr(sel.end);
    SetDescriptor(id, next.c_str());
    const int caret = sel.start + static_cast<int>(text.size());
    Select(id, caret, caret, 1);
    ScrollToCaret(id, *w, caret);
    SendWidgetMessage(id, xpMsg_TextFieldChanged, xpMode_UpChain, reinterpret_cast<intptr_t>(id), 0);
}

// Recognised by virtual key, since these keys need not come with a printable character.
bool IsEditingKey(unsigned char vkey) {
    return vkey == XPLM_VK_BACK || vkey == XPLM_VK_DELETE || vkey == XPLM_VK_LEFT || vkey == XPLM_VK_RIGHT ||
           vkey == XPLM_VK_HOME || vkey == XPLM_VK_END;
}

// Keys the field never takes, so that a parent can use them to confirm, cancel or move on.
bool IsPassedOn(unsigned char key, unsigned char vkey) {
    return vkey == XPLM_VK_RETURN || vkey == XPLM_VK_ENTER || vkey == XPLM_VK_NUMPAD_ENT || vkey == XPLM_VK_ESCAPE ||
           vkey == XPLM_VK_TAB || key == XPLM_KEY_RETURN || key == XPLM_KEY_ESCAPE || key == XPLM_KEY_TAB;
}

// What fits of the text from the scroll position on (cut at a character boundary), the selection behind
// it and, while the field has the keyboard, the cursor at the selection's active end.
void DrawTextFieldContents(XPWidgetID id, const HostWidget& w) {
    const int size = static_cast<int>(w.descriptor.size());
    const int scroll = static_cast<int>(std::clamp<intptr_t>(w.Property(xpProperty_ScrollPosition), 0, size));
    const int fits = std::max(0, (w.right - w.left - 2 * kTextInset) / std::max(1, CharWidth()));
    int end = std::min(size, scroll + fits);
    while (end > scroll && end < size && (static_cast<unsigned char>(w.descriptor[end]) & 0xC0) == 0x80) --end;
    std::string shown = w.descriptor.substr(scroll, end - scroll);
    // One star for each byte, so the selection and the cursor, placed by byte position, still line
    // up.
    if (w.Property(xpProperty_PasswordMode)) shown.assign(shown.size(), '*');
    const int x0 = w.left + kTextInset, baseline = CentredBaseline(w);
    // Positions outside the visible part stick to its edges, so a selection that runs out of view
    // is painted only up to the edge. With scroll 5, x0 103 and width 8, position 2 gives 103 and
    // position 8 gives 127.
    auto xAt = [&](int position) { return x0 + (std::clamp(position, scroll, end) - scroll) * CharWidth(); };
    const Selection sel = SelectionOf(w);
    const int lineBottom = baseline - 2, lineTop = baseline + CharHeight() - 2;
    // Painted before the text, which would otherwise be covered.
    if (sel.end > sel.start) PaintTextSelection(xAt(sel.start), lineBottom, xAt(sel.end), lineTop);
    DrawWidgetText(x0, baseline, shown, TextColour(w));
    if (WidgetWithFocus() == id) {
        const int caret = w.Property(xpProperty_ActiveEditSide, 1) != 0 ? sel.end : sel.start;
        // Tested here because xAt would pin a caret that is out of view to the edge of the field.
        if (caret >= scroll && caret <= end) PaintTextCursor(xAt(caret), lineBottom, lineTop);
    }
}

int KeyInTextField(XPWidgetID id, const WidgetRef& w, const XPKeyState_t& k) {
    const unsigned char key = static_cast<unsigned char>(k.key), vkey = static_cast<unsigned char>(k.vkey);
    // Comes before all other tests, so these keys are passed on even by a disabled field.
    if (IsPassedOn(key, vkey)) return 0;
    // Bytes from 128 up count as printable too, which lets in characters beyond ASCII.
    const bool printable = key >= 32 && key != 127;
    if (!IsEditingKey(vkey) && !printable) return 0;
    if (!(k.flags & xplm_DownFlag) || !Enabled(*w)) return 1;  // its releases are the field's too
    const Selection sel = SelectionOf(*w);
    const int size = static_cast<int>(w->descriptor.size());
    const bool shift = (k.flags & xplm_ShiftFlag) != 0;
    const bool activeIsEnd = w->Property(xpProperty_ActiveEditSide, 1) != 0;
    // The caret is the end that moves and the anchor the one that stays. With nothing selected
    // they are equal.
    const int caret = activeIsEnd ? sel.end : sel.start, anchor = activeIsEnd ? sel.start : sel.end;
    // With shift the selection stretches from the anchor and may turn over: anchor 2 and caret 2
    // moved to 1 select 1 to 2 with the start active. Without shift it collapses to the new place.
    auto moveTo = [&](int to) {
        to = std::clamp(to, 0, size);
        if (shift)
            Select(id, anchor, to, to >= anchor);
        else
            Select(id, to, to, 1);
        ScrollToCaret(id, *w, to);
    };
    switch (vkey) {
        case XPLM_VK_LEFT:
            // Without shift, an arrow key first collapses a selection to the side it points to
            // instead of stepping from the caret.
            moveTo(!shift && sel.start != sel.end ? sel.start : caret - 1);
            return 1;
        case XPLM_VK_RIGHT:
            moveTo(!shift && sel.start != sel.end ? sel.end : caret + 1);
            return 1;
        case XPLM_VK_HOME:
            moveTo(0);
            return 1;
        case XPLM_VK_END:
            moveTo(size);
            return 1;
        case XPLM_VK_BACK:
        case XPLM_VK_DELETE: {
            Selection cut = sel;
            // With nothing selected, the cut grows by one position, backwards for backspace and
            // forwards for delete. At the ends of the text it stays empty, and then no change
            // message is sent.
            if (cut.start == cut.end) {
                if (vkey == XPLM_VK_BACK)
                    cut.start = std::max(0, cut.start - 1);
                else
                    cut.end = std::min(size, cut.end + 1);
            }
            if (cut.start != cut.end) ReplaceSelection(id, w, "", cut);
            return 1;
        }
        default:
            break;
    }
    const intptr_t max = w->Property(xpProperty_MaxCharacters);
    // A maximum of 0 or less means no limit. The selected part is about to go, so it does not
    // count: with maximum 5 and size 5, two selected give 5 - 2 + 1 = 4 and the key is accepted,
    // while none selected gives 6 and it is not.
    if (max > 0 && size - (sel.end - sel.start) + 1 > max) return 1;  // full: the key is refused
    ReplaceSelection(id, w, std::string(1, static_cast<char>(key)), sel);
    return 1;
}

int TextField(XPWidgetMessage message, XPWidgetID id, intptr_t p1, intptr_t) {
    WidgetRef w = Self(id);
    if (!w) return 0;
    const XPMouseState_t* m = Mouse(message, p1);
    if (!m && (message == xpMsg_MouseDown || message == xpMsg_MouseDrag || message == xpMsg_MouseUp)) return 0;
    switch (message) {
        case xpMsg_Draw: {
            const intptr_t type = w->Property(xpProperty_TextFieldType);
            // Other types get no background here, only their contents.
            if (type == xpTextEntryField)
                DrawUiElement(w->left, w->bottom, w->right, w->top, xpElement_TextField, 0);
            else if (type == xpTextTranslucent)
                DrawUiWindow(w->left, w->bottom, w->right, w->top, xpWindow_Screen);
            DrawTextFieldContents(id, *w);
            return 1;
        }
        case xpMsg_KeyTakeFocus:
            // A disabled field refuses the keyboard.
            return Enabled(*w) ? 1 : 0;
        case xpMsg_KeyLoseFocus:
            return 1;
        case xpMsg_KeyPress:
            // p1 is read as a key record only when the host is delivering one, for the same reason
            // as in Mouse.
            return IsLiveRecord(p1, RecordKind::Key) ? KeyInTextField(id, w, *reinterpret_cast<const XPKeyState_t*>(p1))
                                                     : 0;
        case xpMsg_MouseDown: {
            if (!Enabled(*w)) return 1;
            SetFocus(id);
            const int at = PositionAt(*w, m->x);
            Select(id, at, at, 1);
            // Remembers the fixed end of a selection made by dragging; -1 stands for no drag, as 0
            // is a valid position.
            SetProperty(id, xpProperty_EditFieldSelDragStart, at);
            return 1;
        }
        case xpMsg_MouseDrag: {
            const intptr_t from = w->Property(xpProperty_EditFieldSelDragStart, -1);
            // No drag began in this field, for instance because it was disabled at the press.
            if (from < 0) return 1;
            const int at = PositionAt(*w, m->x);
            // Dragging to the left of the starting point makes the start the active end.
            Select(id, static_cast<int>(from), at, at >= from);
            return 1;
        }
        case xpMsg_MouseUp:
            SetProperty(id, xpProperty_EditFieldSelDragStart, -1);
            return 1;
        default:
            return 0;
    }
}

// ---- scroll bar ----------------------------------------------------------------------------------------

struct ScrollValues {
    int min, max, position, page;
};

ScrollValues ScrollValuesOf(const HostWidget& w) {
    ScrollValues v{static_cast<int>(w.Property(xpProperty_ScrollBarMin)),
                   static_cast<int>(w.Property(xpProperty_ScrollBarMax)),
                   static_cast<int>(w.Property(xpProperty_ScrollBarSliderPosition)),
                   static_cast<int>(w.Property(xpProperty_ScrollBarPageAmount))};
    return v;
}

int TrackStyleOf(const HostWidget& w) {
    return w.Property(xpProperty_ScrollBarType) == xpScrollBarTypeSlider ? xpTrack_Slider : xpTrack_ScrollBar;
}

// Buttons, pages and drags all go through here. The target is long long so that position plus page
// cannot overflow, and it is clamped even when minimum and maximum are swapped: 95 plus a page of
// 10 stops at 100. Nothing is set or sent when the slider would stay where it is.
void MoveSlider(XPWidgetID id, const ScrollValues& v, long long to) {
    const int lo = std::min(v.min, v.max), hi = std::max(v.min, v.max);
    const int next = static_cast<int>(std::clamp<long long>(to, lo, hi));
    if (next == v.position) return;
    SetProperty(id, xpProperty_ScrollBarSliderPosition, next);
    SendWidgetMessage(id, xpMsg_ScrollBarSliderPositionChanged, xpMode_UpChain, reinterpret_cast<intptr_t>(id), next);
}

int ScrollBar(XPWidgetMessage message, XPWidgetID id, intptr_t p1, intptr_t) {
    WidgetRef w = Self(id);
    if (!w) return 0;
    const ScrollValues v = ScrollValuesOf(*w);
    const TrackMetrics t =
        TrackLayout(w->left, w->bottom, w->right, w->top, v.min, v.max, v.position, TrackStyleOf(*w));
    const XPMouseState_t* m = Mouse(message, p1);
    if (!m && (message == xpMsg_MouseDown || message == xpMsg_MouseDrag || message == xpMsg_MouseUp)) return 0;
    // Along the track from its bottom (vertical) or its left end.
    const int along = m ? (t.isVertical ? m->y - w->bottom : m->x - w->left) : 0;
    // The length the thumb can travel, made up of the page areas on both sides of it.
    const int space = t.downPage + t.upPage;
    switch (message) {
        case xpMsg_Draw:
            DrawUiTrack(w->left, w->bottom, w->right, w->top, v.min, v.max, v.position, TrackStyleOf(*w),
                        w->Property(xpProperty_Hilited) != 0);
            return 1;
        case xpMsg_MouseDown: {
            w->pressed = false;
            if (!Enabled(*w)) return 1;
            // The parts follow one another along the track: down button, page down, thumb, page
            // up, up button. With lengths 16, 40, 20 and 60 the thumb starts at 56, so 10 steps
            // down by one, 30 pages down, 60 grabs the thumb, 90 pages up and 140 steps up by one.
            const int thumbStart = t.downButton + t.downPage;
            if (along < t.downButton)
                MoveSlider(id, v, static_cast<long long>(v.position) - 1);
            else if (along < thumbStart)
                MoveSlider(id, v, static_cast<long long>(v.position) - v.page);
            else if (along <= thumbStart + t.thumb && t.thumb > 0) {
                w->pressed = true;
                // How far into the thumb it was grabbed; the drag subtracts this so that the thumb
                // does not jump to the pointer.
                SetProperty(id, xpProperty_ScrollBarSlop, along - thumbStart);
                SetProperty(id, xpProperty_Hilited, 1);
            } else if (along < thumbStart + t.thumb + t.upPage)
                MoveSlider(id, v, static_cast<long long>(v.position) + v.page);
            else
                MoveSlider(id, v, static_cast<long long>(v.position) + 1);
            return 1;
        }
        case xpMsg_MouseDrag: {
            // A track without room to travel would mean dividing by zero below.
            if (!w->pressed || space <= 0) return 1;
            const double start =
            static_cast<double>(along) - Coordinate(w->Property(xpProperty_ScrollBarSlop)) - t.downButton;
            // Scales the thumb's distance from the down button to the value range. With a down
            // button of 16, slop 4, space 100 and range 0 to 100, a pointer at 70 gives 70 - 4 -
            // 16 = 50 and so position 50. Doubles keep a very wide range from overflowing.
            MoveSlider(id, v, v.min + std::llround(start * (static_cast<double>(v.max) - v.min) / space));
            return 1;
        }
        case xpMsg_MouseUp:
            if (w->pressed) {
                w->pressed = false;
                SetProperty(id, xpProperty_Hilited, 0);
            }
            return 1;
        default:
            return 0;
    }
}

struct ClassRow {
    XPWidgetClass id;
    XPWidgetFunc_t function;
};

// A new class needs its row here, and a case in SetClassDefaults if it cannot start from unset
// properties.
const ClassRow kClasses[] = {
    {xpWidgetClass_MainWindow, MainWindow},
    {xpWidgetClass_SubWindow, SubWindow},
    {xpWidgetClass_Button, Button},
    {xpWidgetClass_TextField, TextField},
    {xpWidgetClass_ScrollBar, ScrollBar},
    {xpWidgetClass_Caption, Caption},
    {xpWidgetClass_GeneralGraphics, GeneralGraphics},
    {xpWidgetClass_Progress, Progress},
};

}  // namespace

XPWidgetFunc_t ClassFunction(XPWidgetClass widgetClass) {
    for (const ClassRow& row : kClasses)
        if (row.id == widgetClass) return row.function;
    // Null for a class id without a row.
    return nullptr;
}

void SetClassDefaults(HostWidget& widget) {
    if (widget.widgetClass == xpWidgetClass_None) return;
    // Written straight into the map, so no change messages go out for the defaults.
    widget.properties[xpProperty_Enabled] = 1;
    switch (widget.widgetClass) {
        case xpWidgetClass_TextField:
            widget.properties[xpProperty_EditFieldSelStart] = 0;
            widget.properties[xpProperty_EditFieldSelEnd] = 0;
            // Must not be 0, or a drag without a press in the field would select from the start of
            // the text.
            widget.properties[xpProperty_EditFieldSelDragStart] = -1;
            widget.properties[xpProperty_ActiveEditSide] = 1;
            break;
        case xpWidgetClass_ScrollBar:
            widget.properties[xpProperty_ScrollBarMin] = 0;
            widget.properties[xpProperty_ScrollBarMax] = 100;
            widget.properties[xpProperty_ScrollBarSliderPosition] = 0;
            widget.properties[xpProperty_ScrollBarPageAmount] = 10;
            break;
        case xpWidgetClass_Progress:
            widget.properties[xpProperty_ProgressMin] = 0;
            widget.properties[xpProperty_ProgressMax] = 100;
            widget.properties[xpProperty_ProgressPosition] = 0;
            break;
        default:
            break;
    }
}

// ---- the behaviours of the widget utilities ---------------------------------------------------------

int SelectIfNeeded(XPWidgetMessage message, XPWidgetID id, intptr_t, intptr_t, int eatClick) {
    if (message != xpMsg_MouseDown) return 0;
    WidgetRef root = RootOf(FindWidget(id));
    // Returning 0 when the window is already in front lets the caller go on with the click.
    if (!root || IsInFront(id)) return 0;
    BringToFront(id);
    return eatClick ? 1 : 0;
}

int DefocusKeyboard(XPWidgetMessage message, XPWidgetID, intptr_t, intptr_t, int eatClick) {
    if (message != xpMsg_MouseDown) return 0;
    // Gives up the keyboard focus whichever widget held it; the id is not looked at.
    SetFocus(nullptr);
    return eatClick ? 1 : 0;
}

// The drag's state lives in the widget's dragging properties, set quietly (no change messages).
int DragWidget(XPWidgetMessage message, XPWidgetID id, intptr_t p1, intptr_t, int left, int top, int right,
               int bottom) {
    WidgetRef w = FindWidget(id);
    const XPMouseState_t* m = Mouse(message, p1);
    if (!w || !m) return 0;
    if (message == xpMsg_MouseDown) {
        // Only a press inside the given rectangle starts a drag, edges included. On drags and
        // releases the rectangle is ignored, so the pointer may run ahead of the window.
        if (!(m->x >= left && m->x <= right && m->y >= bottom && m->y <= top)) return 0;
        w->properties[xpProperty_Dragging] = 1;
        // The grab point is kept relative to the top left corner. With left 100 and top 500, a
        // press at 130, 495 stores 30 and -5; a drag to 150, 480 then moves the widget by 20 and
        // -15. Each step is measured from the present corner, so errors do not add up.
        w->properties[xpProperty_DragXOff] = m->x - w->left;
        w->properties[xpProperty_DragYOff] = m->y - w->top;
        return 1;
    }
    if (w->Property(xpProperty_Dragging) == 0) return 0;
    const int dx = m->x - Coordinate(w->Property(xpProperty_DragXOff)) - w->left;
    const int dy = m->y - Coordinate(w->Property(xpProperty_DragYOff)) - w->top;
    // The drag ends before the last move, so code that runs during the move finds it over.
    if (message == xpMsg_MouseUp) w->properties[xpProperty_Dragging] = 0;
    MoveWidgetBy(id, dx, dy);
    return 1;
}

int FixedLayout(XPWidgetMessage message, XPWidgetID id, intptr_t p1, intptr_t p2) {
    // Only the widget's own change counts; one that names another widget, such as a child, would
    // shift the children wrongly.
    if (message != xpMsg_Reshape || p1 != reinterpret_cast<intptr_t>(id) ||
        !IsLiveRecord(p2, RecordKind::GeometryChange))
        return 0;
    WidgetRef w = FindWidget(id);
    if (!w) return 0;
    const XPWidgetGeometryChange_t* change = reinterpret_cast<const XPWidgetGeometryChange_t*>(p2);
    // Children keep their place relative to the widget's top-left corner.
    const int dx = change->dx, dy = change->dy;
    // A resize that leaves the top left corner in place moves no children, but the message still
    // counts as handled.
    if (dx == 0 && dy == 0) return 1;
    // Goes through a copy of the list, because moving a child may run code that adds or removes
    // children. The alive test skips those destroyed on the way.
    for (const WidgetRef& child : std::vector<WidgetRef>(w->children))
        if (child->alive) MoveWidgetBy(child->id, dx, dy);
    return 1;
}

void MoveWidgetBy(XPWidgetID id, int dx, int dy) {
    WidgetRef w = FindWidget(id);
    if (!w) return;
    const long long x = Coordinate(dx), y = Coordinate(dy);  // SetGeometry holds the sums in range
    // All four edges shift by the same amount, so the size stays the same.
    SetGeometry(id, Coordinate(w->left + x), Coordinate(w->top + y), Coordinate(w->right + x),
                Coordinate(w->bottom + y));
}

}  // namespace simhost
