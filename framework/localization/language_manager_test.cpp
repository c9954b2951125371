// The active language: the system default, the stored choice, switching, damaged files.

#include <gtest/gtest.h>

#include "data/c_player_prefs.h"
#include "engine/prefs/player_prefs.h"
#include "framework/localization/language_manager.h"
#include "framework/localization/localized_text.h"
#include "framework/reg.h"
#include "framework/testing/framework_fixture.h"

namespace bm {
namespace {

// The manager reads the system language, the stored choice and the language file when it is
// created, so each test prepares these before its first use of Instance() or LocalizedText.
class LanguageManagerTest : public FrameworkFixture {
protected:
    // How often the language event reached this fixture; it stays 0 unless ListenForChanges was
    // called.
    int changes = 0;
    void CountChanges() { ++changes; }
    void ListenForChanges() {
        Reg::Get().OnLanguageChanged.AddListener(this, &LanguageManagerTest::CountChanges);
    }
};

TEST_F(LanguageManagerTest, SystemLanguageGivesTheGameCode) {
    // Region and encoding are cut off and case is ignored. "EN-gb", "C" and the empty string match
    // no entry and end at the "en" fallback, just as "nl" and "sv" do.
    const std::pair<const char*, const char*> cases[] = {
        {"ja", "jp"},      {"ja_JP.UTF-8", "jp"}, {"nl", "en"},    {"nl-BE", "en"}, {"zh", "zh"},
        {"zh-Hans", "zh"}, {"zh_TW", "zh"},       {"ko-KR", "kr"}, {"fr", "fr"},    {"de-AT", "de"},
        {"id", "id"},      {"in", "id"},          {"it", "it"},    {"pt-BR", "pt"}, {"ru", "ru"},
        {"es-419", "es"},  {"EN-gb", "en"},       {"sv", "en"},    {"", "en"},      {"C", "en"},
    };
    // GetDefaultLanguage is static and asks for the system language on each call, so no manager
    // has to be reset between cases.
    for (auto [system, code] : cases) {
        Application::SetSystemLanguage(system);
        EXPECT_EQ(LanguageManager::GetDefaultLanguage(), code) << system;
    }
}

TEST_F(LanguageManagerTest, FirstLaunchFollowsTheSystemAndStoresNothing) {
    Application::SetSystemLanguage("ja");
    auto& manager = LanguageManager::Instance();
    EXPECT_EQ(manager.currentLang(), "jp");
    EXPECT_EQ(LocalizedText::Text("level"), "レベル");
    EXPECT_EQ(manager.GetDisplayLang(), "日本語");
    // Creating the manager only loads; the store's save is called from SelectLang alone, so a
    // later change of system language is still followed.
    EXPECT_FALSE(PlayerPrefs::HasKey("language_option"));

    // The reference taken above is dead from here on, so the checks below call Instance() again.
    LanguageManager::ResetForTests();
    Application::SetSystemLanguage("nl");
    EXPECT_EQ(LanguageManager::Instance().currentLang(), "en");
    EXPECT_EQ(LocalizedText::Text("level"), "Level");
    EXPECT_FALSE(PlayerPrefs::HasKey("language_option"));
}

TEST_F(LanguageManagerTest, StoredChoiceWinsOverTheSystem) {
    // Set before the first Instance() call, because the constructor is where the stored choice is
    // read.
    PlayerPrefs::SetString("language_option", "de");
    Application::SetSystemLanguage("ja");
    EXPECT_EQ(LanguageManager::Instance().currentLang(), "de");
    EXPECT_EQ(LocalizedText::Text("skip"), "Überspringen");
}

TEST_F(LanguageManagerTest, SelectingSwitchesStoresWithoutSavingAndAnnouncesOnce) {
    auto prefsFile = TempDir() / "prefs.json";
    PlayerPrefs::Open(prefsFile);
    PlayerPrefs::SetInt("coins", 10);
    // Puts a known state on disk, so that reopening the file below can tell saved values from
    // those held in memory.
    ASSERT_TRUE(PlayerPrefs::Save());
    ListenForChanges();
    auto& manager = LanguageManager::Instance();

    manager.SelectLang("ru");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(manager.currentLang(), "ru");
    EXPECT_EQ(LocalizedText::Text("chapter"), "Глава");
    EXPECT_EQ(PlayerPrefs::GetString("language_option"), "ru");
    // Not on disk until the store's next save.
    PlayerPrefs::Open(prefsFile);
    // The coins value shows that the file really was read back, so the absent language key means
    // it was never written.
    EXPECT_FALSE(PlayerPrefs::HasKey("language_option"));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 10);
}

TEST_F(LanguageManagerTest, SelectingTheActiveLanguageDoesNothing) {
    UseOwnAssets({"Languages"});
    ListenForChanges();
    auto& manager = LanguageManager::Instance();
    // The test depends on this: with another language active, SelectLang("en") would be a real
    // switch.
    ASSERT_EQ(manager.currentLang(), "en");
    // A reload would pick this up.
    WriteAsset("Languages/en.json", R"({"level": "Changed"})");
    manager.SelectLang("en");
    EXPECT_EQ(changes, 0);
    // Had the file been read again, this would be "Changed".
    EXPECT_EQ(LocalizedText::Text("level"), "Level");
    EXPECT_FALSE(PlayerPrefs::HasKey("language_option"));
}

TEST_F(LanguageManagerTest, DamagedOrMissingFileKeepsThePreviousTexts) {
    UseOwnAssets({"Languages"});
    // The files fail in different ways: French breaks off after a comma, German is valid JSON but
    // an array, and Italian is empty.
    WriteAsset("Languages/fr.json", R"({"level": "Niveau", )");
    WriteAsset("Languages/de.json", R"(["Level"])");
    WriteAsset("Languages/it.json", "");
    ListenForChanges();
    auto& manager = LanguageManager::Instance();
    // "xx" has no file, and a code that climbs out of the folder is expected to fail as well, even
    // though it points back at the English texts. Each code differs from the one before, so none
    // is stopped by the check for the active language.
    for (const char* lang : {"fr", "de", "it", "xx", "../Languages/en"}) {
        // Cleared in each round, so the error found below belongs to this language and not to an
        // earlier one.
        ClearLogs();
        manager.SelectLang(lang);
        // The code and the stored choice move on although the texts stay English.
        EXPECT_EQ(manager.currentLang(), lang);
        EXPECT_EQ(PlayerPrefs::GetString("language_option"), lang);
        EXPECT_EQ(LocalizedText::Text("level"), "Level") << lang;
        EXPECT_TRUE(Logged("language not loaded")) << lang;
    }
    // One event for each of the five attempts, failed loads included.
    EXPECT_EQ(changes, 5);
    // The last code selected is not in kLanguages, so it has no display name.
    EXPECT_EQ(manager.GetDisplayLang(), std::nullopt);
}

TEST_F(LanguageManagerTest, BeforeAnyTableLoadsEveryKeyIsMissing) {
    // No language files are put in place, so the load in the constructor fails and there are no
    // previous texts to keep.
    UseOwnAssets();
    Application::SetSystemLanguage("ko");
    EXPECT_EQ(LanguageManager::Instance().currentLang(), "kr");
    EXPECT_EQ(LanguageManager::Instance().Get("level"), std::nullopt);
    EXPECT_EQ(LocalizedText::Text("level"), "");
    // A missing text formats to nothing; the argument 12 does not show up by itself.
    EXPECT_EQ(LocalizedText::Format("max_score_0", 12), "");
    EXPECT_TRUE(Logged("Languages/kr"));
}

TEST_F(LanguageManagerTest, MembersThatAreNotTextsReadAsMissing) {
    UseOwnAssets();
    WriteAsset("Languages/en.json", R"({"level": "Level", "count": 3, "nested": {"a": "b"}})");
    EXPECT_EQ(LocalizedText::Text("level"), "Level");
    EXPECT_EQ(LanguageManager::Instance().Get("count"), std::nullopt);
    EXPECT_EQ(LanguageManager::Instance().Get("nested"), std::nullopt);
    // The number and the nested object make two; the nested "a" is not counted or looked into.
    EXPECT_TRUE(Logged("2 members are not texts"));
}

TEST_F(LanguageManagerTest, FormatFillsNumberedPlaceholdersInOrder) {
    UseOwnAssets();
    WriteAsset("Languages/en.json",
               R"({"two": "{1} of {0} lines", "score": "Best score: {0}", "rate": "Only {0:0%}"})");
    // Arguments are chosen by number, not by position in the text: {1} is 5 and {0} is 3.
    EXPECT_EQ(LocalizedText::Format("two", 3, 5), "5 of 3 lines");
    EXPECT_EQ(LocalizedText::Format("score", 1200), "Best score: 1200");
    // 0.875 is 87.5 percent, which the format without decimals rounds to 88.
    EXPECT_EQ(LocalizedText::Format("rate", 0.875f), "Only 88%");
    EXPECT_EQ(LocalizedText::Format("missing", 3, 5), "");
}

TEST_F(LanguageManagerTest, DisplayNamesInTheirOwnLanguage) {
    auto& manager = LanguageManager::Instance();
    std::vector<std::string> names;
    for (const auto& l : LanguageManager::kLanguages) {
        // The first code, "en", is already active, so that call returns early and the name is read
        // all the same.
        manager.SelectLang(l.code);
        // The "?" lets a missing name show up in the comparison below instead of throwing.
        names.push_back(manager.GetDisplayLang().value_or("?"));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"English", "Español", "Français", "Português",
                                               "Русский", "Deutsch", "Italiano", "中文", "日本語",
                                               "한국어", "Bahasa Indonesia"}));
}

}  // namespace
}  // namespace bm
