// File operations, screenshot names and sizes, and the time-in-use report.
#include <gtest/gtest.h>

#include "data/activity_log.h"
#include "data/file_util.h"
#include "data/image_util.h"
#include "data/screenshot_size.h"
#include "data/testing/data_fixture.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "framework/reg.h"

namespace bm {
namespace {

class FileHelpersTest : public DataFixture {};

// Neither a nor b exists yet, so the first save has to create both. The second text is shorter
// than the first, so bytes left over from the old file would show up in the read.
TEST_F(FileHelpersTest, SaveBinCreatesTheFolderAndReplacesTheFile) {
    std::string file = (TempDir() / "a" / "b" / "shot.png").string();
    EXPECT_TRUE(FileUtil::SaveBin(file, "first"));
    EXPECT_TRUE(FileUtil::SaveBin(file, "2nd"));
    EXPECT_EQ(ReadBytes(file), "2nd");
    std::string loaded;
    EXPECT_TRUE(FileUtil::LoadBin(file, loaded));
    EXPECT_EQ(loaded, "2nd");

    std::filesystem::create_directories(TempDir() / "dir");
    // A folder already has this name, so a file cannot replace it; this forces the failure without
    // relying on permissions.
    std::string blocked = (TempDir() / "dir").string();
    ClearLogs();
    EXPECT_FALSE(FileUtil::SaveBin(blocked, "x"));
    EXPECT_TRUE(Logged("Save file '" + blocked + "' failed!"));
    EXPECT_FALSE(FileUtil::LoadString((TempDir() / "missing.txt").string(), loaded));
    EXPECT_TRUE(Logged("Load file '" + (TempDir() / "missing.txt").string() + "' failed!"));

    std::string moved = (TempDir() / "moved.png").string();
    FileUtil::MoveFile(file, moved);
    // A move has to remove the source as well as create the target with the same bytes.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(ReadBytes(moved), "2nd");
    FileUtil::DeleteFile(moved);
    FileUtil::DeleteFile(moved);  // silent when already gone
    EXPECT_FALSE(std::filesystem::exists(moved));
}

// These names are built from the level number and the result, so level 12 passed gives
// level12_sucess.png. The expected strings are exact, since a changed name would no longer match
// files saved earlier.
TEST_F(FileHelpersTest, ScreenshotAndVideoNames) {
    Reg& reg = Reg::Get();
    EXPECT_EQ(ImageUtil::GetPassedScreenshotFileName(true, 12), "level12_sucess.png");
    EXPECT_EQ(ImageUtil::GetPassedScreenshotFileName(false, 7), "level7_failure.png");
    EXPECT_EQ(ImageUtil::GetPassedScreenshotFilePath(true, 12),
              reg.passedImgSavedPath + "/level12_sucess.png");
    EXPECT_EQ(ImageUtil::GetScreenshotFilePath(false, 3), reg.imgSavedPath + "/3.png");
    // Without an Android side the image cache folder is empty: the name alone.
    EXPECT_EQ(ImageUtil::GetImageCachePath("-1234"), "-1234.jpg");
    EXPECT_EQ(ImageUtil::GetVideoFilePath(), reg.videoSavedPath + "/Brightmoss.mp4");
    EXPECT_EQ(ImageUtil::GetButtonImage(ButtonImageType::ORANGE), "Images/btn_orange");
    EXPECT_EQ(ImageUtil::GetButtonImage(ButtonImageType::BLUE), "Images/btn_disable");
}

TEST_F(FileHelpersTest, ImagesAreDecodedByContent) {
    // A 4 by 2 picture with three bytes per pixel, 24 bytes in all.
    Image image{4, 2, std::vector<std::uint8_t>(4 * 2 * 3, 200)};
    auto jpegNamedPng = TempDir() / "level3_sucess.png";
    // JPEG data goes under a .png name on purpose: a loader that trusted the extension would fail
    // on it.
    ASSERT_TRUE(image.SaveJpg(jpegNamedPng));
    auto loaded = ImageUtil::LoadImageFromFile(jpegNamedPng.string());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width, 4);
    EXPECT_FALSE(ImageUtil::LoadImageFromFile((TempDir() / "none.png").string()));
    // The file exists but cannot be decoded, which has to give the same empty result as a missing
    // file.
    WriteBytes(TempDir() / "bad.png", "not an image");
    EXPECT_FALSE(ImageUtil::LoadImageFromFile((TempDir() / "bad.png").string()));
    // Resources by path, SVG art included.
    auto button = ImageUtil::LoadTextureFromResoures("Images/btn_orange");
    ASSERT_TRUE(button);
    EXPECT_GT(button->width, 0);
    ClearLogs();
    EXPECT_FALSE(ImageUtil::LoadTextureFromResoures("Images/no_such_picture"));
    EXPECT_TRUE(Logged("image not found: Images/no_such_picture"));
}

// Both heights are 27/32 of the screen's: 1920 gives 1620 and 2400 gives 2025. The second screen
// has no effect until the reset, because the first result is kept.
TEST_F(FileHelpersTest, ScreenshotSizeIsFixedAtFirstUse) {
    Screen::Set(1080, 1920, 420);
    EXPECT_EQ(Size::width(), 1080);
    EXPECT_EQ(Size::height(), 1620);
    Screen::Set(1080, 2400, 420);
    EXPECT_EQ(Size::height(), 1620);
    Size::ResetForTests();
    EXPECT_EQ(Size::height(), 2025);
    // Puts back the screen set at the start, so the taller one does not carry over.
    Screen::Set(1080, 1920, 420);
}

TEST_F(FileHelpersTest, ActivityTimeIsReportedOnceItPassesTenSeconds) {
    auto* log = GameObject::Create("Activity")->AddComponent<ActivityLog>();
    Step(1);
    // Counted after the first step, so that reports already sent do not affect the comparison.
    size_t before = CallsOf("sendRealTimeEvents").size();
    // The spans add up across pauses: 4 and 8 seconds stay below ten, and 11 passes it. That gives
    // one report with the text "11", after which the total starts again at zero.
    for (float span : {4.0f, 4.0f, 3.0f}) {
        World::Get().SetApplicationPaused(false);
        StepSeconds(span);
        World::Get().SetApplicationPaused(true);
    }
    auto reports = CallsOf("sendRealTimeEvents");
    ASSERT_EQ(reports.size(), before + 1);
    EXPECT_EQ(reports.back()["args"], (nlohmann::json{"activity_time", "11", ""}));
    EXPECT_EQ(log->passedTime, 0);
}

}  // namespace
}  // namespace bm
