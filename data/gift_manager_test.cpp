// The gift choices of the gift manager.
#include "data/gift_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "data/testing/data_fixture.h"
#include "engine/core/random.h"

namespace bm {
namespace {

class GiftManagerTest : public DataFixture {};

TEST_F(GiftManagerTest, AChallengeChapterEndsWithTheWheelOrTheChestAlike) {
    Random::Seed(11);
    std::set<GiftType> seen;
    int chests = 0;
    // Each kind is expected about 200 times in 400 draws, with a standard deviation of 10. The
    // bounds 140 and 260 lie six deviations away, so they catch a lopsided choice and not ordinary
    // scatter.
    for (int i = 0; i < 400; ++i) {
        GiftType gift = GiftManager::Instance().GetChallengeGiftType();
        seen.insert(gift);
        if (gift == GiftType::SpinReward_Box) ++chests;
    }
    EXPECT_EQ(seen, (std::set<GiftType>{GiftType::SpinReward, GiftType::SpinReward_Box}));
    EXPECT_GT(chests, 140);
    EXPECT_LT(chests, 260);
}

}  // namespace
}  // namespace bm
