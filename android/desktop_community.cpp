// The desktop side's community: the solutions uploaded from this data folder, kept as copies of
// their videos in community/ and listed in community.json by the level's real id.

#include <charconv>
#include <fstream>

#include "android/desktop_side.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace bm::android {
namespace {

constexpr const char* kCommunityFile = "community.json";

// The real id closes the level's analytics name ("L012_034", "T001_001", "hit_head003_007").
int RealIdOfName(const std::string& name) {
    auto underscore = name.rfind('_');
    if (underscore == std::string::npos) return 0;
    int id = 0;
    const char* first = name.data() + underscore + 1;
    const char* last = name.data() + name.size();
    auto [end, ec] = std::from_chars(first, last, id);
    // The whole tail must be a number: "034" gives 34, while an empty tail or "34b" gives 0, which
    // counts as no id.
    return ec == std::errc() && end == last ? id : 0;
}

}  // namespace

nlohmann::json DesktopSide::CommunityLists() const {
    auto text = ReadFile(config_.dataDir / kCommunityFile);
    if (!text) return nlohmann::json::object();
    // With exceptions switched off, broken JSON comes back as a discarded value, which the object
    // test below also catches.
    nlohmann::json lists = nlohmann::json::parse(*text, nullptr, false);
    if (!lists.is_object()) {
        Log::Warning("android side: community.json is not a JSON object; no solutions listed");
        return nlohmann::json::object();
    }
    return lists;
}

std::string DesktopSide::TopPlayList(int realId) const {
    nlohmann::json lists = CommunityLists();
    auto it = lists.find(std::to_string(realId));
    // A level without solutions answers an empty string, not a JSON object with an empty list.
    if (it == lists.end() || !it->is_array() || it->empty()) return {};
    return nlohmann::json{{"level", realId}, {"list", *it}}.dump();
}

void DesktopSide::AddCommunitySolution(const std::string& video, const std::string& levelName,
                                       int stars) {
    int realId = RealIdOfName(levelName);
    std::error_code ec;
    // Checked before the list is touched, so a refused upload changes nothing on disk. The error
    // code keeps the file test from throwing.
    if (realId <= 0 || !std::filesystem::is_regular_file(video, ec)) {
        Log::Warning("android side: no solution to upload for " + levelName);
        return;
    }
    nlohmann::json lists = CommunityLists();
    // Indexing creates a null entry for a new level, which the next line turns into an array. This
    // is a reference into lists, so the push below lands in what is written out.
    nlohmann::json& list = lists[std::to_string(realId)];
    if (!list.is_array()) list = nlohmann::json::array();
    // Numbers follow the list's length: with two solutions kept for level 34, the next is 3 and
    // its copy is level34_3.mp4.
    int answerId = static_cast<int>(list.size()) + 1;
    std::filesystem::path copy =
        std::filesystem::path(Folder("community")) /
        ("level" + std::to_string(realId) + "_" + std::to_string(answerId) + ".mp4");
    // Copied before it is listed, so a failed copy adds no entry. Overwriting replaces a copy left
    // by an upload that stopped after this step.
    std::filesystem::copy_file(video, copy, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        Log::Warning("android side: cannot keep the uploaded video: " + ec.message());
        return;
    }
    list.push_back({{"like", 0},
                    {"star", stars},
                    {"userProfile", ""},
                    {"resourceUrl", copy.string()},
                    {"userNick", "You"},
                    {"answerId", answerId}});
    std::filesystem::path file = config_.dataDir / kCommunityFile;
    // The list is written beside the real file and then renamed over it, so readers do not meet a
    // half-written community.json. The inner block closes the stream before the rename.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << lists.dump(1) << '\n';
        if (!out) {
            Log::Warning("android side: cannot write " + temporary.string());
            return;
        }
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) Log::Warning("android side: cannot write " + file.string() + ": " + ec.message());
    Log::Info("android side: uploaded " + video + " as solution " + std::to_string(answerId) +
              " of level " + std::to_string(realId));
}

}  // namespace bm::android
