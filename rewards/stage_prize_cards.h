#pragma once
// The reward card of the wheel's and the scratch cards' stage prizes (free boosts, a rare
// stickman) and the way home it offers, where the stage home shows the boost guide or the
// won stickman.

#include <functional>
#include <memory>
#include <string>

namespace bm {

struct StickUpgradeItem;

class StagePrizeCards {
public:
    // "Boost X{n}" with "USE NOW" when the boost guide follows, else "CLAIM". False when the
    // card could not open (the caller then goes on without it).
    // onBack runs when the player sends the card away with the back key instead.
    static bool ShowBoostCard(int boosts, const std::string& sprite, bool useNow,
                              std::function<void()> onButton, std::function<void()> onBack = {});
    // "RARE" with "UPGRADE".
    static bool ShowRareStickmanCard(const std::string& sprite, std::function<void()> onButton,
                                     std::function<void()> onBack = {});

    // Home, where the boost guide waits, with the next level as the current one.
    static void GoHomeToBoostGuide();
    // Home, where the showcase of the won stickman waits, with the next level as the current one.
    static void GoHomeToShowcase(std::shared_ptr<StickUpgradeItem> item);
};

}  // namespace bm
