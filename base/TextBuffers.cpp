#include "TextBuffers.h"

#include <cstring>

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

size_t SC_Utf8CutLength(const char* text, size_t length, size_t maxBytes) {
    if (length <= maxBytes) return length;
    size_t cut = maxBytes;
    // Step back over continuation bytes so the cut lands before the lead byte of a split character.
    while (cut > 0 && IsContinuation(static_cast<unsigned char>(text[cut]))) --cut;
    return cut;
}

size_t SC_CopyText(char* dst, size_t size, const char* src) {
    if (!dst || size == 0) return 0;
    if (!src) src = "";
    size_t n = SC_Utf8CutLength(src, std::strlen(src), size - 1);
    std::memcpy(dst, src, n);
    dst[n] = '\0';
    return n;
}

size_t SC_CopyText(char* dst, size_t size, const std::string& src) { return SC_CopyText(dst, size, src.c_str()); }

bool SC_AppendText(char* dst, size_t size, const char* src) {
    if (!dst || size == 0) return false;
    if (!src) src = "";  // memcpy must never be given a null source, even for no bytes
    size_t used = strnlen(dst, size - 1);
    size_t srcLength = std::strlen(src);
    size_t n = SC_Utf8CutLength(src, srcLength, size - 1 - used);
    std::memcpy(dst + used, src, n);
    dst[used + n] = '\0';
    return n == srcLength;
}

size_t SC_Utf8CharCount(const std::string& text) {
    size_t count = 0;
    // Count lead bytes; continuation bytes belong to the character before them.
    for (char c : text)
        if (!IsContinuation(static_cast<unsigned char>(c))) ++count;
    return count;
}

size_t SC_Utf8Offset(const std::string& text, size_t charIndex) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
        if (count == charIndex) return i;
        ++count;
    }
    return text.size();
}
