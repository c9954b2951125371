/*
 * Checks the registry's stage arithmetic, folder questions, lifetime and event trace on top of the
 * game fixture. The tests reach the registry through Reg::Get, and the lifetime test uses Reset to
 * stand for a new process.
 */
#include "framework/reg.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/world.h"
#include "platform/testing/game_fixture.h"

namespace bm {
namespace {

class RegTest : public GameFixture {};

TEST_F(RegTest, CalculateStage) {
    Reg::Get().HitHead = 25;
    // -1 falls back to the HitHead of 25 and gives 3; 9 and 10, like 19 and 20, lie on either side
    // of a stage boundary.
    const std::pair<int, int> cases[] = {{-1, 3}, {0, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}};
    for (auto& [hits, stage] : cases) EXPECT_EQ(Reg::CalculateStage(hits), stage) << hits;
}

TEST_F(RegTest, CreationAsksTheAndroidSideForTheFourFoldersInOrder) {
    struct Case {
        android::Mode mode;
        std::string passed, image, video, cache;
    };
    std::string persistent = Application::persistentDataPath();
    std::string data = DataDir().string();
    const Case cases[] = {
        {android::Mode::Off, persistent + "/StreamingAssets/ScreenShotImage",
         persistent + "/StreamingAssets/ScreenShotImage", persistent + "/StreamingAssets/Video",
         ""},
        {android::Mode::Desktop, data + "/screenshots/passed", data + "/screenshots",
         data + "/videos", data + "/image_cache"},
    };
    for (auto& c : cases) {
        // Each mode starts from an empty data folder, so the second cannot pick up what the first
        // left there.
        std::filesystem::remove_all(DataDir());
        StartAndroidSide(c.mode);
        Reg& reg = Reg::Get();
        EXPECT_EQ(reg.passedImgSavedPath, c.passed);
        EXPECT_EQ(reg.imgSavedPath, c.image);
        EXPECT_EQ(reg.videoSavedPath, c.video);
        EXPECT_EQ(reg.imgCachePath, c.cache);
        std::vector<std::string> methods;
        // The list must hold exactly these four in both passes, so calls recorded in the first may
        // not show up in the second.
        for (auto& call : Calls()) methods.push_back(call["method"]);
        EXPECT_EQ(methods, (std::vector<std::string>{"getPassedImageSavePath", "getImageSavePath",
                                                     "getVideoSavePath", "getImageCachePath"}));
        // Asked once: using the registry again asks nothing more.
        Reg::Get().isWin = true;
        EXPECT_EQ(Calls().size(), 4u);
    }
}

TEST_F(RegTest, FlagsLiveAcrossScenesAndStartFalseInANewProcess) {
    Reg& reg = Reg::Get();
    EXPECT_FALSE(reg.isWin);
    EXPECT_FALSE(reg.isFromStickManNotify);
    EXPECT_EQ(reg.lastStickLevel, 0);
    EXPECT_EQ(reg.ScreenSize.x, 0);
    EXPECT_TRUE(reg.CurrentStageDifficulties.empty());
    EXPECT_FALSE(reg.rareStickmanItem);
    reg.isFromHintNotify = true;
    // The flag has to outlast two loads of the same scene, since it lives in the registry and not
    // on a scene object.
    ASSERT_TRUE(LoadScene("Sample"));
    Step();
    World::Get().LoadScene("Sample");
    Step();
    EXPECT_TRUE(Reg::Get().isFromHintNotify);
    // reg dangles from here on, so the check below fetches the registry anew.
    Reg::Reset();
    EXPECT_FALSE(Reg::Get().isFromHintNotify);
}

TEST_F(RegTest, EngineEventsAreWatchedByName) {
    std::vector<std::string> seen;
    Reg& reg = Reg::Get();
    // The watcher holds seen by reference, so it has to be detached before this test's locals go.
    reg.WatchEngineEvents([&](const std::string& name, const nlohmann::json& arg) {
        seen.push_back(name + " " + arg.dump());
    });
    reg.OnCoinCountChanged.Invoke();
    reg.OnUploadRecordComplete.Invoke(true);
    reg.OnLoadRecordComplete.Invoke("{}");
    reg.OnStageStickmanChanged.Invoke(4);
    reg.OnBoostCountDownTrigger.Invoke();
    // Passing null detaches the watcher, so the coin event raised next must not add a sixth entry.
    reg.WatchEngineEvents(nullptr);
    reg.OnCoinCountChanged.Invoke();
    // An event without an argument dumps as null, and a string keeps its JSON quotes, which tells
    // the text "{}" from an empty object.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"OnCoinCountChanged null", "OnUploadRecordComplete true",
                                        "OnLoadRecordComplete \"{}\"", "OnStageStickmanChanged 4",
                                        "OnBoostCountDownTrigger null"}));
}

}  // namespace
}  // namespace bm
