/*
 * Fills the list page from the challenge catalogue and starts the challenge whose cell is tapped.
 * Start builds the cells, slides the page in, counts the visit and then deals with a launch from
 * the notification. Each cell's button carries its challenge id to OnChallengeClicked, which hands
 * it to the scene navigator. Whether the notification was already handled is kept in Reg, not in
 * the page, so a newly built page does not repeat it.
 */
#include "challenge/challenge_list_controller.h"

#include "challenge/challenge_cell.h"
#include "data/c_player_prefs.h"
#include "data/challenge_infos.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/localization/localized_text.h"
#include "framework/navigation/page_slide_in.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/navigation/transition_helper.h"
#include "framework/reg.h"
#include "platform/platform_utils.h"
#include "rewards/daily_reward_coins_dialog.h"

namespace bm {

void ChallengeListController::Fields(FieldReader& f) {
    f("scrollContent", scrollContent)("cellPrefab", cellPrefab);
    f("comingSoonPrefab", comingSoonPrefab);
}

void ChallengeListController::Start() {
    // Without a scroll area the cells go directly under the page's own transform; AddCell makes
    // the same choice, so change both together.
    Transform* parent = scrollContent ? &scrollContent->transform() : &transform();
    if (ChallengeInfos* catalogue = ChallengeInfos::Instance()) {
        for (const ChallengeConfig& c : catalogue->Challenges()) {
            if (IsPlayable(c)) {
                AddCell(c);
                continue;
            }
            Log::Warning("ChallengeList: challenge " + std::to_string(c.id) +
                         " has levels without a scene; it is not listed");
        }
    }
    // Created after the loop, so it comes later than the cells under the same parent.
    if (!comingSoonPrefab.empty()) Templates::Instantiate(comingSoonPrefab, parent);
    SlideInListPage();
    CountVisit();
    HandleChallengeNotification();
}

bool ChallengeListController::IsPlayable(const ChallengeConfig& c) {
    // An empty level list would pass the loop below without a single check and be offered with
    // nothing to play.
    if (c.levels.empty()) return false;
    for (int id : c.levels)
        if (!World::Get().SceneExists(SceneNavigator::LevelSceneName(id))) return false;
    return true;
}

// Writes finished on both paths, so the caller can rely on it. With 12 levels of which 12 are
// passed, finished is true; playing chapter 2 of 3 gives a line ending in "2/3". Without a
// catalogue the line falls back to no passed levels and chapter 1.
std::string ChallengeListController::ProgressText(const ChallengeConfig& c, bool& finished) {
    if (c.id == kArcadeChallengeId) {
        finished = false;
        return LocalizedText::Format("max_score_0", GameRecord::GetMaxScore(c.id));
    }
    const ChallengeInfos* catalogue = ChallengeInfos::Instance();
    int passed = catalogue ? catalogue->GetMaxPassedLevel(c.id) : 0;
    finished = passed >= c.GetLevelCount();
    int playing = catalogue ? catalogue->GetPlayingChapter(c.id) : 1;
    return LocalizedText::Text("challenge") + " " + std::to_string(playing) + "/" +
           std::to_string(c.GetChapterCount());
}

void ChallengeListController::AddCell(const ChallengeConfig& c) {
    Transform* parent = scrollContent ? &scrollContent->transform() : &transform();
    // A missing template costs just this cell: the error is logged and Start goes on with the next
    // challenge.
    GameObject* object = Templates::Instantiate(cellPrefab, parent);
    if (!object) {
        Log::Error("ChallengeList: no cell template " + cellPrefab);
        return;
    }
    bool finished = false;
    std::string progress = ProgressText(c, finished);
    if (auto* cell = object->GetComponent<ChallengeCell>()) {
        cell->SetProgress(progress, finished);
        cell->SetName(c.DisplayName(), c.nameKey);
    }
    // The listener outlives this call, so it takes the id by value and the page as a weak
    // reference; a tap after the page is gone then does nothing.
    Weak<ChallengeListController> self(this);
    int id = c.id;
    if (auto* button = object->GetComponent<Button>())
        button->onClick.AddListener(this, [self, id] {
            if (self) self->OnChallengeClicked(id);
        });
}

// A missing badge counter is read as 1, so the first counted visit stores 2.
void ChallengeListController::CountVisit() {
    if (!CPlayerPrefs::IsChallengeNewChange()) return;
    CPlayerPrefs::SetInt(PrefKeys::ChallengeNewBadge,
                         CPlayerPrefs::GetInt(PrefKeys::ChallengeNewBadge, 1) + 1);
    CPlayerPrefs::Save();
}

// Runs its body at most once while the Reg flag stays set. The condition's order matters: the
// dialog is tried only when the bundle's coins are enabled, and the warning appears only when that
// attempt yields no dialog. The flag is set in either case.
void ChallengeListController::HandleChallengeNotification() {
    Reg& reg = Reg::Get();
    if (reg.isFromChallengeNotify || !PlatformUtils::IsFromChallengeNotify()) return;
    // The notice marks the day itself in the moment it credits the coins; without it they wait.
    if (UserStrategy::IsSuperiorBundleCoinEnabel() &&
        !DialogUtil::Show<DailyRewardCoinsDialog>(
            DailyRewardCoinsDialogContext(kNotifyDailyCoins, "", DailyAllowance::SuperiorBundle)))
        Log::Warning("ChallengeList: no DailyRewardCoinsDialog; the daily coins wait");
    reg.isFromChallengeNotify = true;
}

void ChallengeListController::OnChallengeClicked(int challengeId) {
    // Cleared before the scene change is requested, so the challenge does not begin with points
    // from an earlier run.
    GameRecord::ResetScore();
    // A tap during a page change starts nothing, so it is not reported either.
    if (!SceneNavigator::StartChallenge(challengeId, true)) return;
    PlatformUtils::RecordLastPlayChalllengeTime();
    PlatformUtils::ReportEvent("challenge_click", std::to_string(challengeId), "");
}

void ChallengeListController::OnBackClicked() {
    SceneNavigator::GoHome();
}

}  // namespace bm
