// The desktop's link opener: the link reaches the opener as one argument whatever it holds, and
// only the links the game makes are handed on.
#include "android/url_opener.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace bm::android {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder and a small shell script that BM_URL_OPENER names, so no real
// browser starts and the tests can read back what reached the opener.
class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's folder.
        dir_ = fs::temp_directory_path() / ("bm-opener-" + std::to_string(getpid()));
        fs::create_directories(dir_);
        // A stand-in opener that writes down how many arguments it got and the first one.
        fs::path opener = dir_ / "opener";
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '"
                              << (dir_ / "opened").string() << "'\n";
        // A newly written file has no execute permission, and without it the script could not be
        // started.
        fs::permissions(opener, fs::perms::owner_all);
        setenv("BM_URL_OPENER", opener.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("BM_URL_OPENER");
        // With an error code, a failed clean-up does not throw out of the test.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // What the opener wrote down, once it has written lines (or two seconds have passed).
    std::string Opened(size_t lines) {
        // OpenUrl does not wait for the opener, so the file is read again until enough lines have
        // come. Counting newlines leaves out a line that is still half written. When time runs out
        // the text so far is returned, and the failed check prints it.
        std::string text;
        for (int i = 0; i < 200; ++i) {
            std::ifstream in(dir_ / "opened");
            std::stringstream s;
            s << in.rdbuf();
            text = s.str();
            if (static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) >= lines) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return text;
    }
    fs::path dir_;
};

TEST_F(UrlOpenerTest, TheLinkGoesAsOneArgumentWhateverItHolds) {
    // To a shell the space would split the link, the semicolon would start a touch that creates
    // the file "owned", and $(id) and the backticks would be replaced by a command's output.
    const std::string tricky =
        "https://example.org/a b?x=1;touch '" + (dir_ / "owned").string() + "'&y=$(id)`id`";
    std::string error;
    ASSERT_TRUE(OpenUrl("mailto:support@vellumtide.org?subject=Hi", &error)) << error;
    ASSERT_TRUE(OpenUrl(tricky, &error)) << error;
    // The two openers run side by side, so their lines may come in either order.
    std::string opened = Opened(2);
    EXPECT_NE(opened.find("1|mailto:support@vellumtide.org?subject=Hi\n"), std::string::npos)
        << opened;
    EXPECT_NE(opened.find("1|" + tricky + "\n"), std::string::npos) << opened;
    // Opened stops at two lines or more, so the exact count is checked here.
    EXPECT_EQ(std::count(opened.begin(), opened.end(), '\n'), 2) << opened;
    EXPECT_FALSE(fs::exists(dir_ / "owned")) << "no shell ever read the link";
}

TEST_F(UrlOpenerTest, OnlyTheGamesOwnKindsOfLinkAreHandedOn) {
    // Two wrong schemes, a text the opener could read as an option, a link with a line break and
    // an empty one.
    for (const char* refused : {"file:///etc/passwd", "-n https://example.org",
                                "javascript:alert(1)", "https://example.org/\nsecond", ""}) {
        SCOPED_TRACE(refused);
        std::string error;
        EXPECT_FALSE(OpenUrl(refused, &error));
        EXPECT_NE(error.find("refused"), std::string::npos) << error;
    }
    EXPECT_FALSE(fs::exists(dir_ / "opened"));
}

TEST_F(UrlOpenerTest, AMissingOpenerIsAnErrorNotACrash) {
    // Replaces the opener from SetUp for this test; TearDown clears the variable either way.
    setenv("BM_URL_OPENER", (dir_ / "no-such-program").c_str(), 1);
    std::string error;
    EXPECT_FALSE(OpenUrl("https://example.org", &error));
    EXPECT_NE(error.find("no-such-program"), std::string::npos) << error;
}

// Shell characters do not make a link unopenable, since no shell reads it. The scheme is matched
// in lower case only, so "HTTPS:" is refused.
TEST(UrlOpener, OnlyPlainLinksOfTheGamesKindsAreOpenable) {
    const struct {
        const char* url;
        bool openable;
    } cases[] = {{"https://brightmoss.example/privacy", true},
                 {"http://brightmoss.example/privacy?lang=de#top", true},
                 {"https://example.org/a;b&c=$(d)", true},
                 {"mailto:support@vellumtide.org?subject=Brightmoss%201.0.0", true},
                 {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},
                 {"--help", false},
                 {"", false},
                 {"https://example.org/\nsecond", false},
                 {"HTTPS://example.org", false}};
    for (const auto& c : cases) EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;
    // The scheme and characters are fine here; the 3020 characters of length are what gets it
    // refused.
    EXPECT_FALSE(IsOpenableUrl("https://example.org/" + std::string(3000, 'a')));
}

}  // namespace
}  // namespace bm::android
