// Playing a challenge: where a start resumes, passing levels, revives, names and pictures.
#include <gtest/gtest.h>

#include "data/challenge_infos.h"
#include "data/game_record.h"
#include "data/image_util.h"
#include "data/testing/data_fixture.h"
#include "engine/prefs/player_prefs.h"
#include "framework/localization/language_manager.h"

namespace bm {
namespace {

// Builds a small catalogue with round numbers for each test and pins the language to English, so
// that expected display names do not depend on an earlier test.
class ChallengePlayTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        LanguageManager::ResetForTests();
        PlayerPrefs::SetString("language_option", "en");
    }
    void TearDown() override {
        // The language state is dropped before the base fixture is torn down, the reverse of the
        // order in SetUp.
        LanguageManager::ResetForTests();
        DataFixture::TearDown();
    }

    // Challenge 7: thirty levels (ids 501..530), ten per chapter, two revives a chapter.
    // Challenge 8: three levels, one per chapter, one revive.
    static ChallengeInfos& Catalogue() {
        nlohmann::json thirty = nlohmann::json::array();
        // Order n gets id 500 + n, which lets the tests derive the expected level id from the
        // order.
        for (int i = 0; i < 30; ++i) thirty.push_back(501 + i);
        return ChallengeInfos::Build({{{"order", 1},
                                       {"id", 7},
                                       {"name", "Long Road"},
                                       {"levels", thirty},
                                       {"level_count_per_chapter", 10},
                                       {"max_revive_count_per_chapter", 2}},
                                      {{"order", 2},
                                       {"id", 8},
                                       {"name", "Short"},
                                       {"name_key", "gravity"},
                                       {"levels", {91, 92, 93}},
                                       {"level_count_per_chapter", 1},
                                       {"max_revive_count_per_chapter", 1}}});
    }
};

// Covers both uses of the stored pass: Restart turns it into the first level of a chapter, and
// GetPlayingChapter into a chapter number. For 13 passed these are 13 - 3 + 1 = 11 and 13 / 10 + 1
// = 2. For all 30 they part ways: play starts over at order 1 while the chapter stays 3.
TEST_F(ChallengePlayTest, AStartResumesAtTheChapterInProgress) {
    struct Case {
        int passed;
        int order;
        int playingChapter;
    } cases[] = {{0, 1, 1}, {9, 1, 1}, {10, 11, 2}, {13, 11, 2}, {29, 21, 3}, {30, 1, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.passed);
        auto& challenges = Catalogue();
        // The case with 0 restores nothing, so it covers a challenge without a recorded pass.
        if (c.passed) challenges.RestoreMaxPassedLevel(7, c.passed);
        // A count other than 0 is set first, so the check below shows that the start cleared it.
        challenges.continueCount = 2;
        challenges.StartChallenge(7);
        EXPECT_EQ(challenges.currentLevelOrder, c.order);
        EXPECT_EQ(challenges.currentLevelId, 500 + c.order);
        EXPECT_EQ(challenges.continueCount, 0);
        EXPECT_EQ(challenges.GetPlayingChapter(7), c.playingChapter);
        // A restart goes back to the same place and forgets the revives used.
        challenges.currentLevelOrder = 17;
        challenges.continueCount = 1;
        challenges.Restart();
        EXPECT_EQ(challenges.currentLevelOrder, c.order);
        EXPECT_EQ(challenges.continueCount, 0);
    }
}

TEST_F(ChallengePlayTest, TheLastChallengeIdIsStoredOnlyWhenItChanges) {
    auto& challenges = Catalogue();
    challenges.StartChallenge(7);
    EXPECT_EQ(PlayerPrefs::GetInt("last_challenge_id", 0), 7);
    // The marker 99 would be overwritten by a second write. It survives starting 7 again, because
    // 7 is still the current challenge, and gives way when 8 starts.
    PlayerPrefs::SetInt("last_challenge_id", 99);
    challenges.StartChallenge(7);
    EXPECT_EQ(PlayerPrefs::GetInt("last_challenge_id", 0), 99);
    challenges.StartChallenge(8);
    EXPECT_EQ(PlayerPrefs::GetInt("last_challenge_id", 0), 8);
    EXPECT_EQ(challenges.GetCurrentChapterId(), 8);
    EXPECT_EQ(challenges.currentLevelId, 91);
}

// Follows the order, the level id and the revive count over a plain win, a win at a chapter's end
// and a win at the challenge's end, then rebuilds the catalogue to read the progress back.
TEST_F(ChallengePlayTest, WinningMovesOnAndStoresTheProgress) {
    auto& challenges = Catalogue();
    challenges.RestoreMaxPassedLevel(7, 9);
    challenges.StartChallenge(7);
    // With 9 passed the start goes to order 1, the beginning of the unfinished chapter, so the
    // order is moved to 9 by hand.
    challenges.currentLevelOrder = 9;
    challenges.continueCount = 1;
    challenges.Win();  // order 9: the revives stay with the chapter
    EXPECT_EQ(challenges.currentLevelOrder, 10);
    EXPECT_EQ(challenges.currentLevelId, 510);
    EXPECT_EQ(challenges.continueCount, 1);
    challenges.Win();  // the chapter's last level: the next chapter starts with every revive
    EXPECT_EQ(challenges.currentLevelOrder, 11);
    EXPECT_EQ(challenges.continueCount, 0);
    EXPECT_EQ(challenges.GetCurrentChapter(), 2);
    EXPECT_EQ(challenges.progress.GetCurrentPassedLevel(7), 10);

    // Jumping to the last order is enough to finish the challenge, since the progress keeps one
    // highest order and not a list of passed levels.
    challenges.currentLevelOrder = 30;
    challenges.Win();
    EXPECT_EQ(challenges.currentLevelOrder, 1);
    EXPECT_EQ(challenges.currentLevelId, 501);
    // The order is back at 1, yet the challenge counts as finished because its highest pass is 30.
    EXPECT_TRUE(challenges.IsEverChallengeFinished(7));
    EXPECT_FALSE(challenges.IsEverChallengeFinished(8));

    // What was won is on disk for the next launch.
    auto& again = Catalogue();
    EXPECT_EQ(again.GetMaxPassedLevel(7), 30);
    EXPECT_EQ(again.progress.GetCurrentPassedLevel(7), 30);
    // 30 of 30 passed is stepped back to 29 before the division, which gives chapter 3.
    EXPECT_EQ(again.GetPlayingChapter(7), 3);
}

// The Android side hears of it from Win, once the highest pass of each challenge in the catalogue
// reaches its level count.
TEST_F(ChallengePlayTest, PassingEveryChallengeIsToldToTheAndroidSideOnlyAtTheEnd) {
    StartAndroidSide(android::Mode::Desktop);
    // A catalogue without challenges has nothing left to pass and so reports true.
    EXPECT_TRUE(ChallengeInfos::Build(nlohmann::json::array()).IsPassAllChallengeLevel());
    auto& challenges = Catalogue();
    challenges.RestoreMaxPassedLevel(7, 30);
    // Challenge 8 was never won: not everything is passed.
    EXPECT_FALSE(challenges.IsPassAllChallengeLevel());
    challenges.StartChallenge(8);
    // The wins pass orders 1 and 2 of three, which leaves challenge 8 one short.
    challenges.Win();
    challenges.Win();
    EXPECT_FALSE(challenges.IsPassAllChallengeLevel());
    EXPECT_TRUE(CallsOf("setPassAllChallengeLevel").empty());
    // The third win records order 3, and the check that follows inside the same call finds both
    // challenges complete.
    challenges.Win();
    EXPECT_TRUE(challenges.IsPassAllChallengeLevel());
    EXPECT_EQ(CallsOf("setPassAllChallengeLevel").size(), 1u);
}

// The orders lie on both sides of each chapter border. With ten per chapter, 1, 11 and 21 leave
// remainder 1 and offer no revive.
TEST_F(ChallengePlayTest, RevivesAreCountedPerChapterAndNeverOnAChaptersFirstLevel) {
    auto& challenges = Catalogue();
    challenges.StartChallenge(7);
    struct Case {
        int order;
        bool show;
    } cases[] = {{1, false}, {2, true}, {10, true}, {11, false}, {20, true}, {21, false}};
    for (const auto& c : cases) {
        challenges.currentLevelOrder = c.order;
        EXPECT_EQ(challenges.IsShowContinue(), c.show) << c.order;
    }
    // Order 5 is not the first of its chapter, so from here the number of revives used decides the
    // answer.
    challenges.currentLevelOrder = 5;
    EXPECT_EQ(challenges.GetLeftContinueCount(), 2);
    challenges.RecordContinueCount();
    EXPECT_TRUE(challenges.IsShowContinue());
    challenges.RecordContinueCount();
    EXPECT_FALSE(challenges.IsShowContinue());
    // Counting goes on past the allowance of two, and the number left becomes 2 - 3 = -1.
    challenges.RecordContinueCount();
    EXPECT_EQ(challenges.GetLeftContinueCount(), -1);

    // One level a chapter: every level may be revived while revives remain.
    challenges.StartChallenge(8);
    // With one level per chapter the remainder is 0, not 1, so even order 1 offers a revive.
    for (int order = 1; order <= 3; ++order) {
        challenges.currentLevelOrder = order;
        EXPECT_TRUE(challenges.IsShowContinue()) << order;
    }
    // Challenge 8 allows one revive, so a single use ends the offer.
    challenges.RecordContinueCount();
    EXPECT_FALSE(challenges.IsShowContinue());
}

// Checks the fallback values before any start, and again after a start with an id that the
// catalogue lacks.
TEST_F(ChallengePlayTest, WithoutACurrentChallenge) {
    auto& challenges = Catalogue();
    EXPECT_EQ(challenges.GetCurrentChallengeName(), "X");
    EXPECT_EQ(challenges.GetCurrentChapterId(), 0);
    EXPECT_EQ(challenges.GetCurrentChapter(), 1);
    EXPECT_FALSE(challenges.IsShowContinue());
    // Earlier log lines are removed so that the warning found below comes from this Win.
    ClearLogs();
    challenges.Win();
    EXPECT_TRUE(Logged("won without a current challenge"));
    // An empty record shows that Win returned before it stored a pass.
    EXPECT_TRUE(challenges.progress.maxPassedDict.empty());
    challenges.StartChallenge(42);
    EXPECT_TRUE(Logged("challenge 42 is not in the catalogue"));
    // The failed start leaves no challenge current, so the id reads 0 and not 42.
    EXPECT_EQ(challenges.GetCurrentChapterId(), 0);
    EXPECT_EQ(challenges.GetPlayingChapter(42), 1);
    EXPECT_FALSE(challenges.IsEverChallengeFinished(42));
}

// Takes the first and last order of each chapter, where rounding matters: 10 is still chapter 1
// and 11 is already chapter 2.
TEST_F(ChallengePlayTest, TheCurrentChapterCountsLevelsRoundedUp) {
    auto& challenges = Catalogue();
    challenges.StartChallenge(7);
    for (auto [order, chapter] : {std::pair{1, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}, {30, 3}}) {
        challenges.currentLevelOrder = order;
        EXPECT_EQ(challenges.GetCurrentChapter(), chapter) << order;
    }
}

// Challenge 7 has a plain name only, while challenge 8 also has a name key that is looked up in
// the selected language.
TEST_F(ChallengePlayTest, NamesAreLocalizedWhenTheyHaveAKey) {
    auto& challenges = Catalogue();
    challenges.StartChallenge(7);
    EXPECT_EQ(challenges.GetCurrentChallengeName(), "Long Road");
    challenges.StartChallenge(8);
    EXPECT_EQ(challenges.GetCurrentChallengeName(), "Gravity");
    // The challenge is not started again after the switch, so the name has to be resolved at the
    // time of the call.
    LanguageManager::Instance().SelectLang("de");
    EXPECT_EQ(challenges.GetCurrentChallengeName(), "Schwerkraft");
    // Without a key the configured name is used, in German as well.
    EXPECT_EQ(challenges.GetChallengeConfig(7)->DisplayName(), "Long Road");
}

// The tutorial has id 1 and a text of its own. Later chapters show their id minus one, so the
// second entry reads as number 1.
TEST_F(ChallengePlayTest, ChapterNamesAreLocalized) {
    GameDataStartup::Run();
    const auto& chapters = GameRecord::GetChapterInfos();
    ASSERT_GE(chapters.size(), 2u);
    EXPECT_EQ(chapters[0].Name(), "Tutorial");
    EXPECT_EQ(chapters[1].Name(), "Chapter 1");
    LanguageManager::Instance().SelectLang("ru");
    // The same entries are read again after the switch, which shows that the names are not fixed
    // when the chapters are loaded.
    EXPECT_EQ(chapters[0].Name(), "Обучение");
    EXPECT_EQ(chapters[1].Name(), "Глава 1");
}

// Checks the name conversion first, then the four path patterns against real images, since a path
// is returned only when its image is found.
TEST_F(ChallengePlayTest, PicturesAreNamedAfterTheChallenge) {
    EXPECT_EQ(ChallengeInfos::GetAssetName("Bridge Builder"), "bridge_builder");
    EXPECT_EQ(ChallengeInfos::GetAssetName("ARCADE"), "arcade");
    EXPECT_EQ(ChallengeInfos::GetAssetName("a b c"), "a_b_c");
    EXPECT_EQ(ChallengeInfos::GetChallengeSprite("Bridge Builder"), "Images/bridge_builder");
    EXPECT_EQ(ChallengeInfos::GetChallengeItemBgSprite("Bridge Builder"),
              "Images/Challenge/ic_bridge_builder_item_bg");
    EXPECT_EQ(ChallengeInfos::GetChallengeItemLineSprite("Ink Saver"),
              "Images/Challenge/ic_ink_saver_line");
    // A name that already has its underscores and small letters passes through unchanged, which is
    // why keys work as well as display names.
    EXPECT_EQ(ChallengeInfos::GetChallengeItemPlayBgSprite("one_line"),
              "Images/Challenge/ic_one_line_play_bg");
    ClearLogs();
    EXPECT_EQ(ChallengeInfos::GetChallengeSprite("No Such Challenge"), std::nullopt);
    EXPECT_TRUE(Logged("image not found: Images/no_such_challenge"));
    EXPECT_EQ(ChallengeInfos::GetChallengeItemBgSprite(""), std::nullopt);
}

// Guards the shipped data: a challenge renamed or added without matching pictures fails here. Each
// picture is also loaded, because a path that is found does not prove that the image can be
// decoded.
TEST_F(ChallengePlayTest, EveryShippedChallengeHasItsPicturesByKeyAndByEnglishName) {
    GameDataStartup::Run();
    ASSERT_NE(ChallengeInfos::Instance(), nullptr);
    ASSERT_FALSE(ChallengeInfos::Instance()->Challenges().empty());
    for (const auto& c : ChallengeInfos::Instance()->Challenges()) {
        SCOPED_TRACE(c.name);
        // An empty key would make the first round of the loop below look for pictures without a
        // name.
        EXPECT_FALSE(c.nameKey.empty());
        // The list passes the key, the pause dialog and the result page the display name.
        for (const std::string& name : {c.nameKey, c.DisplayName()}) {
            for (auto sprite : {ChallengeInfos::GetChallengeSprite(name),
                                ChallengeInfos::GetChallengeItemBgSprite(name),
                                ChallengeInfos::GetChallengeItemLineSprite(name),
                                ChallengeInfos::GetChallengeItemPlayBgSprite(name)}) {
                // The assertion stops the test before the empty optional is dereferenced on the
                // next line.
                ASSERT_TRUE(sprite);
                auto image = ImageUtil::LoadTextureFromResoures(*sprite);
                ASSERT_TRUE(image) << *sprite;
                EXPECT_GT(image->width, 0);
            }
        }
    }
}

}  // namespace
}  // namespace bm
