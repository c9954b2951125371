// Gameplay recording in the built program, headless as a player would use it: switch recording
// on in a level from display level 7, draw, and the attempt's video is in the data folder's
// videos/ when the program has quit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/testing/probe_video.h"
#include "tests/program_fixture.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

class RecordingProgramTest : public ProgramFixture {};

TEST_F(RecordingProgramTest, ALevelPlayedWithRecordingOnLeavesItsVideoInTheVideoFolder) {
    const fs::path data = dir_ / "data";
    // The record switch under the pause button once the level's greeting has gone, then a
    // stroke low in the level; the attempt ends, or the recording's 60 s do, before the quit.
    fs::path script = Write("record.jsonl",
                            "{\"at\":5.0,\"tap\":[240,260]}\n"
                            "{\"at\":6.0,\"drag\":[[100,1650],[400,1680],[700,1690]],"
                            "\"duration\":0.6}\n"
                            "{\"at\":70,\"quit\":true}\n");
    ASSERT_EQ(RunProgram("--headless --android-side desktop --scene Level7 --data-dir " +
                         data.string() + " --script " + script.string()),
              0)
        << Output();
    fs::path video = data / "videos" / "Brightmoss.mp4";
    auto probed = ProbeVideo(video);
    ASSERT_TRUE(probed) << "no readable video at " << video << "\n" << Output();
    EXPECT_EQ(probed->codec, "h264");
    EXPECT_EQ(probed->width, 540);
    EXPECT_EQ(probed->height, 960);
    EXPECT_DOUBLE_EQ(probed->frameRate, 30.0);
    EXPECT_GT(probed->seconds, 1.0);
    EXPECT_LE(probed->seconds, 60.2);
    std::error_code ec;
    for (auto& e : fs::directory_iterator(data / "videos" / "recorder", ec))
        ADD_FAILURE() << "left in the recorder's folder: " << e.path();
}

}  // namespace
}  // namespace bm
