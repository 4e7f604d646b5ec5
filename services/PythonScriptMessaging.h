// Delivery of messages between scripts.
#pragma once

#include <Python.h>

// Hands the message to every record's script in table order (broadcast), or to the receiver alone.
void SelectScriptMessageRecipients(int broadcast, PyObject* receiver, PyObject* sender, long message,
                                   long parameter);
// Calls the receiver's XPluginReceiveMessage with (sender's address, message, parameter) when it is
// enabled. 0 when it is disabled or not in the table, else 1 (a missing method is logged).
int CallScriptReceiveMessage(PyObject* receiver, PyObject* sender, long message, long parameter);
