/*
 * Keeps typed key-value settings in one process-wide store and moves them between memory and a
 * JSON file. Open replaces the store's contents with what the file holds; setters, getters and
 * deletions then work on the map alone, and changes reach the disk when Save is called. A file
 * that exists but cannot be read or parsed is set aside and the map stays empty. With an empty
 * path the store lives in memory and Save succeeds without writing.
 */
#include "engine/prefs/player_prefs.h"

#include <cstdio>
#include <map>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/resources/damaged_file.h"
#include "engine/resources/resources.h"

namespace bm {
namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
    std::filesystem::path file;
    // std::less<> lets find take a string_view without building a std::string for each lookup.
    std::map<std::string, Value, std::less<>> values;
    bool dirty = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

// Format: {"version": 1, "ints": {...}, "floats": {...}, "strings": {...}}
std::string Serialize(const Store& s) {
    nlohmann::json ints = nlohmann::json::object(), floats = nlohmann::json::object(),
                   strings = nlohmann::json::object();
    for (auto& [key, value] : s.values) {
        // Each type has its own group so that it survives the trip: 2.0f kept among the ints would
        // come back as an int, and GetFloat would then give its default.
        if (auto* i = std::get_if<int>(&value)) ints[key] = *i;
        if (auto* f = std::get_if<float>(&value)) floats[key] = *f;
        if (auto* t = std::get_if<std::string>(&value)) strings[key] = *t;
    }
    nlohmann::json j{{"version", 1}, {"ints", ints}, {"floats", floats}, {"strings", strings}};
    return j.dump(1);
}

// On false, out may already hold some entries, so pass a scratch map. A key found in two groups
// ends up with the later group's value.
bool Parse(const std::string& text, std::map<std::string, Value, std::less<>>& out) {
    // The last argument turns exceptions off: bad text gives a discarded value instead.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    for (const char* group : {"ints", "floats", "strings"})
        if (!j.contains(group) || !j[group].is_object()) return false;
    for (auto& [k, v] : j["ints"].items()) {
        if (!v.is_number_integer()) return false;
        out[k] = v.get<int>();
    }
    for (auto& [k, v] : j["floats"].items()) {
        if (!v.is_number()) return false;
        out[k] = v.get<float>();
    }
    for (auto& [k, v] : j["strings"].items()) {
        if (!v.is_string()) return false;
        out[k] = v.get<std::string>();
    }
    return true;
}

void SetAside(const std::filesystem::path& file) {
    std::filesystem::path aside = SetAsideDamaged(file);
    Log::Error("preference store " + file.string() + " is damaged; kept as " + aside.string() +
               ", starting empty");
}

template <class T>
T Get(std::string_view key, T fallback) {
    auto& values = TheStore().values;
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    // No conversion takes place: an int 3 asked for as a float gives the fallback.
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}

void Set(std::string_view key, Value value) {
    auto& values = TheStore().values;
    auto it = values.find(key);
    if (it == values.end())
        values.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    TheStore().dirty = true;
}

}  // namespace

void PlayerPrefs::Open(const std::filesystem::path& file) {
    Store& s = TheStore();
    s.file = file;
    s.values.clear();
    s.dirty = false;
    std::error_code ec;
    // With ec a failing lookup counts as no file instead of throwing, and the store starts empty.
    if (!std::filesystem::exists(file, ec)) return;
    auto text = ReadFile(file);
    std::map<std::string, Value, std::less<>> values;
    // s.values is replaced only after the whole text has parsed, so a half-read file leaves no
    // entries behind.
    if (text && Parse(*text, values)) {
        s.values = std::move(values);
        return;
    }
    // Without this the next Save would replace the damaged file.
    SetAside(file);
}

void PlayerPrefs::OpenInMemory() {
    TheStore() = Store{};
}

const std::filesystem::path& PlayerPrefs::file() {
    return TheStore().file;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}
int PlayerPrefs::GetInt(std::string_view key, int d) {
    return Get<int>(key, d);
}
float PlayerPrefs::GetFloat(std::string_view key, float d) {
    return Get<float>(key, d);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view d) {
    return Get<std::string>(key, std::string(d));
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return TheStore().values.find(key) != TheStore().values.end();
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& values = TheStore().values;
    if (auto it = values.find(key); it != values.end()) {
        values.erase(it);
        TheStore().dirty = true;
    }
}
void PlayerPrefs::DeleteAll() {
    TheStore().values.clear();
    TheStore().dirty = true;
}

bool PlayerPrefs::Save() {
    Store& s = TheStore();
    if (s.file.empty()) return true;
    if (!WriteFileAtomically(s.file, Serialize(s))) {
        Log::Error("could not save the preference store to " + s.file.string());
        return false;
    }
    s.dirty = false;
    return true;
}

}  // namespace bm
