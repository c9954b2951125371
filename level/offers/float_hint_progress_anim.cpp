#include "level/offers/float_hint_progress_anim.h"

#include "engine/core/time.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/ui/ui_image.h"

namespace bm {
namespace {
constexpr float kStartDelay = 0.2f;
}

void FloatHintProgressAnim::Fields(FieldReader& f) {
    f("countDownImage", countDownImage)("CountDownTime", CountDownTime);
}

void FloatHintProgressAnim::StartAnim(std::function<void()> whenDone) {
    callback = std::move(whenDone);
    if (UiImage* ring = countDownImage.Get()) ring->SetFillAmount(1);
    auto wait = Sequence::Create();
    wait->AppendInterval(kStartDelay).AppendCallback([this] {
        startTime = Time::realtimeSinceStartup();
        countDownActive = true;
    });
    wait->SetUnscaledTime().SetLink(gameObject());
    sequence = wait;
}

void FloatHintProgressAnim::Update() {
    if (!countDownActive) return;
    float f = (CountDownTime - static_cast<float>(Time::realtimeSinceStartup() - startTime)) /
              CountDownTime;
    if (UiImage* ring = countDownImage.Get()) ring->SetFillAmount(f > 0 ? f : 0);
    if (f > 0) return;
    countDownActive = false;
    if (auto done = std::move(callback)) done();
}

void FloatHintProgressAnim::StopAnim() {
    countDownActive = false;
    callback = nullptr;
    if (sequence) sequence->Kill();
}

void FloatHintProgressAnim::OnDestroy() {
    StopAnim();
}

}  // namespace bm
