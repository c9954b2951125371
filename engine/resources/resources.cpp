/*
 * Finds resource files under one process-wide root, reads them, parses JSON, and replaces files by
 * way of a temporary one. JSON loading is split: Read does the file work and keeps its outcome
 * without logging, and Report logs it on the thread that asks. PreloadJson starts Read in the
 * background and leaves its future in a single slot, from which LoadJson takes it if path and root
 * match. Neither slot nor root is locked, so calls that set or use them belong on one thread.
 */
#include "engine/resources/resources.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <future>
#include <sstream>

#include "engine/core/log.h"

namespace bm {
namespace {
// Order is preference: with both levels.json and levels.txt present, "levels" finds the JSON.
const std::initializer_list<std::string_view> kTextExtensions = {".json", ".txt", ".bytes", ""};

std::filesystem::path& Root() {
    // Made on first use, so it is ready even for calls during static initialization.
    static std::filesystem::path root = "assets";
    return root;
}

// Resource paths come from code and templates; one that climbs out of the assets folder is
// refused rather than followed.
bool SafeRelative(std::string_view path) {
    // Joining an absolute path to the root would discard the root.
    if (path.empty() || path.front() == '/') return false;
    std::filesystem::path p{std::string(path)};
    // Whole components are compared: "a..b/c" passes, while "a/../b" is refused although it would
    // stay inside.
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}

std::optional<std::filesystem::path> LocateIn(const std::filesystem::path& root,
                                              std::string_view path,
                                              std::initializer_list<std::string_view> extensions) {
    if (!SafeRelative(path)) return std::nullopt;
    std::error_code ec;
    for (std::string_view ext : extensions) {
        // The extension is appended, not swapped, so "a.b" becomes "a.b.json".
        std::filesystem::path file = root / (std::string(path) + std::string(ext));
        // With an error code, a file that cannot be examined counts as absent instead of throwing;
        // a folder of that name is passed over.
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> LocateOrLog(std::string_view path,
                                                 std::initializer_list<std::string_view> extensions,
                                                 std::string_view kind) {
    auto file = Resources::Locate(path, extensions);
    if (!file) Log::Warning(std::string(kind) + " not found: " + std::string(path));
    return file;
}
}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    // An empty file sets the fail bit on `out` only, which is not checked, so the result is an
    // empty string and not nullopt.
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return out.str();
}

// The bytes go to "<name>.tmp", are flushed, and are then renamed over the target, so a failure on
// the way leaves the old file as it was. The temporary name is fixed, so two writes of the same
// file must not overlap.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    std::error_code ec;
    // An error here is not checked, as the open below then fails and reports it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create " + tmp.string() + ": " + std::strerror(errno));
    const char* data = bytes.data();
    size_t left = bytes.size();
    std::string why;
    while (left > 0) {
        // A write may take only part: with 10 bytes left and 4 taken, the pointer moves by 4 and
        // the loop goes on with 6.
        ssize_t n = ::write(fd, data, left);
        // A signal came before anything was written; the same bytes are tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            why = "cannot write " + tmp.string() + ": " + std::strerror(errno);
            break;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    // The contents must be on disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (why.empty() && ::fsync(fd) != 0)
        why = "cannot flush " + tmp.string() + ": " + std::strerror(errno);
    // Closed even after a failure, so the descriptor is not leaked; an earlier error keeps its
    // message.
    if (::close(fd) != 0 && why.empty())
        why = "cannot close " + tmp.string() + ": " + std::strerror(errno);
    if (why.empty()) {
        std::filesystem::rename(tmp, file, ec);
        if (ec) why = "cannot replace " + file.string() + ": " + ec.message();
    }
    if (!why.empty()) {
        std::filesystem::remove(tmp, ec);
        return fail(std::move(why));
    }
    // The rename itself reaches the disk with the folder.
    if (int dir = ::open(file.has_parent_path() ? file.parent_path().c_str() : ".",
                         O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    // Flushing the folder is best effort: the new file is already in place, so a failure there
    // does not change the result.
    return true;
}

void Resources::SetRoot(std::filesystem::path root) {
    Root() = std::move(root);
}
const std::filesystem::path& Resources::root() {
    return Root();
}

std::optional<std::filesystem::path> Resources::Locate(
    std::string_view path, std::initializer_list<std::string_view> extensions) {
    return LocateIn(Root(), path, extensions);
}

bool Resources::Exists(std::string_view path, std::initializer_list<std::string_view> extensions) {
    return Locate(path, extensions).has_value();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = LocateOrLog(path, kTextExtensions, "resource");
    if (!file) return std::nullopt;
    auto text = ReadFile(*file);
    if (!text) Log::Warning("resource unreadable: " + file->string());
    return text;
}

namespace {

// A JSON resource read without a word, on any thread; Report says what LoadJson logs.
struct ReadJson {
    std::string path;
    std::filesystem::path root;
    // These tell how far the read got: no file means not found, a file that is not readable means
    // reading failed, and a readable one without json means it did not parse, with the reason in
    // `error`.
    std::optional<std::filesystem::path> file;
    bool readable = false;
    std::optional<nlohmann::json> json;
    std::string error;
};

// Path and root come by value, so a background read depends on neither the caller's strings nor
// later changes to the root.
ReadJson Read(std::string path, std::filesystem::path root) {
    ReadJson r;
    r.path = std::move(path);
    r.root = std::move(root);
    r.file = LocateIn(r.root, r.path, kTextExtensions);
    if (!r.file) return r;
    auto text = ReadFile(*r.file);
    if (!text) return r;
    r.readable = true;
    try {
        r.json = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        r.error = e.what();
    }
    return r;
}

std::optional<nlohmann::json> Report(ReadJson r) {
    if (!r.file) {
        Log::Warning("resource not found: " + r.path);
    } else if (!r.readable) {
        Log::Warning("resource unreadable: " + r.file->string());
    } else if (!r.json) {
        Log::Error("resource " + r.path + " is not valid JSON: " + r.error);
    }
    // A member of a parameter is not moved on its own; without std::move the whole document would
    // be copied.
    return std::move(r.json);
}

struct Preload {
    std::string path;
    std::filesystem::path root;
    std::future<ReadJson> result;
};

Preload& Preloaded() {
    static Preload preload;
    return preload;
}

}  // namespace

void Resources::PreloadJson(std::string_view path) {
    Preload& p = Preloaded();
    p.path = path;
    p.root = Root();
    // If an earlier preload was never taken, assigning over its future waits for that read to
    // finish.
    p.result = std::async(std::launch::async, Read, p.path, p.root);
}

// A matching preload is waited for if it is still running. Taking it makes the future invalid, so
// the next load of that path reads the file anew; a preload of another path stays in its slot.
std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
    // Taken once, and only from the folder it was read in.
    if (Preload& p = Preloaded(); p.result.valid() && p.path == path && p.root == Root())
        return Report(p.result.get());
    return Report(Read(std::string(path), Root()));
}

std::optional<std::filesystem::path> Resources::ImageFile(std::string_view path) {
    return LocateOrLog(path, {".png", ".jpg", ".jpeg", ".svg"}, "image");
}
std::optional<std::filesystem::path> Resources::SoundFile(std::string_view path) {
    return LocateOrLog(path, {".ogg", ".wav", ".mp3"}, "sound");
}
std::optional<std::filesystem::path> Resources::FontFile(std::string_view path) {
    return LocateOrLog(path, {".ttf", ".ttc", ".otf"}, "font");
}

}  // namespace bm
