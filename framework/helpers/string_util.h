#pragma once
// Text helpers: character covering, case-insensitive comparison and MD5 digests.

#include <string>
#include <string_view>
#include <vector>

namespace bm {

class StringUtil {
public:
    // The characters that source does not cover, in their order; each character of source
    // covers one equal character.
    static std::string Filter(std::string_view source, std::string_view characters);
    static std::string Filter(std::string_view source, const std::vector<char32_t>& characters);
    // True when source holds each character at least as often as characters does.
    static bool ContainsChars(std::string_view source, std::string_view characters);
    static bool ContainsChars(std::string_view source, const std::vector<char32_t>& characters);
    // Equal ignoring the case of Latin letters.
    static bool IsEqualToIgnoreCase(std::string_view a, std::string_view b);
    // The MD5 digest of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
    static std::string GetMd5Hash(std::string_view text);

    static std::u32string DecodeUtf8(std::string_view text);
    static std::string EncodeUtf8(std::u32string_view text);
};

}  // namespace bm
