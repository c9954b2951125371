/*
 * Works on whole characters for covering, and on bytes for the comparison and the digest. The
 * Filter and ContainsChars overloads all go through Uncovered, which crosses off one source
 * character for each one it covers; Filter encodes what remains as UTF-8, while ContainsChars asks
 * whether nothing remains. Decoding and encoding are passed on to the engine. No call leaves state
 * behind for the next.
 */
#include "framework/helpers/string_util.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "engine/core/utf8.h"

namespace bm {

// One decoder for the whole game: the engine's, which also refuses overlong forms and surrogates.
std::u32string StringUtil::DecodeUtf8(std::string_view s) {
    // The leading :: is essential: inside the class the plain name means this method, which would
    // then call itself without end.
    return ::bm::DecodeUtf8(s);
}

std::string StringUtil::EncodeUtf8(std::u32string_view text) {
    return ::bm::EncodeUtf8(text);
}

namespace {
// Returns the characters with no partner left in source, in their own order. Erasing a matched
// character from the pool makes repeats count: "aab" against "abbc" leaves "bc". The search is
// linear for each character, so the cost grows with the product of the two lengths.
std::u32string Uncovered(std::string_view source, std::u32string chars) {
    std::u32string pool = StringUtil::DecodeUtf8(source), out;
    for (char32_t c : chars) {
        size_t at = pool.find(c);
        if (at == std::u32string::npos)
            out.push_back(c);
        else
            pool.erase(at, 1);
    }
    return out;
}
}  // namespace

std::string StringUtil::Filter(std::string_view source, std::string_view characters) {
    return EncodeUtf8(Uncovered(source, DecodeUtf8(characters)));
}
std::string StringUtil::Filter(std::string_view source, const std::vector<char32_t>& characters) {
    return EncodeUtf8(Uncovered(source, std::u32string(characters.begin(), characters.end())));
}
bool StringUtil::ContainsChars(std::string_view source, std::string_view characters) {
    return Uncovered(source, DecodeUtf8(characters)).empty();
}
bool StringUtil::ContainsChars(std::string_view source, const std::vector<char32_t>& characters) {
    return Uncovered(source, std::u32string(characters.begin(), characters.end())).empty();
}

bool StringUtil::IsEqualToIgnoreCase(std::string_view a, std::string_view b) {
    // Folding A to Z does not change a length, so unequal sizes settle the matter, and b[i] stays
    // in range below.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // Only A to Z are folded; other bytes, including those of non-Latin letters, must match
        // exactly.
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Pads a copy of the text to whole 64-byte blocks, mixes them in order into four 32-bit words and
// prints those as hexadecimal.
std::string StringUtil::GetMd5Hash(std::string_view text) {
    static const std::uint32_t k[64] = {
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613,
        0xfd469501, 0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193,
        0xa679438e, 0x49b40821, 0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d,
        0x02441453, 0xd8a1e681, 0xe7d3fbc8, 0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed,
        0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a, 0xfffa3942, 0x8771f681, 0x6d9d6122,
        0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70, 0x289b7ec6, 0xeaa127fa,
        0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665, 0xf4292244,
        0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb,
        0xeb86d391};
    static const int r[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                              5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                              4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                              6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
    std::string msg(text);
    // Taken before padding, because the length stored at the end is that of the text alone.
    std::uint64_t bits = static_cast<std::uint64_t>(msg.size()) * 8;
    // One marker byte, then zeros up to 8 bytes short of a block, then the length in bits, low
    // byte first. A 43-byte text gets 12 zeros and fills one block; a 56-byte text has no room
    // left for the length and grows to 128 bytes.
    msg.push_back(static_cast<char>(0x80));
    while (msg.size() % 64 != 56) msg.push_back(0);
    for (int i = 0; i < 8; ++i) msg.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
    std::uint32_t h[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    for (size_t off = 0; off < msg.size(); off += 64) {
        std::uint32_t w[16];
        for (int i = 0; i < 16; ++i) {
            const unsigned char* p = reinterpret_cast<const unsigned char*>(&msg[off + i * 4]);
            // Words are assembled low byte first, whatever the machine's own order. The top byte
            // is widened before its shift because a value of 0x80 or more moved up by 24 does not
            // fit in an int.
            w[i] = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
        }
        std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3];
        // Four rounds of 16 steps, each round with its own mixing function and its own order of
        // reading the block. In the second round, for example, steps 16 and 17 read words 1 and 6.
        for (int i = 0; i < 64; ++i) {
            std::uint32_t f;
            int g;
            if (i < 16) {
                f = (b & c) | (~b & d);
                g = i;
            } else if (i < 32) {
                f = (d & b) | (~d & c);
                g = (5 * i + 1) % 16;
            } else if (i < 48) {
                f = b ^ c ^ d;
                g = (3 * i + 5) % 16;
            } else {
                f = c ^ (b | ~d);
                g = (7 * i) % 16;
            }
            std::uint32_t tmp = d;
            d = c;
            c = b;
            std::uint32_t x = a + f + k[i] + w[g];
            // Rotates x left. The amounts in r run from 4 to 23, so neither shift reaches the full
            // width of 32, which would be undefined.
            b = b + ((x << r[i]) | (x >> (32 - r[i])));
            a = tmp;
        }
        // Adding to the previous state, not replacing it, chains the blocks, so their order
        // matters.
        h[0] += a;
        h[1] += b;
        h[2] += c;
        h[3] += d;
    }
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (std::uint32_t v : h)
        for (int i = 0; i < 4; ++i) {
            // Low byte first again, high digit before low: the word 0xd98c1dd4 prints as
            // "d41d8cd9".
            unsigned byte = (v >> (8 * i)) & 0xFF;
            out.push_back(hex[byte >> 4]);
            out.push_back(hex[byte & 15]);
        }
    return out;
}

}  // namespace bm
