#include "screens/home_controller.h"

#include <string>

#include "data/c_player_prefs.h"
#include "data/challenge_infos.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "data/user_behavior_util.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/template/field_reader.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/localization/localized_text.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "platform/platform_utils.h"
#include "screens/level_flags.h"

namespace bm {
namespace {

// The arcade run stands for the challenges until one was played.
constexpr int kArcadeChallengeId = 5;

}  // namespace

void HomeController::Fields(FieldReader& f) {
    f("challengeButton", challengeButton)("challengeInfoText", challengeInfoText);
    f("challengeIcon", challengeIcon);
}

void HomeController::Start() {
    SceneNavigator::mIsChallenge = false;
    if (challengeButton)
        challengeButton->gameObject()->SetActive(UserStrategy::IsChallengeUnlocked());
    SetChallengeInfo();
    if (!Reg::Get().isFromRewardNotify && PlatformUtils::IsFromRewardNotify()) ShowNotifiedReward();
}

void HomeController::SetChallengeInfo() {
    int id = CPlayerPrefs::GetInt(PrefKeys::LastChallengeId, 0);
    if (id == 0) id = kArcadeChallengeId;
    const ChallengeInfos* catalogue = ChallengeInfos::Instance();
    const ChallengeConfig* config = catalogue ? catalogue->GetChallengeConfig(id) : nullptr;
    if (config && !catalogue->IsEverChallengeFinished(id)) {
        if (challengeIcon) {
            if (auto sprite = ChallengeInfos::GetChallengeSprite(config->nameKey))
                challengeIcon->sprite = *sprite;
            challengeIcon->gameObject()->SetActive(true);
        }
        if (challengeInfoText)
            challengeInfoText->text = LocalizedText::Text("challenge") + " " +
                                      std::to_string(catalogue->GetPlayingChapter(id));
        return;
    }
    if (challengeIcon) challengeIcon->gameObject()->SetActive(false);
    if (Text* info = challengeInfoText.Get()) {
        if (RectTransform* r = info->rectTransform())
            r->SetAnchoredPosition({0, r->anchoredPosition().y});
        info->text = LocalizedText::Text("entry_challenges");
    }
}

void HomeController::OnChallengeClicked() {
    std::string level = GameRecord::GetLevelName(GameRecord::CurrentLevel());
    SceneNavigator::mIsChallenge = true;
    SceneNavigator::GotoChanllengeList(true, true);
    PlatformUtils::ReportEvent("ch_entry", "home_page", level);
    UserBehaviorUtil::TrackUserBehavior("home", "challenge_entry", false);
}

void HomeController::ShowNotifiedReward() {
    std::string tag = PlatformUtils::GetRewardNotifyTag();
    const char* dialog = nullptr;
    if (tag == "coin" || tag == "ball")
        dialog = "GiftRemindDialog";
    else if (tag == "scratcherCard")
        dialog = "ScratcherCardDialog";
    else if (tag == "spin" || tag == "chest")
        dialog = "SpinRewardDialog";
    // The reward dialogs come with the rewards screens; until then the launch is only marked.
    if (!dialog || !DialogUtil::IsAvailable(dialog) || !DialogUtil::ShowDialog(dialog))
        Log::Warning("reward notification \"" + tag + "\" has no reward dialog to show");
    Reg::Get().isFromRewardNotify = true;
}

void HomeController::OnPlayButtonClick() {
    if (CPlayerPrefs::IsFirstTimePlay()) {
        CPlayerPrefs::SetFirstTimePlay(false);
        Reg::Get().isRecordUserBehavior = true;
    }
    ClearLevelFlags();
    SceneNavigator::GotoLevel(GameRecord::CurrentLevel(), true);
}

}  // namespace bm
