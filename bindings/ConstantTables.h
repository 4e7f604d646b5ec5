// Constant tables of the binding modules: each row is an SDK constant under its own name, with the
// value the SDK declarations give it, so a misspelt name fails to compile.
#pragma once

#include "ModuleRegistration.h"

#define SC_CONSTANT(name) \
    { #name, static_cast<long>(name) }

// A row whose value is the module's own, not the SDK declaration's (e.g. the SDK version the modules
// mirror, older than the declarations they are built against).
#define SC_CONSTANT_AS(name, value) \
    { #name, static_cast<long>(value) }
