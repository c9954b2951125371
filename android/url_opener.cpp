/*
 * Hands a web or mail address to a desktop opener program and returns without waiting for it to
 * end. The address has to pass the filter before anything is spawned. A refusal or a failed spawn
 * gives false and a text in error when the caller passed one; on success error is left untouched.
 */
#include "android/url_opener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

extern char** environ;

namespace bm::android {
namespace {

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool Starts(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

bool IsOpenableUrl(const std::string& url) {
    if (!Starts(url, "mailto:") && !Starts(url, "https://") && !Starts(url, "http://"))
        return false;
    if (url.size() > 2048) return false;
    // Control characters are refused; a space is 0x20 and passes, staying inside the one argv
    // entry.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

bool OpenUrl(const std::string& url, std::string* error) {
    if (!IsOpenableUrl(url)) {
        if (error) *error = "refused link " + url;
        return false;
    }
    const char* configured = std::getenv("BM_URL_OPENER");
    std::string opener = configured && *configured ? configured : "xdg-open";
    std::vector<char*> argv{opener.data(), const_cast<char*>(url.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child gets an empty standard input instead of sharing the game's.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    // The error number is the return value, not errno, hence strerror(failed) below.
    int failed = posix_spawnp(&pid, opener.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        if (error) *error = opener + ": " + std::strerror(failed);
        return false;
    }
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait; without the retry the ended child would stay a zombie.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace bm::android
