/*
 * Fills the widgets of a continue page and links it to the hint video, click tracking and the
 * result page. The view methods test each widget before use, so a template may leave some out.
 * ShowHintVideo only starts the video; its outcome comes back through the events that ContinuePage
 * listens to, and their handlers lead on to OpenResultPage.
 */
#include "screens/more_solution_dialog2_base.h"

#include "data/game_record.h"
#include "data/user_behavior_util.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/helpers/string_util.h"
#include "framework/localization/localized_text.h"
#include "level/hud/star_area.h"
#include "platform/app_hint_reward_ad.h"
#include "platform/platform_utils.h"

namespace bm {

void ContinuePageView::Fields(FieldReader& f) {
    f("levelText", levelText)("starArea", starArea)("videoButton", videoButton);
    f("videoReadyImage", videoReadyImage)("videoLoadingImage", videoLoadingImage);
    f("panelArea", panelArea)("normalContainer", normalContainer);
    f("buttonAreaContainer", buttonAreaContainer)("continueBtn", continueBtn);
}

void ContinuePageView::ShowLevel(int order, bool upperCase) {
    if (!levelText) return;
    std::string text =
        LocalizedText::Text("level") + " " + std::to_string(GameRecord::GetDisplayLevel(order));
    // Decoded first because a translated word can hold letters of several bytes, which cannot be
    // upper-cased byte by byte.
    if (upperCase) text = StringUtil::EncodeUtf8(ToUpper(StringUtil::DecodeUtf8(text)));
    levelText->text = text;
}

void ContinuePageView::ShowStars(int stars) {
    StarArea* area = starArea.Get();
    if (!area) return;
    // The row is switched both ways, so it also returns when a positive count follows a 0.
    area->gameObject()->SetActive(stars > 0);
    if (stars > 0) area->SetStarCount(stars);
}

void ContinuePageView::SetVideoState(bool loaded) {
    if (videoButton) videoButton->SetInteractable(loaded);
    if (videoReadyImage) videoReadyImage->SetActive(loaded);
    if (videoLoadingImage) videoLoadingImage->SetActive(!loaded);
}

std::shared_ptr<Tween> ContinuePageView::FadeInPanel(float alpha, float seconds) {
    UiImage* panel = panelArea.Get();
    // Callers have to test the result, as a page without the panel gets no tween.
    if (!panel) return nullptr;
    panel->color.a = 0;
    auto fade = Tweens::Fade(*panel, alpha, seconds);
    // Keeps the fade moving even while game time is stopped.
    fade->SetUnscaledTime();
    return fade;
}

bool IsHintVideoReady() {
    return AppHintRewardAd::Hint().IsLoadedWhenShow();
}

bool ShowHintVideo() {
    AppHintRewardAd& ad = AppHintRewardAd::Hint();
    if (ad.IsLoadedWhenShow()) {
        ad.ShowAd();
        return true;
    }
    // Requests a video so that a later press may find one. Nothing was shown, so this press does
    // not end the page.
    ad.LoadAd();
    PlatformUtils::showToastNoAds();
    return false;
}

void TrackContinueClick(const char* clickName) {
    UserBehaviorUtil::TrackUserBehavior("continue", clickName, true);
}

WinPageDialogContext PlainWinContext() {
    return WinPageDialogContext(false, 0, 0, 0, false, false, false, GiftType::None, nullptr);
}

void OpenResultPage(WinPageDialogContext context) {
    DialogUtil::ShowDialogWithContext("WinPageDialog", std::move(context));
}

}  // namespace bm
