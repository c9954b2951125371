/*
 * Turns the star table and the challenge progress into serialized class records and back. Each
 * Encode copies the plain struct into nrbf values, builds one class from them and passes it to
 * Stream, which gives the bytes as a string. Each Decode reads the root under the same class and
 * library name and then takes the members by name; at the first failure it sets error and returns
 * nullopt. Member names and types must therefore agree in both directions.
 */
#include "data/save_records.h"

#include <span>

#include "engine/core/log.h"
#include "engine/nrbf/collections.h"
#include "engine/nrbf/record.h"
#include "engine/nrbf/writer.h"

namespace bm {
namespace {

// The span only points into the caller's characters, so it must not outlive them.
std::span<const std::uint8_t> AsBytes(std::string_view bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

// A failed write is logged and comes back as an empty string, the only sign of it the caller gets.
std::string Stream(const nrbf::ClassPtr& root) {
    auto bytes = nrbf::Write(root);
    if (!bytes) {
        // Only a malformed graph fails, and these records are fixed in shape.
        Log::Error("save record could not be written: " + bytes.error());
        return {};
    }
    return std::string(bytes->begin(), bytes->end());
}

nrbf::Int32Dictionary Dictionary(const IntDictionary& map) {
    return nrbf::Int32Dictionary::Added({map.entries().begin(), map.entries().end()});
}

IntDictionary FromDictionary(const nrbf::Int32Dictionary& d) {
    IntDictionary map;
    for (auto [k, v] : d.entries) map.Set(k, v);
    return map;
}

}  // namespace

std::string SaveRecord<StarInfos>::Encode(const StarInfos& value) {
    auto list =
        nrbf::Int32List::Added({value.starNumPerLevel.begin(), value.starNumPerLevel.end()});
    return Stream(nrbf::ClassBuilder("StarInfos", std::string(kSaveLibrary))
                      .Add("starNumPerLevel", nrbf::Int32ListType(), nrbf::MakeInt32List(list))
                      .Add("maxUnlockedChapter",
                           nrbf::TypeRef::Primitive(nrbf::PrimitiveType::Int32),
                           nrbf::Int32Value(value.maxUnlockedChapter))
                      .Build());
}

std::optional<StarInfos> SaveRecord<StarInfos>::Decode(std::string_view bytes, std::string& error) {
    auto root = nrbf::ReadRecord(AsBytes(bytes), "StarInfos", kSaveLibrary);
    if (!root) {
        error = root.error();
        return std::nullopt;
    }
    auto stars = nrbf::ReadInt32ListMember(**root, "starNumPerLevel");
    if (!stars) {
        error = stars.error();
        return std::nullopt;
    }
    const nrbf::Value* chapter = (*root)->Find("maxUnlockedChapter");
    // A missing member and one that is not an int32 both end as nullopt here, so one message
    // serves both.
    auto maxUnlocked = chapter ? nrbf::AsInt32(*chapter) : std::nullopt;
    if (!maxUnlocked) {
        error = "StarInfos has no int maxUnlockedChapter";
        return std::nullopt;
    }
    // Filled only after both members were read, so a half-read table is never returned.
    StarInfos table;
    table.starNumPerLevel.assign(stars->items.begin(), stars->items.end());
    table.maxUnlockedChapter = *maxUnlocked;
    return table;
}

std::string SaveRecord<ChallengeProgress>::Encode(const ChallengeProgress& value) {
    // An unset map is written as null and an empty one as an empty dictionary, so the two stay
    // distinct in the record.
    nrbf::Value current = nrbf::Null{};
    if (value.currentPassedDict)
        current = nrbf::MakeInt32Dictionary(Dictionary(*value.currentPassedDict));
    return Stream(nrbf::ClassBuilder("ChallengeProgress", std::string(kSaveLibrary))
                      .Add("maxPassedDict", nrbf::Int32DictionaryType(),
                           nrbf::MakeInt32Dictionary(Dictionary(value.maxPassedDict)))
                      .Add("currentPassedDict", nrbf::Int32DictionaryType(), current)
                      .Build());
}

std::optional<ChallengeProgress> SaveRecord<ChallengeProgress>::Decode(std::string_view bytes,
                                                                       std::string& error) {
    auto root = nrbf::ReadRecord(AsBytes(bytes), "ChallengeProgress", kSaveLibrary);
    if (!root) {
        error = root.error();
        return std::nullopt;
    }
    auto best = nrbf::ReadInt32DictionaryMember(**root, "maxPassedDict");
    if (!best) {
        error = best.error();
        return std::nullopt;
    }
    ChallengeProgress progress;
    progress.maxPassedDict = FromDictionary(*best);
    // Unset first, so that a missing or null member gives no map.
    progress.currentPassedDict.reset();
    // An older record may lack the second map, or hold null there.
    const nrbf::Value* current = (*root)->Find("currentPassedDict");
    // A map that is present and not null but unreadable fails the whole decode.
    if (current && !nrbf::IsNull(*current)) {
        auto map = nrbf::ReadInt32DictionaryMember(**root, "currentPassedDict");
        if (!map) {
            error = map.error();
            return std::nullopt;
        }
        progress.currentPassedDict = FromDictionary(*map);
    }
    return progress;
}

}  // namespace bm
