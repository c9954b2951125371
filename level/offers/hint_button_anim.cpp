#include "level/offers/hint_button_anim.h"

#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "framework/effects/eased.h"

namespace bm {
namespace {

constexpr float kWiggle[] = {30, -24, 18, -12, 0};

// The bounce settles in ever smaller swings.
constexpr struct {
    float scale, seconds;
} kSettle[] = {{0.97f, 0.2f},   {1.02f, 0.135f},  {0.987f, 0.09f},  {1.009f, 0.06f},
               {0.994f, 0.04f}, {1.004f, 0.027f}, {0.998f, 0.018f}, {1, 0.012f}};

auto Alpha(UiImage& image, float to, float seconds) {
    return Tweens::Fade(image, to, seconds);
}

}  // namespace

void HintButtonAnim::Fields(FieldReader& f) {
    f("hintButton", hintButton)("flashShadow", flashShadow)("hintButtonLightBg", hintButtonLightBg)(
        "hintImage", hintImage)("coinImage", coinImage)("hintText", hintText)("landingY", landingY);
}

void HintButtonAnim::Start() {
    if (GameObject* streak = flashShadow.Get()) {
        flashShadowImage = streak->GetComponent<UiImage>();
        Vec3 at = streak->transform().localPosition();
        startFlashShadowX = at.x;
        startFlashShadowY = at.y;
    }
    endFlashShadowY = -87;
}

void HintButtonAnim::OnDestroy() {
    StopAnim();
}

void HintButtonAnim::StartAnim(bool bounce) {
    RectTransform* rect = hintButton.Get();
    if (!rect) return;
    Vec2 at = rect->anchoredPosition();
    rect->SetAnchoredPosition({at.x, rect->size().y + 800});
    auto drop = Sequence::Create();
    drop->Append(Tweens::AnchorPosY(*rect, landingY, 0.4f))
        .AppendInterval(0.5f)
        .AppendCallback([this, bounce] { StartLoop(bounce); });
    drop->SetLink(gameObject());
    dropIn_ = drop;
}

void HintButtonAnim::StartLoop(bool bounce) {
    RectTransform* rect = hintButton.Get();
    if (!rect) return;
    auto loop = Sequence::Create();
    if (bounce) {
        Transform& button = rect->transform();
        auto swing = Sequence::Create();
        swing->Append(Eased(Tweens::Scale(button, 1.1f, 0.3f), Ease::OutBack));
        for (auto step : kSettle) swing->Append(Tweens::Scale(button, step.scale, step.seconds));
        loop->Append(swing);
        if (GameObject* streak = flashShadow.Get()) {
            UiImage* shine = flashShadowImage.Get();
            auto pass = Sequence::Create();
            pass->Append(Tweens::LocalMoveX(streak->transform(), -startFlashShadowX, 0.5f));
            if (shine) {
                pass->InsertCallback(0, [this] {
                    if (GameObject* s = flashShadow.Get()) {
                        s->SetActive(true);
                        Vec3 p = s->transform().localPosition();
                        s->transform().SetLocalPosition({startFlashShadowX, p.y, p.z});
                    }
                    if (UiImage* i = flashShadowImage.Get()) i->color.a = 0;
                });
                pass->Insert(0, Eased(Alpha(*shine, 0.6f, 0.25f), Ease::InExpo));
                pass->Insert(0.25f, Eased(Alpha(*shine, 0, 0.25f), Ease::OutExpo));
            }
            loop->Insert(0.2f, pass);
        }
        loop->AppendInterval(0.45f);
    }
    if (UiImage* light = hintButtonLightBg.Get()) {
        loop->AppendCallback([this] {
            if (UiImage* l = hintButtonLightBg.Get()) {
                l->gameObject()->SetActive(true);
                l->color.a = 0;
            }
        });
        loop->Append(Alpha(*light, 0.2f, 0.6f));
        for (int i = 0; i < 2; ++i) {
            loop->AppendInterval(0.1f).Append(Alpha(*light, 1, 0.85f));
            loop->AppendInterval(0.1f).Append(Alpha(*light, 0.2f, 0.6f));
        }
    }
    loop->AppendInterval(0.5f);
    if (UiImage* bulb = hintImage.Get())
        for (float degrees : kWiggle)
            loop->Append(Tweens::LocalRotate(bulb->transform(), degrees, 0.2f));
    loop->AppendInterval(1);
    loop->SetLoops(-1).SetUnscaledTime().SetLink(gameObject());
    seq = loop;
}

void HintButtonAnim::StopAnim() {
    if (dropIn_) dropIn_->Kill();
    dropIn_.reset();
    if (seq) seq->Kill();
    seq.reset();
    if (GameObject* streak = flashShadow.Get()) streak->SetActive(false);
}

void HintButtonAnim::ShowCoin(bool coin) {
    if (UiImage* badge = coinImage.Get()) badge->gameObject()->SetActive(coin);
    if (UiImage* label = hintText.Get()) label->gameObject()->SetActive(!coin);
}

}  // namespace bm
