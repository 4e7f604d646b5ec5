// XPStandardWidgets for scripts: the constants of the host's standard widget classes (their styles,
// properties and messages). The module has no functions.
#include <Python.h>

#include "ConstantTables.h"
#include "ModuleInits.h"
#include "WrapperStyle.h"
#include "XPStandardWidgets.h"

namespace {

// The table holds only its end entry, because this module offers scripts constants and no calls.
// Python reads a method table entry by entry until it meets the ending one, so SC_METHOD_END must
// stay even while nothing precedes it, and a function added later goes above it.
PyMethodDef XPStandardWidgetsMethods[] = {
    SC_METHOD_END,
};

// The definition and the method table it refers to live at namespace scope because a module keeps
// using both after it has been created; as locals of the init function they would be gone by then.
// The definition is not const, since Python writes its own bookkeeping into it. The name is
// spelled out here because this file has no kStyle to take it from: with no wrappers, there are no
// host calls or argument errors to label.
PyModuleDef XPStandardWidgetsModule = SC_MODULE_DEFINITION("XPStandardWidgets", XPStandardWidgetsMethods);

// Grouped by class: main window, sub-window, button, text field, scroll bar, caption, general
// graphics, progress. Some ids are shared (1200 is a main-window property, its close message and the
// sub-window's type), as the host numbers them.
const SC_IntConstant kStandardWidgetsConstants[] = {
    SC_CONSTANT(xpWidgetClass_MainWindow),
    SC_CONSTANT(xpMainWindowStyle_MainWindow),
    SC_CONSTANT(xpMainWindowStyle_Translucent),
    SC_CONSTANT(xpProperty_MainWindowType),
    SC_CONSTANT(xpProperty_MainWindowHasCloseBoxes),
    SC_CONSTANT(xpMessage_CloseButtonPushed),
    SC_CONSTANT(xpWidgetClass_SubWindow),
    SC_CONSTANT(xpSubWindowStyle_SubWindow),
    SC_CONSTANT(xpSubWindowStyle_Screen),
    SC_CONSTANT(xpSubWindowStyle_ListView),
    SC_CONSTANT(xpProperty_SubWindowType),
    SC_CONSTANT(xpWidgetClass_Button),
    SC_CONSTANT(xpPushButton),
    SC_CONSTANT(xpRadioButton),
    SC_CONSTANT(xpWindowCloseBox),
    SC_CONSTANT(xpLittleDownArrow),
    SC_CONSTANT(xpLittleUpArrow),
    SC_CONSTANT(xpButtonBehaviorPushButton),
    SC_CONSTANT(xpButtonBehaviorCheckBox),
    SC_CONSTANT(xpButtonBehaviorRadioButton),
    SC_CONSTANT(xpProperty_ButtonType),
    SC_CONSTANT(xpProperty_ButtonBehavior),
    SC_CONSTANT(xpProperty_ButtonState),
    SC_CONSTANT(xpMsg_PushButtonPressed),
    SC_CONSTANT(xpMsg_ButtonStateChanged),
    SC_CONSTANT(xpWidgetClass_TextField),
    SC_CONSTANT(xpTextEntryField),
    SC_CONSTANT(xpTextTransparent),
    SC_CONSTANT(xpTextTranslucent),
    SC_CONSTANT(xpProperty_EditFieldSelStart),
    SC_CONSTANT(xpProperty_EditFieldSelEnd),
    SC_CONSTANT(xpProperty_EditFieldSelDragStart),
    SC_CONSTANT(xpProperty_TextFieldType),
    SC_CONSTANT(xpProperty_PasswordMode),
    SC_CONSTANT(xpProperty_MaxCharacters),
    SC_CONSTANT(xpProperty_ScrollPosition),
    SC_CONSTANT(xpProperty_Font),
    SC_CONSTANT(xpProperty_ActiveEditSide),
    SC_CONSTANT(xpMsg_TextFieldChanged),
    SC_CONSTANT(xpWidgetClass_ScrollBar),
    SC_CONSTANT(xpScrollBarTypeScrollBar),
    SC_CONSTANT(xpScrollBarTypeSlider),
    SC_CONSTANT(xpProperty_ScrollBarSliderPosition),
    SC_CONSTANT(xpProperty_ScrollBarMin),
    SC_CONSTANT(xpProperty_ScrollBarMax),
    SC_CONSTANT(xpProperty_ScrollBarPageAmount),
    SC_CONSTANT(xpProperty_ScrollBarType),
    SC_CONSTANT(xpProperty_ScrollBarSlop),
    SC_CONSTANT(xpMsg_ScrollBarSliderPositionChanged),
    SC_CONSTANT(xpWidgetClass_Caption),
    SC_CONSTANT(xpProperty_CaptionLit),
    SC_CONSTANT(xpWidgetClass_GeneralGraphics),
    SC_CONSTANT(xpShip),
    SC_CONSTANT(xpILSGlideScope),
    SC_CONSTANT(xpMarkerLeft),
    SC_CONSTANT(xp_Airport),
    SC_CONSTANT(xpNDB),
    SC_CONSTANT(xpVOR),
    SC_CONSTANT(xpRadioTower),
    SC_CONSTANT(xpAircraftCarrier),
    SC_CONSTANT(xpFire),
    SC_CONSTANT(xpMarkerRight),
    SC_CONSTANT(xpCustomObject),
    SC_CONSTANT(xpCoolingTower),
    SC_CONSTANT(xpSmokeStack),
    SC_CONSTANT(xpBuilding),
    SC_CONSTANT(xpPowerLine),
    SC_CONSTANT(xpVORWithCompassRose),
    SC_CONSTANT(xpOilPlatform),
    SC_CONSTANT(xpOilPlatformSmall),
    SC_CONSTANT(xpWayPoint),
    SC_CONSTANT(xpProperty_GeneralGraphicsType),
    SC_CONSTANT(xpWidgetClass_Progress),
    SC_CONSTANT(xpProperty_ProgressPosition),
    SC_CONSTANT(xpProperty_ProgressMin),
    SC_CONSTANT(xpProperty_ProgressMax),};

}  // namespace

// Stands outside the unnamed namespace so that code in other files can call it, while the tables
// above stay private to this file. The constants go over as the bare array, with no count beside
// it and no end entry inside it, so adding a constant takes one new SC_CONSTANT line and no other
// edit. Nothing is returned, so the caller learns nothing from this function about how the
// registration went.
void initXPStandardWidgets() { SC_RegisterModule(&XPStandardWidgetsModule, kStandardWidgetsConstants); }
