/*
 * Keeps ownership as preference flags: the methods ask PrefKeys for the item's key and hand it to
 * one of two shared helpers.
 */
#include "data/owned_items.h"

#include "data/c_player_prefs.h"
#include "data/pref_keys.h"

namespace bm {
namespace {

// A value outside the enumeration has no key and counts as not owned.
bool IsOwned(const std::optional<std::string>& key) {
    return key && CPlayerPrefs::GetBool(*key, false);
}

// Stores 1, which GetBool reads as true; without a key nothing is written.
void Own(const std::optional<std::string>& key) {
    if (!key) return;
    CPlayerPrefs::SetInt(*key, 1);
    CPlayerPrefs::Save();
}

}  // namespace

bool OwnedItems::IsPaidForBall(BallType type) {
    return IsOwned(PrefKeys::PaidBallType(type));
}
void OwnedItems::PaidForBall(BallType type) {
    Own(PrefKeys::PaidBallType(type));
}
bool OwnedItems::IsPaidForColor(InkColorType type) {
    return IsOwned(PrefKeys::PaidColorType(type));
}
void OwnedItems::PaidForColor(InkColorType type) {
    Own(PrefKeys::PaidColorType(type));
}
bool OwnedItems::IsPaidForSkin(SceneSkinType type) {
    return IsOwned(PrefKeys::PaidSkinType(type));
}
void OwnedItems::PaidForSkin(SceneSkinType type) {
    Own(PrefKeys::PaidSkinType(type));
}

}  // namespace bm
