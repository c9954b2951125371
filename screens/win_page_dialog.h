#pragma once
// The result page after a won level: level number, status word, stars, the level coins (credited
// by a coin flight onto the page's counter), and the way on: next level, the level list, replay.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/cosmetic_types.h"
#include "data/gift_type.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "framework/events/app_event.h"
#include "level/win_page_dialog_context.h"
#include "platform/community_data_helper.h"

namespace bm {

class AppHintRewardAd;
class StarArea;
class Button;
class LuckySpinButton;
class WinPageTopLayer;
class CoinSetter;
class GameObject;
class ParticleSystem;
class RectTransform;
class ScrollRect;
class Sequence;
class Text;
class UiImage;

class WinPageDialog : public TypedDialog<WinPageDialogContext> {
public:
    static constexpr const char* kName = "WinPageDialog";
    static constexpr const char* Tag = "winpage";

    Weak<Button> backBtn;
    Weak<Button> retryBtn;
    Weak<Button> noAdsBtn;
    Weak<CoinSetter> navbarCoinText;
    Weak<UiImage> panelArea;
    Weak<RectTransform> navBar;
    Weak<GameObject> winContainer;
    Weak<GameObject> buttonAreaContainer;
    Weak<Text> levelText;
    Weak<Text> statusText;
    Weak<StarArea> starArea;
    Weak<Text> coinRewardText;
    Weak<GameObject> doubleCoinMaskImg;
    Weak<GameObject> coinImage;
    Weak<Button> replayBtn;
    Weak<GameObject> replayBtnText;
    Weak<GameObject> levelsBtn;
    Weak<Button> nextLevelBtn;
    Weak<Button> smallNextBtn;
    Weak<GameObject> starProgress;
    Weak<Button> rateUsBtn;
    Weak<Button> superiorBundleEntry;
    Weak<ParticleSystem> superiorBundleEffect;
    Weak<RectTransform> contentContainer;

    // The reward button and the gifts behind it.
    Weak<Button> watchVideoBtn;
    Weak<GameObject> videoImage;
    Weak<GameObject> watchVideoLoading;
    Weak<UiImage> coinImageInVideoBtn;
    Weak<Text> coinText;
    Weak<Text> reminderTextInVideoBtn;
    Weak<Text> themeText;
    Weak<GameObject> limitMark;
    Weak<GameObject> discountImage;
    Weak<GameObject> smallImage;
    Weak<RectTransform> flashShadow;
    Weak<Button> scratcherEntry;
    Weak<GameObject> scratcherEntryVideoImage;
    Weak<GameObject> scratchVideoImage;
    Weak<GameObject> scratchVideoLoading;
    Weak<GameObject> luckySpinContainer;
    Weak<LuckySpinButton> luckySpin;
    Weak<ParticleSystem> videoImageParticle;
    Weak<GameObject> systemConfetti;
    std::vector<Weak<GameObject>> floatVideoAdPositions;
    Weak<WinPageTopLayer> winPageTopLayer;

    // The challenge/stage button and its guides.
    Weak<Button> challengeGuideBtn;
    Weak<UiImage> challengeIcon;
    Weak<UiImage> redDotImage;
    std::string homeStageGuideSprite;
    std::string stickGuideSprite;
    Weak<UiImage> stickStageGuideMask;
    Weak<UiImage> navBarMask;

    // The community strip and the share strip of the player's own video.
    Weak<ScrollRect> scrollView;
    Weak<RectTransform> scrollContainer;
    Weak<RectTransform> communityContainer;
    Weak<RectTransform> communityBgContainer;
    Weak<RectTransform> leaderBoaderContainer;
    Weak<Button> moreSolutionButton;
    Weak<RectTransform> shareContainer;
    Weak<RectTransform> communityTitle;

    // What the result page needs of the stage store, installed by the program at start-up.
    struct StageStoreFacts {
        bool hasUnlockOffer = false;
        int stickUpgradeCount = 0;
        int totalStickmanUpgradeLevel = 0;
    };
    static inline std::function<std::optional<StageStoreFacts>(int display)> stageStore;

    void Fields(FieldReader& f) override;
    void PlayShowSound() override;
    void Show() override;
    void Close() override;
    bool Closable() const override { return false; }
    void Update() override;
    void OnDestroy() override;

    void OnBackClicked();
    void OnRestartClicked();
    void OnReplayClicked();
    void OnLevelListClicked();
    void OnNextLevelClicked();
    void OnNoAdsClicked();
    void OnShopClicked();
    void OnRateUsClicked();
    void OnVIPEntryClicked();
    void GoNextLevel(const AppEvent<>& e);
    void OnChallengeGuideClose();
    // Sent when the player leaves the page after asking for a reward video on it.
    void LogAdFirebaseFunnelEvent();

    void SetChallengeGuide(int display);
    bool IsShowChallengeGuide(int display) const;
    bool IsShowStageUpgradeGuide(int display) const;
    void ShowStageUpgradeGuide(int display);
    bool HideStageUpgradeGuide();
    // While the stage guide dims the page, the button its hand points at stands above the mask.
    void LiftGuideButton();
    void LowerGuideButton();
    void OnChallengeGuideClicked();
    bool IsButtonClickLocked() const { return isButtonClickLocked; }
    bool ShowsChallengeGuide() const { return isShowChallengeGuide; }

    void SetCommunityUI();
    bool IsFreeAccessCommunityResource(int display) const;
    void OnItemClicked(const LeaderBoardCellInfo& row);
    void OnGetMoreSolutionClicked();
    void OnPlaybackClicked();
    void OnUploadVideoClicked();
    void OnShareClicked();
    void OnWatchPlayBackVideo(const AppEvent<WatchCommunityEventType>& e);
    void OnVideoUploaded(const AppEvent<>& e);
    void goToGameCenter();
    const std::optional<std::vector<LeaderBoardCellInfo>>& Infos() const { return infos; }

    void OnVideoClicked();
    void OnVideoReward(const AppEvent<std::string>& e);
    void OnVideoLoaded(const AppEvent<>& e);
    void OnVideoClosed(const AppEvent<>& e);
    void PlayRewardCoinsAnim(int amount);
    static std::string GetLogTag(GiftType gift);

    GiftType CurGiftType() const { return mCurGiftType; }
    BallType SelectBallType() const { return mSelectBallType; }
    InkColorType SelectInkColorType() const { return mSelectInkColorType; }
    bool IsRewardBtnFree() const { return isRewardBtnFree; }
    bool HasRewardButton() const { return hasRewardButton; }

    int RewardCoin() const { return rewardCoin; }
    int ShownStars() const;

private:
    void ComputeLevelCoins();
    void SetNormalLevelUI(int display);
    void PlayEntrance();
    // The level coins start flying 0.4 s into the sequence.
    void QueueCoinFlight(Sequence& sequence);
    void StartCoinFlight();
    // Coins not yet handed to a flight are credited at once when the page goes.
    void SettleCoins();
    void UnbindButtons();
    void ShowSuperBundleEntry();
    // The looping nudge that draws the eye to an offer button.
    void PlayVideoButtonAnim(Button& button);
    void StopVideoButtonAnim();

    // After the reward button's layout: the delay depends on whether the level has one.
    void PlayGuideButtonEntrances();
    void PlayButtonEntrance(Button& button);
    void PlayRedDotAnim();
    void PlayVideo();
    // Below free access a video or the community sheet costs coins first.
    void OfferPaidWatch(WatchCommunityEventType type);
    void ListenToCommunity(bool on);
    // The strip's parts come up from 800 below their places with the page's entrance.
    void RiseCommunityParts(Sequence& entrance);

    void SetRewardBtnUI(int display);
    void SetVideoButtonUI(int display);
    void SetButtonSprites(GiftType gift);
    // The attention sweep and, for the box, the box's own animation: only where a video waits.
    bool PlaysFlash() const;
    void UpdateVideoStat(bool isLoaded);
    // The gift's own dialog is shipped, so that the button leads somewhere.
    bool GiftCanBeHandedOut(GiftType gift) const;
    void OfferFloatTile();
    void OnGotGitf();
    void LogReward();
    void ListenToVideos(bool on);
    AppHintRewardAd& Placement() const;

    bool isWin = false;
    bool isChallenge = false;
    int rewardCoin = 0;
    int videoRewardCoin = 0;
    bool isButtonClickLocked = false;
    bool isClickAd = false;
    GiftType mCurGiftType = GiftType::Coin_240;
    int displayLevel = 0;
    BallType mSelectBallType = BallType::Ball;
    InkColorType mSelectInkColorType = InkColorType::Black;
    bool hasRewardButton = false;
    bool isRewardBtnFree = false;
    bool isClickVideoBtn = false;
    bool shownWatchADLoading = false;
    bool isRewarded = false;
    bool videoListening_ = false;
    float startFlashShadowX = 0;
    std::shared_ptr<Sequence> tweener;
    std::shared_ptr<Sequence> videoBtnAnim;
    bool coinsPending_ = false;
    bool listening_ = false;

    bool isShowChallengeGuide = false;
    bool isShowStageUpgradeGuide = false;
    bool isStopStageGuideHandAnim = false;
    Weak<GameObject> guideHand;
    Weak<GameObject> guideButtonParent;  // where the lifted button came from
    int guideButtonIndex = 0;
    Vec2 guideButtonPosition{};
    std::shared_ptr<Sequence> redDotAnim;
    std::optional<std::vector<LeaderBoardCellInfo>> infos;
    LeaderBoardCellInfo mLeaderBoardCellInfo;
    std::shared_ptr<Sequence> shareContainerTweener;
    bool communityListening_ = false;
};

}  // namespace bm
