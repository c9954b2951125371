/*
 * Each module file is looked for and loaded at most once, on the first Get or Video call, and the
 * outcome, a function table or a reason, is kept in its State for the rest of the run. Load tries
 * the candidate folders in turn, and the shared Get wraps it so that threads asking together wait
 * for one attempt. Present and the tried calls only look and never load anything.
 */
#include "engine/media/media_module.h"

#include <dlfcn.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <vector>

#include "engine/core/log.h"

namespace bm {
namespace {

// tried is set after api and problem are written, so a thread that sees it true may read api
// without going through call_once.
struct State {
    explicit State(const char* name) : file(name) {}
    const char* file;
    std::once_flag once;
    std::atomic<bool> tried{false};
    const BmMediaApi* api = nullptr;
    std::string problem;
};

// only replaces the usual folders when it is set. It is read without a lock, so set it before
// other threads ask; a module already tried is not searched for again.
struct Modules {
    State media{kMediaModuleFile};
    State video{kVideoModuleFile};
    std::filesystem::path only;
};

Modules& Shared() {
    static Modules* modules = new Modules;  // downloads may still ask while the program exits
    return *modules;
}

// Where the modules may be: beside the executable, or one folder up; empty when the
// executable's own path cannot be read.
std::vector<std::filesystem::path> Folders() {
    if (!Shared().only.empty()) return {Shared().only};
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return {exe.parent_path(), exe.parent_path().parent_path()};
}

// The first folder with a usable module wins and earlier errors are dropped; problem is filled
// only when none works.
void Load(State& s) {
    std::string errors;
    std::vector<std::filesystem::path> folders = Folders();
    for (const auto& folder : folders) {
        std::filesystem::path file = folder / s.file;
        std::error_code missing;
        if (!std::filesystem::is_regular_file(file, missing)) continue;
        // RTLD_NOW makes an unresolved symbol fail here, where the next folder can still be tried,
        // rather than at a later call. RTLD_LOCAL keeps the module's symbols from resolving those
        // of libraries loaded afterwards.
        void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            errors += std::string(errors.empty() ? "" : "; ") + (why ? why : file.string());
            continue;
        }
        auto entry = reinterpret_cast<BmMediaEntry>(dlsym(handle, kMediaEntryName));
        const BmMediaApi* api = entry ? entry() : nullptr;
        // The version is checked before any function pointer is used, since the table's layout
        // depends on it.
        if (!api || api->version != kMediaApiVersion) {
            errors += std::string(errors.empty() ? "" : "; ") + file.string() +
                      " is not the media module this program was built with";
            dlclose(handle);
            continue;
        }
        s.api = api;
        return;
    }
    s.problem = errors.empty() ? std::string(s.file) + " not found in " +
                                     (folders.empty() ? std::string("the program's folder")
                                                      : folders.front().string())
                               : errors;
}

const BmMediaApi* Get(State& s, const char* off, LogLevel level) {
    // A failure is final too: it is logged once, and later calls return null without searching
    // again.
    std::call_once(s.once, [&s, off, level] {
        Load(s);
        if (!s.api) Log::Write(level, off + s.problem);
        s.tried = true;
    });
    return s.api;
}

// Before the first attempt this only checks that a file exists, so a true answer can turn false
// once loading fails.
bool Present(const State& s) {
    if (s.tried) return s.api != nullptr;
    std::error_code ec;
    for (const auto& folder : Folders())
        if (std::filesystem::is_regular_file(folder / s.file, ec)) return true;
    return false;
}

}  // namespace

const BmMediaApi* MediaModule::Get() {
    return bm::Get(Shared().media, "videos and downloads are off: ", LogLevel::Error);
}

const BmMediaApi* MediaModule::Video() {
    return bm::Get(Shared().video, "videos open through the media module: ", LogLevel::Warning);
}

const std::string& MediaModule::problem() {
    // Get first makes sure the attempt is over, so the string is settled and no longer written
    // when the reference is handed out.
    Get();
    return Shared().media.problem;
}

void MediaModule::SearchOnlyIn(const std::filesystem::path& folder) {
    Shared().only = folder;
}

bool MediaModule::Present() {
    return bm::Present(Shared().video) || bm::Present(Shared().media);
}

bool MediaModule::tried() {
    return Shared().media.tried.load();
}

bool MediaModule::videoTried() {
    return Shared().video.tried.load();
}

}  // namespace bm
