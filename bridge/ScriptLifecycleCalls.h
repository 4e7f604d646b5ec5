// The plugin lifecycle carried to one script instance: its XPluginStart, XPluginStop,
// XPluginEnable, XPluginDisable and XPluginReceiveMessage. Used by core's start and stop, by the
// messaging service and by the control panel.
#pragma once

#include <Python.h>

// Each returns 0 without calling anything for a script that is disabled or not in the table,
// otherwise 1, whatever the script's method did.
int CallXPluginStart(PyObject* instance);
int CallXPluginStop(PyObject* instance);
int CallXPluginEnable(PyObject* instance);
int CallXPluginDisable(PyObject* instance);
int CallXPluginReceiveMessage(PyObject* instance, long sender, long message, void* parameter);
