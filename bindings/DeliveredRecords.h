// The check every wrapper makes that hands the host a widget message's parameters: a record they name
// must be one the host is delivering now (WidgetMessageRecords.h), or the call raises ValueError and
// the host is not called.
#pragma once

#include <Python.h>

#include "WidgetMessageRecords.h"
#include "WrapperStyle.h"

// True, with ValueError set, when the parameters name a record the host is not delivering now.
inline bool SC_RefuseUndeliveredRecord(const SC_Call& call, int message, long param1, long param2) {
    const char* what = SC_UndeliveredRecordOf(message, param1, param2);
    if (!what) return false;
    PyErr_Format(PyExc_ValueError,
                 "%s() message %d needs the %s the host is delivering to a widget callable right now; "
                 "the parameters given name none",
                 call.function, message, what);
    return true;
}
