#pragma once
// UTF-8 as text from outside arrives: possibly broken. Decoding never fails, invalid bytes become
// U+FFFD; text written out again (JSON, logs) is made valid first or quoted byte by byte.

#include <string>
#include <string_view>

namespace bm {

// Code points of the text; each broken sequence, with the part of it that was there, is one
// U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
// The text itself when it is valid UTF-8, else a copy with each broken sequence replaced.
std::string ValidUtf8(std::string_view text);
bool IsValidUtf8(std::string_view text);
// Printable ASCII as it is, every other byte as \xNN (and the backslash doubled): for quoting
// damaged bytes in a log line.
std::string EscapeBytes(std::string_view bytes);
// Valid UTF-8 as it is; otherwise each byte of a broken sequence as \xNN (and the backslash
// doubled), so that a log line quoting a damaged file stays readable text.
std::string EscapeBrokenUtf8(std::string_view text);

}  // namespace bm
