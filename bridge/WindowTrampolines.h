// The three fixed functions every script window is created with. The host gives them the window
// handle (and the window's own reference value); the window rows lead from the handle to the
// script's callable of that kind and its owner. A window without a row, or whose script is disabled,
// answers 0 without entering Python; an error raised by the callable is printed and the kind's
// default answered (1 for draw and key, 0 for mouse clicks).
#pragma once

#include "XPLMDisplay.h"

// Registered with the host (the SDK's draw and key callbacks have no result).
void SC_DrawWindowCallback(XPLMWindowID inWindowID, void* inRefcon);
void SC_KeyCallback(XPLMWindowID inWindowID, char inKey, XPLMKeyFlags inFlags, char inVirtualKey, void* inRefcon,
                    int losingFocus);
int SC_MouseClickCallback(XPLMWindowID inWindowID, int x, int y, XPLMMouseStatus inMouse, void* inRefcon);

// The workers: callable(window, refcon); callable(window, key, flags, virtual key, refcon, losing
// focus) with the key and the virtual key as signed 8-bit values; callable(window, x, y, status,
// refcon), whose int answer (1 takes the click) goes to the host.
int CallUserDrawWindowCallback(XPLMWindowID inWindowID, void* inRefcon);
int CallUserKeyCallback(XPLMWindowID inWindowID, char inKey, XPLMKeyFlags inFlags, char inVirtualKey,
                        void* inRefcon, int losingFocus);
int CallUserMouseClickCallback(XPLMWindowID inWindowID, int x, int y, XPLMMouseStatus inMouse, void* inRefcon);

// A modern window's further trampolines (kinds 3, 4 and 5 of its row): callable(window, x, y, refcon)
// answers a cursor status; callable(window, x, y, wheel, clicks, refcon) and the right click's
// callable(window, x, y, status, refcon) answer 1 to take the event. A window whose row has no
// callable of the kind, or no enabled owner, gets xplm_CursorDefault or 0 without Python.
XPLMCursorStatus SC_CursorCallback(XPLMWindowID inWindowID, int x, int y, void* inRefcon);
int SC_MouseWheelCallback(XPLMWindowID inWindowID, int x, int y, int wheel, int clicks, void* inRefcon);
int SC_RightClickCallback(XPLMWindowID inWindowID, int x, int y, XPLMMouseStatus inMouse, void* inRefcon);
XPLMCursorStatus CallUserCursorCallback(XPLMWindowID inWindowID, int x, int y, void* inRefcon);
int CallUserMouseWheelCallback(XPLMWindowID inWindowID, int x, int y, int wheel, int clicks, void* inRefcon);
int CallUserRightClickCallback(XPLMWindowID inWindowID, int x, int y, XPLMMouseStatus inMouse, void* inRefcon);
