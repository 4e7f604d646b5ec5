// Fixed-size text buffers: copies that never write past the buffer and never cut a UTF-8 sequence.
#pragma once

#include <cstddef>
#include <string>

// Length of the longest prefix of text[0..length) that fits in maxBytes and ends on a character
// boundary (a UTF-8 lead byte or the end), so a cut never leaves half a character behind.
size_t SC_Utf8CutLength(const char* text, size_t length, size_t maxBytes);

// Copies src into dst[size], zero-terminated, cut at a character boundary when it does not fit.
// Returns the number of bytes copied (without the terminating zero).
size_t SC_CopyText(char* dst, size_t size, const char* src);
size_t SC_CopyText(char* dst, size_t size, const std::string& src);

// Appends src to the zero-terminated text in dst[size] under the same rules; false when cut.
bool SC_AppendText(char* dst, size_t size, const char* src);

// Number of characters (code points) in a UTF-8 text: its bytes that are not continuation bytes.
size_t SC_Utf8CharCount(const std::string& text);
// Byte offset of the character with the given index (text.size() when past the end).
size_t SC_Utf8Offset(const std::string& text, size_t charIndex);
