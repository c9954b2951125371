/*
 * Checks the address filter with a table of cases, then makes a real spawn with a shell script in
 * the opener's place. The script records what it was given in a file, and the test polls for that
 * file because the opener is not waited for. BM_URL_OPENER belongs to the whole process, so the
 * second test clears it at the end.
 */
#include "android/desktop_url_opener.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

namespace bm::android {
namespace {

namespace fs = std::filesystem;

TEST(DesktopUrlOpener, OnlyPlainWebAddressesAreOpened) {
    const struct {
        const char* url;
        bool openable;
    } cases[] = {{"https://brightmoss.example/privacy", true},
                 {"http://brightmoss.example/privacy?lang=de#top", true},
                 {"https://example.org/a;b&c=$(d)", true},
                 {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},
                 {"--help", false},
                 {"", false},
                 {"https://example.org/a b", false},
                 {"https://example.org/\nsecond", false},
                 {"HTTPS://example.org", false}};
    for (const auto& c : cases) EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;
    // 20 + 3000 characters exceed the limit of 2048; nothing else in this address would get it
    // refused.
    EXPECT_FALSE(IsOpenableUrl("https://example.org/" + std::string(3000, 'a')));
}

TEST(DesktopUrlOpener, TheAddressReachesTheOpenerAsOneArgumentWithoutAShell) {
    std::random_device rd;
    fs::path dir = fs::temp_directory_path() / ("bm-opener-" + std::to_string(rd()));
    fs::create_directories(dir);
    fs::path opener = dir / "opener";
    // The script writes to a .part file and renames it, so once this path exists its content is
    // complete.
    fs::path seen = dir / "seen.txt";
    // Writes how many arguments it got, then each on a line of its own.
    std::ofstream(opener)
        << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > '" << seen.string()
        << ".part' && mv '" << seen.string() << ".part' '" << seen.string() << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
    setenv("BM_URL_OPENER", opener.c_str(), 1);

    // The address below has ${IFS} where a shell command needs a space, since a real space would
    // be refused before any spawn.
    fs::path marker = dir / "marker";
    // What a shell would run: it would leave the marker behind.
    std::string url = "https://example.org/x?$(touch${IFS}" + marker.string() + ")&y=`id`;z";
    ASSERT_TRUE(OpenUrlOnDesktop(url));
    // At most 200 waits of 10 ms, about two seconds. After a timeout the text read below stays
    // empty and the comparison fails.
    for (int i = 0; i < 200 && !fs::exists(seen); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(seen);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(marker));

    EXPECT_FALSE(OpenUrlOnDesktop("file://" + opener.string()));
    setenv("BM_URL_OPENER", (dir / "missing").c_str(), 1);
    // This address passes the filter, so the false comes from the failed spawn.
    EXPECT_FALSE(OpenUrlOnDesktop("https://example.org/"));
    unsetenv("BM_URL_OPENER");
    fs::remove_all(dir);
}

}  // namespace
}  // namespace bm::android
