/*
 * Runs one small spin from the shuffled cells to the paid prize. Show builds the cells, holds the
 * pause and calls Spin, which draws the prize before the highlight moves. Update then calls Step
 * at growing intervals until the highlight rests on the drawn cell, and a timer calls HandOut.
 * prizePending marks a prize that nobody has taken over yet: it blocks closing, and OnDestroy uses
 * it to pay coins that would otherwise be lost.
 */
#include "rewards/small_spin_reward_dialog.h"

#include "data/game_record.h"
#include "data/user_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/dialogs/pause_holds.h"
#include "framework/effects/add_coins_animation.h"
#include "framework/events/event_name.h"
#include "framework/helpers/collection_helper.h"
#include "framework/reg.h"
#include "framework/timer.h"
#include "rewards/gift_remind_dialog_context.h"
#include "rewards/small_spin_reward_item.h"
#include "rewards/spin_prize_table.h"

namespace bm {

// Both weight sets add up to 100, so each weight reads as a percentage: a hint has 20 percent up
// to level 39 and 5 percent from level 40.
std::vector<SpinRewardItemValue> SmallSpinRewardDialog::Rows(int displayLevel) {
    using T = SpinRewardItemType;
    bool early = displayLevel < 40;
    return {{T::Hint, 0, early ? 20.0f : 5.0f},
            {T::CoinPack50, 50, early ? 40.0f : 45.0f},
            {T::CoinPackSmall, 100, early ? 30.0f : 35.0f},
            {T::CoinPackMedium, 200, early ? 10.0f : 15.0f}};
}

void SmallSpinRewardDialog::Fields(FieldReader& f) {
    f("spinButton", spinButton)("cellContainer", cellContainer)("itemPrefab", itemPrefab);
}

void SmallSpinRewardDialog::Show() {
    Dialog::Show();
    itemValues = Rows(GameRecord::GetDisplayLevel(GameRecord::CurrentLevel()));
    // Shuffled before the cells are made, so that the same index means the same prize in
    // itemValues and items.
    CollectionHelper::Shuffle(itemValues);
    Transform* parent = cellContainer ? &cellContainer->transform() : &transform();
    for (int i = 0; i < static_cast<int>(itemValues.size()); ++i) {
        GameObject* cell =
            itemPrefab.empty() ? nullptr : Templates::Instantiate(itemPrefab, parent);
        auto* item = cell ? cell->GetComponent<SmallSpinRewardItem>() : nullptr;
        // A cell that couldn't be made still takes its place as null, which keeps the two lists
        // aligned.
        items.emplace_back(item);
        if (!item) continue;
        // Cells sit 235 apart, at x = -350, -115, 120 and 355.
        if (auto* rect = cell->GetComponent<RectTransform>())
            rect->SetAnchoredPosition({i * 235.0f - 350, 0});
        item->SetItemValue(itemValues[i]);
        item->SetHilightShowing(false);
        Transform& t = cell->transform();
        t.SetLocalScale({0, 0, 1});
        auto grow = Tweens::Scale(t, Vec3{1, 1, 1}, 0.15f);
        grow->SetDelay(0.1f).SetUnscaledTime().SetLink(cell);
    }
    // The spin is timed by the real clock, so it goes on while the pause is held.
    lastTime = Time::realtimeSinceStartup();
    PauseHolds::Hold(this);
    Spin();
    Reg::Get().EventDispatcher.AddEventListener(EventName::EVENT_CLOSE_DIALOG, this,
                                                &SmallSpinRewardDialog::OnCloseDialog);
    listening = true;
}

void SmallSpinRewardDialog::Spin() {
    if (spinButton) spinButton->gameObject()->SetActive(false);
    // The result is fixed here; the run of the highlight only leads up to it.
    spinTargetIndex = SpinPrizeTable::DrawByWeight(itemValues);
    prizePending = true;
    ++spinTimes;
    switchDuration = 0.1f;
    switchCount = 0;
    isSpinning = true;
}

void SmallSpinRewardDialog::Update() {
    double now = Time::realtimeSinceStartup();
    // handedOut tells a notice that has gone from one that was never shown, as notice is empty in
    // both cases.
    if (handedOut && !notice && !prizePending) {
        // The notice went (its button or the back key): nothing is left to do here.
        handedOut = false;
        Close();
        return;
    }
    if (!isSpinning) {
        // Moves the mark along while idle, so idle time never counts towards a step.
        lastTime = now;
        return;
    }
    if (now - lastTime >= switchDuration) Step();
}

// Moves the highlight one cell on and decides whether it stops. Steps 1 to 16 keep the 0.1 s
// interval; from the 17th on, each adds 0.025 s. From the 24th step, where the interval reaches
// 0.3 s, the run ends on the first match with the target. As the first step lights cell 0, target
// 3 stops at step 24 and target 2 at step 27.
void SmallSpinRewardDialog::Step() {
    selectedItemIndex = (selectedItemIndex + 1) % static_cast<int>(itemValues.size());
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (items[i]) items[i]->SetHilightShowing(i == selectedItemIndex);
    lastTime = Time::realtimeSinceStartup();
    if (switchCount >= 16) {
        switchDuration += 0.025f;
        if (switchCount >= 23 && selectedItemIndex == spinTargetIndex) {
            isSpinning = false;
            if (items[selectedItemIndex]) items[selectedItemIndex]->SetSelected();
            // Uses real time because of the pause. prizePending stays set meanwhile, so Closable
            // remains false although the highlight has stopped.
            Timer::ScheduleRealtime(
                0.5f, [this] { HandOut(); }, this);
        }
    }
    ++switchCount;
}

void SmallSpinRewardDialog::HandOut() {
    using T = SpinRewardItemType;
    if (!prizePending) return;
    // Cleared before anything is paid, so that OnDestroy can't pay the same prize again.
    prizePending = false;
    SpinRewardItemValue& won = itemValues[spinTargetIndex];
    won.chance = 0;
    GiftType gift = GiftType::None;
    switch (won.itemType) {
        case T::CoinPack50:
            gift = GiftType::Coin_50;
            break;
        case T::CoinPackSmall:
            gift = GiftType::Coin_100;
            break;
        case T::CoinPackMedium:
            gift = GiftType::Coin_200;
            break;
        case T::Hint:
            gift = GiftType::Hint;
            UserBehaviour::Instance().RecordFloatHintShow(true);
            break;
        default:
            return;
    }
    int amount = won.itemType == T::Hint ? 0 : won.itemValue;
    if (DialogUtil::IsAvailable("GiftRemindDialog"))
        notice = DialogUtil::ShowDialogWithContext("GiftRemindDialog",
                                                   GiftRemindDialogContext(gift, amount, true, ""));
    // From here the notice owns the payment, and Update closes this dialog once it has gone.
    if (notice) {
        handedOut = true;
        return;
    }
    // Without the notice the prize is paid here, as its close button would.
    if (gift == GiftType::Hint) {
        Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_GET_FREE_HINT);
    } else {
        Vec3 from =
            items[spinTargetIndex] ? items[spinTargetIndex]->transform().position() : Vec3{0, 0, 0};
        AddCoinsAnimation::AddCoins(amount, from, true);
    }
    Close();
}

// Doesn't ask Closable, so the event can arrive in the middle of a spin; coins still pending are
// then left to OnDestroy.
void SmallSpinRewardDialog::OnCloseDialog(const AppEvent<>&) {
    Close();
}

void SmallSpinRewardDialog::Close() {
    PauseHolds::Release(this);
    Dialog::Close();
}

void SmallSpinRewardDialog::OnDestroy() {
    // Gone before its prize reached the notice (a scene change): the coins are paid all the same.
    if (prizePending && IsCoinPack(itemValues[spinTargetIndex].itemType))
        GameRecord::AddCoins(itemValues[spinTargetIndex].itemValue);
    prizePending = false;
    // Repeated here for a dialog destroyed without going through Close.
    PauseHolds::Release(this);
    // The registry may already be gone at shutdown, and the listener exists only if Show ran to
    // its end.
    if (listening && Reg::exists())
        Reg::Get().EventDispatcher.RemoveEventListener(EventName::EVENT_CLOSE_DIALOG, this,
                                                       &SmallSpinRewardDialog::OnCloseDialog);
}

}  // namespace bm
