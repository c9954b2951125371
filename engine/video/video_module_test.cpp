// Videos from MP4 files play on the video module alone; without it they play on the media
// module; a damaged file is refused with its reason, never read past its end.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/media/media_module.h"
#include "engine/resources/resources.h"
#include "engine/testing/engine_fixture.h"
#include "engine/ui/texture.h"
#include "engine/video/video_player.h"

namespace bm {
namespace {

class VideoModuleTest : public EngineFixture {
protected:
    // Two seconds at 10 frames a second, red then blue, with reordered frames and a second key
    // frame, as an encoder writes them by default.
    static std::filesystem::path RedThenBlue() {
        return *Resources::Locate("Video/red_blue", {".mp4"});
    }
    VideoPlayer* Play(const std::filesystem::path& file) {
        VideoPlayer* player = GameObject::Create("Video")->AddComponent<VideoPlayer>();
        player->url = file.string();
        player->errorReceived.AddListener(this, &VideoModuleTest::OnError);
        player->loopPointReached.AddListener(this, &VideoModuleTest::OnEnd);
        player->Play();
        for (int i = 0; i < 400 && !player->isPrepared() && !failed; ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return player;
    }
    // Plays the file through to its end, red first and blue last.
    void PlaysWhole(const std::filesystem::path& file) {
        VideoPlayer* player = Play(file);
        ASSERT_TRUE(player->isPrepared());
        EXPECT_EQ(player->frameCount(), 20);
        EXPECT_DOUBLE_EQ(player->frameRate(), 10);
        EXPECT_EQ(player->targetTexture->width(), 40);
        EXPECT_GT(player->targetTexture->GetPixel(20, 12).r, 0.7f);
        StepSeconds(1.5f);
        EXPECT_GT(player->targetTexture->GetPixel(20, 12).b, 0.7f);
        player->SetTime(0.2);
        EXPECT_GT(player->targetTexture->GetPixel(20, 12).r, 0.7f) << "a seek back shows red";
        StepSeconds(2.0f);
        EXPECT_TRUE(ended);
    }
    static bool Mapped(const std::string& library) {
        std::ifstream maps("/proc/self/maps");
        std::string line;
        while (std::getline(maps, line))
            if (line.find(library) != std::string::npos) return true;
        return false;
    }
    void OnError(VideoPlayer*, std::string) { failed = true; }
    void OnEnd(VideoPlayer*) { ended = true; }
    bool failed = false;
    bool ended = false;
};

TEST_F(VideoModuleTest, AnMp4FilePlaysOnTheVideoModuleAlone) {
    // Each test runs in a process of its own.
    ASSERT_FALSE(MediaModule::tried());
    PlaysWhole(RedThenBlue());
    EXPECT_FALSE(MediaModule::tried()) << "the media module was loaded for an MP4 file";
    // (This test program links FFmpeg's container library itself, for its probes.)
    EXPECT_TRUE(Mapped("libbm_video.so"));
    EXPECT_FALSE(Mapped("libbm_media.so"));
}

TEST_F(VideoModuleTest, WithoutTheVideoModuleVideosPlayOnTheMediaModule) {
    std::filesystem::path only = TempDir() / "only-media";
    std::filesystem::create_directories(only);
    std::filesystem::create_symlink(std::filesystem::path(BM_BINARY_DIR) / "libbm_media.so",
                                    only / "libbm_media.so");
    MediaModule::SearchOnlyIn(only);
    PlaysWhole(RedThenBlue());
    EXPECT_EQ(MediaModule::Video(), nullptr);
    EXPECT_TRUE(Logged("videos open through the media module"));
}

TEST_F(VideoModuleTest, ADamagedFileIsRefusedOrPlayedButNeverReadAmiss) {
    std::ifstream in(RedThenBlue(), std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GT(bytes.size(), 200u);
    auto write = [&](const std::string& name, std::vector<char> content) {
        auto file = TempDir() / name;
        std::ofstream(file, std::ios::binary)
            .write(content.data(), std::streamsize(content.size()));
        return file;
    };
    std::vector<std::filesystem::path> damaged;
    for (size_t keep : {size_t{8}, size_t{40}, bytes.size() / 3, bytes.size() - 30})
        damaged.push_back(write("cut" + std::to_string(keep) + ".mp4",
                                {bytes.begin(), bytes.begin() + static_cast<long>(keep)}));
    // Box sizes and table counts turned into huge numbers, one byte at a time.
    for (size_t at = 0; at + 4 < bytes.size(); at += bytes.size() / 23) {
        std::vector<char> changed = bytes;
        changed[at] = static_cast<char>(0x7f);
        changed[at + 1] = static_cast<char>(0xff);
        damaged.push_back(write("changed" + std::to_string(at) + ".mp4", changed));
    }
    for (const auto& file : damaged) {
        SCOPED_TRACE(file.filename().string());
        failed = false;
        VideoPlayer* player = Play(file);
        StepSeconds(2.2f);
        World::Get().Destroy(player->gameObject());
        Step();
    }
}

}  // namespace
}  // namespace bm
