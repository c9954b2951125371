// Scripted answers of the Android side that depend on the call's arguments.
#include <gtest/gtest.h>

#include <fstream>

#include "android/android_side.h"

#include "platform/platform_utils.h"
#include "platform/testing/game_fixture.h"

namespace bm {
namespace {

using PU = PlatformUtils;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ScriptAnswersTest : public GameFixture {};

TEST_F(ScriptAnswersTest, AnswersWithArgumentsMatchOnlyThoseCalls) {
    // The com.two entry says false while the plain entry says true, so the results show that an
    // entry with matching arguments wins over one without.
    StartScript(R"({"answers": [
        {"class": "Utility", "method": "isAppInstalled", "args": ["com.one"], "answer": true},
        {"class": "Utility", "method": "isAppInstalled", "args": ["com.two"], "answer": false},
        {"class": "Utility", "method": "isAppInstalled", "answer": true},
        {"class": "Utility", "method": "openInMarket", "args": ["com.one"], "answer": true}]})");
    EXPECT_TRUE(PU::IsAppInstalled("com.one"));
    EXPECT_FALSE(PU::IsAppInstalled("com.two"));
    EXPECT_TRUE(PU::IsAppInstalled("com.other"));  // the entry without arguments
    EXPECT_TRUE(PU::OpenInMarket("com.one"));
    EXPECT_FALSE(PU::OpenInMarket("com.two"));  // no plain entry: answered as the desktop does
    ASSERT_EQ(CallsOf("isAppInstalled").size(), 3u);
}

TEST_F(ScriptAnswersTest, ArgumentsThatAreNoArrayRefuseTheScript) {
    // The temporary stream closes at the end of the statement, so the file is complete before
    // Start reads it.
    std::ofstream(TempDir() / "bad.json")
        << R"({"answers": [{"class": "Utility", "method": "isAppInstalled", "args": "x"}]})";
    android::Config config;
    config.mode = android::Mode::Script;
    config.dataDir = DataDir();
    config.scriptFile = TempDir() / "bad.json";
    std::string error;
    EXPECT_FALSE(android::AndroidSide::Start(config, error));
    // The message locates the entry by a zero-based index, so answers/0 is the first and here the
    // only one.
    EXPECT_EQ(error.find("answers/0: \"args\" is an array") != std::string::npos, true) << error;
}

}  // namespace
}  // namespace bm
