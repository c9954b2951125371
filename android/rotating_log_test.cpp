// The bounded log files of the Android side.

#include "android/rotating_log.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/testing/engine_fixture.h"

namespace bm::android {
namespace {

namespace fs = std::filesystem;

class RotatingLogTest : public EngineFixture {
protected:
    std::vector<std::string> Read(const fs::path& file) {
        std::vector<std::string> out;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
};

TEST_F(RotatingLogTest, KeepsOneOldFileAndCountsWhatAnEarlierRunWrote) {
    fs::path file = TempDir() / "calls.jsonl", old = TempDir() / "calls.jsonl.1";
    const std::string line(9, 'x');  // ten bytes with its newline
    {
        RotatingLog log;
        log.Open(file, 36);
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(log.Append(line));
        EXPECT_FALSE(fs::exists(old));
    }
    // A new run appends after what is there and rotates once the limit would be passed.
    RotatingLog log;
    log.Open(file, 36);
    EXPECT_TRUE(log.Append("first"));
    EXPECT_EQ(Read(file).size(), 4u);
    EXPECT_TRUE(log.Append("second"));
    EXPECT_EQ(Read(old), (std::vector<std::string>{line, line, line, "first"}));
    EXPECT_EQ(Read(file), std::vector<std::string>{"second"});
    for (int i = 0; i < 20; ++i) log.Append(line);
    EXPECT_LE(fs::file_size(file), 36u);
    EXPECT_LE(fs::file_size(old), 36u);
    EXPECT_FALSE(fs::exists(TempDir() / "calls.jsonl.2"));
    EXPECT_EQ(Read(file).back(), line);
}

}  // namespace
}  // namespace bm::android
