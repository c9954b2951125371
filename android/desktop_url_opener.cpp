/*
 * Filters an address by scheme, length and bytes, then spawns the opener with it as a separate
 * argv entry. A refused address and a failed spawn both end in false with a logged warning. True
 * means only that the program was started, not that a page appeared. The exit status is collected
 * on a detached thread and dropped.
 */
#include "android/desktop_url_opener.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/core/log.h"

extern char** environ;

namespace bm::android {

bool IsOpenableUrl(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
    if (url.size() > 2048) return false;
    // Refuses tabs, newlines and spaces; bytes from 0x80 up pass, and the unsigned type keeps them
    // from comparing as negative.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

bool OpenUrlOnDesktop(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("android side: openUrl refused an address that is not a plain web page");
        return false;
    }
    const char* opener = std::getenv("BM_URL_OPENER");
    if (!opener || !*opener) opener = "xdg-open";
    // argv needs writable char pointers, so both texts are copied into locals that outlive the
    // spawn call.
    std::string program = opener;
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Warning("android side: cannot start " + program +
                     " to open a web page: " + std::strerror(error));
        return false;
    }
    // The opener hands the page to the browser and ends; it is reaped without holding a frame.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    Log::Info("android side: opening " + url + " with " + program);
    return true;
}

}  // namespace bm::android
