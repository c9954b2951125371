/*
 * Decodes UTF-8 that may be damaged, encodes it again and quotes bytes for logs. Validity is
 * judged in DecodeUtf8, which turns what it cannot accept into U+FFFD. The checks then compare the
 * re-encoded bytes with the input, and a difference means damage. The functions share no mutable
 * state.
 */
#include "engine/core/utf8.h"

namespace bm {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        // The mask keeps the payload bits of a lead byte: 0x1F, 0x0F or 0x07 for one, two or three
        // continuation bytes. E4 B8 AD gives 0x4, then 0x138, then 0x4E2D.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        size_t k = 1;
        for (; k <= static_cast<size_t>(extra); ++k) {
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) break;
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        // The smallest code point that needs each length; anything lower is an overlong form. C0
        // AF decodes to 0x2F, below 0x80, and is rejected.
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        bool whole = k == static_cast<size_t>(extra) + 1;
        // A broken sequence, with the part of it that was there, shows as one replacement.
        if (!whole || c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            out += kReplacement;
        else
            out += c;
        // k covers the lead byte and the continuation bytes that matched, so the byte that broke a
        // sequence is read again as a new start: C3 41 gives U+FFFD and then A.
        i += k;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

bool IsValidUtf8(std::string_view text) {
    // A valid text decodes and encodes back to the same bytes; a stray U+FFFD written as such
    // survives the round trip too.
    return EncodeUtf8(DecodeUtf8(text)) == text;
}

std::string ValidUtf8(std::string_view text) {
    std::string again = EncodeUtf8(DecodeUtf8(text));
    return again == text ? std::string(text) : again;
}

namespace {

// The length of the valid sequence that starts at i, or 0 when it is broken there.
size_t ValidSequenceAt(std::string_view s, size_t i) {
    auto b = static_cast<unsigned char>(s[i]);
    size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    // The round trip also catches overlong forms and surrogates of the right length: ED A0 80
    // comes back as EF BF BD, so the result is 0.
    std::string_view one = s.substr(i, n);
    return n == 1 || EncodeUtf8(DecodeUtf8(one)) == one ? n : 0;
}

}  // namespace

std::string EscapeBrokenUtf8(std::string_view text) {
    // Valid text leaves here with its backslashes single. They are doubled in damaged text, where
    // a literal \x must be told from a quoted byte.
    if (IsValidUtf8(text)) return std::string(text);
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t n = ValidSequenceAt(text, i);
        if (n == 0) {
            out += EscapeBytes(text.substr(i, 1));
            ++i;
        } else if (text[i] == '\\') {
            out += "\\\\";
            ++i;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}

std::string EscapeBytes(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : bytes) {
        auto b = static_cast<unsigned char>(ch);
        if (b == '\\') {
            out += "\\\\";
        } else if (b >= 0x20 && b < 0x7F) {
            out.push_back(ch);
        } else {
            out += "\\x";
            out.push_back(kHex[b >> 4]);
            out.push_back(kHex[b & 0xF]);
        }
    }
    return out;
}

}  // namespace bm
