// The community rows of other players' solutions and the paid-watch offer in front of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/template/template.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "platform/community_data_helper.h"
#include "platform/community_image_cache.h"
#include "platform/leader_board_element.h"
#include "platform/watch_play_back_dialog.h"
#include "rewards/shop_dialog.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

using Community::CommunityDataHelper;
using Rows = std::optional<std::vector<LeaderBoardCellInfo>>;

// Checks the path of a community solution from the Android side's JSON text, through parsed row
// data, to a row on screen and its click callback, and then the dialog that charges coins before
// watching. Most tests script the Android answer, start the game and fill row prefabs under one
// shared canvas. The portrait cache is a single instance that outlives a test, so it is emptied on
// both sides of each one. The derived fixture for the dialog adds a listener that records the
// choices it raises.
class CommunityTest : public GameScenesFixture {
protected:
    void SetUp() override {
        GameScenesFixture::SetUp();
        Community::ImageCache::Instance().ClearForTests();
    }
    void TearDown() override {
        Community::ImageCache::Instance().ClearForTests();
        GameScenesFixture::TearDown();
    }
    // The scripted answer names no arguments, so the same text comes back whichever level is asked
    // for; the stale-answer check depends on that. The script is installed before the game starts.
    // Passing an empty text gives a running game with an Android side but no list.
    void StartWithList(const std::string& listText) {
        nlohmann::json script = {{"answers",
                                  {{{"class", "KorvelPlayerActivity"},
                                    {"method", "getTopPlayList"},
                                    {"answer", listText}}}}};
        StartScript(script.dump());
        StartGame();
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
    }
    // The canvas is made on the first call and reused, so later rows become siblings and can stack
    // below earlier ones. The result is null when the prefab does not load or has no
    // LeaderBoardElement.
    LeaderBoardElement* MakeRow(const LeaderBoardCellInfo& info) {
        if (!canvas) canvas = Templates::Instantiate("Dialogs/AddCoinsAnimation");
        GameObject* row = Templates::Instantiate(LeaderBoardElement::kPrefab, &canvas->transform());
        auto* element = row ? row->GetComponent<LeaderBoardElement>() : nullptr;
        if (element) element->SetElementInfo(info);
        return element;
    }
    // Derives the fields from the rank so that a mixed-up row shows in the values: rank 2 has 20
    // likes, the video address ending in /2, the name player2 and answer id 102.
    static LeaderBoardCellInfo Row(int rank, int stars = 3, std::string portrait = "") {
        return {rank,
                10 * rank,
                stars,
                std::move(portrait),
                "https://v.example/" + std::to_string(rank),
                "player" + std::to_string(rank),
                100 + rank};
    }
    // Null until MakeRow first needs it. Each test gets a new fixture object, so a canvas is not
    // carried into the next test.
    GameObject* canvas = nullptr;
};

TEST_F(CommunityTest, TopPlayListReadsIntoRankedRowsOrNone) {
    const std::string four = R"({"level": 12, "list": [
        {"like": 7, "star": 3, "userProfile": "https://p/1.jpg", "resourceUrl": "https://v/1.mp4",
         "userNick": "Ana", "answerId": 501},
        {"like": 5.0, "star": 2, "userNick": "Bo"}, {}, {"answerId": 9}]})";
    // The second argument is the level the caller wants; the text is accepted only if it names the
    // same one.
    Rows rows = CommunityDataHelper::ParseTopPlayList(four, 12);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 4u);
    const LeaderBoardCellInfo& first = (*rows)[0];
    EXPECT_EQ(first.Rank, 1);
    EXPECT_EQ(first.LikeCount, 7);
    EXPECT_EQ(first.StarCount, 3);
    EXPECT_EQ(first.ImgUrl, "https://p/1.jpg");
    EXPECT_EQ(first.VideoUrl, "https://v/1.mp4");
    EXPECT_EQ(first.Name, "Ana");
    EXPECT_EQ(first.AnswerId, 501);
    // The text holds 5.0, so a number written as a float must still read as a whole count.
    EXPECT_EQ((*rows)[1].LikeCount, 5);
    EXPECT_EQ((*rows)[2].Name, "");  // missing keys read 0 or ""
    EXPECT_EQ((*rows)[2].AnswerId, 0);
    // The rank is the place in the list, counted from 1. Even the empty object in third place
    // keeps its row, otherwise the last entry would move up to rank 3.
    for (int i = 0; i < 4; ++i) EXPECT_EQ((*rows)[i].Rank, i + 1);

    // Each of these gives no value at all: empty text, another level, a missing, null or non-array
    // list, a top level that is not an object, and broken JSON.
    for (std::string none :
         {"", R"({"level": 13, "list": []})", R"({"level": 12})", R"({"level": 12, "list": null})",
          R"({"level": 12, "list": {}})", "[1, 2]", "{not json"}) {
        SCOPED_TRACE(none);
        EXPECT_FALSE(CommunityDataHelper::ParseTopPlayList(none, 12));
    }
    EXPECT_TRUE(Logged("community: the top-play list is not a JSON object"));
}

TEST_F(CommunityTest, RowsComeFromTheAndroidSideAndNoneWithoutIt) {
    StartWithList(R"({"level": 12, "list": [{"userNick": "Ana"}, {"userNick": "Bo"}]})");
    Rows rows = CommunityDataHelper::GetLeaderBoardCellInfos(12);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[1].Name, "Bo");
    // The script still answers with level 12 here, so the list is refused because its level
    // differs from the 13 asked for.
    EXPECT_FALSE(CommunityDataHelper::GetLeaderBoardCellInfos(13));  // a stale answer
    // Both requests reached the Android side, including the one whose answer was refused.
    ASSERT_EQ(CallsOf("getTopPlayList").size(), 2u);
    EXPECT_EQ(CallsOf("getTopPlayList")[0]["args"], nlohmann::json::array({12}));

    // Replaces the scripted side with none, and the same request that worked above now has no
    // value.
    StartAndroidSide(android::Mode::Off);
    EXPECT_FALSE(CommunityDataHelper::GetLeaderBoardCellInfos(12));
}

TEST_F(CommunityTest, PortraitFilesAreNamedByTheJavaHashOfTheirAddress) {
    struct Case {
        const char* url;
        int hash;
    };
    // The hash starts at 0 and takes h = 31 * h + c for each UTF-16 unit. For "abc": 97, then 31 *
    // 97 + 98 = 3105, then 31 * 3105 + 99 = 96354. It wraps in 32 signed bits, hence the negative
    // results. The emoji counts as two units, so hashing UTF-8 bytes or whole code points would
    // not follow Java and the file would not be found.
    for (Case c : {Case{"abc", 96354}, Case{"", 0},
                   Case{"https://cdn.example.org/avatars/u/1234567.jpg", -2141080551},
                   Case{"https://img.example.org/头像/😀.png", -1781983543}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(CommunityDataHelper::PortraitHash(c.url), c.hash);
    }
    StartWithList("");
    // The cache folder is set only with an Android side running, which is why the game is started
    // first. Comparing as paths keeps separator differences out of the result.
    EXPECT_EQ(std::filesystem::path(LeaderBoardElement::PortraitPath("abc")),
              std::filesystem::path(Reg::Get().imgCachePath) / "96354.jpg");
}

TEST_F(CommunityTest, RowsShowRankCrownBadgeStarsAndStackDownward) {
    StartWithList("");
    std::vector<LeaderBoardElement*> rows;
    // Rank and star count differ by one, so ranks 1 to 4 cover 0 to 3 stars and a row that showed
    // its rank as stars would fail.
    for (int rank : {1, 2, 3, 4}) rows.push_back(MakeRow(Row(rank, rank - 1)));
    Step();
    // Places after the third wear the plain badge under their number, not the gold medal.
    const char* badges[] = {"Images/ic_num_1", "Images/ic_num_2", "Images/ic_num_3",
                            "Images/ic_num_other"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        LeaderBoardElement* row = rows[i];
        ASSERT_TRUE(row);
        EXPECT_EQ(row->rankText->text, std::to_string(i + 1));
        EXPECT_EQ(row->nameText->text, "player" + std::to_string(i + 1));
        EXPECT_EQ(row->inkText->text, std::to_string(10 * (i + 1)));
        EXPECT_EQ(row->crownImage->gameObject()->activeSelf(), i == 0);
        EXPECT_TRUE(row->rankImage->gameObject()->activeSelf());
        EXPECT_EQ(row->rankImage->texturePath, badges[i]);
        // The template's row is 160 high: rows at 0, -200, -400, -600.
        EXPECT_FLOAT_EQ(row->item->anchoredPosition().y, -200.0f * static_cast<float>(i));
        // Counts the active star objects, so the check is on how many show and not on which ones.
        int shown = 0;
        for (const char* star : {"Stars/Star1", "Stars/Star2", "Stars/Star3"})
            shown += row->gameObject()->FindChild(star)->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, i);  // the stars of that solution (0 to 3)
    }
}

TEST_F(CommunityTest, PortraitsComeFromTheImageCacheFolderElseTheDefault) {
    StartWithList("");
    const std::string url = "https://cdn.example.org/avatars/u/1234567.jpg";
    // Filled before the file exists, so this row falls back to the default picture and has no
    // texture of its own.
    LeaderBoardElement* early = MakeRow(Row(1, 3, url));
    EXPECT_TRUE(early->icon->gameObject()->activeSelf());
    EXPECT_EQ(early->icon->texture, nullptr);
    EXPECT_EQ(early->icon->texturePath, "Images/ic_default_portrait");

    // The Android side has fetched the portrait since: the next row filled shows it, decoded once.
    std::filesystem::path file = LeaderBoardElement::PortraitPath(url);
    // The cache folder may not exist yet, and saving the picture needs it.
    std::filesystem::create_directories(file.parent_path());
    Image portrait{8, 8, std::vector<std::uint8_t>(8 * 8 * 3, 120)};
    ASSERT_TRUE(portrait.SaveJpg(file));
    LeaderBoardElement* later = MakeRow(Row(2, 3, url));
    ASSERT_TRUE(later->icon->texture);
    EXPECT_EQ(later->icon->texturePath, "");
    // The cache is keyed by the file path, not by the portrait's address, and hands out the very
    // texture the row shows.
    EXPECT_EQ(Community::ImageCache::Instance().GetCachedImage(file.string()),
              later->icon->texture);
    // With the file gone, a third row can get the same texture only from the cache. A second
    // decode would fail or give another pointer.
    std::filesystem::remove(file);
    EXPECT_EQ(MakeRow(Row(3, 3, url))->icon->texture, later->icon->texture);

    // A damaged file is no portrait.
    const std::string other = "https://cdn.example.org/avatars/u/broken.jpg";
    // The file exists but does not decode, so this covers a different way to the default picture
    // than the missing file above.
    std::ofstream(LeaderBoardElement::PortraitPath(other)) << "not an image";
    LeaderBoardElement* broken = MakeRow(Row(4, 3, other));
    EXPECT_EQ(broken->icon->texture, nullptr);
    EXPECT_EQ(broken->icon->texturePath, "Images/ic_default_portrait");
}

TEST_F(CommunityTest, ClickOnPlayButtonOrRowHandsTheRowToTheListener) {
    StartWithList("");
    LeaderBoardElement* row = MakeRow(Row(2));
    row->playButton->onClick.Invoke();  // no listener yet: nothing happens
    std::vector<LeaderBoardCellInfo> clicked;
    row->RegisterClickListener([&](LeaderBoardCellInfo info) { clicked.push_back(info); });
    row->playButton->onClick.Invoke();
    row->itemBg->onClick.Invoke();
    // The button and the row background each deliver one call, both carrying the data of the row
    // they belong to.
    ASSERT_EQ(clicked.size(), 2u);
    EXPECT_EQ(clicked[0].AnswerId, 102);
    EXPECT_EQ(clicked[1].VideoUrl, "https://v.example/2");
}

TEST_F(CommunityTest, WithoutTheImageCacheFolderNoPortraitIsLookedUpBesideTheProgram) {
    StartAndroidSide(android::Mode::Off);
    StartGame();
    ASSERT_TRUE(Reg::Get().imgCachePath.empty());
    // An empty folder must give an empty path. Joining it with the file name would give the
    // relative path 96354.jpg, which resolves against the working folder.
    EXPECT_EQ(LeaderBoardElement::PortraitPath("abc"), "");
    // A stray file of the portrait's name in the working folder is not taken for it.
    std::filesystem::path stray = std::filesystem::current_path() / "96354.jpg";
    Image portrait{8, 8, std::vector<std::uint8_t>(8 * 8 * 3, 120)};
    ASSERT_TRUE(portrait.SaveJpg(stray));
    LeaderBoardElement* row = MakeRow(Row(1, 3, "abc"));
    // Removed before the assertions below, since a failing one leaves the test at once and would
    // leave the file in the working folder.
    std::filesystem::remove(stray);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->icon->texture, nullptr);
    EXPECT_EQ(row->icon->texturePath, "Images/ic_default_portrait");
}

TEST_F(CommunityTest, ARowFilledTwiceCallsBackOncePerClick) {
    StartWithList("");
    LeaderBoardElement* row = MakeRow(Row(2));
    // Filling again must replace the data without hooking up the buttons a second time. With
    // doubled hooks the two clicks below would count 4.
    row->SetElementInfo(Row(3));
    int clicks = 0;
    row->RegisterClickListener([&](LeaderBoardCellInfo info) {
        ++clicks;
        EXPECT_EQ(info.Rank, 3);
    });
    row->playButton->onClick.Invoke();
    row->itemBg->onClick.Invoke();
    EXPECT_EQ(clicks, 2);
}

class WatchPlayBackTest : public CommunityTest {
protected:
    // Listens before the dialog opens, so a choice raised at any point after that is recorded. The
    // result is null if the dialog that opened is of another type.
    WatchPlayBackDialog* Open(WatchCommunityEventType type) {
        Reg::Get().EventDispatcher.AddEventListener(EventName::EVENT_WATCH_PLAY_VIDEO, this,
                                                    &WatchPlayBackTest::OnWatch);
        auto* dialog = DialogUtil::ShowDialogWithContext(WatchPlayBackDialog::kName,
                                                         WatchPlayBackDialogContext(type, "win"));
        return dynamic_cast<WatchPlayBackDialog*>(dialog);
    }
    void OnWatch(const AppEvent<WatchCommunityEventType>& e) { watched.push_back(e.data()); }
    // The dispatcher holds a pointer to this fixture, so the listener goes while both still exist
    // and before the base class tears the game down. The check avoids asking for a Reg that is
    // already gone.
    void TearDown() override {
        if (Reg::exists())
            Reg::Get().EventDispatcher.RemoveEventListener(EventName::EVENT_WATCH_PLAY_VIDEO, this,
                                                           &WatchPlayBackTest::OnWatch);
        CommunityTest::TearDown();
    }
    std::vector<WatchCommunityEventType> watched;
};

TEST_F(WatchPlayBackTest, PayingTwoHundredCoinsRaisesTheChoiceAndCloses) {
    for (auto type : {WatchCommunityEventType::PlayVideo, WatchCommunityEventType::GoToCommunity}) {
        SCOPED_TRACE(static_cast<int>(type));
        StartWithList("");
        // Both choices run in one test on the same fixture, so the record of the first must not
        // count for the second.
        watched.clear();
        // Exactly the price: a comparison that asked for more than 200 would open the shop here.
        GameRecord::SetCoinsVolume(200);
        // A weak handle turns false once the object is destroyed, which lets the test watch the
        // dialog go without holding a dangling pointer.
        Weak<WatchPlayBackDialog> dialog(Open(type));
        ASSERT_TRUE(dialog);
        EXPECT_EQ(Time::timeScale(), 0);
        StepSeconds(0.25f);
        float growing = dialog->dialogContainer->transform().localScale().x;
        EXPECT_GT(growing, 0.0f);  // pops in on real time while play stands still
        StepSeconds(0.4f);
        EXPECT_FLOAT_EQ(dialog->dialogContainer->transform().localScale().x, 1.0f);

        dialog->OnCostButtonClick();
        EXPECT_EQ(GameRecord::CoinsVolume(), 0);
        ASSERT_EQ(watched.size(), 1u);
        EXPECT_EQ(watched[0], type);
        // Time runs again within the click itself, while the dialog object lasts until the next
        // step.
        EXPECT_EQ(Time::timeScale(), 1);
        Step();
        EXPECT_FALSE(dialog);
        EXPECT_FALSE(ShopDialog::Showing());
    }
}

TEST_F(WatchPlayBackTest, ShortOfCoinsOpensTheShopAndStaysOpen) {
    StartWithList("");
    // Half a coin short. Rounding the balance to 200 before comparing would let the payment
    // through.
    GameRecord::SetCoinsVolume(199.5f);
    Weak<WatchPlayBackDialog> dialog(Open(WatchCommunityEventType::PlayVideo));
    Step();
    dialog->OnCostButtonClick();
    Step();
    EXPECT_TRUE(ShopDialog::Showing());
    EXPECT_FALSE(ShopDialog::mIsPositionCenter);  // the shop's right-hand position
    EXPECT_TRUE(dialog);
    // The failed payment takes nothing, not even the part that was there.
    EXPECT_FLOAT_EQ(GameRecord::CoinsVolume(), 199.5f);
    EXPECT_TRUE(watched.empty());
}

TEST_F(WatchPlayBackTest, CloseOrSceneChangeLetsPlayRunAgain) {
    StartWithList("");
    Weak<WatchPlayBackDialog> dialog(Open(WatchCommunityEventType::PlayVideo));
    // Closing restores the time scale at once and raises no choice, so nothing is recorded as
    // watched.
    dialog->OnCloseClicked();
    EXPECT_EQ(Time::timeScale(), 1);
    Step();
    EXPECT_FALSE(dialog);
    EXPECT_TRUE(watched.empty());

    dialog = Open(WatchCommunityEventType::GoToCommunity);
    EXPECT_EQ(Time::timeScale(), 0);
    World::Get().Destroy(dialog->gameObject());  // as a scene change does, without a close
    Step();
    EXPECT_FALSE(dialog);
    // The dialog's destruction must give the time scale back too, or the next scene would start
    // frozen.
    EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace bm
