// Scene texts filled from their keys, and kept in the active language where asked.

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "framework/localization/localized_text.h"
#include "framework/testing/framework_fixture.h"

namespace bm {
namespace {

// Builds one canvas whose children each combine key, format, follower and widget differently, so a
// test can compare them by name.
class LocalizedTextTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        UseOwnAssets({"Languages"});
        // Missing and NoKey start with text of their own, which tells a widget that was cleared
        // from one that was left alone.
        WriteAsset("Prefabs/Texts.json", R"({
          "name": "Texts",
          "components": [{"type": "Canvas"}],
          "children": [
            {"name": "Plain", "components": [{"type": "Text"},
              {"type": "LocalizedText", "localizedKey": "level"}]},
            {"name": "Auto", "components": [{"type": "Text"},
              {"type": "LocalizedText", "localizedKey": "level"}, {"type": "AutoLocalizedText"}]},
            {"name": "Missing", "components": [{"type": "Text", "text": "old"},
              {"type": "LocalizedText", "localizedKey": "no_such_key", "toUpper": true}]},
            {"name": "Formatted", "components": [{"type": "Text"},
              {"type": "LocalizedText", "localizedKey": "challenge", "format": "{0} 3",
               "toUpper": true}, {"type": "AutoLocalizedText"}]},
            {"name": "NoKey", "components": [{"type": "Text", "text": "kept"},
              {"type": "LocalizedText"}]},
            {"name": "NoWidget", "components": [{"type": "LocalizedText", "localizedKey": "level"}]}
          ]})");
        root = Instantiate("Prefabs/Texts");
        ASSERT_TRUE(root);
        // Gives the new components a frame, so Start has filled the widgets before a test reads
        // them.
        Step();
    }
    // The child must exist and hold a Text, so NoWidget can't be asked.
    std::string TextOf(const char* child) {
        return root->FindChild(child)->GetComponent<Text>()->text;
    }
    GameObject* root = nullptr;
};

TEST_F(LocalizedTextTest, SceneTextsAreFilledAtStart) {
    EXPECT_EQ(TextOf("Plain"), "Level");
    EXPECT_EQ(TextOf("Auto"), "Level");
    EXPECT_EQ(TextOf("Missing"), "");
    // The word for "challenge" replaces {0} in "{0} 3", and toUpper then raises the result.
    EXPECT_EQ(TextOf("Formatted"), "CHALLENGE 3");
    EXPECT_EQ(TextOf("NoKey"), "kept");
}

TEST_F(LocalizedTextTest, SwitchRefillsOnlyTheTextsThatFollowIt) {
    // No step follows the switch: the refill has to happen inside SelectLang.
    LanguageManager::Instance().SelectLang("ru");
    EXPECT_EQ(TextOf("Auto"), "Уровень");
    // Upper case beyond Latin letters.
    EXPECT_EQ(TextOf("Formatted"), "ИСПЫТАНИЕ 3");
    // Plain has no AutoLocalizedText beside it, so it keeps the text from its start.
    EXPECT_EQ(TextOf("Plain"), "Level");
    LanguageManager::Instance().SelectLang("fr");
    EXPECT_EQ(TextOf("Formatted"), "DÉFI 3");
    EXPECT_EQ(TextOf("Plain"), "Level");
}

TEST_F(LocalizedTextTest, SetKeyRefillsAtOnce) {
    auto* text = root->FindChild("Plain")->GetComponent<LocalizedText>();
    text->SetKey("skip");
    EXPECT_EQ(TextOf("Plain"), "Skip");
    // A missing key empties the widget; "Skip" must not linger from the key before.
    text->SetKey("no_such_key");
    EXPECT_EQ(TextOf("Plain"), "");
}

}  // namespace
}  // namespace bm
