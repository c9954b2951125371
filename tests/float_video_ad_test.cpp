// The cross-promotion tile: its offer, the video cache, and its pop-in at a result-page marker.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "data/game_record.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/http/http_download.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/testing/test_video.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/texture.h"
#include "engine/video/video_player.h"
#include "framework/dialogs/dialog_util.h"
#include "level/game_controller.h"
#include "platform/android_ad_bridge.h"
#include "platform/download_manager.h"
#include "platform/float_video_ad.h"
#include "screens/win_page_dialog.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

// Drives the promotion tile with scripted Android answers: offers go in as text, the tile picks
// one, downloads its video into the cache and plays it once it is prepared and has been given
// markers. Progress is read from isPrepared and from the analytics lines in the log. Downloads and
// decoding run on other threads, so the tests mix game frames with real waiting. The allowed
// download protocols are static state that the fixture widens for each test and narrows again
// afterwards. Two tests need no tile and check the cache's file names and trimming directly.
constexpr const char* kAdClass = "KorvelAdBridge";

// The title is built from the package so that the tile's text can be traced to its offer:
// com.seven gives "Play com.seven".
nlohmann::json Offer(int appId, const std::string& pkg, const std::string& videoUrl) {
    return {{"priority", 1}, {"appId", appId},        {"adType", 0},
            {"pkg", pkg},    {"iconUrl", ""},         {"videoUrl", videoUrl},
            {"imgUrl", ""},  {"indexImgUrl", ""},     {"title", "Play " + pkg},
            {"desc", ""},    {"callToAction", "GET"}, {"link", ""}};
}

class FloatVideoAdTest : public GameScenesFixture {
protected:
    void SetUp() override {
        GameScenesFixture::SetUp();
        HttpDownload::SetAllowedProtocols("file,http,https");  // videos served from disk
    }
    void TearDown() override {
        // Transfers must end before the protocol list and the fixture change under them.
        HttpDownload::WaitForAll();
        HttpDownload::SetAllowedProtocols("http,https");
        GameScenesFixture::TearDown();
    }
    // The offers text and the packages the Android side reports as installed.
    void StartSide(const nlohmann::json& offers, const std::vector<std::string>& installed = {}) {
        // The bridge method answers with text, so the offers are dumped to a string inside the
        // answers' own JSON. A null stays a JSON null, which stands for an answer without any
        // text.
        nlohmann::json text = offers.is_null() ? nlohmann::json() : nlohmann::json(offers.dump());
        nlohmann::json answers = nlohmann::json::array();
        answers.push_back(
            {{"class", kAdClass}, {"method", "getTransferFlowAds"}, {"answer", text}});
        // One answer for each installed package, matched by its argument; other packages get no
        // scripted yes.
        for (const std::string& pkg : installed)
            answers.push_back({{"class", "Utility"},
                               {"method", "isAppInstalled"},
                               {"args", {pkg}},
                               {"answer", true}});
        // The script is in place before the game starts, so calls made during start-up can already
        // be answered.
        StartScript(nlohmann::json{{"answers", answers}}.dump());
        StartGame();
        GameObject::Create("AndroidAdBridge")->AddComponent<AndroidAdBridge>();
        // A level on which the tile is allowed, so tests that are not about levels need not choose
        // one.
        SetDisplayLevel(23);
    }
    // The record stores a level's order, not the number shown to the player, so this searches
    // orders 1 to 399 for the first one that shows d.
    static void SetDisplayLevel(int d) {
        for (int level = 1; level < 400; ++level)
            if (GameRecord::GetDisplayLevel(level) == d) return GameRecord::SetCurrentLevel(level);
        FAIL() << "no level shows " << d;
    }
    std::string VideoUrl(const std::string& name = "promo.mp4") {
        fs::path file = TempDir() / name;
        // Written once for each name. Later calls return the same address, so two offers or two
        // tiles can share one cached video.
        if (!fs::exists(file)) {
            EXPECT_TRUE(WriteTestVideo(file, 16, 16, 10, 20, [](int) {
                return Color{0, 1, 0, 1};
            }));
        }
        return "file://" + file.string();
    }
    // Null means that createObject made no tile for the current level. A tile without an offer is
    // still returned.
    FloatVideoAd* MakeTile() {
        GameObject* container = GameObject::Create("GameController");
        GameObject* tile = FloatVideoAd::createObject(container);
        return tile ? tile->GetComponent<FloatVideoAd>() : nullptr;
    }
    // Frames until the condition holds, letting the download and decoder threads run.
    template <class F>
    void StepUntil(F done) {
        // Gives up after 400 frames, at least 2 seconds of real time, without failing, so callers
        // check the condition again afterwards. The sleep matters because stepping game time alone
        // gives the other threads no time to work.
        for (int i = 0; i < 400 && !done(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    GameObject* Marker(Vec3 at) {
        GameObject* marker = GameObject::Create("Marker");
        marker->transform().SetPosition(at);
        return marker;
    }
    int Reports(const std::string& action) const {
        int n = 0;
        // The comma after the action keeps "download_video" from also counting
        // "download_video_success".
        for (const std::string& line : logs())
            if (line.find("Analytics.SE: ig_float_ads," + action + ",") != std::string::npos) ++n;
        return n;
    }
};

TEST_F(FloatVideoAdTest, TileOnlyOnDisplayLevelsFromTwentyEndingInThreeOrEight) {
    // The list is empty, so whether a tile is made here depends on the level alone.
    StartSide(nlohmann::json{{"offers", nlohmann::json::array()}});
    // 13 and 18 have the right last digit but lie below twenty; 20, 22 and 30 are high enough but
    // end wrongly. 108 shows that only the last digit counts, not the last two.
    for (auto [d, shown] : std::vector<std::pair<int, bool>>{{13, false},
                                                             {18, false},
                                                             {20, false},
                                                             {22, false},
                                                             {23, true},
                                                             {28, true},
                                                             {30, false},
                                                             {33, true},
                                                             {108, true}}) {
        SCOPED_TRACE(d);
        SetDisplayLevel(d);
        EXPECT_EQ(MakeTile() != nullptr, shown);
    }
}

TEST_F(FloatVideoAdTest, OfferIsAnAppNotInstalledYetOrNone) {
    nlohmann::json two = {
        {"offers", {Offer(1, "com.one", VideoUrl()), Offer(2, "com.two", VideoUrl())}}};
    StartSide(two, {"com.one"});
    // A single pick could name com.two by luck even if installed apps were not left out, so the
    // choice is repeated with a new tile each time.
    for (int i = 0; i < 8; ++i) {
        FloatVideoAd* tile = MakeTile();
        ASSERT_TRUE(tile && tile->adContent);
        EXPECT_EQ(tile->adContent->pkg, "com.two");
        EXPECT_EQ(tile->adContent->appId, 2);
    }
    Step();
    // The step lets the eight tiles begin their downloads, and these must finish before StartSide
    // sets up the next script.
    HttpDownload::WaitForAll();

    // Four ways to have no offer: both apps installed, an empty list, an object without "offers",
    // and no text at all.
    for (auto [offers, installed] :
         std::vector<std::pair<nlohmann::json, std::vector<std::string>>>{
             {two, {"com.one", "com.two"}},
             {nlohmann::json{{"offers", nlohmann::json::array()}}, {}},
             {nlohmann::json{{"other", 1}}, {}},
             {nlohmann::json(), {}}}) {
        SCOPED_TRACE(offers.dump());
        StartSide(offers, installed);
        ClearLogs();
        // The tile object is still made, but without content; the first frame then switches it off
        // and no download is reported.
        Weak<FloatVideoAd> tile(MakeTile());
        ASSERT_TRUE(tile);
        EXPECT_FALSE(tile->adContent);
        Step();
        EXPECT_FALSE(tile->gameObject()->activeSelf());  // hidden for good
        EXPECT_EQ(Reports("download_video"), 0);
    }
}

TEST_F(FloatVideoAdTest, DownloadsOnceThenPopsInAtAMarkerAndPlays) {
    std::string url = VideoUrl();
    StartSide(nlohmann::json{{"offers", {Offer(7, "com.seven", url)}}});
    Weak<FloatVideoAd> tile(MakeTile());
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->tile->transform().localScale().x, 0);  // invisible until it pops in
    // The first frame fills in the texts and starts the download.
    Step();
    EXPECT_EQ(tile->title->text, "Play com.seven");
    EXPECT_EQ(tile->callToActionTxt->text, "GET");
    EXPECT_EQ(Reports("download_video"), 1);
    StepUntil([&] { return tile->isPrepared; });
    ASSERT_TRUE(tile->isPrepared);
    EXPECT_EQ(Reports("download_video_success"), 1);
    fs::path cached = DownloadManager::GetLocalFile(url);
    EXPECT_TRUE(fs::exists(cached));
    // The temporary name is gone once the download is complete, so a partial file cannot pass for
    // a cached video.
    EXPECT_FALSE(fs::exists(cached.string() + DownloadManager::TMP));
    // The player is given the cached file's path, not the offer's address.
    EXPECT_EQ(tile->videoPlayer->url, cached.string());
    // The target has a width of its own, unrelated to the 16-pixel test video.
    EXPECT_EQ(tile->videoPlayer->targetTexture->width(), 360);

    // Prepared first: the tile shows 0.1 s of game time after the markers come.
    GameObject* a = Marker({-300, 200, 0});
    tile->ShowAtRandomPosition({Weak<GameObject>(a)});
    EXPECT_EQ(Reports("need_show"), 1);
    EXPECT_EQ(tile->tile->transform().position(), (Vec3{-300, 200, 0}));
    // need_show is reported at once, but a single frame is too short for the wait, so play_video
    // must still be 0.
    Step();
    EXPECT_EQ(Reports("play_video"), 0);
    StepSeconds(0.1f);
    EXPECT_EQ(Reports("play_video"), 1);
    // Long enough for the pop-in to end at its resting scale, full alpha and tilt. The tilt can go
    // to either side, hence the absolute value.
    StepSeconds(0.4f);
    Transform& t = tile->tile->transform();
    EXPECT_FLOAT_EQ(t.localScale().x, FloatVideoAd::kRestScale);
    EXPECT_FLOAT_EQ(tile->gameObject()->GetComponent<CanvasGroup>()->alpha, 1);
    EXPECT_NEAR(std::abs(t.localRotation()), 8, 1e-3);
    EXPECT_TRUE(tile->videoPlayer->isPlaying());

    // The same video on a later level comes from the cache.
    ClearLogs();
    // The offer's address is unchanged, so this tile finds the file the first one stored. The logs
    // were cleared, so both download counts must stay at 0.
    Weak<FloatVideoAd> later(MakeTile());
    StepUntil([&] { return later->isPrepared; });
    EXPECT_TRUE(later->isPrepared);
    EXPECT_EQ(Reports("download_video"), 0);
    EXPECT_EQ(Reports("download_video_success"), 0);
}

TEST_F(FloatVideoAdTest, MarkersFirstShowAsSoonAsPreparedAndWobble) {
    StartSide(nlohmann::json{{"offers", {Offer(7, "com.seven", VideoUrl())}}});
    Weak<FloatVideoAd> tile(MakeTile());
    Step();
    // Both markers share one position, so the random choice between them cannot affect the test.
    tile->ShowAtRandomPosition(
        {Weak<GameObject>(Marker({10, 20, 0})), Weak<GameObject>(Marker({10, 20, 0}))});
    StepUntil([&] { return tile->isPrepared; });
    // StepUntil stops on the frame that sets isPrepared, and the video is already reported as
    // playing: with markers waiting there is no 0.1 s delay.
    EXPECT_EQ(Reports("play_video"), 1);
    StepSeconds(0.5f);
    Transform& t = tile->tile->transform();
    float rest = tile->rotation;
    EXPECT_NEAR(std::abs(rest), 8, 1e-6);
    EXPECT_NEAR(t.localRotation(), rest, 1e-3);
    // Two wobble cycles sampled every millisecond: the turns of the motion and their times.
    std::vector<std::pair<float, float>> turns;  // (time, angle)
    // A direction of 0 means that no movement has been seen yet, so the first movement is not
    // recorded as a turn.
    float previous = t.localRotation(), direction = 0, clock = 0;
    for (int ms = 0; ms < 4400; ++ms) {
        Step(1, 0.001f);
        clock += 0.001f;
        float now = t.localRotation(), change = now - previous;
        // Tiny changes are ignored and the last direction is kept. The pause at rest therefore
        // adds no turn of its own; the turn is recorded when the next cycle swings away, with the
        // resting angle.
        if (std::abs(change) > 1e-5f) {
            if (direction != 0 && (change > 0) != (direction > 0))
                turns.push_back({clock, previous});
            direction = change;
        }
        previous = now;
    }
    // Per cycle: to -1.4 r, 1.12 r, -0.84 r, then through 0.7 r back to rest, where it waits.
    float r = rest * 1.4f;
    // For a rest of 8, r is 11.2 and one cycle turns at -11.2, 8.96, -6.72 and 8. For a rest of -8
    // every sign flips.
    std::vector<float> expected = {-r, 0.8f * r, -0.6f * r, rest, -r, 0.8f * r, -0.6f * r, rest};
    // The sampling outlasts two cycles, so extra turns are allowed; too few would make the
    // indexing below run past the end.
    ASSERT_GE(turns.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(turns[i].second, expected[i], 0.05f);
    // Turns 0 and 4 are the same point of neighbouring cycles, so their distance is one full
    // period, pause included.
    EXPECT_NEAR(turns[4].first - turns[0].first, 1.76f, 0.01f);
}

TEST_F(FloatVideoAdTest, FailedDownloadKeepsTheTileHidden) {
    // No file of this name is ever written, so the download fails although the protocol is
    // allowed.
    StartSide(nlohmann::json{
        {"offers", {Offer(7, "com.seven", "file://" + (TempDir() / "gone.mp4").string())}}});
    Weak<FloatVideoAd> tile(MakeTile());
    Step();
    HttpDownload::WaitForAll();
    // Some frames after the transfer ends, so that the tile can take in the failure and log it.
    StepSeconds(0.2f);
    EXPECT_TRUE(Logged("float ad: the video did not download"));
    tile->ShowAtRandomPosition({Weak<GameObject>(Marker({0, 0, 0}))});
    StepSeconds(0.5f);
    // The request to show is still counted, but without a prepared video nothing plays and the
    // scale stays 0.
    EXPECT_EQ(Reports("need_show"), 1);
    EXPECT_EQ(Reports("play_video"), 0);
    EXPECT_FALSE(tile->isPrepared);
    EXPECT_EQ(tile->tile->transform().localScale().x, 0);
}

TEST_F(FloatVideoAdTest, OutsideAddressesCannotReadLocalFiles) {
    // Takes back what SetUp allowed, before the tile starts its download. The video does exist on
    // disk, so the protocol list is what stops the copy.
    HttpDownload::SetAllowedProtocols("http,https");
    std::string url = VideoUrl();
    StartSide(nlohmann::json{{"offers", {Offer(7, "com.seven", url)}}});
    Weak<FloatVideoAd> tile(MakeTile());
    Step();
    HttpDownload::WaitForAll();
    StepSeconds(0.2f);
    EXPECT_FALSE(fs::exists(DownloadManager::GetLocalFile(url)));
    EXPECT_FALSE(tile->isLocalFileDownloaded());
    EXPECT_TRUE(Logged("float ad: the video did not download"));
}

TEST_F(FloatVideoAdTest, CacheNamesStayInsideTheCacheFolder) {
    StartSide(nlohmann::json());
    fs::path folder = Application::persistentDataPath();
    struct Case {
        std::string url, name;
    };
    // A name is the prefix, the whole address in URL-safe Base64 and, if the path ends in one, the
    // extension. The query is left out when looking for the extension, so "v.MP4?sig=1/2" keeps
    // ".MP4", while "/etc" and "%2F.." at the end yield none.
    for (Case c :
         {Case{"https://a.b/v.mp4", "vdad_aHR0cHM6Ly9hLmIvdi5tcDQ=.mp4"},
          // standard Base64 would hold "/" here, which names a missing sub-folder
          Case{"https://a.b/c?x=????", "vdad_aHR0cHM6Ly9hLmIvYz94PT8_Pz8="},
          Case{"https://a.b/v.MP4?sig=1/2", "vdad_aHR0cHM6Ly9hLmIvdi5NUDQ_c2lnPTEvMg==.MP4"},
          Case{"https://a.b/x.m/../../../etc", "vdad_aHR0cHM6Ly9hLmIveC5tLy4uLy4uLy4uL2V0Yw=="},
          Case{"https://a.b/v.mp4%2F..%2F..", "vdad_aHR0cHM6Ly9hLmIvdi5tcDQlMkYuLiUyRi4u"}}) {
        SCOPED_TRACE(c.url);
        fs::path local = DownloadManager::GetLocalFile(c.url);
        // Slashes and dots from the address must not become path steps, so the parent is the cache
        // folder itself.
        EXPECT_EQ(local.parent_path(), folder);
        EXPECT_EQ(local.filename().string(), c.name);
    }
    // This address has 12 + 400 + 4 = 416 characters, which Base64 would turn into 556, beyond the
    // 255-byte name limit of common file systems. Long addresses therefore get a short name that
    // keeps the prefix and the extension.
    fs::path longName =
        DownloadManager::GetLocalFile("https://a.b/" + std::string(400, 'x') + ".mp4");
    EXPECT_EQ(longName.parent_path(), folder);
    EXPECT_LT(longName.filename().string().size(), 40u);
    EXPECT_TRUE(longName.filename().string().starts_with("vdad_"));
    EXPECT_TRUE(longName.filename().string().ends_with(".mp4"));
}

TEST_F(FloatVideoAdTest, TrimKeepsTheTwentyNewestCacheFiles) {
    StartSide(nlohmann::json());
    fs::path folder = Application::persistentDataPath();
    fs::create_directories(folder);
    auto now = fs::file_time_type::clock::now();
    for (int i = 0; i < 21; ++i) {
        // File 5 poses as an unfinished download: it has the prefix too and counts towards the
        // twenty.
        fs::path f = folder / ("vdad_" + std::to_string(i) + (i == 5 ? ".mp4.tmp" : ".mp4"));
        std::ofstream(f) << i;
        // Ages are set by hand, from 100 minutes for file 0 down to 80 for file 20, because files
        // written in quick succession could share a time and leave the order open.
        fs::last_write_time(f, now - std::chrono::minutes(100 - i));
    }
    // Without the prefix it is neither counted nor deleted.
    std::ofstream(folder / "other.txt") << "kept";
    DownloadManager::TrimCache(folder);
    EXPECT_FALSE(fs::exists(folder / "vdad_0.mp4"));  // the oldest goes first
    EXPECT_TRUE(fs::exists(folder / "vdad_1.mp4"));
    EXPECT_TRUE(fs::exists(folder / "vdad_5.mp4.tmp"));
    EXPECT_TRUE(fs::exists(folder / "other.txt"));
    int left = 0;
    for (auto& e : fs::directory_iterator(folder))
        left += e.path().filename().string().starts_with("vdad_") ? 1 : 0;
    // 21 prefixed files less the oldest one, with the .tmp file among those left.
    EXPECT_EQ(left, 20);
}

TEST_F(FloatVideoAdTest, ClickOpensTheStorePageAndLogsTheClick) {
    StartSide(nlohmann::json{{"offers", {Offer(42, "com.answer", VideoUrl())}}});
    Weak<FloatVideoAd> tile(MakeTile());
    Step();
    tile->OnAdClick();
    ASSERT_EQ(CallsOf("openInMarket").size(), 1u);
    // The store page is opened by package name alone.
    EXPECT_EQ(CallsOf("openInMarket")[0]["args"], nlohmann::json::array({"com.answer"}));
    ASSERT_EQ(CallsOf("trackTrVideoAdClickLog").size(), 1u);
    // The app id is passed as text, although the offer holds it as a number.
    EXPECT_EQ(CallsOf("trackTrVideoAdClickLog")[0]["args"],
              nlohmann::json::array({"42", "com.answer"}));
    EXPECT_EQ(Reports("click"), 1);
}

// A play list in which the level of real id 3 has the display number 23 and 4 has 24.
nlohmann::json PlayListWithTileLevel(const fs::path& sourceDir) {
    auto text = ReadFile(sourceDir / "assets/Config/level_config.json");
    nlohmann::json config = nlohmann::json::parse(text.value_or("{}"));
    // This reference stays valid through the loop because the pushes there grow the separate
    // "levels" array.
    nlohmann::json& chapter = config["chapters"][1];
    nlohmann::json levels = nlohmann::json::array();
    for (int id = 2001; id <= 2022; ++id) {
        // A copy, not a reference: the push below may move the array's elements.
        nlohmann::json level = config["levels"][6];
        level["id"] = id;
        config["levels"].push_back(level);
        levels.push_back(id);
    }
    // After the 22 filler levels, ids 3 and 4 take places 23 and 24 of the chapter.
    for (int id : {3, 4}) levels.push_back(id);
    chapter["levels"] = levels;
    return config;
}

TEST_F(FloatVideoAdTest, ALevelOfTheTileMakesItAtItsStartAndTheResultPageShowsIt) {
    StartSide(nlohmann::json{{"offers", {Offer(7, "com.seven", VideoUrl())}}});
    // Must come before the lookups in the loop, which turn real ids into orders and display
    // numbers of this play list.
    GameRecord::LoadLevelConfig(PlayListWithTileLevel(SourceDir()));
    World::Get().DontDestroyOnLoad(GameObject::Find("AndroidAdBridge"));  // kept from start-up
    struct Case {
        int realId, display;
        bool tile;
    };
    for (Case c : {Case{4, 24, false}, Case{3, 23, true}}) {
        SCOPED_TRACE(c.display);
        // Order and real id are different numbers: the record is set by order, while the scene is
        // opened by real id.
        int order = GameRecord::GetOrderById(c.realId);
        ASSERT_EQ(GameRecord::GetDisplayLevel(order), c.display);
        GameRecord::SetCurrentLevel(order);
        GameRecord::retryLevel = order;  // no hard-level notice over the level
        OpenLevel(c.realId);
        Steps(2);
        GameController* level = GameController::Instance();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(static_cast<bool>(level->floatVideoAd), c.tile);
        if (!c.tile) continue;
        Weak<FloatVideoAd> tile = level->floatVideoAd;
        // As a child of the level the tile goes away with it, so a Weak handle is used and tested
        // before each access.
        EXPECT_EQ(tile->transform().parent(), &level->transform());
        StepUntil([&] { return tile && tile->isPrepared; });
        ASSERT_TRUE(tile && tile->isPrepared) << "the video is ready before the win";

        while (Dialog::TryCloseDialog()) Steps(1);
        // The tile reaches the result page through this context; the page then hands it the
        // markers.
        WinPageDialogContext context(true, 40, 0, 3, false, false, false, GiftType::None, tile);
        DialogUtil::ShowDialogWithContext(WinPageDialog::kName, context);
        // Covers the page's layout, the 0.1 s wait and the pop-in.
        StepSeconds(1);
        EXPECT_EQ(Reports("need_show"), 1);
        EXPECT_EQ(Reports("play_video"), 1);
        EXPECT_FLOAT_EQ(tile->tile->transform().localScale().x, FloatVideoAd::kRestScale);
        // Wholly on screen, where the page's layout put the marker, and its button answers.
        Canvas* canvas = Canvas::RootOf(tile->gameObject());
        ASSERT_NE(canvas, nullptr);
        Vec3 corners[4];
        // All four corners are checked because the resting tile is tilted, so its centre or one
        // edge would not prove that it fits.
        tile->tile->GetWorldCorners(corners);
        for (const Vec3& corner : corners) {
            Vec2 p = canvas->WorldToScreen(corner);
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, static_cast<float>(Screen::width()));
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.y, static_cast<float>(Screen::height()));
        }
        Vec2 button = canvas->WorldToScreen(tile->callToAction->transform().position());
        // The two calls count y from opposite edges of the screen, so it is flipped: on a screen
        // 1920 high, 300 becomes 1620.
        TapPixel(button.x, static_cast<float>(Screen::height()) - button.y);
        EXPECT_EQ(Reports("click"), 1);
    }
    // retryLevel is static and would otherwise carry over into later tests.
    GameRecord::retryLevel = 0;
}

}  // namespace
}  // namespace bm
