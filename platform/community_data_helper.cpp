/*
 * Turns the Android side's JSON text into ranked rows and computes the number that names a
 * portrait file. Fetching and parsing are separate steps, so the parser also works on a text from
 * elsewhere, and it returns nothing unless the list belongs to the asked level. The hash first
 * converts the address to UTF-16, because Java hashes its strings by those units and not by UTF-8
 * bytes.
 */
#include "platform/community_data_helper.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "data/json_read.h"
#include "engine/core/log.h"
#include "platform/platform_utils.h"

namespace bm::Community {
namespace {

// UTF-16 code units of a UTF-8 text; a byte that starts no whole sequence counts as one unit.
std::vector<std::uint16_t> Utf16(const std::string& text) {
    std::vector<std::uint16_t> units;
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    for (size_t i = 0; i < text.size();) {
        unsigned char c = byte(i);
        // Continuation bytes promised by the lead byte, or -1 for a byte that cannot start a
        // sequence.
        int extra = c < 0x80             ? 0
                    : (c & 0xE0) == 0xC0 ? 1
                    : (c & 0xF0) == 0xE0 ? 2
                    : (c & 0xF8) == 0xF0 ? 3
                                         : -1;
        bool whole = extra >= 0 && i + extra < text.size();
        for (int k = 1; whole && k <= extra; ++k) whole = (byte(i + k) & 0xC0) == 0x80;
        if (!whole) {
            units.push_back(c);
            ++i;
            continue;
        }
        // Drops the length marker of the lead byte: for C3 A9 it keeps 3, and (3 << 6) | 0x29
        // gives 0xE9.
        std::uint32_t code = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) code = (code << 6) | (byte(i + k) & 0x3F);
        i += extra + 1;
        // Beyond 16 bits a surrogate pair is needed: 0x1F600 becomes 0xD83D and 0xDE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            units.push_back(static_cast<std::uint16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<std::uint16_t>(code));
        }
    }
    return units;
}

}  // namespace

int CommunityDataHelper::PortraitHash(const std::string& url) {
    // Unsigned, so overflow wraps as Java's int does; ab gives 97 x 31 + 98 = 3105, and a result
    // above 2147483647 turns negative in the cast.
    std::uint32_t h = 0;
    for (std::uint16_t c : Utf16(url)) h = h * 31u + c;
    return static_cast<std::int32_t>(h);
}

std::optional<std::vector<LeaderBoardCellInfo>> CommunityDataHelper::GetLeaderBoardCellInfos(
    int curLevel) {
    return ParseTopPlayList(PlatformUtils::GetTopPlayListString(curLevel), curLevel);
}

std::optional<std::vector<LeaderBoardCellInfo>> CommunityDataHelper::ParseTopPlayList(
    const std::string& text, int curLevel) {
    if (text.empty()) return std::nullopt;
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Warning("community: the top-play list is not a JSON object");
        return std::nullopt;
    }
    if (JsonRead::Int(doc, "level") != curLevel) return std::nullopt;
    auto list = doc.find("list");
    // An empty array passes and gives an empty vector, which differs from no result.
    if (list == doc.end() || !list->is_array()) return std::nullopt;
    std::vector<LeaderBoardCellInfo> rows;
    static const nlohmann::json kEmpty = nlohmann::json::object();
    for (const nlohmann::json& element : *list) {
        // An element that is not an object still takes a row, so the ranks of those after it do
        // not shift.
        const nlohmann::json& e = element.is_object() ? element : kEmpty;
        LeaderBoardCellInfo row;
        row.Rank = static_cast<int>(rows.size()) + 1;
        row.LikeCount = JsonRead::Int(e, "like");
        row.StarCount = JsonRead::Int(e, "star");
        row.ImgUrl = JsonRead::Text(e, "userProfile");
        row.VideoUrl = JsonRead::Text(e, "resourceUrl");
        row.Name = JsonRead::Text(e, "userNick");
        row.AnswerId = JsonRead::Int(e, "answerId");
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace bm::Community
