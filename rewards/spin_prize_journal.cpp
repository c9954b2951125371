/*
 * Keeps one unpaid spin prize in the player preferences and pays it out. Record stores the prize,
 * Pending reads it back and PayAndClear credits it while removing the entry. SettleLeftover joins
 * the last two for a prize that an earlier run didn't pay. There is a single key, so a new Record
 * replaces the entry before it.
 */
#include "rewards/spin_prize_journal.h"

#include <string>

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "data/user_strategy.h"
#include "engine/core/log.h"
#include "rewards/rare_stickman_awards.h"

namespace bm {
namespace {

constexpr const char* kKey = "pending_spin_prize";

}  // namespace

// Stored as "type:value" with the enum's number, so renumbering SpinRewardItemType would change
// what saved entries mean. The weight isn't stored; Pending returns it as 0.
void SpinPrizeJournal::Record(const SpinRewardItemValue& prize) {
    CPlayerPrefs::SetString(kKey, std::to_string(static_cast<int>(prize.itemType)) + ":" +
                                      std::to_string(prize.itemValue));
    CPlayerPrefs::Save();
}

std::optional<SpinRewardItemValue> SpinPrizeJournal::Pending() {
    std::string text = CPlayerPrefs::GetString(kKey, "");
    if (text.empty()) return std::nullopt;
    auto colon = text.find(':');
    try {
        // A missing colon, text that is no number and values out of range all throw, so one
        // handler drops every bad entry and it isn't read again at the next start.
        if (colon == std::string::npos) throw std::invalid_argument("no separator");
        int type = std::stoi(text.substr(0, colon));
        int value = std::stoi(text.substr(colon + 1));
        if (type < 0 || type > static_cast<int>(SpinRewardItemType::Empty) || value < 0 ||
            value > 100000)
            throw std::out_of_range("prize out of range");
        return SpinRewardItemValue{static_cast<SpinRewardItemType>(type), value, 0};
    } catch (const std::exception&) {
        Log::Error("spin prize journal: unreadable entry \"" + text + "\", dropped");
        Clear();
        return std::nullopt;
    }
}

void SpinPrizeJournal::Clear() {
    // Spares a save when there is nothing to delete.
    if (!CPlayerPrefs::HasKey(kKey)) return;
    CPlayerPrefs::DeleteKey(kKey);
    CPlayerPrefs::Save();
}

void SpinPrizeJournal::ClearWithNextSave() {
    CPlayerPrefs::DeleteKey(kKey);
}

void SpinPrizeJournal::PayAndClear(const SpinRewardItemValue& prize) {
    // The entry goes first because Credit may save by itself, as it does for the first free double
    // coins. Such a save must not store the reward with the entry still there, or the prize could
    // be paid twice.
    ClearWithNextSave();
    Credit(prize);
    CPlayerPrefs::Save();
}

void SpinPrizeJournal::Credit(const SpinRewardItemValue& prize) {
    using T = SpinRewardItemType;
    if (IsCoinPack(prize.itemType)) {
        GameRecord::AddCoins(prize.itemValue);
    } else if (prize.itemType == T::DoubleCoins) {
        // Read before double coins are switched on, so that the answer reflects the state before
        // this prize.
        bool firstFree = UserStrategy::IsLuckyRewardDoubleCoins();
        UserStrategy::SetDoubleCoinsFuncEnable(true);
        if (firstFree) {
            CPlayerPrefs::SetBool(PrefKeys::IsGotFreeDoubleCoins, true);
            CPlayerPrefs::Save();
        }
    } else if (prize.itemType == T::Booster1 || prize.itemType == T::Booster2) {
        CPlayerPrefs::AddFreeBoostTimes(prize.itemValue);
    } else if (prize.itemType == T::Stickman) {
        if (auto item = RareStickmanAwards::Award(false))
            if (RareStickmanAwards::Unlock) RareStickmanAwards::Unlock(*item);
    }
}

void SpinPrizeJournal::SettleLeftover() {
    auto prize = Pending();
    if (!prize) return;
    Log::Info("spin prize journal: paying a prize the last run left unpaid");
    PayAndClear(*prize);
}

}  // namespace bm
