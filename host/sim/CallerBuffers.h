// Internal to the substitute host: texts written into buffers that plugins hand to the SDK.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

namespace simhost {

// The length of text's first max bytes or fewer that ends at a character boundary.
inline std::size_t CharacterCut(const std::string& text, std::size_t max) {
    if (text.size() <= max) return text.size();
    std::size_t length = max;
    // Step back over continuation bytes so the cut never splits a character.
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    return length;
}

// The text (null: empty) cut to at most max bytes, never inside a UTF-8 sequence.
inline std::string CutAtCharacter(const char* text, std::size_t max) {
    std::string cut = text ? text : "";
    cut.resize(CharacterCut(cut, max));
    return cut;
}

// Copies text into a caller's buffer of size bytes (the size the SDK documents for that buffer),
// always zero-terminated and cut at a UTF-8 character boundary when it does not fit. A null buffer or
// a size of 0 is left alone.
inline void CopyToCallerBuffer(char* out, std::size_t size, const std::string& text) {
    if (out == nullptr || size == 0) return;
    const std::size_t length = CharacterCut(text, size - 1);
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
}

}  // namespace simhost
