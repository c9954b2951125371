// The result page's ways on beyond the next level: other players' solutions of the level (the
// desktop side's list), the paid watch in front of them, the player's own recorded video played
// back and uploaded, the challenge entry of the bands 60s to 80s and the first stage guide.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "data/c_player_prefs.h"
#include "data/challenge_infos.h"
#include "data/game_record.h"
#include "data/image_util.h"
#include "data/pref_keys.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "platform/android_ad_bridge.h"
#include "platform/leader_board_element.h"
#include "platform/video_player_dialog.h"
#include "platform/watch_play_back_dialog.h"
#include "rewards/coin_setter.h"
#include "rewards/shop_dialog.h"
#include "screens/win_page_dialog.h"
#include "stage/stick_upgrade_manager.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

// Sets up a level with a planted solutions list, shows a win page over a level scene and checks
// the page's widgets, the dialog stack and the calls the desktop side recorded. StartDesktop comes
// first in each test, since it wipes the data folder and picks the current level; OpenPage then
// builds the page for that level and lets its entrance run. The current level, the coins and the
// preferences are global state that outlives a page, so tests that open several pages clear the
// dialogs in between and set again whatever the next page depends on.
class ResultPageCommunityTest : public GameScenesFixture {
protected:
    // The desktop side, with these solutions of the level of display number `display` uploaded
    // from this data folder before.
    void StartDesktop(int display, int solutions) {
        // The folder is wiped before the desktop side starts, so a test that calls this once per
        // case does not meet files of the case before. The recorded calls start afresh too: the
        // paid watch test expects exactly one view count call in each of its cases.
        fs::remove_all(DataDir());
        StartAndroidSide(android::Mode::Desktop);
        StartGame();
        // Loaded after StartGame, so that the long list is the one in force when SetDisplayLevel
        // searches for its number.
        GameRecord::LoadLevelConfig(LongPlayList());
        // The bridge outlives scene loads, so a second StartDesktop in the same test may find the
        // earlier one and must not add another.
        if (!GameObject::Find("AndroidAdBridge")) {
            GameObject* bridge = GameObject::Create("AndroidAdBridge");
            bridge->AddComponent<AndroidAdBridge>();
            World::Get().DontDestroyOnLoad(bridge);  // the upload's answer comes to it
        }
        SetDisplayLevel(display);
        // The desktop side files solutions under the real id, which need not equal the display
        // number or the play order. The level therefore has to be selected before the id is read.
        int realId = GameRecord::GetRealLevelId(GameRecord::CurrentLevel());
        nlohmann::json list = nlohmann::json::array();
        // The values grow with k so that the rows can be told apart: two solutions get 10 and 20
        // likes, the answer ids 101 and 102 and the nicks player1 and player2.
        for (int k = 1; k <= solutions; ++k)
            list.push_back({{"like", 10 * k},
                            {"star", 3},
                            {"userProfile", ""},
                            {"resourceUrl", Video("solution" + std::to_string(k) + ".mp4")},
                            {"userNick", "player" + std::to_string(k)},
                            {"answerId", 100 + k}});
        // Without solutions no file is written, so that case covers an absent list and not an
        // empty one.
        if (solutions > 0)
            std::ofstream(DataDir() / "community.json")
                << nlohmann::json{{std::to_string(realId), list}}.dump();
        // Marks the stage guide as already shown, or the page could lock its buttons and dim
        // itself. The two guide tests set this back to false after the call.
        CPlayerPrefs::SetBool(PrefKeys::IsShowStageEnrtyGuide, true);
    }
    // The shipped play list with a long third chapter, for the display numbers of the 60s to 80s.
    static nlohmann::json LongPlayList() {
        auto text = ReadFile(SourceDir() / "assets/Config/level_config.json");
        nlohmann::json config = nlohmann::json::parse(text.value_or("{}"));
        nlohmann::json chapter = {{"id", 3}, {"name", "Chapter 2"}, {"unlock_next_condition", 0}};
        // Adds eighty levels, 1001 to 1080, that differ from the seventh entry of the list only in
        // their id. Each id goes into both the level list and the chapter, which refers to levels
        // by id. The entry is copied by value, because push_back may move the array's elements and
        // leave a reference dangling.
        for (int id = 1001; id <= 1080; ++id) {
            nlohmann::json level = config["levels"][6];
            level["id"] = id;
            config["levels"].push_back(level);
            chapter["levels"].push_back(id);
        }
        config["chapters"].push_back(chapter);
        return config;
    }
    // Selects the lowest play order that shows display number d and makes it the highest passed
    // level as well. Tutorial levels are skipped, so a number they report cannot match first. The
    // function has to return void because FAIL does, which is also why the void call to
    // SetCurrentLevel can stand in the return statement.
    static void SetDisplayLevel(int d) {
        for (int level = 1; level < 400; ++level)
            if (!GameRecord::IsTutorialLevel(level) && GameRecord::GetDisplayLevel(level) == d) {
                GameRecord::SetMaxPassedLevel(level);
                return GameRecord::SetCurrentLevel(level);
            }
        FAIL() << "no level shows " << d;
    }
    // OpenPage leaves its ground level in this static field, and without the reset it would carry
    // over into later tests of the same process.
    void TearDown() override {
        GameRecord::retryLevel = 0;
        GameScenesFixture::TearDown();
    }
    // A short MP4 made by FFmpeg's own command-line tool.
    std::string Video(const std::string& name, float seconds = 1.5f) {
        fs::path file = TempDir() / name;
        // A clip is encoded once per name. A second call with the same name gets the existing
        // file, whatever length it asks for.
        if (fs::exists(file)) return file.string();
        std::string command = "ffmpeg -v error -y -f lavfi -i testsrc=size=96x160:rate=10 -t " +
                              std::to_string(seconds) + " -pix_fmt yuv420p '" + file.string() +
                              "' > /dev/null 2>&1";
        // A failed command marks the test as failed but does not end it; the path is returned all
        // the same.
        EXPECT_EQ(std::system(command.c_str()), 0) << "ffmpeg (scripts/setup installs it)";
        return file.string();
    }
    // Shows the win page for the level that is current on entry and returns it, or null if it is
    // not on the dialog stack. The current level is exchanged for a ground level only while the
    // scene loads and is put back before the dialog is created. A short settle time catches the
    // page in the middle of its entrance; the default of half a second is enough for the parts to
    // arrive.
    WinPageDialog* OpenPage(int stars, bool recorded = false, float settle = 0.5f) {
        // Any level scene serves as the page's ground; the page reads the current level.
        int order = GameRecord::CurrentLevel();
        // Looks for the play order whose real id is 1, so that the current level agrees with the
        // scene opened below. The limit of 400 ends the search if the list has no such level.
        int ground = 1;
        while (ground < 400 && GameRecord::GetRealLevelId(ground) != 1) ++ground;
        GameRecord::SetCurrentLevel(ground);
        GameRecord::retryLevel = ground;  // a level played before: no hard-level notice
        // The scene may put up dialogs of its own. They are closed one per frame until none is
        // left, so that the page does not open on top of them.
        OpenLevel(1);
        while (Dialog::TryCloseDialog()) Steps(1);
        GameRecord::SetCurrentLevel(order);
        // The 40 given here comes back as the text 40 among the showSheet arguments in the
        // community sheet test, so the two have to change together.
        WinPageDialogContext context(true, 40, 0, stars, recorded, false, false, GiftType::None,
                                     nullptr);
        DialogUtil::ShowDialogWithContext(WinPageDialog::kName, context);
        StepsFor(settle);  // the entrance brings the strip's parts to their places
        return Find<WinPageDialog>();
    }
    // Gives the first stack entry that is a D or derived from it, or null if there is none.
    template <class D>
    static D* Find() {
        for (Dialog* d : Dialog::StackEntries())
            if (auto* found = dynamic_cast<D*>(d)) return found;
        return nullptr;
    }
    // Looks at the container's direct children and skips those without the row component. The
    // child order is kept, which lets tests match rows[k] with solution k + 1.
    static std::vector<LeaderBoardElement*> Rows(WinPageDialog* page) {
        std::vector<LeaderBoardElement*> rows;
        for (Transform* child : page->leaderBoaderContainer->transform().children())
            if (auto* row = child->gameObject()->GetComponent<LeaderBoardElement>())
                rows.push_back(row);
        return rows;
    }
    static float Y(const Weak<RectTransform>& r) { return r->anchoredPosition().y; }
    static float ButtonY(const Weak<Button>& b) {
        return b->gameObject()->GetComponent<RectTransform>()->anchoredPosition().y;
    }
    // Steps until the player has prepared its video (or the wait runs out).
    VideoPlayerDialog* PlayingVideo() {
        VideoPlayerDialog* player = Find<VideoPlayerDialog>();
        // The real sleep gives work that runs outside the stepped frames time to finish: 400
        // rounds of 5 ms allow at least two seconds. A missing player skips the loop and comes
        // back as null. A player that never got ready is returned too, so callers check
        // loadingObject themselves.
        for (int i = 0; player && i < 400 && player->loadingObject; ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return player;
    }
};

// The layout depends on whether there are rows, not on how many. Two and three solutions both put
// the button at -800 in a strip 1100 high, while an empty list puts it at -200 in a strip of 500,
// which is 600 less in both figures. The recorded flag varies along with it and affects only the
// share block.
TEST_F(ResultPageCommunityTest, TheStripListsTheDesktopSidesSolutionsAndIsLaidOutForThem) {
    struct Case {
        int solutions;
        bool recorded;
        float moreY, height;
    };
    for (Case c :
         {Case{2, true, -800, 1100}, Case{0, false, -200, 500}, Case{3, false, -800, 1100}}) {
        SCOPED_TRACE(std::to_string(c.solutions) + (c.recorded ? " with" : " without") + " video");
        StartDesktop(25, c.solutions);
        WinPageDialog* page = OpenPage(3, c.recorded);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->communityContainer->gameObject()->activeSelf());
        EXPECT_EQ(page->shareContainer->gameObject()->activeSelf(), c.recorded);
        std::vector<LeaderBoardElement*> rows = Rows(page);
        ASSERT_EQ(rows.size(), static_cast<size_t>(c.solutions));
        for (size_t k = 0; k < rows.size(); ++k)
            EXPECT_EQ(rows[k]->nameText->text, "player" + std::to_string(k + 1));
        EXPECT_FLOAT_EQ(ButtonY(page->moreSolutionButton), c.moreY);
        EXPECT_FLOAT_EQ(page->communityContainer->rect().height, c.height);
        // The background is 100 shorter than the strip, and the scrolled height is the page's own
        // content plus the strip. With rows that makes 1000 for the background and the content
        // height plus 1100 for the scroll area.
        EXPECT_FLOAT_EQ(page->communityBgContainer->rect().height, c.height - 100);
        EXPECT_FLOAT_EQ(page->scrollContainer->rect().height,
                        page->contentContainer->rect().height + c.height);
        Dialog::ClearAllDialogs();
        Steps(1);
    }
}

// The bar's colour covers only its buttons: the level title below it stays whole.
TEST_F(ResultPageCommunityTest, TheBarsColourStaysClearOfTheLevelTitle) {
    StartDesktop(25, 2);
    WinPageDialog* page = OpenPage(3, true);
    ASSERT_NE(page, nullptr);
    GameObject* navBar = page->gameObject()->FindChild("NavBar");
    ASSERT_NE(navBar, nullptr);
    GameObject* bar = navBar->FindChild("NavBarBg");
    ASSERT_NE(bar, nullptr);
    Text* title = page->levelText.Get();
    ASSERT_NE(title, nullptr);
    Vec3 barCorners[4], titleCorners[4];
    bar->GetComponent<RectTransform>()->GetWorldCorners(barCorners);
    title->gameObject()->GetComponent<RectTransform>()->GetWorldCorners(titleCorners);
    // Corners 0 and 1 are the two ends of one upright side, so their mean is the title's vertical
    // middle. Half the font size above it, scaled to world units, estimates where the glyphs end.
    // The text box itself can be taller than its glyphs, so its upper edge would be too strict a
    // limit.
    const float titleMiddle = (titleCorners[0].y + titleCorners[1].y) / 2;
    const float glyphTop = titleMiddle + title->fontSize / 2.0f * title->transform().lossyScale().y;
    EXPECT_GE(barCorners[0].y, glyphTop) << "the bar's lower edge cuts into the title";
}

// A settle time of 0.02 s catches the parts more than 600 units below their places: the button
// under -1400 and the share block under -800. Half a second later each has to stand exactly at its
// final height.
TEST_F(ResultPageCommunityTest, TheStripsPartsRiseIntoPlaceWithThePagesEntrance) {
    StartDesktop(25, 2);
    WinPageDialog* page = OpenPage(3, true, 0.02f);
    ASSERT_NE(page, nullptr);
    EXPECT_LT(ButtonY(page->moreSolutionButton), -800 - 600);
    EXPECT_LT(Y(page->shareContainer), -200 - 600);
    StepsFor(0.5f);
    EXPECT_FLOAT_EQ(ButtonY(page->moreSolutionButton), -800);
    EXPECT_FLOAT_EQ(Y(page->shareContainer), -200);
    EXPECT_FLOAT_EQ(Y(page->leaderBoaderContainer), -400);
}

TEST_F(ResultPageCommunityTest, NoStripOnTheFirstLevelsOrWithoutAList) {
    StartDesktop(6, 2);  // display numbers up to 6 show no community
    WinPageDialog* page = OpenPage(3);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->communityContainer->gameObject()->activeSelf());
    // With the strip hidden the page does not scroll either.
    EXPECT_FALSE(page->scrollView->vertical);
    // Only the ground level's own request at its start (of real id 1); the page asks nothing.
    auto lists = CallsOf("getTopPlayList");
    ASSERT_LE(lists.size(), 1u);
    for (auto& call : lists) EXPECT_EQ(call["args"][0], 1);
}

// Three stars make the videos free at display 25, and at display 20 two stars are enough. Only the
// third case, 25 with two stars, leads to the offer, whose price of 200 the 300 coins given below
// cover.
TEST_F(ResultPageCommunityTest, ARowPlaysItsVideoFreelyOrAfterThePaidWatch) {
    struct Case {
        int display, stars;
        bool free;
    };
    for (Case c : {Case{25, 3, true}, Case{20, 2, true}, Case{25, 2, false}}) {
        SCOPED_TRACE(std::to_string(c.display) + " with " + std::to_string(c.stars) + " stars");
        StartDesktop(c.display, 2);
        GameRecord::SetCoinsVolume(300);
        WinPageDialog* page = OpenPage(c.stars);
        ASSERT_NE(page, nullptr);
        std::vector<LeaderBoardElement*> rows = Rows(page);
        ASSERT_EQ(rows.size(), 2u);
        // The second row is pressed, not the first, so that a page that took the wrong row would
        // show. Its answer id is 100 + 2, the 102 expected in the view count call.
        rows[1]->playButton->onClick.Invoke();
        Steps(1);
        if (!c.free) {
            EXPECT_EQ(Find<VideoPlayerDialog>(), nullptr);
            auto* offer = Find<WatchPlayBackDialog>();
            ASSERT_NE(offer, nullptr);
            EXPECT_EQ(offer->dialogContext->Type, WatchCommunityEventType::PlayVideo);
            // Read right before paying and not assumed to be 300, because a result page can hand
            // out level coins of its own as it opens.
            float coins = GameRecord::CoinsVolume();
            offer->OnCostButtonClick();
            Steps(1);
            EXPECT_EQ(GameRecord::CoinsVolume(), coins - 200);
        }
        VideoPlayerDialog* player = PlayingVideo();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->dialogContext->VideoURL, rows[1]->info.VideoUrl);
        EXPECT_FALSE(player->loadingObject) << "the solution's video plays";
        auto counted = CallsOf("recordVideoViewCount");
        ASSERT_EQ(counted.size(), 1u);
        EXPECT_EQ(counted[0]["args"][0], 102);
        Dialog::ClearAllDialogs();
        Steps(1);
    }
}

TEST_F(ResultPageCommunityTest, TheRecordedVideoPlaysBackAndUploadsToTheCommunity) {
    StartDesktop(25, 0);
    // No recording takes place here: a two-second clip is put at the path the page reads. The
    // folder is created first because copy_file does not create missing parents.
    fs::path video = ImageUtil::GetVideoFilePath();
    fs::create_directories(video.parent_path());
    fs::copy_file(Video("recorded.mp4", 2), video, fs::copy_options::overwrite_existing);
    WinPageDialog* page = OpenPage(3, true);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->shareContainer->gameObject()->activeSelf());
    GameObject* share = page->shareContainer->gameObject();

    share->FindChild("PlaybackButton")->GetComponent<Button>()->onClick.Invoke();
    VideoPlayerDialog* player = PlayingVideo();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->dialogContext->VideoURL, video.string());
    EXPECT_FALSE(player->loadingObject);
    // The clip runs at ten frames a second, so the tolerance of 0.2 s is two frames.
    EXPECT_NEAR(player->totalTime, 2.0f, 0.2f);
    player->Close();
    StepsFor(0.5f);

    // Both positions are noted before the upload, because the slide that follows it changes them.
    float shareX = page->shareContainer->anchoredPosition().x;
    float moreY = ButtonY(page->moreSolutionButton);
    share->FindChild("UploadButton")->GetComponent<Button>()->onClick.Invoke();
    auto uploads = CallsOf("uploadVideo");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0]["args"][0], video.string());
    // The star count travels as text here and is read back below as the number 3 in the new
    // solution's row.
    EXPECT_EQ(uploads[0]["args"][4], "3");
    EXPECT_TRUE(fs::exists(DataDir() / "exports" / video.filename()));
    StepsFor(3);  // the desktop side answers after a second; the strip then slides away
    // The share block leaves sideways, and the button moves up into the room it gives back, which
    // is the block's height plus a gap of 40.
    EXPECT_GT(page->shareContainer->anchoredPosition().x, shareX + 500);
    EXPECT_FLOAT_EQ(ButtonY(page->moreSolutionButton),
                    moreY + page->shareContainer->rect().height + 40);

    // The upload is one of the level's solutions from now on.
    Dialog::ClearAllDialogs();
    Steps(1);
    // This page is opened without a recorded video, and StartDesktop planted no solutions, so the
    // one row can only come from the upload.
    WinPageDialog* later = OpenPage(3);
    ASSERT_NE(later, nullptr);
    std::vector<LeaderBoardElement*> rows = Rows(later);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->info.StarCount, 3);
    EXPECT_TRUE(fs::exists(rows[0]->info.VideoUrl));
}

TEST_F(ResultPageCommunityTest, MoreSolutionsOpensTheCommunitySheetWithTheLevelsFiles) {
    StartDesktop(25, 1);
    WinPageDialog* page = OpenPage(3, true);
    ASSERT_NE(page, nullptr);
    page->moreSolutionButton->onClick.Invoke();
    auto sheets = CallsOf("showSheet");
    ASSERT_EQ(sheets.size(), 1u);
    int order = GameRecord::CurrentLevel();
    int realId = GameRecord::GetRealLevelId(order);
    EXPECT_EQ(sheets[0]["args"][0], "1");
    EXPECT_EQ(sheets[0]["args"][4],
              ImageUtil::GetPassedScreenshotFilePath(Reg::Get().isWin, realId));
    // The sheet gets the file paths of this level's screenshot and video. The expected values come
    // from the same ImageUtil functions, so the check holds wherever the data folder lies.
    EXPECT_EQ(sheets[0]["args"][5], ImageUtil::GetVideoFilePath());
    EXPECT_EQ(sheets[0]["args"][6], "40");
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::UsVisitCommunityCount, 0), 1);

    // Below free access the sheet costs a paid watch first.
    Dialog::ClearAllDialogs();
    Steps(1);
    // Display 25 with two stars is the combination that also has to pay in the row test above.
    page = OpenPage(2);
    page->moreSolutionButton->onClick.Invoke();
    Steps(1);
    auto* offer = Find<WatchPlayBackDialog>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->dialogContext->Type, WatchCommunityEventType::GoToCommunity);
    // The recorded calls add up over the test, so a count still at 1 is the sheet opened earlier:
    // this press brought up the offer and no second sheet.
    EXPECT_EQ(CallsOf("showSheet").size(), 1u);
}

TEST_F(ResultPageCommunityTest, TheStageEntryReadsTheStoredStageStore) {
    StartDesktop(25, 0);
    // Three stickman purchases made on the stage, and coins for many more.
    CPlayerPrefs::SetInt(PrefKeys::StageStickmanLevel, 3);
    GameRecord::SetCoinsVolume(1000000);
    WinPageDialog* page = OpenPage(3);
    ASSERT_NE(page, nullptr);
    // The total of 3 shows that the store picked up the preference written before the page opened.
    StickUpgradeManager* store = StickUpgradeManager::Instance();
    ASSERT_NE(store, nullptr) << "the result page runs without the stage store";
    EXPECT_EQ(store->GetTotalStickmanUpgradeLevel(), 3);
    ASSERT_GE(store->GetStickUpgradeCount(), 2);
    EXPECT_FALSE(page->ShowsChallengeGuide());
    EXPECT_EQ(page->challengeIcon->sprite, page->stickGuideSprite);
    // The dot is compared with the store's own answer for display 25, not with a fixed value, so
    // the test does not depend on the store's prices.
    EXPECT_EQ(page->redDotImage->gameObject()->activeSelf(),
              store->GetUnlockUpgradeGuideItem(25).has_value());
}

TEST_F(ResultPageCommunityTest, TheChallengeEntryShowsOnceInEachBandAfterThreeStars) {
    struct Case {
        int display, stars;
        bool entry;
    };
    // The desktop side is started once, before the loop, because the cases build on each other
    // through the stored show counters. Two stars at 65 show nothing and leave the band unused,
    // three stars at 65 use it up, so 66 shows nothing. 71 opens the next band, and 90 lies
    // outside them.
    StartDesktop(65, 0);
    ASSERT_NE(ChallengeInfos::Instance(), nullptr);
    for (Case c : {Case{65, 2, false}, Case{65, 3, true}, Case{66, 3, false}, Case{71, 3, true},
                   Case{90, 3, false}}) {
        SCOPED_TRACE(std::to_string(c.display) + " with " + std::to_string(c.stars) + " stars");
        SetDisplayLevel(c.display);
        WinPageDialog* page = OpenPage(c.stars);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->ShowsChallengeGuide(), c.entry);
        // The dot also marks an unlock offer of the page's stage store.
        StickUpgradeManager* store = StickUpgradeManager::Instance();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(page->redDotImage->gameObject()->activeSelf(),
                  c.entry || store->GetUnlockUpgradeGuideItem(c.display).has_value());
        // The stage is shown on the desktop: the stage button stands beside the small next.
        EXPECT_TRUE(page->challengeGuideBtn->gameObject()->activeSelf());
        EXPECT_TRUE(page->smallNextBtn->gameObject()->activeSelf());
        EXPECT_FALSE(page->nextLevelBtn->gameObject()->activeSelf());
        if (c.entry) {
            EXPECT_NE(page->challengeIcon->sprite, page->homeStageGuideSprite);
        }
        Dialog::ClearAllDialogs();
        Steps(1);
    }
    // Each band counted a single showing, although three pages were opened in the 60s.
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::ShowChallengeGuide1Count, 0), 1);
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::ShowChallengeGuide2Count, 0), 1);

    // The entry leads to the challenge list; the plain stage button leads home one level on.
    CPlayerPrefs::SetInt(PrefKeys::ShowChallengeGuide3Count, 0);
    // Display 81 belongs to the third band, whose counter has just been set to zero, so three
    // stars bring up the challenge entry. The second page below has two stars and therefore the
    // plain stage button.
    SetDisplayLevel(81);
    int order = GameRecord::CurrentLevel();
    OpenPage(3)->challengeGuideBtn->onClick.Invoke();
    StepsFor(2);
    EXPECT_EQ(World::Get().activeSceneName(), "ChallengeList");
    // The flag is static and would otherwise still be set when the next page opens. The way to the
    // challenge list leaves the current level alone, while the stage button moves it on by one.
    SceneNavigator::mIsChallenge = false;
    EXPECT_EQ(GameRecord::CurrentLevel(), order);
    OpenPage(2)->challengeGuideBtn->onClick.Invoke();
    StepsFor(2);
    EXPECT_EQ(GameRecord::CurrentLevel(), order + 1);
    EXPECT_EQ(World::Get().activeSceneName(), SceneNavigator::HomeSceneName());
}

TEST_F(ResultPageCommunityTest, TheFirstWinDimsThePageAndPointsAtTheStage) {
    StartDesktop(1, 0);
    // StartDesktop has marked the guide as shown. This has to be undone before the page opens, or
    // the page would not lock.
    CPlayerPrefs::SetBool(PrefKeys::IsShowStageEnrtyGuide, false);
    SetDisplayLevel(1);
    WinPageDialog* page = OpenPage(2);
    ASSERT_NE(page, nullptr);
    // OpenPage has let half a second pass, so the lock is already in force before the dimming
    // begins. The page holds presses back by this lock and not by stopping time, hence the time
    // scale of 1.
    EXPECT_TRUE(page->IsButtonClickLocked());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The coin counter's shop waits for the guide like every other button of the page.
    Button* counter = page->navbarCoinText->gameObject()->GetComponent<Button>();
    ASSERT_NE(counter, nullptr);
    counter->onClick.Invoke();
    EXPECT_EQ(Find<ShopDialog>(), nullptr) << "no shop while the page is locked";
    // Together with the half second in OpenPage this makes 1.7 s, which is inside the dimming that
    // runs from 1 s to 1.8 s. The back key below therefore still meets the lock; one second later
    // the dimming is over and the hand is there.
    StepsFor(1.2f);  // the dimming starts after a second
    EXPECT_TRUE(page->stickStageGuideMask->gameObject()->activeSelf());
    // The guide counts as shown from the moment the dimming runs, before the player has dismissed
    // it.
    EXPECT_TRUE(CPlayerPrefs::GetBool(PrefKeys::IsShowStageEnrtyGuide, false));
    Input::KeyDown(Key::Back);
    Steps(1);
    EXPECT_NE(Find<WinPageDialog>(), nullptr) << "locked while the dimming runs";
    StepsFor(1);
    EXPECT_FALSE(page->IsButtonClickLocked());
    EXPECT_NE(page->challengeGuideBtn->gameObject()->FindChild("HintGuideHand"), nullptr);
    Input::KeyDown(Key::Back);
    Steps(1);
    EXPECT_FALSE(page->stickStageGuideMask->gameObject()->activeSelf());
    EXPECT_NE(Find<WinPageDialog>(), nullptr) << "the first back only dismisses the guide";
    counter->onClick.Invoke();
    EXPECT_NE(Find<ShopDialog>(), nullptr) << "the shop once the guide let go";
}

TEST_F(ResultPageCommunityTest, TheStageGuideDimsAllButItsButtonAndNothingOnceDismissed) {
    StartDesktop(1, 0);
    CPlayerPrefs::SetBool(PrefKeys::IsShowStageEnrtyGuide, false);
    SetDisplayLevel(1);
    // This test compares pixels, so rendering is switched on before the page opens.
    EnableRendering();
    WinPageDialog* page = OpenPage(2);
    ASSERT_NE(page, nullptr);
    // Points on the stage button (left of its icon and the hand above it), on the small next
    // button beside it and on the bar's back button, as they stand on the screen.
    auto at = [](Button* button, float dx) {
        GameObject* o = button->gameObject();
        // The offset dx is given in units of a layout 1080 wide and scaled to the real width: on a
        // screen 540 wide, -100 becomes -50 pixels. The y is turned over because the image counts
        // its rows from the top and the screen from the bottom.
        Vec2 p = Canvas::RootOf(o)->WorldToScreen(o->transform().position());
        return Vec2{p.x + dx * Screen::width() / 1080.0f, Screen::height() - p.y};
    };
    // The points are taken before the dimming starts, while the stage button still stands in its
    // row; the guide takes it out of there for a time.
    Vec2 stage = at(page->challengeGuideBtn.Get(), -100);
    Vec2 next = at(page->smallNextBtn.Get(), -100);
    Vec2 back = at(page->backBtn.Get(), -45);
    // A weighted brightness whose weights add up to 1, so a grey pixel keeps its own value.
    auto light = [](const Image& shot, Vec2 p) {
        Color c = shot.Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
        return 0.3f * c.r + 0.6f * c.g + 0.1f * c.b;
    };
    StepsFor(2);  // the dimming from 1 s on, 0.8 s long, then the hand
    ASSERT_NE(page->challengeGuideBtn->gameObject()->FindChild("HintGuideHand"), nullptr);
    auto dimmed = Capture();
    ASSERT_TRUE(dimmed);
    Input::KeyDown(Key::Back);  // dismisses the guide only
    Steps(2);
    ASSERT_NE(Find<WinPageDialog>(), nullptr);
    auto after = Capture();
    ASSERT_TRUE(after);
    // Each point is compared with itself in the other shot, so the colours of the artwork do not
    // matter. A pixel that reads 0.5 after the guide must have been below 0.2 while dimmed,
    // whereas the stage button may differ by 0.03 at most.
    EXPECT_NEAR(light(*dimmed, stage), light(*after, stage), 0.03f) << "the button stays lit";
    EXPECT_LT(light(*dimmed, next), 0.4f * light(*after, next)) << "the page is dimmed";
    EXPECT_LT(light(*dimmed, back), 0.4f * light(*after, back)) << "so is the bar";
    // Once dismissed, the bar and the page read as they did before the guide.
    EXPECT_GT(light(*after, back), 0.35f);
    EXPECT_FALSE(page->navBarMask->gameObject()->activeInHierarchy());
    EXPECT_EQ(page->challengeGuideBtn->gameObject()->parent(),
              page->smallNextBtn->gameObject()->parent())
        << "the button is back in its row";
}

}  // namespace
}  // namespace bm
