#pragma once
// The global registry: the one event bus, the process-wide engine events, the flags by which
// pages and the start-up routing tell each other what has been handled, the folders named by the
// Android side and the arcade challenge's run state. Made on first use (start-up makes it early,
// once the Android side runs) and kept for the whole process.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine_event.h"
#include "engine/core/math.h"
#include "framework/events/app_event_dispatcher.h"
#include "framework/events/korvel_events.h"

namespace bm {

struct StickUpgradeItem;

class Reg {
public:
    static constexpr int HitsPerStage = 10;

    static Reg& Get();
    // Drops the registry; the next Get makes a new one, as a new process would.
    static void Reset();
    static bool exists();

    // The four folders a new registry takes, asked of the Android side in this order. The
    // platform installs its question at start-up; until then the folders are empty.
    struct Folders {
        std::string passedImages;
        std::string images;
        std::string videos;
        std::string imageCache;
    };
    static void SetFolderSource(std::function<Folders()> source);

    // hitHead / HitsPerStage + 1, taking HitHead when hitHead is negative.
    static int CalculateStage(int hitHead);

    AppEventDispatcher EventDispatcher;
    Vec2 ScreenSize{0, 0};
    bool mIsLogin = false;
    bool isWin = false;
    std::string passedImgSavedPath;
    std::string imgSavedPath;
    std::string videoSavedPath;
    std::string imgCachePath;
    bool videoRecordStatus = false;
    bool icClickRetry = false;
    bool isFromHintNotify = false;
    bool isFromSuperBundleNotify = false;
    bool isFromStickManNotify = false;
    bool isFromLoginReward = false;
    bool isFromChallengeNotify = false;
    bool isFromVideoCommentNotify = false;
    bool isFromRewardNotify = false;
    bool isFromNewLevelNotify = false;
    bool isLoadScreenshotImages = false;
    bool isShowNewChapterInfo = false;
    bool isShowUnlockChapterDialog = false;
    bool isShowNewChallenge = false;
    bool isShowShopEntryInGamePage = false;
    bool isShowBoostGuide = false;
    bool isShowStickmanShowcaseDialog = false;
    bool isLaunchHomePage = false;
    std::shared_ptr<StickUpgradeItem> rareStickmanItem;
    int lastStickLevel = 0;
    bool isRecordUserBehavior = false;

    EngineEvent<> OnStarCountChanged;
    EngineEvent<> OnCoinCountChanged;
    EngineEvent<> OnHeartCountChanged;
    EngineEvent<> OnBottleColorChanged;
    EngineEvent<> OnBallSpriteChanged;
    EngineEvent<> OnHintCost;
    EngineEvent<> OnLanguageChanged;
    EngineEvent<> OnLevelStartPainting;
    EngineEvent<> OnChallengeGuideDialogClose;
    EngineEvent<> OnDrawWhenNoMorePens;
    EngineEvent<> OnDrawWhenNoMoreInk;
    EngineEvent<> OnDrawEnded;
    EngineEvent<> OnStickGuideStop;
    EngineEvent<> OnGuideDialogClose;
    EngineEvent<> OnRefreshUpgradeButton;
    EngineEvent<> OnShowFloatPig;
    EngineEvent<> OnFBConnected;
    KorvelBoolEvent OnUploadRecordComplete;
    KorvelStringEvent OnLoadRecordComplete;
    KorvelIntEvent OnBoostTrigger;
    KorvelIntEvent OnStageStickmanChanged;
    EngineEvent<> OnBoostCountDownTrigger;

    int HitHead = 0;
    int HitHeadOffsetForTimeCalc = 0;
    std::vector<int> CurrentStageDifficulties;

    // Sees every raise of the engine events above (name, argument or null); for the event trace.
    using EventWatcher = std::function<void(const std::string& name, const nlohmann::json& arg)>;
    void WatchEngineEvents(EventWatcher watcher);

    Reg(const Reg&) = delete;
    Reg& operator=(const Reg&) = delete;

private:
    Reg();
};

}  // namespace bm
