/*
 * Creates each kind of widget with XPCreateWidget and then sets the properties that fix its look
 * and behaviour. The main window is a root without a container and the other widgets become
 * children of the parent passed in, so destroying the main window takes them along. No handle is
 * kept here: the caller stores it, and SC_DestroyWindow clears the caller's copy.
 */
#include "WidgetBuild.h"

#include "XPStandardWidgets.h"
#include "XPWidgets.h"

XPWidgetID SC_MakeMainWindow(int left, int top, int right, int bottom, const char* title) {
    XPWidgetID window = XPCreateWidget(left, top, right, bottom, 1, title, 1, nullptr, xpWidgetClass_MainWindow);
    XPSetWidgetProperty(window, xpProperty_MainWindowHasCloseBoxes, 1);
    return window;
}

XPWidgetID SC_MakeSubWindow(int left, int top, int right, int bottom, XPWidgetID parent, int style) {
    XPWidgetID sub = XPCreateWidget(left, top, right, bottom, 1, "", 0, parent, xpWidgetClass_SubWindow);
    XPSetWidgetProperty(sub, xpProperty_SubWindowType, style);
    return sub;
}

XPWidgetID SC_MakePushButton(int left, int top, int right, int bottom, const char* label, XPWidgetID parent,
                             int visible) {
    XPWidgetID button = XPCreateWidget(left, top, right, bottom, visible, label, 0, parent, xpWidgetClass_Button);
    XPSetWidgetProperty(button, xpProperty_ButtonType, xpPushButton);
    return button;
}

XPWidgetID SC_MakeCheckBox(int left, int top, int right, int bottom, XPWidgetID parent) {
    XPWidgetID box = XPCreateWidget(left, top, right, bottom, 1, "", 0, parent, xpWidgetClass_Button);
    XPSetWidgetProperty(box, xpProperty_ButtonType, xpRadioButton);
    XPSetWidgetProperty(box, xpProperty_ButtonBehavior, xpButtonBehaviorCheckBox);
    // Only a starting value: the enable/disable window overwrites the tick when it fills its rows.
    XPSetWidgetProperty(box, xpProperty_ButtonState, 1);
    return box;
}

XPWidgetID SC_MakeCaption(int left, int top, int right, int bottom, const char* text, XPWidgetID parent, int lit) {
    XPWidgetID caption = XPCreateWidget(left, top, right, bottom, 1, text, 0, parent, xpWidgetClass_Caption);
    if (lit) XPSetWidgetProperty(caption, xpProperty_CaptionLit, 1);
    return caption;
}

XPWidgetID SC_MakeShowField(int left, int top, int right, int bottom, XPWidgetID parent) {
    XPWidgetID field = XPCreateWidget(left, top, right, bottom, 1, "", 0, parent, xpWidgetClass_TextField);
    XPSetWidgetProperty(field, xpProperty_TextFieldType, xpTextEntryField);
    XPSetWidgetProperty(field, xpProperty_Enabled, 0);
    return field;
}

void SC_SetEnabled(XPWidgetID widget, int enabled) {
    // A null widget is skipped, so callers may pass handles of widgets that were never built or
    // have gone.
    if (widget) XPSetWidgetProperty(widget, xpProperty_Enabled, enabled);
}

void SC_DestroyWindow(XPWidgetID* widget) {
    if (!*widget) return;
    // The caller's handle is cleared before the destroy call, so code reached from the destroy
    // messages already sees null, and a second call does nothing.
    XPWidgetID doomed = *widget;
    *widget = nullptr;
    XPDestroyWidget(doomed, 1);
}
