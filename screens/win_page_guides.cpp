// The result page's way out to the challenges or the stage: the challenge entry shown once in
// each band of display numbers after a three-star win, the stage button with its red dot, and
// the dimmed first-time guide to the stage.
#include <optional>
#include <string>

#include "data/c_player_prefs.h"
#include "data/challenge_infos.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "data/user_behavior_util.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/timer.h"
#include "level/offers/hint_guide_hand.h"
#include "platform/platform_utils.h"
#include "screens/win_page_dialog.h"

namespace bm {
namespace {

constexpr Vec3 kHandOffset{0.15f, 0.6f, 0};
constexpr float kMaskAlpha = 0.8f;
constexpr float kMaskFade = 0.8f;

// The band's counter of the challenge guide, or none outside the bands.
std::optional<PrefKeys::Key> BandCounter(int display) {
    // Both ends of each band count and the bands do not overlap: 69 still uses the first counter,
    // 70 the second, while 59 and 90 give none.
    if (display >= 60 && display <= 69) return PrefKeys::ShowChallengeGuide1Count;
    if (display >= 70 && display <= 79) return PrefKeys::ShowChallengeGuide2Count;
    if (display >= 80 && display <= 89) return PrefKeys::ShowChallengeGuide3Count;
    return std::nullopt;
}

}  // namespace

// True only when a challenge is still unpassed, the win has three stars, and the band of this
// display number has not shown its entry yet. It only reads the counter; SetChallengeGuide raises
// it.
bool WinPageDialog::IsShowChallengeGuide(int display) const {
    ChallengeInfos* challenges = ChallengeInfos::Instance();
    if (!challenges || challenges->IsPassAllChallengeLevel()) return false;
    if (!dialogContext || dialogContext->StarCount < 3) return false;
    auto counter = BandCounter(display);
    // The optional is tested first, so the dereference is reached only inside a band. A counter
    // that was never stored reads as 0 and qualifies.
    return counter && CPlayerPrefs::GetInt(*counter, 0) <= 0;
}

// Chooses the button layout, the icon and the red dot for one display number.
// PlayGuideButtonEntrances looks at which buttons are active, so it has to come after this.
void WinPageDialog::SetChallengeGuide(int display) {
    bool stage = UserStrategy::IsShowStickmanStage();
    // Kept in a field because the counter goes up below: asking IsShowChallengeGuide again would
    // then give false, yet the click handler still has to know which way the button leads.
    isShowChallengeGuide = IsShowChallengeGuide(display);
    bool small = stage || isShowChallengeGuide;
    // The large next button and the pair of small next and guide buttons exclude each other.
    // Either an open stage or a due challenge entry brings up the pair.
    if (nextLevelBtn) nextLevelBtn->gameObject()->SetActive(!stage && !isShowChallengeGuide);
    if (smallNextBtn) smallNextBtn->gameObject()->SetActive(small);
    if (challengeGuideBtn) challengeGuideBtn->gameObject()->SetActive(small);
    // Without a store callback, or when it returns nothing, there is no unlock offer and both
    // upgrade numbers below count as 0.
    std::optional<StageStoreFacts> store = stageStore ? stageStore(display) : std::nullopt;
    bool unlockOffer = store && store->hasUnlockOffer;

    if (isShowChallengeGuide) {
        ChallengeInfos* challenges = ChallengeInfos::Instance();
        // "X" means no challenge name, whether it is set here or comes back from ChallengeInfos,
        // so both cases end at the same fallback icon.
        std::string name = challenges ? challenges->GetCurrentChallengeName() : "X";
        if (name == "X") name = "hit_head";
        if (auto sprite = ChallengeInfos::GetChallengeSprite(name); sprite && challengeIcon)
            challengeIcon->sprite = *sprite;
        // No check is needed, as isShowChallengeGuide is true only if BandCounter gave a value for
        // this same display. The entry is counted when shown, not when clicked, so ignoring it
        // also uses up the band.
        PrefKeys::Key counter = *BandCounter(display);
        CPlayerPrefs::SetInt(counter, CPlayerPrefs::GetInt(counter, 0) + 1);
        CPlayerPrefs::Save();
    } else if (challengeIcon) {
        int bought = store ? store->stickUpgradeCount : 0;
        int track = store ? store->totalStickmanUpgradeLevel : 0;
        // The remainder is taken before the sum. With 2 bought and a track level of 13, 2 + 3
        // reaches 5 and the stickman icon shows; with 1 bought, 1 + 3 does not.
        bool stickman = bought >= 1 && stage && bought + track % 5 >= 5;
        challengeIcon->sprite = stickman ? stickGuideSprite : homeStageGuideSprite;
    }

    if (challengeGuideBtn)
        challengeGuideBtn->onClick.AddListener(this, &WinPageDialog::OnChallengeGuideClicked);

    // A due challenge entry gets the dot in any case, an unlock offer only when the stage is open.
    if (isShowChallengeGuide || (unlockOffer && stage))
        PlayRedDotAnim();
    else if (redDotImage)
        redDotImage->gameObject()->SetActive(false);
}

void WinPageDialog::PlayGuideButtonEntrances() {
    for (const Weak<Button>* b : {&smallNextBtn, &challengeGuideBtn})
        if (*b && (*b)->gameObject()->activeSelf()) PlayButtonEntrance(**b);
}

void WinPageDialog::PlayButtonEntrance(Button& button) {
    GameObject* o = button.gameObject();
    auto* group = o->GetComponent<CanvasGroup>();
    if (!group) group = o->AddComponent<CanvasGroup>();
    // Hidden before the tweens are made, because they wait out a delay and the button would
    // otherwise stand in full view until then.
    group->alpha = 0;
    o->transform().SetLocalScale({0, 0, 1});
    bool early = GameRecord::IsTutorialLevel(GameRecord::CurrentLevel()) || !hasRewardButton;
    // Three stars give 3 * 0.2 + 1.0 = 1.6 seconds, while tutorial levels and pages without a
    // reward button wait 0.2. The longer case reads dialogContext, which must be set by then.
    float delay = early ? 0.2f : static_cast<float>(dialogContext->StarCount) * 0.2f + 1.0f;
    Tweens::Fade(*group, 1, 0.5f)->SetDelay(delay).SetUnscaledTime();
    Tweens::Scale(o->transform(), 1, 0.5f)->SetDelay(delay).SetUnscaledTime();
}

void WinPageDialog::PlayRedDotAnim() {
    if (!redDotImage) return;
    // An earlier loop is ended first, or two would scale the same dot. It may have stopped in
    // mid-pulse, hence the scale reset below.
    if (redDotAnim) redDotAnim->Kill();
    GameObject* dot = redDotImage->gameObject();
    dot->SetActive(true);
    Transform& t = dot->transform();
    t.SetLocalScale({1, 1, 1});
    redDotAnim = Sequence::Create();
    // One round lasts 1.8 seconds: a rest of 0.8, then two pulses of 0.2 up, 0.2 down and 0.1
    // still.
    redDotAnim->AppendInterval(0.8f);
    for (int k = 0; k < 2; ++k)
        redDotAnim->Append(Tweens::Scale(t, 1.1f, 0.2f))
            .Append(Tweens::Scale(t, 1, 0.2f))
            .AppendInterval(0.1f);
    redDotAnim->SetLoops(-1).SetLink(dot);
}

void WinPageDialog::OnChallengeGuideClicked() {
    HideStageUpgradeGuide();
    if (isShowChallengeGuide) {
        // Read before mIsChallenge is set, since the current level reads differently in challenge
        // mode.
        std::string name = GameRecord::GetLevelName(GameRecord::CurrentLevel());
        Close();
        SceneNavigator::mIsChallenge = true;
        SceneNavigator::GotoChanllengeList(true, true);
        PlatformUtils::ReportEvent("ch_entry", "win_page_guide", name);
        UserBehaviorUtil::TrackUserBehavior("win", "win_challenge", true);
    } else {
        Close();
        SceneNavigator::GoHome();
    }
    LogAdFirebaseFunnelEvent();
    // Read in challenge mode this gives -1, which the store ignores. Stored at once, so that a
    // quit from home does not play the won level again.
    GameRecord::SetCurrentLevel(GameRecord::CurrentLevel() + 1);
    GameRecord::Save();
}

bool WinPageDialog::IsShowStageUpgradeGuide(int display) const {
    return display == 1 && UserStrategy::IsShowStickmanStage() &&
           !CPlayerPrefs::GetBool(PrefKeys::IsShowStageEnrtyGuide, false);
}

void WinPageDialog::ShowStageUpgradeGuide(int display) {
    // The field decides whether the guide runs. The similarly named method is asked only at the
    // end, to decide whether this showing uses up the first-time flag.
    if (!isShowStageUpgradeGuide) return;
    auto fade = Sequence::Create();
    LiftGuideButton();
    for (const Weak<UiImage>* mask : {&stickStageGuideMask, &navBarMask}) {
        if (!*mask) continue;
        (*mask)->gameObject()->SetActive(true);
        (*mask)->color.a = 0;
        fade->Join(Tweens::Fade(**mask, kMaskAlpha, kMaskFade));
    }
    // The page may be gone before the fade ends, so the callback holds it weakly. If the guide was
    // dismissed meanwhile no hand appears, but the click lock is released either way.
    fade->SetUnscaledTime().SetLink(gameObject()).OnComplete([self = Weak<WinPageDialog>(this)] {
        WinPageDialog* page = self.Get();
        if (!page) return;
        if (!page->isStopStageGuideHandAnim && page->challengeGuideBtn)
            page->guideHand = HintGuideHand::ShowOn(
                page->challengeGuideBtn->gameObject()->transform(), kHandOffset);
        page->isButtonClickLocked = false;
    });
    // Stored as the fade starts, so leaving the page halfway still counts as having seen the
    // guide.
    if (IsShowStageUpgradeGuide(display)) {
        CPlayerPrefs::SetBool(PrefKeys::IsShowStageEnrtyGuide, true);
        CPlayerPrefs::Save();
    }
}

// The mask's active state tells whether the guide is up. A second call therefore changes nothing
// and returns false.
bool WinPageDialog::HideStageUpgradeGuide() {
    if (!stickStageGuideMask || !stickStageGuideMask->gameObject()->activeSelf()) return false;
    // Nothing stays dimmed once the guide is dismissed, the bar included.
    stickStageGuideMask->gameObject()->SetActive(false);
    if (navBarMask) navBarMask->gameObject()->SetActive(false);
    if (GameObject* hand = guideHand.Get()) World::Get().Destroy(hand);
    guideHand.Reset();
    LowerGuideButton();
    // Keeps a fade that is still running from putting up the hand after the guide is dismissed.
    isStopStageGuideHandAnim = true;
    return true;
}

void WinPageDialog::LiftGuideButton() {
    // guideButtonParent also marks the button as lifted. A second lift stops here, or it would
    // overwrite the remembered home with the lifted place.
    if (!challengeGuideBtn || !stickStageGuideMask || guideButtonParent) return;
    Transform& button = challengeGuideBtn->gameObject()->transform();
    Transform& mask = stickStageGuideMask->gameObject()->transform();
    if (!button.parent() || !mask.parent()) return;
    guideButtonParent = button.parent()->gameObject();
    guideButtonIndex = button.GetSiblingIndex();
    if (auto* rect = button.gameObject()->GetComponent<RectTransform>())
        guideButtonPosition = rect->anchoredPosition();
    button.SetParent(mask.parent(), true);
    // The mask's index is read after the button has moved in, since that can shift it. With the
    // mask at 3, the button goes to 4, just after it.
    button.SetSiblingIndex(mask.GetSiblingIndex() + 1);
}

void WinPageDialog::LowerGuideButton() {
    GameObject* parent = guideButtonParent.Get();
    // Cleared before the checks, so that a vanished parent or button does not leave the lifted
    // mark set.
    guideButtonParent.Reset();
    if (!parent || !challengeGuideBtn) return;
    Transform& button = challengeGuideBtn->gameObject()->transform();
    button.SetParent(&parent->transform(), false);
    button.SetSiblingIndex(guideButtonIndex);
    // The position was measured under the old parent, so it is put back only once the button is
    // there again.
    if (auto* rect = button.gameObject()->GetComponent<RectTransform>())
        rect->SetAnchoredPosition(guideButtonPosition);
}

}  // namespace bm
