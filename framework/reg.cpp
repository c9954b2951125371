/*
 * Keeps the one registry in a function-local slot, builds it on the first Get and fills its
 * folders from an installed source. The source has a slot of its own, so it outlives a Reset and
 * is asked again by the next registry. It has to be set before the first Get, or that registry's
 * folders stay empty.
 */
#include "framework/reg.h"

namespace bm {
namespace {

std::unique_ptr<Reg>& Slot() {
    static std::unique_ptr<Reg> reg;
    return reg;
}

std::function<Reg::Folders()>& FolderSource() {
    static std::function<Reg::Folders()> source;
    return source;
}

}  // namespace

Reg& Reg::Get() {
    // The source must not call Get: the slot is still empty while the constructor runs, so that
    // would begin another construction.
    if (!Slot()) Slot().reset(new Reg());
    return *Slot();
}

// References from an earlier Get dangle after this, and watchers set on the old events are gone
// with it.
void Reg::Reset() {
    Slot().reset();
}

bool Reg::exists() {
    return Slot() != nullptr;
}

void Reg::SetFolderSource(std::function<Folders()> source) {
    FolderSource() = std::move(source);
}

// The bus exists before anything else; the folders are asked once, through the platform's
// question.
Reg::Reg() {
    if (!FolderSource()) return;
    Folders folders = FolderSource()();
    passedImgSavedPath = std::move(folders.passedImages);
    imgSavedPath = std::move(folders.images);
    videoSavedPath = std::move(folders.videos);
    imgCachePath = std::move(folders.imageCache);
}

// With HitHead at 25, -1 gives 25 / 10 + 1 = 3, while 0 to 9 give stage 1.
int Reg::CalculateStage(int hitHead) {
    if (hitHead < 0) hitHead = Get().HitHead;
    return hitHead / HitsPerStage + 1;
}

// The events' lambdas hold their own copies of the watcher, so the caller's may go; an empty one
// detaches them. An event added to the class is traced only once it is listed here.
void Reg::WatchEngineEvents(EventWatcher watcher) {
    auto plain = [&watcher](EngineEvent<>& e, const char* name) {
        if (!watcher) return e.SetWatcher(nullptr);
        e.SetWatcher([watcher, name] { watcher(name, nullptr); });
    };
    plain(OnStarCountChanged, "OnStarCountChanged");
    plain(OnCoinCountChanged, "OnCoinCountChanged");
    plain(OnHeartCountChanged, "OnHeartCountChanged");
    plain(OnBottleColorChanged, "OnBottleColorChanged");
    plain(OnBallSpriteChanged, "OnBallSpriteChanged");
    plain(OnHintCost, "OnHintCost");
    plain(OnLanguageChanged, "OnLanguageChanged");
    plain(OnLevelStartPainting, "OnLevelStartPainting");
    plain(OnChallengeGuideDialogClose, "OnChallengeGuideDialogClose");
    plain(OnDrawWhenNoMorePens, "OnDrawWhenNoMorePens");
    plain(OnDrawWhenNoMoreInk, "OnDrawWhenNoMoreInk");
    plain(OnDrawEnded, "OnDrawEnded");
    plain(OnStickGuideStop, "OnStickGuideStop");
    plain(OnGuideDialogClose, "OnGuideDialogClose");
    plain(OnRefreshUpgradeButton, "OnRefreshUpgradeButton");
    plain(OnShowFloatPig, "OnShowFloatPig");
    plain(OnFBConnected, "OnFBConnected");
    plain(OnBoostCountDownTrigger, "OnBoostCountDownTrigger");
    auto withArg = [&watcher](auto& e, const char* name) {
        using Arg = std::decay_t<decltype(e)>;
        if (!watcher) return e.SetWatcher(nullptr);
        // The base class tells the argument type and so the lambda's parameter; whatever is
        // neither bool nor int is taken as a string.
        if constexpr (std::is_base_of_v<EngineEvent<bool>, Arg>)
            e.SetWatcher([watcher, name](const bool& v) { watcher(name, v); });
        else if constexpr (std::is_base_of_v<EngineEvent<int>, Arg>)
            e.SetWatcher([watcher, name](const int& v) { watcher(name, v); });
        else
            e.SetWatcher([watcher, name](const std::string& v) { watcher(name, v); });
    };
    withArg(OnUploadRecordComplete, "OnUploadRecordComplete");
    withArg(OnLoadRecordComplete, "OnLoadRecordComplete");
    withArg(OnBoostTrigger, "OnBoostTrigger");
    withArg(OnStageStickmanChanged, "OnStageStickmanChanged");
}

}  // namespace bm
