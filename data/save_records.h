#pragma once
// The two save-file records as MS-NRBF streams: the star table "StarInfos" and the challenge
// progress "ChallengeProgress", classes of the library "Assembly-Vastrel".

#include <optional>
#include <string>
#include <string_view>

#include "data/cache_util.h"
#include "data/challenge_progress.h"
#include "data/star_infos.h"

namespace bm {

inline constexpr std::string_view kSaveLibrary =
    "Assembly-Vastrel, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

template <>
struct SaveRecord<StarInfos> {
    // The chapter sums are not stored; the loader rebuilds them.
    static std::string Encode(const StarInfos& value);
    static std::optional<StarInfos> Decode(std::string_view bytes, std::string& error);
};

template <>
struct SaveRecord<ChallengeProgress> {
    static std::string Encode(const ChallengeProgress& value);
    static std::optional<ChallengeProgress> Decode(std::string_view bytes, std::string& error);
};

}  // namespace bm
