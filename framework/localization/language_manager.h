#pragma once
// The active language's table of texts by key, the chosen language (stored as a preference,
// defaulting to the system language) and the eleven languages the game speaks.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace bm {

struct LanguageInfo {
    const char* code;
    const char* displayName;  // in the language itself
};

class LanguageManager {
public:
    // In their fixed order; Japanese and Korean are "jp" and "kr".
    static constexpr std::array<LanguageInfo, 11> kLanguages = {{
        {"en", "English"},
        {"es", "Español"},
        {"fr", "Français"},
        {"pt", "Português"},
        {"ru", "Русский"},
        {"de", "Deutsch"},
        {"it", "Italiano"},
        {"zh", "中文"},
        {"jp", "日本語"},
        {"kr", "한국어"},
        {"id", "Bahasa Indonesia"},
    }};

    // Made on first use with the stored choice, else the system language, loaded.
    static LanguageManager& Instance();
    // Drops the manager so the next use reads the preference again (tests).
    static void ResetForTests();

    // Where the player's choice is kept. The game data installs its preference at start-up;
    // until then nothing is stored and the system language is used.
    struct ChoiceStore {
        std::function<std::optional<std::string>()> load;
        std::function<void(const std::string& lang)> save;
    };
    static void SetChoiceStore(ChoiceStore store);

    // The text of key in the active table; none when the table lacks it or nothing has loaded.
    std::optional<std::string> Get(std::string_view key) const;
    // Stores and loads lang, then raises the registry's language event; nothing when it is
    // already the active one.
    void SelectLang(const std::string& lang);
    // The display name of the active language; none for a code outside the table.
    std::optional<std::string> GetDisplayLang() const;
    const std::string& currentLang() const { return currentLang_; }

    // The game's code for the system language: Chinese "zh", Japanese "jp", Korean "kr", the
    // other eight by their own code, everything else "en".
    static std::string GetDefaultLanguage();

    // A language file read into a table; none (with the reason in error) when it is missing,
    // not JSON or not one flat object of texts.
    using Table = std::unordered_map<std::string, std::string>;
    static std::optional<Table> ReadLanguageFile(const std::string& code, std::string& error);

private:
    LanguageManager();
    void LoadLanguage(const std::string& code);

    std::string currentLang_;
    std::optional<Table> rootNode_;
};

}  // namespace bm
