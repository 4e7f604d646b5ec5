// Constant tables of the binding modules: each row is an SDK constant under its own name, with the
// value the SDK declarations give it, so a misspelt name fails to compile.
#pragma once

#include "BindingSupport.h"

#define SC_CONSTANT(name) \
    { #name, static_cast<long>(name) }
