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

void Load(State& s) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::string errors;
    std::vector<std::filesystem::path> folders{exe.parent_path(), exe.parent_path().parent_path()};
    if (!s.only.empty()) folders = {s.only};
    for (const auto& folder : folders) {
        std::filesystem::path file = folder / kMediaModuleFile;
        std::error_code missing;
        if (ec || !std::filesystem::is_regular_file(file, missing)) continue;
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
    s.problem = errors.empty()
                    ? std::string(kMediaModuleFile) + " not found in " +
                          (ec ? std::string("the program's folder") : folders.front().string())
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

bool MediaModule::tried() {
    return Shared().tried.load();
}

}  // namespace bm
