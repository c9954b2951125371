// Outside text as it may come: valid, broken mid-sequence, overlong, or raw binary.
#include "engine/core/utf8.h"

#include <gtest/gtest.h>

namespace bm {
namespace {

TEST(Utf8Test, BrokenTextIsMendedValidTextKeptAndDamagedBytesQuoted) {
    struct Case {
        std::string in, valid, escaped, logged;
    };
    const Case cases[] = {
        {"plain", "plain", "plain", "plain"},
        // one CJK character
        {"\xE4\xB8\xAD", "\xE4\xB8\xAD", "\\xE4\\xB8\\xAD", "\xE4\xB8\xAD"},
        {"\xF9", "\xEF\xBF\xBD", "\\xF9", "\\xF9"},                // a lone lead byte
        {"a\xC3", "a\xEF\xBF\xBD", "a\\xC3", "a\\xC3"},            // cut off at the end
        {"\xC0\xAF", "\xEF\xBF\xBD", "\\xC0\\xAF", "\\xC0\\xAF"},  // overlong "/"
        {"\xED\xA0\x80", "\xEF\xBF\xBD", "\\xED\\xA0\\x80", "\\xED\\xA0\\x80"},  // a surrogate
        {std::string("a\0b\\", 4), std::string("a\0b\\", 4), "a\\x00b\\\\",
         std::string("a\0b\\", 4)},
        // a damaged file's bytes beside good ones: only the broken byte is quoted
        {"\xE4\xB8\xAD\xFF\\", "\xE4\xB8\xAD\xEF\xBF\xBD\\", "\\xE4\\xB8\\xAD\\xFF\\\\",
         "\xE4\xB8\xAD\\xFF\\\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EscapeBytes(c.in));
        EXPECT_EQ(ValidUtf8(c.in), c.valid);
        EXPECT_EQ(IsValidUtf8(c.in), c.in == c.valid);
        EXPECT_EQ(EscapeBytes(c.in), c.escaped);
        EXPECT_EQ(EscapeBrokenUtf8(c.in), c.logged);
        EXPECT_TRUE(IsValidUtf8(EscapeBrokenUtf8(c.in)));
        EXPECT_TRUE(IsValidUtf8(ValidUtf8(c.in)));
    }
}

}  // namespace
}  // namespace bm
