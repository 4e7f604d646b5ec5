// Internal to the substitute host: texts written into buffers that plugins hand to the SDK.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

namespace simhost {

// Copies text into a caller's buffer of size bytes (the size the SDK documents for that buffer),
// always zero-terminated and cut at a UTF-8 character boundary when it does not fit. A null buffer or
// a size of 0 is left alone.
inline void CopyToCallerBuffer(char* out, std::size_t size, const std::string& text) {
    if (out == nullptr || size == 0) return;
    std::size_t length = text.size() < size - 1 ? text.size() : size - 1;
    if (length < text.size()) {
        // Step back over continuation bytes so the cut never splits a character.
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    }
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
}

}  // namespace simhost
