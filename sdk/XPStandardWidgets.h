// Our own declarations of the host's standard widget classes: their class ids, styles, properties and
// the messages they send (each to itself first, then up the chain, param1 the sending widget).
#pragma once

#include "XPWidgetDefs.h"

// Fixes the numbers that a plugin and the host's widget library exchange for the standard classes;
// there are only constants here. A class number goes to XPCreateWidget, a property number to
// XPSetWidgetProperty or XPGetWidgetProperty, and a message number arrives in a widget function.
// The host uses the same values, so none may be renumbered, not even to close a gap. A class's
// properties start at 1000 plus 100 times its class number: the scroll bar, class 5, starts at
// 1500.
XPLM_BEGIN_DECLS

// ---- main window -----------------------------------------------------------------------------------
#define xpWidgetClass_MainWindow 1
enum { xpMainWindowStyle_MainWindow = 0, xpMainWindowStyle_Translucent = 1 };
// The close-box property lies outside this class's 1100 block and has the same number as
// xpProperty_SubWindowType. Only the widget's class tells the two apart, so know the class before
// reading or setting 1200.
enum { xpProperty_MainWindowType = 1100, xpProperty_MainWindowHasCloseBoxes = 1200 };
enum { xpMessage_CloseButtonPushed = 1200 };

// ---- sub-window ------------------------------------------------------------------------------------
#define xpWidgetClass_SubWindow 2
// These are not XPWindowStyle values: the screen look is 2 here but xpWindow_Screen is 4, and the
// list view is 3 against 5. Both are plain ints, so a mix-up still compiles.
enum { xpSubWindowStyle_SubWindow = 0, xpSubWindowStyle_Screen = 2, xpSubWindowStyle_ListView = 3 };
enum { xpProperty_SubWindowType = 1200 };

// ---- button ----------------------------------------------------------------------------------------
#define xpWidgetClass_Button 3
enum { xpPushButton = 0, xpRadioButton = 1, xpWindowCloseBox = 3, xpLittleDownArrow = 5, xpLittleUpArrow = 6 };
// Behavior is a property of its own beside the type, so setting one does not set the other.
enum { xpButtonBehaviorPushButton = 0, xpButtonBehaviorCheckBox = 1, xpButtonBehaviorRadioButton = 2 };
enum { xpProperty_ButtonType = 1300, xpProperty_ButtonBehavior = 1301, xpProperty_ButtonState = 1302 };
enum { xpMsg_PushButtonPressed = 1300, xpMsg_ButtonStateChanged = 1301 };

// ---- text field --------------------------------------------------------------------------------------
#define xpWidgetClass_TextField 4
enum { xpTextEntryField = 0, xpTextTransparent = 3, xpTextTranslucent = 4 };
enum {
    xpProperty_EditFieldSelStart = 1400,
    xpProperty_EditFieldSelEnd = 1401,
    xpProperty_EditFieldSelDragStart = 1402,
    xpProperty_TextFieldType = 1403,
    xpProperty_PasswordMode = 1404,
    xpProperty_MaxCharacters = 1405,
    xpProperty_ScrollPosition = 1406,
    xpProperty_Font = 1407,
    xpProperty_ActiveEditSide = 1408
};
enum { xpMsg_TextFieldChanged = 1400 };

// ---- scroll bar --------------------------------------------------------------------------------------
#define xpWidgetClass_ScrollBar 5
enum { xpScrollBarTypeScrollBar = 0, xpScrollBarTypeSlider = 1 };
enum {
    xpProperty_ScrollBarSliderPosition = 1500,
    xpProperty_ScrollBarMin = 1501,
    xpProperty_ScrollBarMax = 1502,
    xpProperty_ScrollBarPageAmount = 1503,
    xpProperty_ScrollBarType = 1504,
    xpProperty_ScrollBarSlop = 1505
};
enum { xpMsg_ScrollBarSliderPositionChanged = 1500 };

// ---- caption -----------------------------------------------------------------------------------------
#define xpWidgetClass_Caption 6
enum { xpProperty_CaptionLit = 1600 };

// ---- general graphics --------------------------------------------------------------------------------
#define xpWidgetClass_GeneralGraphics 7
// Values for the property below, not for XPDrawElement: a ship is 4 here and 26 as xpElement_Ship.
enum {
    xpShip = 4,
    xpILSGlideScope = 5,
    xpMarkerLeft = 6,
    xp_Airport = 7,
    xpNDB = 8,
    xpVOR = 9,
    xpRadioTower = 10,
    xpAircraftCarrier = 11,
    xpFire = 12,
    xpMarkerRight = 13,
    xpCustomObject = 14,
    xpCoolingTower = 15,
    xpSmokeStack = 16,
    xpBuilding = 17,
    xpPowerLine = 18,
    xpVORWithCompassRose = 19,
    xpOilPlatform = 21,
    xpOilPlatformSmall = 22,
    xpWayPoint = 23
};
enum { xpProperty_GeneralGraphicsType = 1700 };

// ---- progress indicator -----------------------------------------------------------------------------
#define xpWidgetClass_Progress 8
enum { xpProperty_ProgressPosition = 1800, xpProperty_ProgressMin = 1801, xpProperty_ProgressMax = 1802 };

XPLM_END_DECLS
