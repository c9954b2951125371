// The settings page: switches that follow and store the options, the language picker, the
// account with cloud save and load, restore purchases, the bundle's first coins paid once, and
// the roads back home; the classic home page's entries to it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "data/c_player_prefs.h"
#include "data/game_options.h"
#include "data/pref_keys.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "engine/template/component_registry.h"
#include "engine/template/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/loading_dialog.h"
#include "framework/localization/lang_dialog.h"
#include "framework/localization/language_manager.h"
#include "platform/data_sync_monitor.h"
#include "platform/payment_controller.h"
#include "rewards/offer_purchase.h"
#include "rewards/shop_dialog.h"
#include "screens/home_controller.h"
#include "screens/settings_controller.h"
#include "screens/switch.h"
#include "tests/chapter_scenes_fixture.h"

namespace bm {
namespace {

// Drives the settings page and the home page through taps and checks the effects where they land:
// stored options, calls recorded on the Android side, open dialogs, opened links and the current
// scene. Widgets are found by their path in the scene, and Tap() turns their position into a
// touch. Tests that need the Android side start it before StartGame(). The account and store
// bridges are made after that but before Open(), which loads the Settings scene. Language, options
// and environment variables outlive a page, so tests that change shared ones put them back.
class SettingsPageTest : public ChapterScenesFixture {
protected:
    // EXPECT is used because a googletest ASSERT cannot return from a function that yields a
    // value. A page that failed to load usually shows up as null, which callers assert on.
    SettingsController* Open() {
        EXPECT_TRUE(LoadScene("Settings"));
        Steps(3);
        GameObject* canvas = GameObject::Find("Canvas");
        return canvas ? canvas->GetComponent<SettingsController>() : nullptr;
    }
    static GameObject* Object(const std::string& path) { return GameObject::Find(path); }
    // An object under a hidden parent counts as not shown, and so does one that does not exist. A
    // negative check therefore also passes on a path that is absent.
    static bool Shown(const std::string& path) {
        GameObject* o = Object(path);
        return o && o->activeInHierarchy();
    }
    // The account bridge, kept across scenes as the splash keeps it.
    static void StartAccountBridge() {
        DontDestroyOnLoad(Templates::Instantiate("Prefabs/DataSyncMonitor"));
    }
    // Call this before Open(): the bridge is marked to survive the scene load that Open()
    // performs.
    static void StartStoreBridge() {
        DontDestroyOnLoad(Templates::Instantiate("Prefabs/PaymentController"));
    }
    static bool PanelShown() { return LoadingDialog::loadingPanel() != nullptr; }
    // Sends the success event straight to the dispatcher, so no store bridge is needed. The bundle
    // has separate product ids for the shop and for elsewhere, and the flag picks one.
    static void BundlePaid(bool fromShop) {
        Reg::Get().EventDispatcher.DispatchEventWith(
            EventName::PAYMENT_SUCCESSED, PaymentController::GetSuperiouBundleSku(fromShop));
    }
    // A tap on the centre of a widget, wherever its canvas stands.
    void Tap(GameObject* widget) {
        ASSERT_NE(widget, nullptr);
        // The canvas gives screen pixels with y pointing up, while TapPixel takes 1080 by 1920
        // reference pixels with y pointing down. On a 540 by 960 screen, (270, 240) becomes (540,
        // 1440).
        Vec2 at = Canvas::RootOf(widget)->WorldToScreen(widget->transform().position());
        TapPixel(at.x * 1080 / Screen::width(), 1920 - at.y * 1920 / Screen::height());
    }
    static int Count(const std::string& dialogName) {
        int n = 0;
        for (Dialog* d : Dialog::StackEntries())
            if (d->gameObject()->name().rfind(dialogName, 0) == 0) ++n;
        return n;
    }
};

TEST_F(SettingsPageTest, EachSwitchShowsItsStoredOptionAndATapFlipsStoresAndAppliesIt) {
    StartAndroidSide(android::Mode::Desktop);
    StartGame();
    std::vector<bool> music;
    // Registered before the page opens, so the list also catches any switching that merely opening
    // the page would cause.
    GameOptions::SetBackgroundMusicSwitch([&music](bool on) { music.push_back(on); });
    // Sound is stored as off and music is left on, so the two switches must differ and a page that
    // ignored the stored values would fail.
    GameOptions::Instance().SetIsSoundOn(false);
    ASSERT_NE(Open(), nullptr);

    Switch* sound = Object("Canvas/Panel/Sound/SoundSwitch")->GetComponent<Switch>();
    EXPECT_FALSE(sound->IsOn());
    EXPECT_EQ(Object("Canvas/Panel/Sound/SoundSwitch")->GetComponent<UiImage>()->sprite,
              "Images/switch_track_off");
    EXPECT_FALSE(Shown("Canvas/Panel/Sound/SoundSwitch/OnHandle"));
    EXPECT_TRUE(Shown("Canvas/Panel/Sound/SoundSwitch/OffHandle"));
    EXPECT_TRUE(Object("Canvas/Panel/Music/MusicSwitch")->GetComponent<Switch>()->IsOn());

    Tap(Object("Canvas/Panel/Sound/SoundSwitch"));
    EXPECT_TRUE(sound->IsOn());
    EXPECT_TRUE(GameOptions::Instance().IsSoundOn());
    // The fallback is the opposite of the expected value, here and for music below, so a key that
    // was never written fails the check.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::GameOptionSoundOn, 0), 1);
    EXPECT_EQ(Object("Canvas/Panel/Sound/SoundSwitch")->GetComponent<UiImage>()->sprite,
              "Images/switch_track_on");
    EXPECT_TRUE(Shown("Canvas/Panel/Sound/SoundSwitch/OnHandle"));
    EXPECT_FALSE(Shown("Canvas/Panel/Sound/SoundSwitch/OffHandle"));

    Tap(Object("Canvas/Panel/Music/MusicSwitch"));
    EXPECT_FALSE(GameOptions::Instance().IsMusicOn());
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::GameOptionMusicOn, 1), 0);
    EXPECT_EQ(music, std::vector<bool>{false}) << "the music stops at once";

    // The starting value is not fixed here, so the test remembers it and expects the reverse.
    bool notifications = GameOptions::Instance().IsNotificationOn();
    Tap(Object("Canvas/Panel/Notifications/NotificationSwitch"));
    EXPECT_EQ(GameOptions::Instance().IsNotificationOn(), !notifications);
    auto told = CallsOf("setIsNotificationOn");
    ASSERT_EQ(told.size(), 1u);
    // The Android side gets a number: 0 when the tap turned notifications off, 1 when it turned
    // them on.
    EXPECT_EQ(told[0]["args"][0], notifications ? 0 : 1);
    // The callback holds a reference to the local list, so it must be removed before the test
    // returns.
    GameOptions::SetBackgroundMusicSwitch({});
}

TEST_F(SettingsPageTest, PickingALanguageRendersThePageInItAtOnce) {
    StartGame();
    // The language is a global choice, so English is selected first to give the texts below a
    // known start.
    LanguageManager::Instance().SelectLang("en");
    ASSERT_NE(Open(), nullptr);
    // These two pointers are kept across the change of language. The same text objects must show
    // French afterwards, which proves that the page is updated in place and not reloaded.
    Text* lang = Object("Canvas/Panel/Language/LangText")->GetComponent<Text>();
    Text* title = Object("Canvas/Panel/HeadArea/Title")->GetComponent<Text>();
    EXPECT_EQ(lang->text, "English");
    EXPECT_EQ(title->text, "Settings");

    Tap(Object("Canvas/Panel/Language"));
    StepsFor(0.5f);
    GameObject* french = nullptr;
    // The picker is recognised by its component, and its entries are children named by language
    // code.
    for (Dialog* d : Dialog::StackEntries())
        if (d->gameObject()->GetComponent<LangDialog>())
            french = d->gameObject()->FindChild("Panel")->FindChild("fr");
    ASSERT_NE(french, nullptr) << "the language picker opens";
    Tap(french);
    Steps(2);
    EXPECT_EQ(lang->text, "Français");
    EXPECT_EQ(title->text, "Paramètres");
    EXPECT_EQ(Object("Canvas/Panel/Sound/Label")->GetComponent<Text>()->text, "Son");
    LanguageManager::Instance().SelectLang("en");
}

TEST_F(SettingsPageTest, SaveAndLoadWaitForTheAccountAndTheirAnswersAreShown) {
    StartAndroidSide(android::Mode::Desktop);
    StartGame();
    StartAccountBridge();
    SettingsController* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Shown("Canvas/Panel/Connect"));
    EXPECT_FALSE(Shown("Canvas/Panel/Save"));
    EXPECT_FALSE(Shown("Canvas/Panel/Load"));
    // Called directly because the hidden Save button cannot be tapped. The page itself must still
    // refuse without an account.
    page->OnSaveDataClicked();
    EXPECT_TRUE(CallsOf("uploadRecordData").empty()) << "no account, no upload";

    Tap(Object("Canvas/Panel/Connect"));
    // The account answers after a delay, so the buttons are checked only once it has had time to
    // arrive.
    StepsFor(1.5f);
    EXPECT_FALSE(Shown("Canvas/Panel/Connect"));
    EXPECT_TRUE(Shown("Canvas/Panel/Save"));
    EXPECT_TRUE(Shown("Canvas/Panel/Load"));

    Tap(Object("Canvas/Panel/Save"));
    StepsFor(1.5f);
    ASSERT_EQ(CallsOf("uploadRecordData").size(), 1u);
    auto toasts = CallsOf("showToast");
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back()["args"][0], "Upload successful");
    // Only the "sync" events count, joined as action and result in the order sent. The single
    // save/click belongs to the tap, so the refused save before connecting must have reported
    // nothing.
    std::vector<std::string> reports;
    for (auto& call : CallsOf("sendEvents"))
        if (call["args"][0] == "sync")
            reports.push_back(call["args"][1].get<std::string>() + "/" +
                              call["args"][2].get<std::string>());
    EXPECT_EQ(reports, (std::vector<std::string>{"fbconnect/click", "fbconnect/success",
                                                 "save/click", "save/success"}));

    Tap(Object("Canvas/Panel/Load"));
    // The waiting panel must be up straight after the tap and gone once the answer has come.
    EXPECT_TRUE(PanelShown());
    StepsFor(1.5f);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(CallsOf("loadRecordData").size(), 1u);
}

TEST_F(SettingsPageTest, RestoreAsksTheStoreAndNothingCoversThePage) {
    StartAndroidSide(android::Mode::Desktop);
    StartGame();
    StartStoreBridge();
    ASSERT_NE(Open(), nullptr);
    Tap(Object("Canvas/Panel/Restore"));
    Steps(2);
    EXPECT_EQ(CallsOf("restorePurchases").size(), 1u);
    // Restoring sends its request without putting up a waiting panel, so the page stays usable
    // even if no answer comes.
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Dialog::HasDialogShowing());
}

TEST_F(SettingsPageTest, TheBundleBoughtFromTheShopOverThePagePaysItsFirstCoinsOnce) {
    StartGame();
    GameRecord::SetCoinsVolume(0);
    ASSERT_NE(Open(), nullptr);
    ShopDialog::ShowDialog(true);
    Steps(2);
    // What the shop's bundle button starts, then the store's answer.
    OfferPurchase::Begin(PaymentController::GetSuperiouBundleSku(true));
    BundlePaid(true);
    // The notices are counted while still open, before the loop below closes every dialog it can.
    Steps(2);
    EXPECT_EQ(Count("VIPDailyRewardDialog"), 1) << "the purchase's own notice";
    EXPECT_EQ(Count("DailyRewardCoinsDialog"), 0) << "the page adds no second one";
    while (Dialog::TryCloseDialog()) Steps(1);
    StepsFor(3);
    // Coins started at zero, so an exact match rules out a second payment by the page alongside
    // the purchase's own.
    EXPECT_EQ(static_cast<int>(GameRecord::CoinsVolume()), OfferPurchase::kFirstCoins);

    // A repeated answer (a restore or a renewal) pays nothing more, on the page or anywhere.
    BundlePaid(true);
    // Both product ids are repeated, and this time no purchase was begun beforehand.
    BundlePaid(false);
    StepsFor(3);
    // Neither count can be negative, so a sum of zero means that neither notice appeared.
    EXPECT_EQ(Count("DailyRewardCoinsDialog") + Count("VIPDailyRewardDialog"), 0);
    EXPECT_EQ(static_cast<int>(GameRecord::CoinsVolume()), OfferPurchase::kFirstCoins);
}

TEST_F(SettingsPageTest, MailAndRateOpenTheDesktopsProgramsAndTheVersionIsTheBuilds) {
    namespace fs = std::filesystem;
    // A stand-in for the desktop's opener that writes down the link it is given.
    fs::path opener = TempDir() / "opener", opened = TempDir() / "opened";
    // The script appends, so the file keeps one link per line in the order they were opened: mail
    // first, then the rating page.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened.string() << "'\n";
    // Without execute permission the script could not be run as a program.
    fs::permissions(opener, fs::perms::owner_all);
    setenv("BM_URL_OPENER", opener.c_str(), 1);
    StartAndroidSide(android::Mode::Desktop);
    StartGame();
    SettingsController* page = Open();
    ASSERT_NE(page, nullptr);
    // The whole text must be three numbers joined by dots, such as 1.4.0.
    EXPECT_TRUE(std::regex_match(page->versionText->text, std::regex(R"(\d+\.\d+\.\d+)")))
        << page->versionText->text;
    // The opener writes its file on its own time, so the file is read afresh every 10 ms until it
    // has enough lines, for at most 200 tries or about 2 seconds. On a timeout the lines found so
    // far are returned.
    auto links = [&](size_t count) {
        std::vector<std::string> lines;
        for (int i = 0; i < 200 && lines.size() < count; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            lines.clear();
            std::ifstream in(opened);
            for (std::string line; std::getline(in, line);) lines.push_back(line);
        }
        return lines;
    };
    Tap(Object("Canvas/Panel/Others/Contact"));
    auto mail = links(1);
    ASSERT_EQ(mail.size(), 1u);
    // Only the start is fixed, %20 being an encoded space. The version is looked for separately
    // because it changes from build to build.
    EXPECT_EQ(mail[0].rfind("mailto:support@vellumtide.org?subject=Brightmoss%20", 0), 0u)
        << mail[0];
    EXPECT_NE(mail[0].find(page->versionText->text), std::string::npos) << mail[0];
    Tap(Object("Canvas/Panel/Others/Rate"));
    auto both = links(2);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[1], "https://play.google.com/store/apps/details?id=org.vellumtide.play");
    EXPECT_EQ(CallsOf("sendFeedback").size(), 1u);
    EXPECT_EQ(CallsOf("rateUs").size(), 1u);

    // Without a program to open links the player is told so in the window.
    setenv("BM_URL_OPENER", (TempDir() / "no-opener").c_str(), 1);
    Tap(Object("Canvas/Panel/Others/Rate"));
    Steps(2);
    // A third line should never arrive, so this call waits out its full 2 seconds and must still
    // find only the two earlier links.
    EXPECT_EQ(links(3).size(), 2u);
    EXPECT_TRUE(Logged("could not open https://play.google.com/")) << "a log line says why";
    // The environment belongs to the whole process, so the variable would otherwise reach later
    // tests.
    unsetenv("BM_URL_OPENER");
}

TEST_F(SettingsPageTest, TheBackKeyAndTheBackButtonBothLeadHome) {
    StartGame();
    for (bool key : {true, false}) {
        SCOPED_TRACE(key ? "back key" : "back button");
        // Opened anew in each turn, because the turn before ended on the home page.
        ASSERT_NE(Open(), nullptr);
        if (key)
            PressBack();
        else
            Tap(Object("Canvas/Panel/HeadArea/BackButton"));
        StepsFor(1.5f);
        EXPECT_EQ(Scene(), SceneNavigator::HomeSceneName(false));
    }
}

TEST_F(SettingsPageTest, TheHomePageShowsItsEntriesAndLeadsToSettings) {
    StartGame();
    // The first-play flag and the passed levels are set before Home loads, so the page is built
    // for a returning player. 30 levels is below the challenge limit checked further down.
    CPlayerPrefs::SetFirstTimePlay(false);
    GameRecord::SetMaxPassedLevel(30);
    ASSERT_TRUE(LoadScene("Home"));
    Steps(3);
    EXPECT_TRUE(Shown("HomePage/SettingsButton"));
    EXPECT_TRUE(Shown("HomePage/CoinBar/CoinText"));
    EXPECT_TRUE(Shown("HomePage/ShopButton"));
    EXPECT_TRUE(Shown("HomePage/RemoveAdButton"));
    // The challenges need 60 passed levels.
    EXPECT_FALSE(Shown("HomePage/ChallengeButton"));

    Tap(Object("HomePage/SettingsButton"));
    StepsFor(1.5f);
    EXPECT_EQ(Scene(), "Settings");
    EXPECT_TRUE(Shown("Canvas/Panel/Sound/SoundSwitch"));
}

TEST_F(SettingsPageTest, TheTapToStartTextBlinksOnceOverAndTheHomePageStartsTheLevel) {
    StartGame();
    // The logo at rest: the launch animation, which starts the blink again, has its own test.
    HomeController::launchAnimationPlayed = true;
    // The launch flag above has to be set before this load, so that the page comes up with its
    // logo already at rest.
    ASSERT_TRUE(LoadScene("Home"));
    Steps(2);
    HomeController* home = HomeController::Instance();
    ASSERT_NE(home, nullptr);
    Text* tap = Object("HomePage/TapToStart")->GetComponent<Text>();
    StepsFor(1.2f);
    EXPECT_LT(tap->color.a, 0.05f) << "faded out after 1.2 s";
    // The blink fades out over 1.2 s, and the way back takes 0.2 s plus another 1.2 s, so the text
    // should be almost opaque again here.
    StepsFor(0.2f + 1.2f);
    EXPECT_GT(tap->color.a, 0.95f) << "and back";
    // A second start, as the end of the launch animation makes: still one blink.
    home->PlayTapButtonAnim();
    // Kill returns how many tweens it stopped. Two would mean that the second start had stacked a
    // blink on top of the first instead of replacing it.
    EXPECT_EQ(Tweens::Kill(tap->gameObject()), 1);

    // The start event is sent directly, so the check covers the home page's reaction to it and not
    // the tap.
    Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_START_GAME);
    StepsFor(1.5f);
    EXPECT_EQ(Scene().rfind("Level", 0), 0u);
}

}  // namespace
}  // namespace bm
