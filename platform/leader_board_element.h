#pragma once
// One row of the community list: rank, nickname, like count, stars and portrait of another
// player's solution; a click on the row or its play button hands the row to the listener.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "platform/community_data_helper.h"

namespace bm {

class Button;
class PlayerStar;
class RawImage;
class RectTransform;
class Text;
class UiImage;

class LeaderBoardElement : public Component {
public:
    static constexpr const char* kPrefab = "Prefabs/LeaderBoardItem";
    static constexpr float kRowGap = 40;

    Weak<Text> rankText;
    Weak<Text> nameText;
    Weak<Text> inkText;
    Weak<RawImage> icon;
    Weak<UiImage> crownImage;
    Weak<RawImage> rankImage;
    Weak<Button> playButton;
    Weak<PlayerStar> playStar;
    Weak<RectTransform> item;
    Weak<Button> itemBg;
    LeaderBoardCellInfo info;
    std::function<void(LeaderBoardCellInfo)> clickCallback;

    void Fields(FieldReader& f) override;
    void SetElementInfo(const LeaderBoardCellInfo& cellInfo);
    void RegisterClickListener(std::function<void(LeaderBoardCellInfo)> callback) {
        clickCallback = std::move(callback);
    }
    void OnItemClicked();

    // The portrait file the Android side writes for this address, in its image-cache folder.
    static std::string PortraitPath(const std::string& url);

private:
    void ShowPortrait();
};

}  // namespace bm
