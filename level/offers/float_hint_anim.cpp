#include "level/offers/float_hint_anim.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "data/c_player_prefs.h"
#include "data/pref_keys.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/effects/get_move_path.h"
#include "framework/events/event_name.h"
#include "framework/localization/localized_text.h"
#include "framework/reg.h"
#include "framework/time_util.h"
#include "framework/timer.h"
#include "platform/analytics_helper.h"
#include "platform/app_hint_reward_ad.h"

namespace bm {
namespace {

constexpr float kFlight = 1;
constexpr float kFadeIn = 0.6f;
constexpr float kBeatDelay = 0.3f;
constexpr float kLeave = 0.4f;

template <class T>
void Show(const Weak<T>& part, bool shown) {
    if (T* p = part.Get()) p->gameObject()->SetActive(shown);
}

void Transparent(Graphic* g) {
    if (g) g->color.a = 0;
}

}  // namespace

void FloatHintAnim::Fields(FieldReader& f) {
    f("container", container)("countDownImage", countDownImage)("innerImage", innerImage)(
        "lightBgImage", lightBgImage)("hintImage", hintImage)("coinImage", coinImage)("text", text)(
        "cointText", cointText)("target", target)("clickArea", clickArea)("particle", particle)(
        "hintButton", hintButton)("videoSprite", videoSprite)("coinSprite", coinSprite);
}

void FloatHintAnim::StartAnim(bool isFree) {
    isHintFree = isFree;
    Button* area = clickArea.Get();
    if (area) area->onClick.RemoveAllListeners();
    if (isFree || !AppHintRewardAd::TopHint().IsLoadedWhenShow()) {
        if (UiImage* coin = coinImage.Get()) coin->sprite = coinSprite;
        if (Text* price = cointText.Get()) price->text = std::to_string(kHintCoins);
        if (area) area->onClick.AddListener(this, &FloatHintAnim::OnButtonClicked);
    } else {
        isRegisterAd = true;
        if (UiImage* coin = coinImage.Get()) {
            coin->sprite = videoSprite;
            coin->SetNativeSize();
        }
        if (Text* price = cointText.Get()) price->text = LocalizedText::Text("free");
        if (area) area->onClick.AddListener(this, &FloatHintAnim::OnVideoClicked);
        AppEventDispatcher& bus = Reg::Get().EventDispatcher;
        bus.AddEventListener(EventName::TOP_HINT_VIDEO_REWARDED, this,
                             &FloatHintAnim::OnVideoReward);
        bus.AddEventListener(EventName::TOP_HINT_VIDEO_CLOSED, this, &FloatHintAnim::OnVideoClosed);
    }
    if (GameObject* beating = container.Get()) beating->SetActive(true);
    // The ring and the labels come with the countdown.
    Show(countDownImage, false);
    Show(innerImage, false);
    Show(text, false);
    Show(cointText, false);
    Show(coinImage, false);

    RectTransform* to = target.Get();
    Transform& self = transform();
    std::vector<Vec3> path = GetMovePath::GetDiamondMovePath(
        self.position(), to ? to->transform().position() : self.position(),
        ParticleMoveType::Circle);
    auto flight = Sequence::Create();
    auto fly = Tweens::Path(self, path, kFlight);
    fly->SetEase(Ease::Linear);
    flight->Append(fly);
    if (GameObject* star = particle.Get()) {
        star->SetActive(true);
        auto follow = Tweens::Path(star->transform(), path, kFlight);
        follow->SetEase(Ease::Linear);
        flight->Join(follow);
    }
    flight->AppendCallback([this] {
        if (GameObject* star = particle.Get()) {
            star->SetActive(false);
            World::Get().Destroy(star);
        }
        StartCountDown();
    });
    flight->SetUnscaledTime().SetLink(gameObject());
    sequence = flight;
}

void FloatHintAnim::StartCountDown() {
    if (leaving_) return;
    std::vector<Graphic*> parts{countDownImage.Get(), innerImage.Get()};
    parts.push_back(isHintFree ? static_cast<Graphic*>(text.Get())
                               : static_cast<Graphic*>(cointText.Get()));
    if (!isHintFree) parts.push_back(coinImage.Get());
    if (UiImage* ring = countDownImage.Get()) ring->SetFillAmount(1);
    for (Graphic* part : parts) {
        if (!part) continue;
        part->gameObject()->SetActive(true);
        Transparent(part);
        Tweens::Fade(*part, 1, kFadeIn)->SetUnscaledTime().SetLink(part->gameObject());
    }
    Timer::Schedule(
        kFadeIn + kBeatDelay,
        [this] {
            startTime = Time::realtimeSinceStartup();
            countDownActive = true;
            StartBeat();
        },
        this);
}

void FloatHintAnim::StartBeat() {
    GameObject* beating = container.Get();
    if (!beating || leaving_) return;
    Transform& t = beating->transform();
    t.SetLocalScale({1, 1, t.localScale().z});
    auto beat = Sequence::Create();
    for (int i = 0; i < 2; ++i) {
        beat->AppendInterval(i == 0 ? 0.4f : 0.1f)
            .Append(Tweens::Scale(t, 1.1f, 0.2f))
            .Append(Tweens::Scale(t, 1, 0.2f));
    }
    beat->AppendInterval(0.1f);
    beat->SetLoops(-1).SetLink(beating);
    heartSequence = beat;
}

void FloatHintAnim::Update() {
    if (!countDownActive) return;
    float f = (CountDownTime - static_cast<float>(Time::realtimeSinceStartup() - startTime)) /
              CountDownTime;
    UiImage* ring = countDownImage.Get();
    if (f > 0) {
        if (ring) ring->SetFillAmount(f);
        return;
    }
    if (ring) ring->SetFillAmount(0);
    countDownActive = false;
    StopAnim();
}

void FloatHintAnim::StopAnim() {
    // A tap both stops the bubble through the controller and here; one leave is enough.
    if (leaving_) return;
    leaving_ = true;
    countDownActive = false;
    if (sequence) sequence->Kill();
    if (heartSequence) heartSequence->Kill();
    std::vector<Graphic*> parts{countDownImage.Get(), innerImage.Get(), lightBgImage.Get(),
                                hintImage.Get()};
    parts.push_back(isHintFree ? static_cast<Graphic*>(text.Get())
                               : static_cast<Graphic*>(cointText.Get()));
    if (!isHintFree) parts.push_back(coinImage.Get());
    auto leave = Sequence::Create();
    for (Graphic* part : parts) {
        if (!part) continue;
        leave->Join(Tweens::Fade(*part, 0, kLeave));
        leave->Join(Tweens::Scale(part->transform(), 0.5f, kLeave));
    }
    leave->AppendInterval(leave->Duration() > 0 ? 0 : kLeave);
    leave->AppendCallback([self = Weak<GameObject>(gameObject())] {
        if (GameObject* bubble = self.Get()) World::Get().Destroy(bubble);
    });
    leave->SetLink(gameObject());
    sequence = leave;
}

void FloatHintAnim::OnButtonClicked() {
    if (leaving_) return;
    if (clickCallback) clickCallback();
    StopAnim();
}

void FloatHintAnim::OnVideoClicked() {
    if (isRewarded || leaving_) return;
    isClickVideoBtn = true;
    AppHintRewardAd::TopHint().ShowAd();
}

void FloatHintAnim::OnVideoReward(const AppEvent<std::string>&) {
    if (!isClickVideoBtn) return;
    isRewarded = true;
    UserStrategy::RecordVideoAdWatchTimes();
}

void FloatHintAnim::OnVideoClosed(const AppEvent<>&) {
    // A video the hint button asked for is the button's to answer.
    if (!isClickVideoBtn) return;
    isClickVideoBtn = false;
    if (isRewarded) {
        isRewarded = false;
        Reg::Get().OnHintCost.Invoke();
        CPlayerPrefs::SetInt(PrefKeys::LastWatchVideoAdTime,
                             static_cast<int>(TimeUtil::GetCurentUnixTimeStamp()));
        CPlayerPrefs::Save();
        AnalyticsHelper::LogFreeHintAd();
    }
    StopAnim();
}

void FloatHintAnim::OnDestroy() {
    if (sequence) sequence->Kill();
    if (heartSequence) heartSequence->Kill();
    if (isRegisterAd && Reg::exists()) {
        AppEventDispatcher& bus = Reg::Get().EventDispatcher;
        bus.RemoveEventListener(EventName::TOP_HINT_VIDEO_REWARDED, this,
                                &FloatHintAnim::OnVideoReward);
        bus.RemoveEventListener(EventName::TOP_HINT_VIDEO_CLOSED, this,
                                &FloatHintAnim::OnVideoClosed);
    }
}

}  // namespace bm
