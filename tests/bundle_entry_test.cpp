// The bundle offer's entry on both home pages, played headless on the game's scenes with the
// desktop Android side: never below display level 10 nor for an owner, gone the moment the test
// store confirms a purchase, and the offer itself never sold twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "android/android_side.h"
#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/template/template.h"
#include "engine/ui/canvas.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/dialog_util.h"
#include "platform/platform_utils.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

class BundleEntryTest : public GameScenesFixture {
protected:
    // The game started anew for a returning player at this display level, the Android side
    // answering the ownership query given (none: the desktop side, owning nothing).
    void Start(int display, const char* ownedQuery) {
        GameDataStartup::ResetForTests();
        // A new player: what the test store sold before is forgotten (the side stopped first,
        // since it stores its switches when it goes).
        android::AndroidSide::Stop();
        std::filesystem::remove(DataDir() / "android-side.json");
        nlohmann::json answers = nlohmann::json::array();
        if (ownedQuery)
            answers.push_back(
                {{"class", "KorvelPlayerActivity"}, {"method", ownedQuery}, {"answer", true}});
        StartScript(nlohmann::json{{"answers", answers}}.dump());
        StartGame();
        // The store's bridge, kept across scenes as the splash keeps it.
        if (!GameObject::Find("PaymentController"))
            DontDestroyOnLoad(Templates::Instantiate("Prefabs/PaymentController"));
        CPlayerPrefs::SetFirstTimePlay(false);
        CPlayerPrefs::SetInt(PrefKeys::UsLaunchCount, 3);
        for (int order = 1; order < 400; ++order)
            if (GameRecord::GetDisplayLevel(order) == display) {
                GameRecord::SetMaxPassedLevel(order);
                GameRecord::SetCurrentLevel(order + 1);
                break;
            }
    }
    void OpenHome(const char* scene) {
        ASSERT_TRUE(LoadScene(scene));
        Steps(3);
        // What greets a returning player (welcome-back fans and the like) is not the entry.
        while (Dialog::TryCloseDialog()) Steps(1);
        Steps(2);
    }
    // Hidden or not: both pages hold it under their page object.
    static GameObject* Entry() {
        GameObject* page = GameObject::Find("HomePage");
        Transform* entry = page ? page->transform().Find("RemoveAdButton") : nullptr;
        return entry ? entry->gameObject() : nullptr;
    }
    static bool EntryShown() {
        GameObject* entry = Entry();
        return entry && entry->activeInHierarchy();
    }
    static int Count(const std::string& dialogName) {
        int n = 0;
        for (Dialog* d : Dialog::StackEntries())
            if (d && d->gameObject()->name().rfind(dialogName, 0) == 0) ++n;
        return n;
    }
    void Tap(GameObject* widget) {
        ASSERT_NE(widget, nullptr);
        Vec2 at = Canvas::RootOf(widget)->WorldToScreen(widget->transform().position());
        TapPixel(at.x * 1080 / Screen::width(), 1920 - at.y * 1920 / Screen::height());
    }
};

TEST_F(BundleEntryTest, NeitherHomeShowsTheEntryBelowLevelTenOrToAnOwner) {
    struct Case {
        int display;
        const char* owned;
        bool shown;
    };
    const Case cases[] = {{9, nullptr, false},
                          {10, nullptr, true},
                          {25, nullptr, true},
                          {25, "isSuperiorBundleUnlocked", false},
                          {25, "isWeeklySubscribeUnlocked", false},
                          {25, "getRemoveAdsUnlocked", false}};
    for (const char* scene : {"HomeNew", "Home"})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(scene) + " at " + std::to_string(c.display) + ", " +
                         (c.owned ? c.owned : "nothing owned"));
            Start(c.display, c.owned);
            OpenHome(scene);
            ASSERT_NE(Entry(), nullptr);
            EXPECT_EQ(EntryShown(), c.shown);
        }
}

TEST_F(BundleEntryTest, ATestStorePurchaseTakesTheEntryAwayAtOnceAndForGood) {
    for (const char* scene : {"HomeNew", "Home"}) {
        SCOPED_TRACE(scene);
        Start(25, nullptr);
        OpenHome(scene);
        ASSERT_TRUE(EntryShown());
        Tap(Entry());
        StepsFor(0.7f);  // the offer pops in
        ASSERT_EQ(Count("SuperiorBundleDialog"), 1);
        Dialog* offer = Dialog::StackEntries().back();
        Transform* pay = offer->transform().Find("Container/PayButton");
        ASSERT_NE(pay, nullptr);
        size_t asked = CallsOf("paySuperiorBundle").size();
        Tap(pay->gameObject());
        Steps(2);
        ASSERT_EQ(CallsOf("paySuperiorBundle").size(), asked + 1);
        // The test store confirms after a second; the first coins' notice comes with it.
        StepsFor(1.5f);
        EXPECT_FALSE(EntryShown()) << "gone as the purchase is confirmed";
        EXPECT_EQ(Count("SuperiorBundleDialog"), 0);
        EXPECT_EQ(Count("VIPDailyRewardDialog"), 1);
        EXPECT_TRUE(PlatformUtils::IsSuperiorBundleUnlocked());
        while (Dialog::TryCloseDialog()) Steps(1);
        StepsFor(1.5f);

        // The next visit has no entry, and an offer opened anyway sells nothing twice.
        OpenHome(scene);
        EXPECT_FALSE(EntryShown());
        DialogUtil::ShowDialog("SuperiorBundleDialog");
        Steps(2);
        EXPECT_EQ(Count("SuperiorBundleDialog"), 0);
    }
}

}  // namespace
}  // namespace bm
