// The eleven language files against the English one and against every key the game looks up,
// so that no language silently falls behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "framework/localization/language_manager.h"
#include "framework/testing/framework_fixture.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

// Keys the code looks up by name (the templates' keys are read from the templates).
const char* const kCodeKeys[] = {
    "capital_best",
    "capital_new_record",
    "capital_rare_balls",
    "capital_try",
    "challenge",
    "challenges",
    "chapter",
    "claim",
    "congratulations",
    "entry_challenges",
    "free",
    "get_more_stars_from_chapter_x",
    "go_to_level_0",
    "level",
    "limited",
    "max_score_0",
    "need_more_stars",
    "next_chapter",
    "only_0_passed",
    "pass_all_levels",
    "remove_ad_5_min",
    "remove_ad_5_min_add",
    "review_chapter_x",
    "skip",
    "tutorial",
    "unlocked",
    "x_stars_to_unlock",
};

// Reads the files through LanguageManager::ReadLanguageFile, so they are held to the same rules
// the game loads them by.
class LanguageFilesTest : public FrameworkFixture {
protected:
    static LanguageManager::Table Read(const std::string& code) {
        std::string error;
        // A file that cannot be read fails the test here but still yields an empty table, so the
        // caller can go on to the remaining languages.
        auto table = LanguageManager::ReadLanguageFile(code, error);
        EXPECT_TRUE(table) << error;
        return table.value_or(LanguageManager::Table{});
    }
    // "{0}", "{1:0%}" -> {"{0}", "{1}"}: the placeholders a text fills.
    static std::set<std::string> Placeholders(const std::string& text) {
        // Group 1 holds the digits only; a format after them, as in "{1:0%}", is matched up to the
        // closing brace and then dropped.
        static const std::regex placeholder(R"(\{(\d+)[^}]*\})");
        std::set<std::string> out;
        // Being a set, the result ignores order and repetition: "{1} of {0}" and "{0}, {1}, {0}"
        // give the same two entries.
        for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
             it != std::sregex_iterator(); ++it)
            out.insert("{" + (*it)[1].str() + "}");
        return out;
    }
    static void CollectTemplateKeys(const nlohmann::json& j, std::set<std::string>& keys) {
        if (j.is_object()) {
            // Configuration records carry numeric "type" fields too.
            auto type = j.find("type");
            // A numeric "type" simply compares unequal to the string. A localizedKey that is not a
            // string makes get throw, which fails the test.
            if (type != j.end() && *type == "LocalizedText" && j.contains("localizedKey"))
                keys.insert(j["localizedKey"].get<std::string>());
            // The walk goes on below a matched object as well, so records nested at any depth are
            // found.
            for (auto& [name, value] : j.items()) CollectTemplateKeys(value, keys);
        } else if (j.is_array()) {
            for (auto& value : j) CollectTemplateKeys(value, keys);
        }
    }
    // Every key the code, the templates and the level configuration look up.
    static std::set<std::string> KeysLookedUp() {
        // The set merges keys used in several places and hands them out sorted, which keeps the
        // list of missing keys in a stable order.
        std::set<std::string> keys(std::begin(kCodeKeys), std::end(kCodeKeys));
        fs::path assets = SourceDir() / "assets";
        for (auto& entry : fs::recursive_directory_iterator(assets)) {
            if (entry.path().extension() != ".json") continue;
            // The language files are the tables under test, not a source of keys.
            if (entry.path().parent_path().filename() == "Languages") continue;
            std::ifstream in(entry.path());
            // With exceptions off, a broken file parses to a discarded value. The expectation
            // names the file, and the walk ignores the value because it is neither object nor
            // array.
            auto j = nlohmann::json::parse(in, nullptr, false);
            EXPECT_FALSE(j.is_discarded()) << entry.path();
            CollectTemplateKeys(j, keys);
        }
        // The loop above also walks this file, but only for LocalizedText records; this second
        // read takes the keys held under other member names. If the file is missing or broken,
        // value() throws on the discarded result, so the test fails instead of passing with fewer
        // keys.
        std::ifstream config(assets / "Config" / "level_config.json");
        auto levels = nlohmann::json::parse(config, nullptr, false);
        for (auto& level : levels.value("levels", nlohmann::json::array()))
            for (const char* tip : {"next_level_tip", "enter_level_tip", "title_tip"})
                if (!level.value(tip, "").empty()) keys.insert(level.value(tip, ""));
        // An absent or empty name_key counts as no key, as with the tips above.
        for (auto& challenge : levels.value("challenge_config", nlohmann::json::array()))
            if (!challenge.value("name_key", "").empty())
                keys.insert(challenge.value("name_key", ""));
        return keys;
    }
};

TEST_F(LanguageFilesTest, EnglishHoldsEveryKeyTheGameLooksUp) {
    auto english = Read("en");
    std::vector<std::string> missing;
    for (const auto& key : KeysLookedUp())
        if (!english.contains(key)) missing.push_back(key);
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // missing keys.
    EXPECT_EQ(missing, std::vector<std::string>{}) << "keys missing in Languages/en";
    // The templates' keys were found at all.
    EXPECT_TRUE(KeysLookedUp().contains("language"));
}

TEST_F(LanguageFilesTest, EveryLanguageHasEveryEnglishKeyAndNoOther) {
    auto english = Read("en");
    // With an empty English table no key could be lacking and that half of the check would pass
    // for nothing, so the test stops here.
    ASSERT_FALSE(english.empty());
    for (const auto& l : LanguageManager::kLanguages) {
        auto table = Read(l.code);
        std::vector<std::string> lacking, unknown;
        for (const auto& [key, text] : english)
            if (!table.contains(key)) lacking.push_back(key);
        for (const auto& [key, text] : table)
            if (!english.contains(key)) unknown.push_back(key);
        // The tables are unordered maps; sorting keeps the failure message the same from run to
        // run.
        std::sort(lacking.begin(), lacking.end());
        std::sort(unknown.begin(), unknown.end());
        EXPECT_EQ(lacking, std::vector<std::string>{}) << "Languages/" << l.code << " lacks these";
        EXPECT_EQ(unknown, std::vector<std::string>{})
            << "Languages/" << l.code << " has keys English does not";
    }
}

TEST_F(LanguageFilesTest, TranslationsFillTheSamePlaceholders) {
    auto english = Read("en");
    for (const auto& l : LanguageManager::kLanguages)
        for (const auto& [key, text] : Read(l.code)) {
            auto it = english.find(key);
            // A key unknown to English has nothing to be compared with; the test above reports it.
            if (it == english.end()) continue;
            // Sets are compared, so a translation may reorder or repeat placeholders or change
            // their format, but not drop or add a number.
            EXPECT_EQ(Placeholders(text), Placeholders(it->second))
                << "Languages/" << l.code << " " << key << ": " << text;
            // An empty text would pass the comparison above when English has no placeholders, and
            // LocalizedText::Text would return it just like a missing key.
            EXPECT_FALSE(text.empty()) << "Languages/" << l.code << " " << key;
        }
}

TEST_F(LanguageFilesTest, OtherLanguagesAreTranslationsNotCopies) {
    auto english = Read("en");
    for (const auto& l : LanguageManager::kLanguages) {
        if (std::string(l.code) == "en") continue;
        auto table = Read(l.code);
        // At most one text in five may match: of 40 texts, 8 pass (40 <= 40) and 9 fail (45 > 40).
        // Multiplying avoids the rounding of an integer division.
        size_t same = 0;
        // The contains check comes first because operator[] would insert an empty text for an
        // unknown key.
        for (const auto& [key, text] : table)
            if (english.contains(key) && english[key] == text) ++same;
        // Some words are the same in both ("Tutorial", "Level"); most are not.
        EXPECT_LE(same * 5, table.size()) << "Languages/" << l.code << ": " << same << " of "
                                          << table.size() << " texts read as in English";
    }
}

}  // namespace
}  // namespace bm
