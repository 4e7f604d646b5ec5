/*
 * Reads widget text by measuring, then fetching, and cuts UTF-8 strings by character count.
 */
#include "WidgetText.h"

#include <vector>

#include "TextBuffers.h"
#include "XPWidgets.h"

std::string SC_ReadDescriptor(XPWidgetID widget) {
    int length = XPGetWidgetDescriptor(widget, nullptr, 0);
    if (length <= 0) return std::string();
    // A length of 5 needs 6 bytes, the last for the terminator.
    std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
    XPGetWidgetDescriptor(widget, buffer.data(), length + 1);
    buffer[static_cast<size_t>(length)] = '\0';
    return std::string(buffer.data());
}

std::string SC_Utf8Prefix(const std::string& text, size_t count) {
    // substr counts bytes, so the character count is converted first.
    return text.substr(0, SC_Utf8Offset(text, count));
}
