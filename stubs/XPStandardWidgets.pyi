"""XPStandardWidgets: the simulator's standard widget classes (xpWidgetClass_...) with their styles,
properties and messages. The module has no functions."""
from typing import Final

xpWidgetClass_MainWindow: Final = 1

xpMainWindowStyle_MainWindow: Final = 0
xpMainWindowStyle_Translucent: Final = 1

xpProperty_MainWindowType: Final = 1100
xpProperty_MainWindowHasCloseBoxes: Final = 1200

xpMessage_CloseButtonPushed: Final = 1200

xpWidgetClass_SubWindow: Final = 2

xpSubWindowStyle_SubWindow: Final = 0
xpSubWindowStyle_Screen: Final = 2
xpSubWindowStyle_ListView: Final = 3

xpProperty_SubWindowType: Final = 1200

xpWidgetClass_Button: Final = 3

xpPushButton: Final = 0

xpRadioButton: Final = 1

xpWindowCloseBox: Final = 3

xpLittleDownArrow: Final = 5
xpLittleUpArrow: Final = 6

xpButtonBehaviorPushButton: Final = 0
xpButtonBehaviorCheckBox: Final = 1
xpButtonBehaviorRadioButton: Final = 2

xpProperty_ButtonType: Final = 1300
xpProperty_ButtonBehavior: Final = 1301
xpProperty_ButtonState: Final = 1302

xpMsg_PushButtonPressed: Final = 1300
xpMsg_ButtonStateChanged: Final = 1301

xpWidgetClass_TextField: Final = 4

xpTextEntryField: Final = 0
xpTextTransparent: Final = 3
xpTextTranslucent: Final = 4

xpProperty_EditFieldSelStart: Final = 1400
xpProperty_EditFieldSelEnd: Final = 1401
xpProperty_EditFieldSelDragStart: Final = 1402
xpProperty_TextFieldType: Final = 1403
xpProperty_PasswordMode: Final = 1404
xpProperty_MaxCharacters: Final = 1405
xpProperty_ScrollPosition: Final = 1406
xpProperty_Font: Final = 1407
xpProperty_ActiveEditSide: Final = 1408

xpMsg_TextFieldChanged: Final = 1400

xpWidgetClass_ScrollBar: Final = 5

xpScrollBarTypeScrollBar: Final = 0
xpScrollBarTypeSlider: Final = 1

xpProperty_ScrollBarSliderPosition: Final = 1500
xpProperty_ScrollBarMin: Final = 1501
xpProperty_ScrollBarMax: Final = 1502
xpProperty_ScrollBarPageAmount: Final = 1503
xpProperty_ScrollBarType: Final = 1504
xpProperty_ScrollBarSlop: Final = 1505

xpMsg_ScrollBarSliderPositionChanged: Final = 1500

xpWidgetClass_Caption: Final = 6

xpProperty_CaptionLit: Final = 1600

xpWidgetClass_GeneralGraphics: Final = 7

xpShip: Final = 4

xpILSGlideScope: Final = 5

xpMarkerLeft: Final = 6

xp_Airport: Final = 7

xpNDB: Final = 8

xpVOR: Final = 9

xpRadioTower: Final = 10

xpAircraftCarrier: Final = 11

xpFire: Final = 12

xpMarkerRight: Final = 13

xpCustomObject: Final = 14

xpCoolingTower: Final = 15

xpSmokeStack: Final = 16

xpBuilding: Final = 17

xpPowerLine: Final = 18

xpVORWithCompassRose: Final = 19

xpOilPlatform: Final = 21
xpOilPlatformSmall: Final = 22

xpWayPoint: Final = 23

xpProperty_GeneralGraphicsType: Final = 1700

xpWidgetClass_Progress: Final = 8

xpProperty_ProgressPosition: Final = 1800
xpProperty_ProgressMin: Final = 1801
xpProperty_ProgressMax: Final = 1802
