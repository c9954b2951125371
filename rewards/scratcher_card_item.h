#pragma once
// One scratch card: its prize drawn under the scratch surface, the video mask of the dream card,
// and the hand-out once its surface is scratched clear.

#include <memory>
#include <string>

#include "data/cosmetic_types.h"
#include "data/gift_type.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/events/app_event.h"

namespace bm {

class EraserTexure;
struct StickUpgradeItem;
class Text;
class UiImage;

class ScratcherCardItem : public Component {
public:
    int CostCoin = 0;  // the card's scratch id; 0 stands for 200
    Weak<GameObject> rewardContainer;
    Weak<Text> rewardCoinText;
    Weak<GameObject> noRewardText;
    Weak<UiImage> image;
    Weak<Text> randomCoinText;
    Weak<UiImage> randomCoinImage;
    Weak<GameObject> addImage;  // the plus sign between the prize and the extra coins
    Weak<GameObject> videoMaskImg;
    std::string oneRocketImg;
    std::string twoRocketImage;
    Weak<GameObject> numImage;
    Weak<Text> boostNumText;
    Weak<EraserTexure> eraser;

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDestroy() override;

    void SetCardInfo(GiftType gift, bool needsVideo);
    void OnVideoClicked();
    void OnGetReward(const AppEvent<int>& e);
    void OnVideoLoaded(const AppEvent<>& e);
    void OnVideoRewarded(const AppEvent<std::string>& e);
    void OnVideoClosed(const AppEvent<>& e);

    GiftType CurGiftType() const { return mCurGiftType; }
    int RewardCoin() const { return rewardCoin; }
    BallType GiftBall() const { return ballType; }
    InkColorType GiftColor() const { return colorType; }
    bool HandedOut() const { return handedOut; }
    bool Masked() const;

private:
    void ListenToVideos(bool on);
    void ShowNoReward();
    void ShowExtraCoins();
    void HandOutPrize();
    void HandOutGift();
    void HandOutStickman();
    void HandOutBoosts();

    GiftType mCurGiftType = GiftType::None;
    BallType ballType = BallType::Ball;
    InkColorType colorType = InkColorType::Black;
    int rewardCoin = 0;
    bool isRewarded = false;
    bool handedOut = false;
    bool listeningVideos = false;
    bool listeningReward = false;
    std::shared_ptr<StickUpgradeItem> stickman;
};

}  // namespace bm
