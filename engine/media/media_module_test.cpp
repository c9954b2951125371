// A program whose media module is missing: videos and downloads report why, the rest goes on.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/http/http_download.h"
#include "engine/media/media_module.h"
#include "engine/testing/engine_fixture.h"
#include "engine/testing/test_video.h"
#include "engine/ui/texture.h"
#include "engine/video/video_player.h"

namespace bm {
namespace {

// Gathers the reasons the player reports, so a test can step until one arrives and then check that
// there was exactly one.
class MediaModuleTest : public EngineFixture {
public:
    void OnError(VideoPlayer*, std::string reason) { errors.push_back(std::move(reason)); }
    std::vector<std::string> errors;
};

TEST_F(MediaModuleTest, WithoutTheModuleVideosAndDownloadsFailWithTheReason) {
    // Each test runs in a process of its own: this one never sees the built module.
    ASSERT_FALSE(MediaModule::tried());
    // This folder is never created, so the search has nothing to find.
    MediaModule::SearchOnlyIn(TempDir() / "no-module-here");
    EXPECT_FALSE(MediaModule::Present());
    auto video = TempDir() / "video.mp4";
    // The video really exists, so the error expected below cannot come from a missing file.
    ASSERT_TRUE(WriteTestVideo(video, 16, 16, 10, 5, [](int) { return Color{1, 0, 0, 1}; }));

    VideoPlayer* player = GameObject::Create("Video")->AddComponent<VideoPlayer>();
    player->url = video.string();
    player->targetTexture = Texture::Create(16, 16);
    player->errorReceived.AddListener(this, &MediaModuleTest::OnError);
    player->Prepare();
    // The error arrives during later steps. The loop gives it up to 400 rounds of 5 ms, about two
    // seconds of sleep, and ends as soon as it is there.
    for (int i = 0; i < 400 && errors.empty(); ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("libbm_media.so"), std::string::npos) << errors[0];
    EXPECT_FALSE(player->isPrepared());
    EXPECT_TRUE(Logged("videos and downloads are off")) << "no log line names the missing module";

    // ok starts as true, so finding it false later proves that the callback wrote it.
    bool called = false, ok = true;
    std::string why;
    HttpDownload::Start("https://example.invalid/a.mp4", TempDir() / "a.mp4",
                        [&](bool success, const std::string& error) {
                            called = true;
                            ok = success;
                            why = error;
                        });
    // The callback writes to these locals by reference, so the wait has to come before they are
    // read or go out of scope.
    HttpDownload::WaitForAll();
    EXPECT_TRUE(called);
    EXPECT_FALSE(ok);
    EXPECT_NE(why.find("downloads are off"), std::string::npos) << why;
}

TEST_F(MediaModuleTest, APresentModuleIsOnlyLoadedWhenFirstWantedAndAFaultyOneThenCountsAsNone) {
    ASSERT_FALSE(MediaModule::tried());
    std::filesystem::path folder = TempDir() / "faulty";
    std::filesystem::create_directories(folder);
    // The name is right but the content is no library: looking for the file succeeds while loading
    // it fails.
    std::ofstream(folder / "libbm_media.so") << "not a library";
    MediaModule::SearchOnlyIn(folder);

    // The order matters: Present is asked before Get makes the first attempt, and again
    // afterwards, when the failed attempt turns its answer from true to false.
    EXPECT_TRUE(MediaModule::Present());
    EXPECT_FALSE(MediaModule::tried()) << "asking whether it is there loaded it";
    EXPECT_EQ(MediaModule::Get(), nullptr);
    EXPECT_TRUE(MediaModule::tried());
    EXPECT_FALSE(MediaModule::Present());
    EXPECT_TRUE(Logged("videos and downloads are off"));
}

}  // namespace
}  // namespace bm
