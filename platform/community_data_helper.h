#pragma once
// Reads the Android side's list of other players' best solutions of a level into rows.

#include <optional>
#include <string>
#include <vector>

namespace bm {

// One row of the list: a player's recorded solution.
struct LeaderBoardCellInfo {
    int Rank = 0;
    int LikeCount = 0;
    int StarCount = 0;
    std::string ImgUrl;
    std::string VideoUrl;
    std::string Name;
    int AnswerId = 0;
};

// What a caller of the community view asks for once the player has paid.
enum class WatchCommunityEventType { PlayVideo = 0, GoToCommunity = 1 };

namespace Community {

class CommunityDataHelper {
public:
    // The rows of the level's list, ranked 1, 2, ... in list order; none for an empty text, a
    // list of another level, a missing list or a text that is not JSON.
    static std::optional<std::vector<LeaderBoardCellInfo>> GetLeaderBoardCellInfos(int curLevel);
    static std::optional<std::vector<LeaderBoardCellInfo>> ParseTopPlayList(const std::string& text,
                                                                            int curLevel);
    // The Android side names a portrait file after the Java string hash of its address.
    static int PortraitHash(const std::string& url);
};

}  // namespace Community
}  // namespace bm
