// Our own declarations of the host widget library's basic types: widget ids, properties, the message
// records, dispatch modes, messages and the widget function. Written from the published 64-bit C
// interface: a widget id is pointer-wide and message parameters are intptr_t.
#pragma once

#include <stdint.h>

#include "XPLMDefs.h"

#define WIDGET_API

XPLM_BEGIN_DECLS

// Opaque, unique and non-zero; 0 means "no widget".
typedef void* XPWidgetID;

// ---- properties -----------------------------------------------------------------------------------
typedef int XPWidgetPropertyID;
enum {
    xpProperty_Refcon = 0,
    xpProperty_Dragging = 1,
    xpProperty_DragXOff = 2,
    xpProperty_DragYOff = 3,
    xpProperty_Hilited = 4,
    xpProperty_Object = 5,
    xpProperty_Clip = 6,
    xpProperty_Enabled = 7,
    // 1-999 belong to the library, 1000-9999 to the standard classes (100 per class), plugins from here.
    xpProperty_UserStart = 10000
};

// ---- the records messages point to -----------------------------------------------------------------
// Mouse messages: param1 points to one. The wheel delta is there since the 2.0 interface; for the wheel
// message the button field holds the wheel axis.
typedef struct {
    int x;
    int y;
    int button;  // left = 0
    int delta;
} XPMouseState_t;

// xpMsg_KeyPress: param1 points to one.
typedef struct {
    char key;
    XPLMKeyFlags flags;
    char vkey;
} XPKeyState_t;

// xpMsg_Reshape: param2 points to one. +dy means the widget moved up.
typedef struct {
    int dx;
    int dy;
    int dwidth;
    int dheight;
} XPWidgetGeometryChange_t;

// ---- dispatch modes -----------------------------------------------------------------------------
typedef int XPDispatchMode;
enum {
    xpMode_Direct = 0,
    xpMode_UpChain = 1,
    xpMode_Recursive = 2,
    xpMode_DirectAllCallbacks = 3,
    xpMode_Once = 4
};

// ---- widget classes ------------------------------------------------------------------------------
typedef int XPWidgetClass;
#define xpWidgetClass_None 0

// ---- messages -----------------------------------------------------------------------------------
typedef int XPWidgetMessage;
enum {
    xpMsg_None = 0,
    xpMsg_Create = 1,
    xpMsg_Destroy = 2,
    xpMsg_Paint = 3,
    xpMsg_Draw = 4,
    xpMsg_KeyPress = 5,
    xpMsg_KeyTakeFocus = 6,
    xpMsg_KeyLoseFocus = 7,
    xpMsg_MouseDown = 8,
    xpMsg_MouseDrag = 9,
    xpMsg_MouseUp = 10,
    xpMsg_Reshape = 11,
    xpMsg_ExposedChanged = 12,
    xpMsg_AcceptChild = 13,
    xpMsg_LoseChild = 14,
    xpMsg_AcceptParent = 15,
    xpMsg_Shown = 16,
    xpMsg_Hidden = 17,
    xpMsg_DescriptorChanged = 18,
    xpMsg_PropertyChanged = 19,
    xpMsg_MouseWheel = 20,
    xpMsg_CursorAdjust = 21,
    xpMsg_UserStart = 10000
};

// Answers 1 when it handled the message, 0 for every message it does not understand.
typedef int (*XPWidgetFunc_t)(XPWidgetMessage inMessage, XPWidgetID inWidget, intptr_t inParam1,
                              intptr_t inParam2);

XPLM_END_DECLS
