// What a level's start asks of the Android side: the rating prompt on two display levels, once
// in the app's life, and the community list of every non-tutorial level, once per start.
#include <gtest/gtest.h>

#include "data/c_player_prefs.h"
#include "data/pref_keys.h"
#include "level/game_controller.h"
#include "level/testing/level_fixture.h"

namespace bm {
namespace {

class LevelStartRequestsTest : public LevelFixture {
protected:
    size_t RatingPrompts() { return CallsOf("ratingUsOnTrigger").size(); }
    size_t RatingWins() { return CallsOf("recordRatingTriggerEventTimes").size(); }
    size_t CommunityLists() { return CallsOf("getTopPlayList").size(); }
};

TEST_F(LevelStartRequestsTest, TheRatingIsAskedAtTheStartOfDisplayLevel34OnlyOnce) {
    struct Case {
        int display;
        bool asked;
    };
    for (Case c : {Case{33, false}, Case{35, false}, Case{34, true}}) {
        SCOPED_TRACE(c.display);
        StartData(Config(c.display));
        CPlayerPrefs::SetInt(PrefKeys::RateBtnClicked, 0);
        size_t prompts = RatingPrompts();
        size_t wins = RatingWins();
        OpenLevel();
        ASSERT_NE(GameController::Instance(), nullptr);
        EXPECT_EQ(RatingPrompts() - prompts, c.asked ? 1u : 0u);
        EXPECT_EQ(RatingWins() - wins, c.asked ? 1u : 0u);
        EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::RateBtnClicked, 0), c.asked ? 1 : 0);
    }
    // A restart of 34, and then display level 64, find the request already made.
    size_t prompts = RatingPrompts();
    OpenLevel();
    StartData(Config(64));
    OpenLevel();
    EXPECT_EQ(RatingPrompts(), prompts);
}

TEST_F(LevelStartRequestsTest, DisplayLevel64AsksWhen34NeverStarted) {
    StartData(Config(64));
    OpenLevel();
    EXPECT_EQ(RatingPrompts(), 1u);
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::RateBtnClicked, 0), 1);
}

TEST_F(LevelStartRequestsTest, EachStartOfANormalLevelAsksForItsCommunityListOnce) {
    StartData(Config(12));
    size_t before = CommunityLists();
    OpenLevel();
    StepsFor(1);
    auto calls = CallsOf("getTopPlayList");
    ASSERT_EQ(calls.size() - before, 1u);
    EXPECT_EQ(calls.back()["args"][0], kLevelId);
    // A restart is a new start.
    OpenLevel();
    StepsFor(1);
    EXPECT_EQ(CommunityLists() - before, 2u);
}

TEST_F(LevelStartRequestsTest, ATutorialLevelAsksForNoCommunityListAndNoRating) {
    StartData(TutorialConfig(3));
    size_t before = CommunityLists();
    OpenLevel();
    StepsFor(1);
    EXPECT_EQ(CommunityLists(), before);
    EXPECT_EQ(RatingPrompts(), 0u);
}

}  // namespace
}  // namespace bm
