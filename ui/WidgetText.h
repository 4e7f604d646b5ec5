// Text to and from widgets: a widget's whole descriptor, and a text's first characters.
#pragma once

#include <cstddef>
#include <string>

#include "XPWidgetDefs.h"

// The whole descriptor, however long (the host reports its length first).
std::string SC_ReadDescriptor(XPWidgetID widget);

// The first count characters of a UTF-8 text (all of it when shorter).
std::string SC_Utf8Prefix(const std::string& text, size_t count);
