/*
 * Keeps one shared manager holding the active language code and that language's texts. The first
 * Instance() call takes the code from the choice store, or from the system language, and loads its
 * file; SelectLang later changes the code, stores it, loads and then notifies listeners. Both
 * paths replace the texts only after a successful read, so after a failure the code can name one
 * language while the texts are still another's. The choice store has to be installed before the
 * first Instance() call for its stored value to count.
 */
#include "framework/localization/language_manager.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "framework/reg.h"

namespace bm {
namespace {

std::unique_ptr<LanguageManager>& Slot() {
    static std::unique_ptr<LanguageManager> instance;
    return instance;
}

// Kept outside the manager, so it can be set before one exists and survives ResetForTests. Until
// it is set both functions are empty, which is why callers test them first.
LanguageManager::ChoiceStore& Store() {
    static LanguageManager::ChoiceStore store;
    return store;
}

// "zh-Hant", "pt_BR.UTF-8", "JA" -> "zh", "pt", "ja".
std::string PrimaryLanguage(std::string_view systemLanguage) {
    std::string primary;
    for (char c : systemLanguage) {
        if (c == '-' || c == '_' || c == '.' || c == '@') break;
        // tolower is undefined for negative values, which a plain char can hold, hence the cast.
        primary += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return primary;
}

}  // namespace

LanguageManager& LanguageManager::Instance() {
    auto& slot = Slot();
    // The constructor is private, so make_unique could not call it.
    if (!slot) slot.reset(new LanguageManager());
    return *slot;
}

void LanguageManager::ResetForTests() {
    // References obtained from Instance() earlier dangle after this.
    Slot().reset();
}

void LanguageManager::SetChoiceStore(ChoiceStore store) {
    Store() = std::move(store);
}

LanguageManager::LanguageManager() {
    std::optional<std::string> stored = Store().load ? Store().load() : std::nullopt;
    // A stored code is not checked against kLanguages; an unknown one simply fails to load.
    currentLang_ = stored ? *stored : GetDefaultLanguage();
    LoadLanguage(currentLang_);
}

std::optional<std::string> LanguageManager::Get(std::string_view key) const {
    if (!rootNode_) return std::nullopt;
    // The map has no transparent hash, so the lookup needs a std::string.
    auto it = rootNode_->find(std::string(key));
    if (it == rootNode_->end()) return std::nullopt;
    return it->second;
}

void LanguageManager::SelectLang(const std::string& lang) {
    if (lang == currentLang_) return;
    currentLang_ = lang;
    // Reaches the disk with the store's next save.
    if (Store().save) Store().save(lang);
    // Loading precedes the event so that listeners read the new texts. The event is raised even
    // when loading fails.
    LoadLanguage(lang);
    Reg::Get().OnLanguageChanged.Invoke();
}

std::optional<std::string> LanguageManager::GetDisplayLang() const {
    for (const auto& l : kLanguages)
        if (currentLang_ == l.code) return std::string(l.displayName);
    return std::nullopt;
}

std::string LanguageManager::GetDefaultLanguage() {
    const std::string primary = PrimaryLanguage(Application::systemLanguage());
    // Android's Java side still reports Indonesian as "in".
    static const std::pair<const char*, const char*> kSystemToGame[] = {
        {"zh", "zh"}, {"fr", "fr"}, {"de", "de"}, {"id", "id"}, {"in", "id"},
        {"it", "it"}, {"ja", "jp"}, {"jp", "jp"}, {"ko", "kr"}, {"kr", "kr"},
        {"pt", "pt"}, {"ru", "ru"}, {"es", "es"},
    };
    // The match is exact on the primary part: "ja_JP.UTF-8" is cut to "ja" and gives "jp", while
    // "nl" matches nothing and falls through to English.
    for (const auto& [system, game] : kSystemToGame)
        if (primary == system) return game;
    return "en";
}

std::optional<LanguageManager::Table> LanguageManager::ReadLanguageFile(const std::string& code,
                                                                        std::string& error) {
    const std::string path = "Languages/" + code;
    auto text = Resources::LoadText(path);
    if (!text) {
        error = path + ": missing";
        return std::nullopt;
    }
    nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (root.is_discarded()) {
        error = path + ": not valid JSON";
        return std::nullopt;
    }
    if (!root.is_object()) {
        error = path + ": not one object of texts";
        return std::nullopt;
    }
    Table table;
    int skipped = 0;
    for (auto& [key, value] : root.items()) {
        // Members of other types do not reject the file: {"level": "Level", "count": 3} loads one
        // text and counts one skipped.
        if (value.is_string())
            table.emplace(key, value.get<std::string>());
        else
            ++skipped;
    }
    if (skipped > 0)
        Log::Warning(path + ": " + std::to_string(skipped) +
                     " members are not texts; they read as missing");
    return table;
}

void LanguageManager::LoadLanguage(const std::string& code) {
    std::string error;
    auto table = ReadLanguageFile(code, error);
    if (!table) {
        Log::Error("language not loaded, keeping the previous texts: " + error);
        return;
    }
    rootNode_ = std::move(table);
}

}  // namespace bm
