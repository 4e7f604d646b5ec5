// The guard around host calls that the binding wrappers share. A wrapper is four steps: parse
// (PyArg_ParseTuple with the converters of Converters.h), call the host inside SC_GuardedHostCall,
// convert the result with the builders of Converters.h, return. The base headers a wrapper needs
// come with this one.
#pragma once

#include "Converters.h"
#include "ErrorPrinter.h"
#include "ModuleRegistration.h"

#include <string>

// Runs a host call inside the catch-all guard; a caught failure is reported with PrintException and
// the fallback is returned.
template <class Result, class Call>
Result SC_GuardedHostCall(const char* module, const char* function, const char* errorWord, Result fallback,
                          Call&& call) {
    try {
        return call();
    } catch (...) {
        PrintException(module, function, errorWord);
        return fallback;
    }
}

// The same for host functions without a result: true when the call returned normally.
template <class Call>
bool SC_GuardedHostVoidCall(const char* module, const char* function, const char* errorWord, Call&& call) {
    try {
        call();
        return true;
    } catch (...) {
        PrintException(module, function, errorWord);
        return false;
    }
}
