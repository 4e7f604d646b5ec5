// Reports the plugin publishes to the host in a byte item of the host's (the error summary, the frame
// cost table), so a host's tools can read them.
#pragma once

#include <string>

// Writes the text to the named byte item: the item keeps its size, so the text goes in whole lines that
// fit, and a zero ends it. Nothing happens when the item is missing, not bytes, or not writable.
void SC_PublishLinesToHost(const char* itemName, const std::string& text);
