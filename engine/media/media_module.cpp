#include "engine/media/media_module.h"

#include <dlfcn.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <vector>

#include "engine/core/log.h"

namespace bm {
namespace {

struct State {
    std::once_flag once;
    std::atomic<bool> tried{false};
    const BmMediaApi* api = nullptr;
    std::string problem;
    std::filesystem::path only;
};

State& Shared() {
    static State* state = new State;  // downloads may still ask while the program exits
    return *state;
}

// Where the module may be: beside the executable, or one folder up; empty when the
// executable's own path cannot be read.
std::vector<std::filesystem::path> Folders(const State& s) {
    if (!s.only.empty()) return {s.only};
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return {exe.parent_path(), exe.parent_path().parent_path()};
}

void Load(State& s) {
    std::string errors;
    std::vector<std::filesystem::path> folders = Folders(s);
    for (const auto& folder : folders) {
        std::filesystem::path file = folder / kMediaModuleFile;
        std::error_code missing;
        if (!std::filesystem::is_regular_file(file, missing)) continue;
        void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            errors += std::string(errors.empty() ? "" : "; ") + (why ? why : file.string());
            continue;
        }
        auto entry = reinterpret_cast<BmMediaEntry>(dlsym(handle, kMediaEntryName));
        const BmMediaApi* api = entry ? entry() : nullptr;
        if (!api || api->version != kMediaApiVersion) {
            errors += std::string(errors.empty() ? "" : "; ") + file.string() +
                      " is not the media module this program was built with";
            dlclose(handle);
            continue;
        }
        s.api = api;
        return;
    }
    s.problem = errors.empty() ? std::string(kMediaModuleFile) + " not found in " +
                                     (folders.empty() ? std::string("the program's folder")
                                                      : folders.front().string())
                               : errors;
    Log::Error("videos and downloads are off: " + s.problem);
}

}  // namespace

const BmMediaApi* MediaModule::Get() {
    State& s = Shared();
    std::call_once(s.once, [&s] {
        Load(s);
        s.tried = true;
    });
    return s.api;
}

const std::string& MediaModule::problem() {
    Get();
    return Shared().problem;
}

void MediaModule::SearchOnlyIn(const std::filesystem::path& folder) {
    Shared().only = folder;
}

bool MediaModule::Present() {
    State& s = Shared();
    if (s.tried) return s.api != nullptr;
    std::error_code ec;
    for (const auto& folder : Folders(s))
        if (std::filesystem::is_regular_file(folder / kMediaModuleFile, ec)) return true;
    return false;
}

bool MediaModule::tried() {
    return Shared().tried.load();
}

}  // namespace bm
