// The progress store: start-up on a fresh or older install, level identity, stars and coins.
#include "data/game_record.h"

#include <gtest/gtest.h>

#include "data/challenge_infos.h"
#include "data/testing/data_fixture.h"
#include "data/testing/shipped_levels.h"
#include "data/user_strategy.h"
#include "engine/prefs/player_prefs.h"
#include "framework/reg.h"

namespace bm {
namespace {

// Counts the raises of a registry event while it lives.
struct EventCounter {
    // The counter's own address is the listener key, so the destructor removes exactly this entry
    // and the event is left with no pointer to a dead object. The event is held by reference and
    // has to outlive the counter.
    explicit EventCounter(EngineEvent<>& e) : event(e) {
        event.AddListener(this, &EventCounter::Count);
    }
    ~EventCounter() { event.RemoveListener(this, &EventCounter::Count); }
    void Count() { ++count; }
    EngineEvent<>& event;
    int count = 0;
};

class GameRecordTest : public DataFixture {
protected:
    // A play list of the given chapters ("Tutorial" first when tutorial > 0), level ids from
    // firstId upwards.
    static nlohmann::json Config(int tutorial, std::vector<int> chapterSizes, int tutorialFirstId,
                                 int firstId) {
        // Chapter ids run upwards from 1 over the tutorial and the rest alike. Config(5, {2, 20,
        // 200}, 101, 7) gives chapter 1 with ids 101 to 105, chapter 2 with 7 and 8, chapter 3
        // with 9 to 28 and chapter 4 with 29 to 228: 227 levels in play order.
        nlohmann::json chapters = nlohmann::json::array();
        nlohmann::json levels = nlohmann::json::array();
        int id = 1;
        if (tutorial > 0) {
            nlohmann::json ids = nlohmann::json::array();
            // Tutorial ids go into the chapter's list only and get no entry under "levels", so
            // they have no star_config.
            for (int i = 0; i < tutorial; ++i) ids.push_back(tutorialFirstId + i);
            chapters.push_back({{"id", id++}, {"name", "Tutorial"}, {"levels", ids}});
        }
        int next = firstId;
        for (int size : chapterSizes) {
            nlohmann::json ids = nlohmann::json::array();
            for (int i = 0; i < size; ++i) {
                // The middle number is read back as TwoStarInk. It is larger than the last one, as
                // VerifyLevelConfig demands.
                levels.push_back({{"id", next}, {"star_config", {0, 900, 500}}});
                ids.push_back(next++);
            }
            // The name is one behind the id: with a tutorial at id 1, the next chapter has id 2
            // and is called "Chapter 1".
            chapters.push_back({{"id", id},
                                {"name", "Chapter " + std::to_string(id - 1)},
                                {"unlock_next_condition", 20},
                                {"levels", ids}});
            ++id;
        }
        return {{"levels", levels}, {"chapters", chapters}};
    }
};

TEST_F(GameRecordTest, AFreshInstallStartsAfterTheTutorialWithItsStars) {
    // Subscribed before Run, because the raises to be counted happen during the start-up.
    EventCounter starEvents(Reg::Get().OnStarCountChanged);

    GameDataStartup::Run();

    EXPECT_EQ(GameRecord::TutorialLevelCount(), 5);
    EXPECT_EQ(GameRecord::CurrentLevel(), 6);
    EXPECT_EQ(GameRecord::MaxPassedLevel(), 5);
    for (int order = 1; order <= 5; ++order) EXPECT_EQ(GameRecord::GetLevelStar(order), 3);
    EXPECT_EQ(GameRecord::GetLevelStar(6), 0);
    // Five tutorial levels with 3 stars each.
    EXPECT_EQ(GameRecord::GetChapterStar(1), 15);
    EXPECT_EQ(GameRecord::GetChapterStar(2), 0);
    EXPECT_EQ(GameRecord::CoinsVolume(), 50);
    EXPECT_EQ(GameRecord::HeartCount(), 0);
    EXPECT_EQ(GameRecord::InkVolume(), 5000);
    EXPECT_EQ(GameRecord::MaxLevelCount(), kShippedLevels);
    // One raise for each of the five tutorial levels that goes from 0 to 3 stars.
    EXPECT_EQ(starEvents.count, 5);
    EXPECT_EQ(UserStrategy::launchCount(), 1);
    EXPECT_TRUE(PlayerPrefs::HasKey("us_first_launch_time"));
    ASSERT_NE(ChallengeInfos::Instance(), nullptr);
    EXPECT_EQ(ChallengeInfos::Instance()->Challenges().size(), 5u);
}

TEST_F(GameRecordTest, StartUpReportsToTheAndroidSideInOrder) {
    // The Android side has to be up before Run, or the start-up's reports would not be among the
    // recorded calls.
    StartAndroidSide(android::Mode::Desktop);
    GameDataStartup::Run();
    // The second Run must add nothing: each method is expected once below and the launch count
    // stays at 1.
    GameDataStartup::Run();  // once per process
    std::vector<std::string> methods;
    for (auto& call : Calls()) {
        std::string m = call["method"];
        // Other calls are dropped, so the test fixes the order of these three among themselves and
        // nothing about what is sent between them.
        if (m == "recordMaxLevelCount" || m == "recordNone3StarPassedLevel" ||
            m == "recordCoinVolume")
            methods.push_back(m);
    }
    EXPECT_EQ(methods,
              (std::vector<std::string>{"recordMaxLevelCount", "recordNone3StarPassedLevel",
                                        "recordCoinVolume"}));
    auto count = CallsOf("recordMaxLevelCount");
    ASSERT_EQ(count.size(), 1u);
    EXPECT_EQ(count[0]["args"][0], kShippedLevels);
    EXPECT_EQ(UserStrategy::launchCount(), 1);
}

TEST_F(GameRecordTest, TheRemoteInitialInkIsTheFreshInkAmount) {
    // Set before Run, which is where the ink of a fresh install is chosen. Without this entry the
    // amount is 5000.
    SetRemoteConfig(R"({"ink": {"init": 1234}})");
    GameDataStartup::Run();
    EXPECT_EQ(GameRecord::InkVolume(), 1234);
}

TEST_F(GameRecordTest, OlderKeysAreMigratedAndClamped) {
    struct Case {
        int oldCurrent, oldPassed;  // -1: absent
        int newCurrent, newPassed;  // -1: absent
        int current, passed;
    } cases[] = {
        {25, 24, -1, -1, 20, 19},  // above 10: shifted by the tutorial's length
        {3, 2, -1, -1, 6, 5},      // clamped past the tutorial
        {-1, -1, -1, -1, 6, 5},    // nothing stored
        {11, 10, -1, -1, 10, 10},  // max(value + 5 - 10, 10)
        {25, 24, 23, -1, 20, 19},  // one new key missing is enough to migrate both
        {25, 24, 23, 22, 23, 22},  // both new keys: the old ones are ignored
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.oldCurrent << "/" << c.oldPassed << " " << c.newCurrent
                                        << "/" << c.newPassed);
        // Run works once per process, so each case resets it. The keys are wiped too, or values
        // from the case before would decide which branch is taken.
        GameDataStartup::ResetForTests();
        PlayerPrefs::DeleteAll();
        auto put = [](const char* key, int v) {
            // A -1 leaves the key unwritten, so the case tests a missing key and not a stored -1.
            // The final check reads with the default -1 for the same reason: it then fits absent
            // and present keys alike.
            if (v != -1) PlayerPrefs::SetInt(key, v);
        };
        put("current_level", c.oldCurrent);
        put("max_passed_level", c.oldPassed);
        put("new_current_level", c.newCurrent);
        put("new_max_passed_level", c.newPassed);
        GameDataStartup::Run();
        // In the first case 25 + 5 - 10 = 20 and 24 + 5 - 10 = 19. The fifth case gives the same
        // pair, so its lone new value 23 is overwritten by the migrated one.
        EXPECT_EQ(GameRecord::CurrentLevel(), c.current);
        EXPECT_EQ(GameRecord::MaxPassedLevel(), c.passed);
        // The migrated values are not stored by the start-up itself.
        EXPECT_EQ(PlayerPrefs::GetInt("new_current_level", -1), c.newCurrent);
    }
}

TEST_F(GameRecordTest, StarsOnlyRiseAndKeepTheChapterSums) {
    GameDataStartup::Run();
    // Subscribed after Run, so the five raises for the tutorial's stars are not in the count.
    EventCounter events(Reg::Get().OnStarCountChanged);

    // Going from 1 to 3 stars must bring the chapter sum to 3 and not to 4: a better result
    // replaces the level's earlier stars in the sum.
    GameRecord::UpdateStarInfo(6, 1);
    EXPECT_EQ(GameRecord::GetChapterStar(2), 1);
    GameRecord::UpdateStarInfo(6, 3);
    EXPECT_EQ(GameRecord::GetChapterStar(2), 3);
    EXPECT_EQ(events.count, 2);
    // A lower and an equal result both leave the table, the sum and the event count as they were.
    GameRecord::UpdateStarInfo(6, 2);
    GameRecord::UpdateStarInfo(6, 3);
    GameRecord::UpdateStarInfo(0, 3);  // no order 0: slot 0 stays unused
    EXPECT_EQ(GameRecord::GetLevelStar(6), 3);
    EXPECT_EQ(GameRecord::StarInfo().starNumPerLevel[0], 0);
    EXPECT_EQ(GameRecord::GetChapterStar(2), 3);
    EXPECT_EQ(events.count, 2);
}

TEST_F(GameRecordTest, StarSlotsKeepTenPlacesForTheTutorial) {
    GameDataStartup::Run();
    // Order 7 is skipped on purpose. Its slot 12 stays 0, and the table ends at slot 13 for order
    // 8, since the comparison below also fixes the length at 14.
    GameRecord::UpdateStarInfo(6, 2);
    GameRecord::UpdateStarInfo(8, 1);
    // Slot s is list index s: index 0 unused, tutorial orders 1 to 5 at 1 to 5, slots 6 to 10
    // unused, order 6 at slot 11.
    EXPECT_EQ(GameRecord::StarInfo().starNumPerLevel,
              (std::vector<int>{0, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 2, 0, 1}));
    // Past the tutorial the slot is order - tutorial length + 10. Order 6 after five levels gives
    // 6 - 5 + 10 = 11; after a tutorial of ten, order and slot are equal, as with 12.
    EXPECT_EQ(StarInfos::Slot(5, 5), 5);
    EXPECT_EQ(StarInfos::Slot(6, 5), 11);
    EXPECT_EQ(StarInfos::Slot(12, 10), 12);
}

TEST_F(GameRecordTest, AStarFileIsReadBySlot) {
    // Slots 1 to 5 tutorial, 6 to 10 unused, 11 and 12 the first two levels after it.
    WriteBytes(PrimaryFile("/progress.dat"), ReadBytes(TestData("star_infos.dat")));
    // The stored progress has to agree with the file: levels up to 7 are passed, and order 7 is
    // the last one with stars, at slot 12.
    PlayerPrefs::SetInt("new_current_level", 8);
    PlayerPrefs::SetInt("new_max_passed_level", 7);
    GameDataStartup::Run();
    EXPECT_EQ(GameRecord::GetLevelStar(5), 3);
    EXPECT_EQ(GameRecord::GetLevelStar(6), 2);
    EXPECT_EQ(GameRecord::GetLevelStar(7), 1);
    EXPECT_EQ(GameRecord::GetLevelStar(8), 0);
    EXPECT_EQ(GameRecord::GetChapterStar(1), 15);
    // The sum is rebuilt from orders 6 and 7: 2 + 1.
    EXPECT_EQ(GameRecord::GetChapterStar(2), 3);
    EXPECT_EQ(GameRecord::StarInfo().maxUnlockedChapter, 2);
}

TEST_F(GameRecordTest, LevelIdentity) {
    // The play list is loaded directly, without the start-up. Orders 1 to 5 are the tutorial, 6
    // and 7 chapter 2, 8 to 27 chapter 3 and 28 to 227 chapter 4. Past the tutorial, the id is the
    // order plus 1.
    GameRecord::LoadLevelConfig(Config(5, {2, 20, 200}, 101, 7));
    ASSERT_EQ(GameRecord::TutorialLevelCount(), 5);
    // Names join a number and the real id, both padded to three digits. Tutorial names use the
    // order, so order 5 is T005 although it displays as 0. Later names use the display level,
    // which is the order less 5: order 120 gives 115 and L115_121.
    struct Case {
        int order;
        int realId;
        int display;
        bool tutorial;
        const char* name;
    } cases[] = {
        {1, 101, 1, true, "T001_101"},      {3, 103, 3, true, "T003_103"},
        {4, 104, 4, true, "T004_104"},      {5, 105, 0, true, "T005_105"},
        {6, 7, 1, false, "L001_007"},       {7, 8, 2, false, "L002_008"},
        {120, 121, 115, false, "L115_121"}, {227, 228, 222, false, "L222_228"},
        {0, 0, 0, true, "Unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        EXPECT_EQ(GameRecord::GetRealLevelId(c.order), c.realId);
        EXPECT_EQ(GameRecord::GetDisplayLevel(c.order), c.display);
        EXPECT_EQ(GameRecord::IsTutorialLevel(c.order), c.tutorial);
        EXPECT_EQ(GameRecord::GetLevelName(c.order), c.name);
        // Order 0 has no real id to look up. An id that is not in the list gives order 1, as
        // checked with 99999 below, so the way back is tested for real ids only.
        if (c.realId) {
            EXPECT_EQ(GameRecord::GetOrderById(c.realId), c.order);
        }
    }
    // One past the end of the play list.
    ClearLogs();
    // The list has 5 + 2 + 20 + 200 = 227 levels, so 228 is the first order without one. Ids fall
    // back to 0 and pointers to null, which callers have to check.
    EXPECT_EQ(GameRecord::GetRealLevelId(228), 0);
    EXPECT_TRUE(Logged("level order 228 is outside the play list of 227 levels"));
    EXPECT_EQ(GameRecord::GetLevelInfo(228), nullptr);
    EXPECT_EQ(GameRecord::GetChapterByLevel(228), nullptr);
    EXPECT_EQ(GameRecord::GetOrderById(99999), 1);
    ASSERT_NE(GameRecord::GetLevelInfo(6), nullptr);
    EXPECT_EQ(GameRecord::GetLevelInfo(6)->TwoStarInk, 900);
    // Orders 1 to 7 are used up by the tutorial and the two levels of chapter 2, so order 8 opens
    // chapter 3.
    EXPECT_EQ(GameRecord::GetChapterByLevel(8)->id, 3);

    // Four-digit ids are not cut.
    GameRecord::LoadLevelConfig(Config(5, {114, 1}, 101, 928));
    // Orders 6 to 119 fill the chapter of 114 levels, and 120 is the single level after it: id 928
    // + 114 = 1042, display level 120 - 5 = 115.
    EXPECT_EQ(GameRecord::GetLevelName(120), "L115_1042");
}

TEST_F(GameRecordTest, ChallengeModeNamesAndHidesNormalProgress) {
    GameDataStartup::Run();
    // Switched on after the start-up, so the normal progress of 6 and 5 is already loaded and can
    // be compared again at the end.
    SceneNavigator::mIsChallenge = true;
    ChallengeInfos* c = ChallengeInfos::Instance();
    ASSERT_NE(c, nullptr);
    // The three fields are set together by hand. The names and ids below are answered from them
    // and not from the play list.
    c->currentChallenge = c->GetChallengeConfig(2);
    c->currentLevelOrder = 3;
    c->currentLevelId = c->currentChallenge->GetLevelId(3);
    EXPECT_EQ(GameRecord::GetLevelName(3), "I003_1103");
    // In challenge mode the argument does not select the level here: order 1 gives the id of the
    // current challenge level, and id 1 gives its order 3.
    EXPECT_EQ(GameRecord::GetRealLevelId(1), 1103);
    EXPECT_EQ(GameRecord::GetOrderById(1), 3);
    EXPECT_EQ(GameRecord::GetDisplayLevel(3), 3);
    EXPECT_FALSE(GameRecord::IsTutorialLevel(3));
    EXPECT_EQ(GameRecord::MaxLevelCount(), 10);
    // The progress getters answer -1 while a challenge runs, so a caller must not use the result
    // as a level order without checking.
    EXPECT_EQ(GameRecord::CurrentLevel(), -1);
    EXPECT_EQ(GameRecord::MaxPassedLevel(), -1);
    EXPECT_EQ(GameRecord::MaxAvailableLevel(), -1);
    // Both writes are dropped in challenge mode. Had they gone through, the getters would give 9
    // once the flag is off.
    GameRecord::SetCurrentLevel(9);
    GameRecord::SetMaxPassedLevel(9);
    SceneNavigator::mIsChallenge = false;
    EXPECT_EQ(GameRecord::CurrentLevel(), 6);
    EXPECT_EQ(GameRecord::MaxPassedLevel(), 5);

    SceneNavigator::mIsChallenge = true;
    // With the flag still on but no challenge data, the name falls back to "Unknown" instead of
    // using the normal play list.
    ChallengeInfos::ResetForTests();
    EXPECT_EQ(GameRecord::GetLevelName(3), "Unknown");
}

TEST_F(GameRecordTest, StickmanTestModeSwapsOrdersSixToTen) {
    SetRemoteConfig(R"({"stickman_level_new": 1})");
    GameDataStartup::Run();
    // Both directions have to use the swapped list, or an id would not lead back to its order.
    // Orders 3 and 11, on either side of the swapped range, keep their usual ids.
    EXPECT_EQ(GameRecord::GetRealLevelId(7), 651);
    EXPECT_EQ(GameRecord::GetOrderById(651), 7);
    EXPECT_EQ(GameRecord::GetRealLevelId(10), 654);
    EXPECT_EQ(GameRecord::GetRealLevelId(3), 103);
    EXPECT_EQ(GameRecord::GetRealLevelId(11), 6);
}

TEST_F(GameRecordTest, CoinsAreStoredAndReportedTruncated) {
    StartAndroidSide(android::Mode::Desktop);
    GameDataStartup::Run();
    EventCounter coinEvents(Reg::Get().OnCoinCountChanged);
    // A fresh install has 50 coins, so 49.5 stay in memory while the stored and reported value
    // loses its fraction.
    GameRecord::CostCoins(0.5f);
    EXPECT_EQ(GameRecord::CoinsVolume(), 49.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("coins_volume", 0), 49);
    // The last call is taken because the start-up has already reported the coins once.
    EXPECT_EQ(CallsOf("recordCoinVolume").back()["args"][0], 49);
    EXPECT_EQ(CallsOf("recordCostCoin").size(), 1u);
    // 49.5 - 100 = -50.5 is stored as -50, so the cut goes towards 0 and not down to -51.
    GameRecord::CostCoins(100);  // no floor at 0
    EXPECT_EQ(PlayerPrefs::GetInt("coins_volume", 0), -50);
    // -50.5 + 60 = 9.5 is stored as 9. Adding to the stored -50 would give 10, so the sum has to
    // start from the value in memory.
    GameRecord::AddCoins(60);
    EXPECT_EQ(PlayerPrefs::GetInt("coins_volume", 0), 9);
    EXPECT_EQ(coinEvents.count, 3);
    // Hearts are stored as a float, so their fraction survives, unlike that of the coins.
    GameRecord::AddHearts(2.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("heart_count", 0), 2.5f);
}

TEST_F(GameRecordTest, ChapterStateFollowsTheChapterUnlockedWithCoins) {
    // The chapters cover orders 1 to 5, 6 to 15, 16 to 25 and 26 to 35.
    GameRecord::LoadLevelConfig(Config(5, {10, 10, 10}, 101, 1));
    GameRecord::StarInfo().maxUnlockedChapter = 3;
    GameRecord::SetMaxPassedLevel(5);
    // The reference is kept across SetMaxPassedLevel below, and the chapters must answer with the
    // new progress through it.
    const auto& chapters = GameRecord::GetChapterInfos();
    ASSERT_EQ(chapters.size(), 4u);
    EXPECT_TRUE(chapters[0].IsPassed());
    EXPECT_FALSE(chapters[0].IsLocked());
    // Chapter 2 counts as passed although the highest passed level is 5, because its id lies below
    // the highest unlocked chapter.
    EXPECT_TRUE(chapters[1].IsPassed());   // id 2 < 3
    EXPECT_FALSE(chapters[2].IsLocked());  // id 3
    EXPECT_FALSE(chapters[2].IsPassed());
    EXPECT_TRUE(chapters[3].IsLocked());
    // Passing order 25, the last of chapter 3, both completes that chapter and opens the next one.
    GameRecord::SetMaxPassedLevel(chapters[2].GetLastLevel());
    EXPECT_TRUE(chapters[2].IsPassed());
    EXPECT_FALSE(chapters[3].IsLocked());
    EXPECT_EQ(chapters[1].startLevel, 6);
    EXPECT_EQ(chapters[3].GetLastLevel(), 35);
}

TEST_F(GameRecordTest, WinRaisesTheHighestPassedLevelAndSaves) {
    StartAndroidSide(android::Mode::Desktop);
    GameDataStartup::Run();
    // The current level and the stars are set before Win, because Win saves the one and reports
    // the other.
    GameRecord::SetCurrentLevel(6);
    GameRecord::UpdateStarInfo(6, 2);
    GameRecord::Win(6);
    EXPECT_EQ(GameRecord::MaxPassedLevel(), 6);
    EXPECT_EQ(PlayerPrefs::GetInt("new_max_passed_level", -1), 6);
    EXPECT_EQ(PlayerPrefs::GetInt("new_current_level", -1), 6);
    auto passed = CallsOf("recordMaxPassedLevel");
    ASSERT_EQ(passed.size(), 1u);
    // Order 6 is reported as 1, counted without the five tutorial levels.
    EXPECT_EQ(passed[0]["args"][0], 1);
    EXPECT_EQ(CallsOf("recordPassedLevelInfos").back()["args"][0],
              R"({"unlockStarCount":40,"star":2})");
    GameRecord::Win(4);  // already passed: only saved
    EXPECT_EQ(GameRecord::MaxPassedLevel(), 6);
    EXPECT_EQ(CallsOf("recordMaxPassedLevel").size(), 1u);

    // The next process reads the star file back and rebuilds the chapter sums.
    GameDataStartup::ResetForTests();
    GameDataStartup::Run();
    EXPECT_EQ(GameRecord::MaxPassedLevel(), 6);
    EXPECT_EQ(GameRecord::GetLevelStar(6), 2);
    EXPECT_EQ(GameRecord::GetChapterStar(1), 15);
    EXPECT_EQ(GameRecord::GetChapterStar(2), 2);
}

TEST_F(GameRecordTest, AFailedStarFileWriteIsReported) {
    GameDataStartup::Run();
    // A folder where the file should be: neither place can be written.
    std::filesystem::create_directories(PrimaryFile("/progress.dat") / "x");
    // The entry inside keeps the folder from being empty, so a file can neither be renamed over it
    // nor take its place after a plain remove.
    std::filesystem::create_directories(OlderFile("/progress.dat") / "x");
    ClearLogs();
    GameRecord::Save();
    EXPECT_TRUE(Logged("Analytics.SE: save_failed,/progress.dat,"));
    // The preferences are still written when the star file fails, so the current level is not lost
    // with it.
    EXPECT_EQ(PlayerPrefs::GetInt("new_current_level", -1), 6);
}

TEST_F(GameRecordTest, ADamagedStarFileGivesAFreshTableAndTheGameStarts) {
    // Text that is no star file, an empty file and a file of zeros. The last one needs the length
    // constructor, since a literal would end at its first zero.
    for (std::string bytes : {std::string("garbage"), std::string(), std::string(300, '\0')}) {
        GameDataStartup::ResetForTests();
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("new_current_level", 9);
        PlayerPrefs::SetInt("new_max_passed_level", 8);
        WriteBytes(PrimaryFile("/progress.dat"), bytes);
        ClearLogs();
        GameDataStartup::Run();
        EXPECT_TRUE(Logged("star file"));
        EXPECT_EQ(GameRecord::MaxPassedLevel(), 8);
        // The fresh table is filled from the stored progress: each level up to the highest passed
        // one gets 3 stars. Chapter 2 then holds orders 6, 7 and 8, which makes 9.
        for (int order = 1; order <= 8; ++order) EXPECT_EQ(GameRecord::GetLevelStar(order), 3);
        EXPECT_EQ(GameRecord::GetChapterStar(2), 9);
    }
}

TEST_F(GameRecordTest, LevelListsAreBuiltOnceAndStayCurrent) {
    GameDataStartup::Run();
    const auto& cells = GameRecord::GetLevelInfos();
    ASSERT_EQ(cells.size(), static_cast<size_t>(kShippedLevels));
    // The addresses are compared: a second call must return the same list, or references held by
    // callers would go stale.
    EXPECT_EQ(&cells, &GameRecord::GetLevelInfos());
    // Cell i is order i + 1. Order 5 is passed, order 6 is open but not passed, and order 7 is
    // locked until Win(6).
    EXPECT_TRUE(cells[4].IsPassed());
    EXPECT_FALSE(cells[5].IsPassed());
    EXPECT_FALSE(cells[5].IsLocked());
    EXPECT_TRUE(cells[6].IsLocked());
    GameRecord::Win(6);
    EXPECT_TRUE(cells[5].IsPassed());
    EXPECT_FALSE(cells[6].IsLocked());
    const auto& available = GameRecord::getAvailableLevelsInfos();
    // The available list leaves out the five tutorial levels, so it starts at order 6.
    ASSERT_EQ(available.size(), static_cast<size_t>(kShippedLevels - 5));
    EXPECT_EQ(available.front().Level, 6);
}

TEST_F(GameRecordTest, ChallengeLivesAndBestScores) {
    GameDataStartup::Run();
    EXPECT_EQ(GameRecord::GetRemainingCount(1), 3);
    // The change is made for challenge 1 and read for challenge 2: the lives are shared. 3 - 5
    // stops at 0, and the 9 set below stops at 3.
    GameRecord::ChangeRemainingCount(1, -5);
    EXPECT_EQ(GameRecord::GetRemainingCount(2), 0);
    GameRecord::SetRemainingCount(1, 9);
    EXPECT_EQ(GameRecord::GetRemainingCount(1), 3);
    // The lower second score must not replace the first. The challenge id is part of the stored
    // key.
    GameRecord::UpdateMaxScore(5, 40);
    GameRecord::UpdateMaxScore(5, 30);
    EXPECT_EQ(GameRecord::GetMaxScore(5), 40);
    EXPECT_EQ(PlayerPrefs::GetInt("challenge_max_score_5", 0), 40);
}

TEST_F(GameRecordTest, TheShippedConfigurationKeepsItsInvariants) {
    GameDataStartup::Run();
    ClearLogs();
    EXPECT_TRUE(GameRecord::VerifyLevelConfig());
    EXPECT_EQ(GameRecord::GetChapterInfos().size(), static_cast<size_t>(kShippedChapters));
    EXPECT_EQ(GameRecord::GetChapterInfos()[1].LevelCount(), 20);

    // Four faults in one list: less ink for two stars than for three, level 1 listed twice,
    // chapter id 2 used twice and a chapter without levels. All four messages are expected from
    // one call, so the check must not stop at the first fault.
    nlohmann::json broken = {
        {"levels", {{{"id", 1}, {"star_config", {0, 500, 900}}}}},
        {"chapters",
         {{{"id", 2}, {"name", "A"}, {"unlock_next_condition", 4}, {"levels", {1, 1}}},
          {{"id", 2}, {"name", "B"}, {"levels", nlohmann::json::array()}}}}};
    GameRecord::LoadLevelConfig(broken);
    EXPECT_FALSE(GameRecord::VerifyLevelConfig());
    EXPECT_TRUE(Logged("Level1 : 2star Ink <= 3star Ink"));
    EXPECT_TRUE(Logged("1 appear 1+ times in level list"));
    EXPECT_TRUE(Logged("chapterId = 2 has duplicated config"));
    EXPECT_TRUE(Logged("B is empty, no level in this chapter"));
}

TEST_F(GameRecordTest, AMissingLevelConfigurationIsLoggedAndTheStoreStillStarts) {
    // Pointed at a folder without the assets before Run, which is where the configuration is read.
    UseAssets(TempDir() / "no-assets");
    GameDataStartup::Run();
    EXPECT_TRUE(Logged("Config/level_config is missing or broken"));
    EXPECT_EQ(GameRecord::MaxLevelCount(), 0);
    // The start level is still 6 although the play list is empty, so the current level may have no
    // real id and no chapter. Callers have to cope with 0 and null.
    EXPECT_EQ(GameRecord::CurrentLevel(), 6);
    EXPECT_EQ(GameRecord::GetRealLevelId(6), 0);
    EXPECT_EQ(GameRecord::CurrentChapter(), nullptr);
    EXPECT_EQ(ChallengeInfos::Instance(), nullptr);
}

}  // namespace
}  // namespace bm
