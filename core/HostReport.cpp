/*
 * Copies text into a host byte item of fixed size, cutting it at a line end when it is too long.
 */
#include "HostReport.h"

#include "XPLMDataAccess.h"

void SC_PublishLinesToHost(const char* itemName, const std::string& lines) {
    XPLMDataRef item = XPLMFindDataRef(itemName);
    if (!item || !(XPLMGetDataRefTypes(item) & xplmType_Data) || !XPLMCanWriteDataRef(item)) return;
    const int size = XPLMGetDatab(item, nullptr, 0, 0);
    if (size <= 0) return;
    // One byte is kept for the zero: for "abcd\nefgh\nij", a 10-byte item first takes
    // "abcd\nefgh", then falls back to "abcd\n".
    std::string text = lines.substr(0, static_cast<size_t>(size - 1));
    if (text.size() < lines.size()) {
        const size_t lastLine = text.rfind('\n');
        text.erase(lastLine == std::string::npos ? 0 : lastLine + 1);
    }
    text.push_back('\0');
    XPLMSetDatab(item, text.data(), 0, static_cast<int>(text.size()));
}
