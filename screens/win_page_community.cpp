// The result page's community strip: other players' solutions of the level, free or paid with
// coins, the community sheet of the Android side, and the share strip of the player's own
// recorded video (playback and upload).
#include <string>

#include "data/config_controller.h"
#include "data/game_record.h"
#include "data/image_util.h"
#include "data/user_behavior_util.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/template/template.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "framework/sound/sound_helper.h"
#include "platform/leader_board_element.h"
#include "platform/platform_utils.h"
#include "platform/watch_play_back_dialog.h"
#include "screens/win_page_dialog.h"

namespace bm {
namespace {

// Height that one solution row adds to the strip.
constexpr float kRowStep = 200;
// Extra content height on screens taller than 16:9.
constexpr float kTallScreenExtra = 180;
// How far below its resting place a part starts its entrance.
constexpr float kRiseFrom = 800;

// Sets sizeDelta, which equals the real height only while the top and bottom anchors coincide, as
// they do after HangFromTop.
void SetHeight(RectTransform& r, float height) {
    r.SetSizeDelta({r.sizeDelta().x, height});
}

// From here on the rectangle hangs from its parent's top edge at its present height.
void HangFromTop(RectTransform& r, float y) {
    // Read before the anchors move, because sizeDelta is measured against them and the rectangle
    // would otherwise change height. The zero width delta below then makes it as wide as its
    // parent.
    float height = r.rect().height;
    r.SetAnchors({0, 1}, {1, 1});
    r.SetPivot({0.5f, 1});
    r.SetSizeDelta({0, height});
    r.SetAnchoredPosition({0, y});
}

}  // namespace

// Builds the rows first, then lays out from the inside out: button and rows within the strip, the
// strip below the content, and last the scroll area around both. Each step uses sizes set by the
// one before it.
void WinPageDialog::SetCommunityUI() {
    if (!communityContainer) return;
    communityContainer->gameObject()->SetActive(true);
    int realId = GameRecord::GetRealLevelId(GameRecord::CurrentLevel());
    infos = Community::CommunityDataHelper::GetLeaderBoardCellInfos(realId);
    if (infos && leaderBoaderContainer) {
        auto row = Templates::Load(LeaderBoardElement::kPrefab);
        for (const LeaderBoardCellInfo& info : *infos) {
            if (!row) continue;
            GameObject* item = Templates::Instantiate(*row, &leaderBoaderContainer->transform());
            auto* element = item ? item->GetComponent<LeaderBoardElement>() : nullptr;
            if (!element) continue;
            element->SetElementInfo(info);
            // The row holds the page weakly, so a click that comes after the page is gone does
            // nothing.
            element->RegisterClickListener(
                [self = Weak<WinPageDialog>(this)](LeaderBoardCellInfo r) {
                    if (WinPageDialog* page = self.Get()) page->OnItemClicked(r);
                });
        }
    }
    bool recorded = dialogContext && dialogContext->IsRecordVideo;
    if (shareContainer) shareContainer->gameObject()->SetActive(recorded);
    // The share strip takes 200 units above the rows, so with a recording the rows start 200 lower
    // and the base height grows by 200. With a recording and 3 rows the button sits at -400 - 600
    // = -1000 and the strip is 700 + 600 = 1300 high.
    float offset = recorded ? -400 : -200;
    float base = recorded ? 700 : 500;
    float rows = infos ? static_cast<float>(infos->size()) : 0;
    if (moreSolutionButton)
        if (auto* r = moreSolutionButton->gameObject()->GetComponent<RectTransform>())
            r->SetAnchoredPosition({r->anchoredPosition().x, offset - kRowStep * rows});
    if (leaderBoaderContainer)
        leaderBoaderContainer->SetAnchoredPosition(
            {leaderBoaderContainer->anchoredPosition().x, offset});
    SetHeight(*communityContainer, base + kRowStep * rows);

    // The strip scrolls up below the page's content: both hang from the scroll content's top.
    if (contentContainer) {
        HangFromTop(*contentContainer, 0);
        // Compares the height as it would be on a screen 1080 wide: 1440 by 2960 gives 2220 and
        // gets the extra, 1080 by 1920 gives exactly 1920 and does not.
        if (Screen::width() > 0 && Screen::height() * 1080 / Screen::width() > 1920)
            SetHeight(*contentContainer, contentContainer->sizeDelta().y + kTallScreenExtra);
    }
    // Read after the tall-screen extra is added, so the strip starts below the lengthened content.
    float content = contentContainer ? contentContainer->sizeDelta().y : 0;
    float community = communityContainer->sizeDelta().y;
    communityContainer->SetAnchoredPosition({communityContainer->anchoredPosition().x, -content});
    if (communityBgContainer) SetHeight(*communityBgContainer, community - 100);
    if (scrollContainer) {
        HangFromTop(*scrollContainer, 0);
        SetHeight(*scrollContainer, content + community);
    }
    if (moreSolutionButton)
        moreSolutionButton->onClick.AddListener(this, &WinPageDialog::OnGetMoreSolutionClicked);
}

// Free up to and including the configured level, or with three stars. With a setting of 10, level
// 10 is free, and level 11 is free only for three stars.
bool WinPageDialog::IsFreeAccessCommunityResource(int display) const {
    return ConfigController::GetFreeWatchCommunityLevel() >= display ||
           (dialogContext && dialogContext->StarCount == 3);
}

void WinPageDialog::OnItemClicked(const LeaderBoardCellInfo& row) {
    // Stored before the choice, because on the paid path PlayVideo runs later, from
    // OnWatchPlayBackVideo, and reads the row from here.
    mLeaderBoardCellInfo = row;
    if (IsFreeAccessCommunityResource(displayLevel))
        PlayVideo();
    else
        OfferPaidWatch(WatchCommunityEventType::PlayVideo);
    UserBehaviorUtil::TrackUserBehavior("win", "watch_video", true);
}

// Only opens the offer. The type passed along is of the kind OnWatchPlayBackVideo uses to tell a
// video from a visit to the community.
void WinPageDialog::OfferPaidWatch(WatchCommunityEventType type) {
    DialogUtil::ShowDialogWithContext(WatchPlayBackDialog::kName,
                                      WatchPlayBackDialogContext(type, ""));
}

void WinPageDialog::PlayVideo() {
    PlatformUtils::PlayVideo(mLeaderBoardCellInfo.VideoUrl);
    PlatformUtils::RecordVideoViewCount(mLeaderBoardCellInfo.AnswerId);
}

// Same choice as for a row click, but leading to the community sheet instead of a video.
void WinPageDialog::OnGetMoreSolutionClicked() {
    if (IsFreeAccessCommunityResource(displayLevel))
        OnShareClicked();
    else
        OfferPaidWatch(WatchCommunityEventType::GoToCommunity);
    UserBehaviorUtil::TrackUserBehavior("win", "more_solution", true);
}

void WinPageDialog::OnWatchPlayBackVideo(const AppEvent<WatchCommunityEventType>& e) {
    if (e.data() == WatchCommunityEventType::PlayVideo)
        PlayVideo();
    else
        OnShareClicked();
}

void WinPageDialog::OnShareClicked() {
    if (isButtonClickLocked) return;
    SoundHelper::Button();
    UserStrategy::VisitCommunity();
    goToGameCenter();
}

// Show also calls this directly, which is why the click lock, the button sound and the visit
// record stay in OnShareClicked.
void WinPageDialog::goToGameCenter() {
    int level = GameRecord::CurrentLevel();
    PlatformUtils::ShowGameCenter(
        true, level, Reg::Get().isWin,
        ImageUtil::GetPassedScreenshotFilePath(Reg::Get().isWin, GameRecord::GetRealLevelId(level)),
        ImageUtil::GetVideoFilePath(), dialogContext ? dialogContext->UsedInkVolumn : 0);
}

void WinPageDialog::OnPlaybackClicked() {
    PlatformUtils::PlayVideo(ImageUtil::GetVideoFilePath());
    UserBehaviorUtil::TrackUserBehavior("win", "play_back", true);
}

void WinPageDialog::OnUploadVideoClicked() {
    PlatformUtils::UploadVideo(ImageUtil::GetVideoFilePath(), GameRecord::CurrentLevel(),
                               Reg::Get().isWin, dialogContext ? dialogContext->UsedInkVolumn : 0,
                               dialogContext ? dialogContext->StarCount : 0);
    UserBehaviorUtil::TrackUserBehavior("win", "upload_video", true);
}

// Closes the gap left by the share strip: the strip slides out to the right, then the rows move up
// to its old height and the button rises with them.
void WinPageDialog::OnVideoUploaded(const AppEvent<>&) {
    if (!shareContainer) return;
    if (!shareContainerTweener) shareContainerTweener = Sequence::Create();
    Vec2 share = shareContainer->anchoredPosition();
    float shareHeight = shareContainer->rect().height;
    // Half the screen plus half the strip's own width beyond its present place: from x 0, with a
    // screen of 1080 and a strip of 1000, it goes to 540 + 500 = 1040.
    float away =
        share.x + static_cast<float>(Screen::width() / 2) + shareContainer->rect().width / 2;
    auto slide = Tweens::AnchorPosX(*shareContainer, away, 1.2f);
    slide->SetEase(Ease::OutBack);
    shareContainerTweener->Append(slide);
    bool rows = infos && !infos->empty();
    if (rows && leaderBoaderContainer)
        shareContainerTweener->Append(Tweens::AnchorPosY(*leaderBoaderContainer, share.y, 0.5f));
    if (moreSolutionButton)
        if (auto* r = moreSolutionButton->gameObject()->GetComponent<RectTransform>()) {
            // The button rises by the strip's height and 40 more: from -1000 with a strip 160 high
            // it goes to -800.
            auto up = Tweens::AnchorPosY(*r, r->anchoredPosition().y + shareHeight + 40, 0.5f);
            // With rows the button joins their move. Without them it is appended, as joining would
            // make it run alongside the strip's slide instead of after it.
            if (rows && leaderBoaderContainer)
                shareContainerTweener->Join(up);
            else
                shareContainerTweener->Append(up);
        }
    shareContainerTweener->SetLink(gameObject());
}

// Takes each part's present position as its goal, so SetCommunityUI must have finished the layout
// before this runs. A part resting at -200 is put at -1000 and tweened back to -200 alongside the
// rest of the entrance.
void WinPageDialog::RiseCommunityParts(Sequence& entrance) {
    if (!communityContainer || !communityContainer->gameObject()->activeSelf()) return;
    RectTransform* more = moreSolutionButton
                              ? moreSolutionButton->gameObject()->GetComponent<RectTransform>()
                              : nullptr;
    for (RectTransform* part : {shareContainer.Get(), communityTitle.Get(), more,
                                communityBgContainer.Get(), leaderBoaderContainer.Get()}) {
        if (!part) continue;
        Vec2 at = part->anchoredPosition();
        part->SetAnchoredPosition({at.x, at.y - kRiseFrom});
        auto rise = Tweens::AnchorPosY(*part, at.y, 0.4f);
        rise->SetEase(Ease::OutBack);
        entrance.Join(rise);
    }
}

void WinPageDialog::ListenToCommunity(bool on) {
    // Asking for the present state changes nothing, so handlers are not added twice, and OnDestroy
    // may switch off a page that never listened. Reg is tested because it may already be gone by
    // then.
    if (!Reg::exists() || on == communityListening_) return;
    communityListening_ = on;
    auto& bus = Reg::Get().EventDispatcher;
    if (on) {
        bus.AddEventListener(EventName::EVENT_WATCH_PLAY_VIDEO, this,
                             &WinPageDialog::OnWatchPlayBackVideo);
        bus.AddEventListener(EventName::EVENT_VIDEO_UPLOADED, this,
                             &WinPageDialog::OnVideoUploaded);
    } else {
        bus.RemoveEventListener(EventName::EVENT_WATCH_PLAY_VIDEO, this,
                                &WinPageDialog::OnWatchPlayBackVideo);
        bus.RemoveEventListener(EventName::EVENT_VIDEO_UPLOADED, this,
                                &WinPageDialog::OnVideoUploaded);
    }
}

}  // namespace bm
