// Importing the scripts and carrying the plugin lifecycle to each script instance.
#pragma once

#include <Python.h>

#include <string>

// Imports the module, makes one instance of its class Scriptorion and records it. 1 loaded, 0 not.
int LoadScript(const std::string& moduleName);

// Each returns 0 without calling anything for a script that is disabled or not in the table,
// otherwise 1, whatever the script's method did.
int CallXPluginStart(PyObject* instance);
int CallXPluginStop(PyObject* instance);
int CallXPluginEnable(PyObject* instance);
int CallXPluginDisable(PyObject* instance);
int CallXPluginReceiveMessage(PyObject* instance, long sender, long message, void* parameter);
