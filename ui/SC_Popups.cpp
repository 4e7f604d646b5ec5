/*
 * Draws popup buttons and the menus they open. A press on an enabled button lays out its list as a
 * menu in a screen-sized window and returns at once; the pick arrives later through a callback,
 * which stores the choice as a property and tells the parents. The set of open menus owns the menu
 * records, and the draw and mouse callbacks look their pointer up in it before using it.
 */
#include "SC_Popups.h"

#include <GL/gl.h>

#include <algorithm>
#include <set>
#include <string>

#include "AmbientColor.h"
#include "WidgetText.h"
#include "XPLMDisplay.h"
#include "XPLMGraphics.h"
#include "XPLMUtilities.h"
#include "XPUIGraphics.h"
#include "XPWidgetUtils.h"
#include "XPWidgets.h"

namespace {

constexpr int kTextInset = 24;  // the button's text leaves this much of its width free

// Fetched on the first draw of any popup button and kept.
struct ButtonLook {
    bool fetched = false;
    int hostVersion = 0;
    int charWidth = 0;
};
ButtonLook gLook;

// Menus open now; a menu leaves the set when it closes.
std::set<SC_PopupMenu_t*>& OpenMenus() {
    static std::set<SC_PopupMenu_t*> menus;
    return menus;
}

void CloseMenu(SC_PopupMenu_t* menu) {
    // The menu leaves the set first, so a window callback that comes during the destruction finds
    // it unknown. The window id is copied because the record is gone by then.
    OpenMenus().erase(menu);
    XPLMWindowID window = menu->menuWindow;
    delete menu;
    if (window) XPLMDestroyWindow(window);
}

// ---- the menu window -----------------------------------------------------------------------------

void Line(int mode, int x1, int y1, int x2, int y2) {
    glBegin(mode);
    glVertex2i(x1, y1);
    glVertex2i(x2, y2);
    glEnd();
}

void DrawMenu(void* refcon) {
    auto* menu = static_cast<SC_PopupMenu_t*>(refcon);
    // The lookup compares only the pointer's value, so the record of a closed menu is not read.
    if (!menu || !OpenMenus().count(menu)) return;
    int mouseX = 0, mouseY = 0;
    XPLMGetMouseLocation(&mouseX, &mouseY);
    int hover = XPItemForHeight(menu, mouseX, mouseY);
    XPLMSetGraphicsState(0, 0, 0, 0, 0, 0, 0);
    for (int start : menu->columnStarts) {
        int x = menu->menuLeft + start;
        SetupAmbientColor(0, nullptr);
        Line(GL_LINES, x - 1, menu->menuTop, x - 1, menu->menuBottom);
        SetupAmbientColor(3, nullptr);
        Line(GL_LINES, x, menu->menuTop, x, menu->menuBottom);
    }
    for (size_t i = 0; i < menu->labels.size(); ++i) {
        int l = menu->menuLeft + menu->cellLefts[i], r = menu->menuLeft + menu->cellRights[i];
        int b = menu->menuTop + menu->cellBottoms[i], t = menu->menuTop + menu->cellTops[i];
        bool lit = static_cast<int>(i) == hover && menu->selectable[i];
        XPDrawElement(l, b, r, t, lit ? xpElement_PushButtonLit : xpElement_PushButton, 0);
        if (!menu->selectable[i] && menu->labels[i] == "-") {
            XPLMSetGraphicsState(0, 0, 0, 0, 0, 0, 0);
            SetupAmbientColor(3, nullptr);
            Line(GL_LINE_STRIP, l, t - 1, r, t - 1);
            SetupAmbientColor(0, nullptr);
            Line(GL_LINE_STRIP, l, t, r, t);
            continue;
        }
        if (lit) {
            // The tint lies over the lit element and under the text; the alpha level returns to 1
            // before the text colour is set up.
            SetAlphaLevels(0.25f);
            XPLMSetGraphicsState(0, 0, 0, 0, 1, 0, 0);
            SetupAmbientColor(2, nullptr);
            SetAlphaLevels(1.0f);
            glBegin(GL_QUADS);
            glVertex2i(l, t);
            glVertex2i(r, t);
            glVertex2i(r, b);
            glVertex2i(l, b);
            glEnd();
        }
        float rgb[3];
        SetupAmbientColor(menu->selectable[i] ? 4 : 5, rgb);
        // The text starts 18 pixels in; of the 35 the layout adds to the longest label, 17 remain
        // at its right.
        XPLMDrawString(rgb, l + 18, b + 2, const_cast<char*>(menu->labels[i].c_str()), nullptr, xplmFont_Menus);
    }
}

int MenuMouse(int x, int y, XPLMMouseStatus status, void* refcon) {
    auto* menu = static_cast<SC_PopupMenu_t*>(refcon);
    // Presses and drags are swallowed with 1 and only the release acts, so the user can move over
    // the entries before choosing.
    if (status != xplm_MouseUp || !menu || !OpenMenus().count(menu)) return 1;
    int index = XPItemForHeight(menu, x, y);
    // A release beside the entries, on a separator or on a disabled entry still closes the menu
    // and reports -1.
    if (index < 0 || !menu->selectable[index]) index = -1;
    SC_PopupPick_f callback = menu->pickCallback;
    void* pickRefcon = menu->pickRefcon;
    // The menu closes first, so that a callback that opens another menu or tears the panel down finds
    // this one gone; the window is destroyed from inside its own callback, which the host allows.
    CloseMenu(menu);
    if (callback) callback(index, pickRefcon);
    return 1;
}

// The host calls the menu window's callbacks directly: nothing may escape to it.
void SC_PopupDrawWindowCB(XPLMWindowID, void* refcon) {
    try {
        DrawMenu(refcon);
    } catch (...) {
    }
}

void SC_PopupHandleKeyCB(XPLMWindowID, char, XPLMKeyFlags, char, void*, int) {}

int SC_PopupHandleMouseClickCB(XPLMWindowID, int x, int y, XPLMMouseStatus status, void* refcon) {
    try {
        return MenuMouse(x, y, status, refcon);
    } catch (...) {
        return 1;
    }
}

// ---- the button ------------------------------------------------------------------------------------

int Locate(XPWidgetID widget, int choice) {
    int start = 0, length = 0;
    SC_LocatePopupEntry(SC_ReadDescriptor(widget).c_str(), choice, &start, &length);
    XPSetWidgetProperty(widget, SC_PopupProp_ShownStart, start);
    XPSetWidgetProperty(widget, SC_PopupProp_ShownLength, length);
    XPSetWidgetProperty(widget, xpProperty_Enabled, 1);
    return 1;
}

int DrawButton(XPWidgetID widget, int left, int top, int right, int bottom, int charHeight) {
    if (!gLook.fetched) {
        XPLMHostApplicationID host = 0;
        int xplm = 0;
        XPLMGetVersions(&gLook.hostVersion, &xplm, &host);
        XPLMGetFontDimensions(xplmFont_Basic, &gLook.charWidth, nullptr, nullptr);
        gLook.fetched = true;
    }
    int mid = (top + bottom) / 2;
    // The push button is 26 pixels high around the middle, whatever the widget's own height; hosts
    // below 700 get an element that spans the widget from bottom to top.
    if (gLook.hostVersion >= 700)
        XPDrawElement(left - 4, mid - 13, right + 4, mid + 13, xpElement_PushButton, 0);
    else
        XPDrawElement(left + 2, bottom, right - 2, top, xpElement_WindowDragBarSmooth, 0);

    std::string descriptor = SC_ReadDescriptor(widget);
    float enabledColor[3], disabledColor[3];
    SetupAmbientColor(4, enabledColor);
    SetupAmbientColor(5, disabledColor);
    // The shown entry, cut to the characters that fit; a leading "(" counts but is not drawn.
    size_t start = std::min(descriptor.size(), static_cast<size_t>(std::max<intptr_t>(
                                                   0, XPGetWidgetProperty(widget, SC_PopupProp_ShownStart, nullptr))));
    size_t length = static_cast<size_t>(std::max<intptr_t>(0, XPGetWidgetProperty(widget, SC_PopupProp_ShownLength, nullptr)));
    // substr throws when start lies past the end, hence the clamp above; too great a length is
    // simply cut.
    std::string text = descriptor.substr(start, length);
    // A button 144 wide with 6 pixel characters shows 20 of them; one narrower than the inset
    // shows none instead of getting a negative count.
    if (gLook.charWidth != 0) text = SC_Utf8Prefix(text, static_cast<size_t>(std::max(0, (right - left - kTextInset) / gLook.charWidth)));
    if (!text.empty() && text[0] == '(') text.erase(0, 1);
    bool enabled = XPGetWidgetProperty(widget, xpProperty_Enabled, nullptr) != 0;
    XPLMDrawString(enabled ? enabledColor : disabledColor, left + 4, mid - charHeight / 2 + 2,
                   const_cast<char*>(text.c_str()), nullptr, xplmFont_Basic);
    return 1;
}

int ButtonDispatch(XPWidgetMessage message, XPWidgetID widget, intptr_t param1, intptr_t param2) {
    if (XPUSelectIfNeeded(message, widget, param1, param2, 1)) return 1;
    int left = 0, top = 0, right = 0, bottom = 0, charWidth = 0, charHeight = 0;
    XPGetWidgetGeometry(widget, &left, &top, &right, &bottom);
    XPLMGetFontDimensions(xplmFont_Basic, &charWidth, &charHeight, nullptr);
    int choice = static_cast<int>(XPGetWidgetProperty(widget, SC_PopupProp_Choice, nullptr));
    switch (message) {
        case xpMsg_Create:
        case xpMsg_DescriptorChanged: return Locate(widget, choice);
        // Locate itself sets properties; reacting only to the choice keeps those messages from
        // calling it again without end.
        case xpMsg_PropertyChanged: return param1 == SC_PopupProp_Choice ? Locate(widget, choice) : 1;
        case xpMsg_Draw: return DrawButton(widget, left, top, right, bottom, charHeight);
        case xpMsg_MouseDown:
            if (!XPGetWidgetProperty(widget, xpProperty_Enabled, nullptr)) return 0;
            // The current entry's corner goes to the button's left and top, so the menu opens with
            // that entry over the button. The widget comes back to the callback as its refcon.
            XPPickPopup(left, top, SC_ReadDescriptor(widget).c_str(), choice, SC_PopupWidgetProc, widget);
            return 1;
        default: return 0;
    }
}

}  // namespace

XPWidgetID SC_CreatePopup(int left, int top, int right, int bottom, int visible, const char* descriptor,
                          XPWidgetID container) {
    return XPCreateCustomWidget(left, top, right, bottom, visible, descriptor, 0, container, SC_PopupButtonProc);
}

// The host calls widget functions directly: nothing may escape to it.
int SC_PopupButtonProc(XPWidgetMessage message, XPWidgetID widget, intptr_t param1, intptr_t param2) {
    try {
        return ButtonDispatch(message, widget, param1, param2);
    } catch (...) {
        return 0;
    }
}

// Takes the menu's pick for a button; -1 leaves the choice as it was. The property is set first,
// which makes the button locate its new text, so receivers of the message find it up to date.
// Picking the same entry again is reported too.
void SC_PopupWidgetProc(int index, void* button) {
    if (index == -1 || !button) return;
    auto widget = static_cast<XPWidgetID>(button);
    XPSetWidgetProperty(widget, SC_PopupProp_Choice, index);
    XPSendMessageToWidget(widget, SC_PopupMsg_Chosen, xpMode_UpChain, reinterpret_cast<intptr_t>(widget), index);
}

// Returns while the menu is still open. The callback runs at most once, on release, and not at all
// when SC_ClosePopupMenus takes the menu away.
void XPPickPopup(int px, int py, const char* text, int current, SC_PopupPick_f callback, void* refcon) {
    int charWidth = 0;
    XPLMGetFontDimensions(xplmFont_Menus, &charWidth, nullptr, nullptr);
    auto* menu = new SC_PopupMenu_t();
    SC_LayoutPopupMenu(menu, px, py, text, current, charWidth);
    menu->pickCallback = callback;
    menu->pickRefcon = refcon;
    // This comes before the window exists, so that its first callback already finds the menu
    // known.
    OpenMenus().insert(menu);
    // The window is far larger than the menu so that a release beside the entries also reaches it
    // and closes the menu.
    menu->menuWindow = XPLMCreateWindow(0, kPopupScreenHeight, kPopupScreenWidth, 0, 1, SC_PopupDrawWindowCB,
                                        SC_PopupHandleKeyCB, SC_PopupHandleMouseClickCB, menu);
}

// Drops the menus without calling back; each pass removes one from the set, so the loop ends.
void SC_ClosePopupMenus() {
    while (!OpenMenus().empty()) CloseMenu(*OpenMenus().begin());
}
