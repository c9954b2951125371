/*
 * Shows the coin balance in a text label and counts up when it grows. A balance change either
 * rewrites the label at once or starts a countdown that Update spends frame by frame. The label's
 * own text stores the number shown, so reading and writing it must agree.
 */
#include "rewards/coin_setter.h"

#include <cstdlib>

#include "data/game_record.h"
#include "data/user_behavior_util.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "framework/effects/coin_flight_targets.h"
#include "framework/reg.h"
#include "rewards/shop_dialog.h"

namespace bm {

std::vector<Weak<GameObject>>& CoinSetter::CoinTransforms() {
    return CoinFlightTargets::List();
}

void CoinSetter::Awake() {
    text = gameObject()->GetComponent<Text>();
    // Without a CoinImage child, the label's own object becomes the flight target.
    coinTransform = gameObject()->FindChild("CoinImage");
    CoinFlightTargets::Add(coinTransform ? coinTransform.Get() : gameObject());
}

void CoinSetter::Start() {
    UpdateCoinCount();
    Reg::Get().OnCoinCountChanged.AddListener(this, &CoinSetter::UpdateCoinCount);
}

void CoinSetter::OnDestroy() {
    if (Reg::exists())
        Reg::Get().OnCoinCountChanged.RemoveListener(this, &CoinSetter::UpdateCoinCount);
    if (coinTransform) CoinFlightTargets::Remove(coinTransform.Get());
    CoinFlightTargets::Remove(gameObject());
}

// An empty label reads as zero, matching ShowCount, which writes no text for zero or less.
float CoinSetter::GetCurrentDisplayCount() const {
    if (!text || text->text.empty()) return 0;
    return std::strtof(text->text.c_str(), nullptr);
}

void CoinSetter::ShowCount(long long count) {
    if (!text) return;
    text->text = count > 0 ? std::to_string(count) : std::string();
}

void CoinSetter::UpdateCoinCount() {
    auto target = static_cast<long long>(GameRecord::CoinsVolume());
    float shown = GetCurrentDisplayCount();
    if (shown >= static_cast<float>(target)) {
        ShowCount(target);
        return;
    }
    // A change during a running count restarts the full time from the number now shown.
    countDownTime = AnimationDuration;
}

void CoinSetter::Update() {
    auto now = static_cast<float>(Time::realtimeSinceStartup());
    if (countDownTime > 0) {
        float dt = now - lastTime;
        float shown = GetCurrentDisplayCount();
        float r = countDownTime;
        countDownTime = r - dt;
        float balance = GameRecord::CoinsVolume();
        // Closes the share of the gap that this frame takes of the time left. With 0.5 s left, dt
        // 0.1 and 0 of 1500 shown, it adds about 300; the next frame adds 0.1 / 0.4 of 1200, about
        // 300 again, so the pace stays even.
        auto next =
            static_cast<long long>(shown) + static_cast<long long>(dt / r * (balance - shown));
        // Cut-off fractions and an overlong last frame would miss the balance, so the end is set
        // exactly.
        if (countDownTime <= 0) next = static_cast<long long>(balance);
        ShowCount(next);
    }
    // Updated on idle frames too, or the first dt of a count would span the whole idle time.
    lastTime = now;
}

void CoinSetter::OnCoinClicked() {
    ShopDialog::ShowDialog(isPositionRight);
    if (!pageName.empty())
        UserBehaviorUtil::TrackUserBehavior(pageName, "coin_shop", IsAddLevelInfo());
}

bool CoinSetter::IsAddLevelInfo() const {
    return pageName == "game" || pageName == "win" || pageName == "cl" || pageName == "continue" ||
           pageName == "cl_continue";
}

}  // namespace bm
