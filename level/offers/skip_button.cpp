#include "level/offers/skip_button.h"

#include <nlohmann/json.hpp>

#include "data/game_record.h"
#include "data/user_behavior_util.h"
#include "data/user_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/navigation/scene_navigator.h"
#include "platform/firebase_analytics_util.h"
#include "platform/platform_utils.h"

namespace bm {
namespace {
constexpr float kSlideDelay = 0.5f;
constexpr float kSlide = 0.2f;
}  // namespace

void SkipButton::Fields(FieldReader& f) {
    f("rectTransform", rectTransform)("skipButton", skipButton)("videoImage", videoImage)(
        "skipText", skipText)("isFreeSkip", isFreeSkip);
}

void SkipButton::Start() {
    if (Text* label = skipText.Get())
        if (RectTransform* r = label->rectTransform()) {
            Vec2 at = r->anchoredPosition();
            r->SetAnchoredPosition({isFreeSkip ? 26.0f : 70.0f, at.y});
        }
    if (UiImage* video = videoImage.Get()) video->gameObject()->SetActive(!isFreeSkip);
    if (Button* button = skipButton.Get())
        button->onClick.AddListener(this, &SkipButton::OnButtonClick);
    StartAnim();
    level_ = GameRecord::CurrentLevel();
    levelInfo = GameRecord::GetLevelName(level_);
    PlatformUtils::ReportEvent("skip", isFreeSkip ? "show_0" : "show_1", levelInfo);
    LogFirebaseEvent("skip_show");
}

void SkipButton::OnDestroy() {
    StopAnim();
}

void SkipButton::StartAnim() {
    RectTransform* rect = rectTransform.Get();
    if (!rect) return;
    auto slide = Tweens::AnchorPosX(*rect, rect->anchoredPosition().x - rect->size().x, kSlide);
    slide->SetDelay(kSlideDelay).SetEase(Ease::OutQuart).SetLink(gameObject());
    sequence = slide;
}

void SkipButton::StopAnim() {
    if (sequence) sequence->Kill();
    sequence.reset();
}

void SkipButton::OnButtonClick() {
    OnSkipLevel();
}

void SkipButton::OnSkipLevel() {
    if (GameRecord::MaxLevelCount() < level_ + 1) {
        SceneNavigator::GotoChapterList(true);
    } else {
        GameRecord::Win(level_);
        SceneNavigator::GotoLevel(level_ + 1, true);
    }
    UserBehaviour::Instance().SetSkipLevelEnable(false);
    PlatformUtils::ReportEvent("skip", isFreeSkip ? "0" : "1", levelInfo);
    UserBehaviorUtil::TrackUserBehavior("game", "skip", levelInfo);
    LogFirebaseEvent("skip_click");
}

void SkipButton::LogFirebaseEvent(const std::string& eventName) {
    UserBehaviour& behaviour = UserBehaviour::Instance();
    nlohmann::ordered_json params;
    params["level_name"] = levelInfo;
    params["retry_times"] = behaviour.GetRetryCount(level_);
    params["use_hint_count"] = behaviour.GetUseHintCount(level_);
    params["coin_volume"] = GameRecord::CoinsVolume();
    params["skip_free"] = isFreeSkip ? 0 : 1;
    FirebaseAnalyticsUtil::SendEvent(eventName, params.dump());
}

}  // namespace bm
