// The Stage scene played headless: taps, passive income, boosts, upgrades and a venue change, as
// a player sees them and as they land on disk.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "data/c_player_prefs.h"
#include "data/pref_keys.h"
#include "engine/core/time.h"
#include "engine/format/composite_format.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "stage/booster_button.h"
#include "stage/stage_controller.h"
#include "stage/stage_fans.h"
#include "stage/stage_purchase.h"
#include "stage/stage_upgrade_msg.h"
#include "stage/testing/stage_fixture.h"
#include "stage/touch_screen_effects.h"

namespace bm {
namespace {

using Type = StickUpgradeType;

// Counts the raises of one bus event.
struct Heard {
    int count = 0;
    void On(const AppEvent<>&) { ++count; }
};

class StageSceneTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        // Not the very first launch: the guide video would cover the stage.
        CPlayerPrefs::SetInt(PrefKeys::UsLaunchCount, 1);
        StartGame();
    }
    // Loads the stage with these purchases already made.
    StageController* Open(int itemPurchases = 0, int stickmanPurchases = 0) {
        CPlayerPrefs::SetInt(PrefKeys::StageItemLevel, itemPurchases);
        CPlayerPrefs::SetInt(PrefKeys::StageStickmanLevel, stickmanPurchases);
        bool loaded = LoadScene("Stage");
        EXPECT_TRUE(loaded);
        if (!loaded)
            for (const auto& line : logs()) ADD_FAILURE() << line;
        Step();
        GameObject* stage = GameObject::Find("Stage");
        return stage ? stage->GetComponent<StageController>() : nullptr;
    }
    static StickUpgradeManager& Store() { return *StickUpgradeManager::Instance(); }
    static std::string FanText() {
        return GameObject::Find("StagePanel/FanCount")->GetComponent<Text>()->text;
    }
    static std::string SpriteOf(GameObject* object) {
        auto* sprite = object ? object->GetComponentInChildren<SpriteRenderer>() : nullptr;
        return sprite ? sprite->spriteName() : "";
    }
    static std::string FloorLight(int holder) {
        GameObject* h = GameObject::Find(std::string("Stage/LightsFrame/LightsFrame/FloorLights") +
                                         std::to_string(holder));
        if (!h) return "";
        for (int i = 0; i < h->transform().childCount(); ++i)  // past the upgrade burst
            if (std::string name = SpriteOf(h->transform().GetChild(i)->gameObject());
                !name.empty())
                return name;
        return "";
    }
    // A booster with its two labels, as the stage home screen will carry it.
    BoosterButton* MakeBooster() {
        GameObject* panel = GameObject::Find("StagePanel");
        GameObject* booster = GameObject::Create("Booster");
        booster->transform().SetParent(&panel->transform(), false);
        GameObject* boost = GameObject::Create("BoostText");
        boost->transform().SetParent(&booster->transform(), false);
        GameObject* speed = GameObject::Create("SpeedText");
        speed->transform().SetParent(&booster->transform(), false);
        auto* button = booster->AddComponent<BoosterButton>();
        button->boostText = boost->AddComponent<Text>();
        button->speedText = speed->AddComponent<Text>();
        Step();
        return button;
    }
};

TEST_F(StageSceneTest, FreshStageShowsTheFirstVenueTheStarterAndTheMirroredCrowd) {
    StageController* stage = Open();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(SpriteOf(GameObject::Find("Stage/Background")), "bg_1");
    EXPECT_EQ(SpriteOf(GameObject::Find("Stage/MainStage")), "stage_1");
    EXPECT_EQ(SpriteOf(stage->stickmanObject()), "stickman_starter_0");
    EXPECT_EQ(stage->crowd(1), nullptr);
    ASSERT_NE(stage->crowd(2), nullptr);
    EXPECT_FLOAT_EQ(stage->crowd(2)->transform().localScale().x, -0.8f);
    EXPECT_EQ(stage->dancer(1), nullptr);
    EXPECT_EQ(stage->hifi(1), nullptr);
    EXPECT_EQ(FloorLight(1), "");
    EXPECT_EQ(FanText(), "0");
    EXPECT_EQ(GameObject::Find("StagePanel/PerTap")->GetComponent<Text>()->text, "+1");
    // Every stickman of the wardrobe has its picture and its silhouette in the scene's store.
    for (const auto& item : Store().GetStickmanLevelItems()) {
        if (item.type != Type::Stickman) continue;
        EXPECT_FALSE(Store().GetStickmanSprite(item).empty()) << item.name;
        EXPECT_FALSE(Store().GetStickmanShade(item).empty()) << item.name;
    }
}

TEST_F(StageSceneTest, TapsPayTheFansPerTapOnceATenthOfASecondAndReachTheDisk) {
    Open(12, 3);  // (1 + 2.4) x (1 + 0.12) = 3.808 a tap
    const float perTap = Store().GetHeartCountPerTap();
    ASSERT_NEAR(perTap, 3.808f, 1e-5f);
    EXPECT_EQ(GameObject::Find("StagePanel/PerTap")->GetComponent<Text>()->text, "+3.8");
    double start = Time::time();
    for (int i = 0; i < 20; ++i) Tap();
    int passive = static_cast<int>((Time::time() - start) / 2.0);
    EXPECT_NEAR(GameRecord::HeartCount(), perTap * static_cast<float>(20 + passive), 1e-3f);
    EXPECT_EQ(FanText(), Format("{0:n0}", GameRecord::HeartCount()));
    // The bar towards the next venue: 20 wide at its start, its full width at the threshold.
    auto* fill = GameObject::Find("StagePanel/Progress/Fill")->GetComponent<RectTransform>();
    float part = GameRecord::HeartCount() / static_cast<float>(Store().GetStageLevels()[1].hearts);
    EXPECT_NEAR(fill->size().x, 20 + part * (760 - 20), 1);

    // A second finger within a tenth of a second shows its effect but earns nothing.
    float before = GameRecord::HeartCount();
    TouchDown(300, 1100);
    Input::FingerDown(1, InputScript::ToScreen({700, 1100}));
    Step(2);
    TouchUp(300, 1100);
    Input::FingerUp(1, InputScript::ToScreen({700, 1100}));
    Step(6);
    EXPECT_NEAR(GameRecord::HeartCount() - before, perTap, 1e-3f);

    // Gains reach the disk within a second, and all of them when the stage goes away.
    StepSeconds(1.1f);
    EXPECT_NEAR(OnDisk("heart_count").get<float>(), GameRecord::HeartCount(), 1e-3f);
    Tap();
    World::Get().Destroy(GameObject::Find("Stage"));
    Step();
    EXPECT_NEAR(OnDisk("heart_count").get<float>(), GameRecord::HeartCount(), 1e-3f);
}

TEST_F(StageSceneTest, PassiveTapEveryTwoGameSecondsWaitsWhileTimeStands) {
    Open(5, 0);  // 2 fans a tap
    StepSeconds(10.05f);
    EXPECT_FLOAT_EQ(GameRecord::HeartCount(), 5 * 2.0f);
    Time::SetTimeScale(0);
    StepSeconds(10);
    EXPECT_FLOAT_EQ(GameRecord::HeartCount(), 5 * 2.0f);
    Time::SetTimeScale(1);
    StepSeconds(2);
    EXPECT_FLOAT_EQ(GameRecord::HeartCount(), 6 * 2.0f);
}

TEST_F(StageSceneTest, BoostPaysThirtyTapsASecondWhileItsCountdownRuns) {
    Open(5, 0);
    BoosterButton* booster = MakeBooster();
    Text* label = booster->boostText.Get();
    int paid = 0;
    struct Sum {
        int* total;
        void On(int c) { *total += c; }
    } sum{&paid};
    Reg::Get().OnBoostTrigger.AddListener(&sum, &Sum::On);

    Reg::Get().OnBoostCountDownTrigger.Invoke();
    EXPECT_TRUE(booster->IsBoosting());
    EXPECT_EQ(label->text, "00:20");
    Step();
    EXPECT_EQ(label->text, "00:19");
    EXPECT_EQ(booster->speedText->text, "x5");
    float fansAtStart = GameRecord::HeartCount();
    // Frozen under a modal pause: nothing is paid and the countdown holds.
    Time::SetTimeScale(0);
    int before = paid;
    StepSeconds(3);
    EXPECT_EQ(paid, before);
    EXPECT_EQ(label->text, "00:19");
    Time::SetTimeScale(1);
    // Fans are gained every frame but written about once a second, lagging by at most that.
    std::set<float> written;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        float disk = OnDisk("heart_count").get<float>();
        written.insert(disk);
        EXPECT_LT(GameRecord::HeartCount() - disk, 2.0f * (30 + 1));
    }
    EXPECT_LE(written.size(), 3u);
    StepSeconds(18.2f);
    EXPECT_FALSE(booster->IsBoosting());
    EXPECT_EQ(label->text, "BOOST");
    EXPECT_EQ(paid, 600);
    // 600 boost taps and the passive taps meanwhile, at 2 fans each.
    float gain = (GameRecord::HeartCount() - fansAtStart) / 2.0f;
    EXPECT_GE(gain, 600 + 9);
    EXPECT_LE(gain, 600 + 11);

    // The flying pig's speed boost: thirty seconds, shown as x10 while it runs.
    paid = 0;
    Reg::Get().EventDispatcher.DispatchEventWith(EventName::EVENT_BOOST_SPEED, 30);
    Reg::Get().EventDispatcher.DispatchEventWith(EventName::EVENT_BOOST_SPEED, 0);  // ignored
    Step();
    EXPECT_EQ(booster->speedText->text, "x10");
    StepSeconds(30.1f);
    EXPECT_EQ(paid, 900);
    EXPECT_EQ(booster->speedText->text, "x5");
    Reg::Get().OnBoostTrigger.RemoveListener(&sum, &Sum::On);
}

TEST_F(StageSceneTest, LightsAndLoudspeakersFollowTheUpgradeLevels) {
    StageController* stage = Open(10, 0);  // loudspeaker 1 and lights 1 complete
    EXPECT_EQ(Store().GetItemUpgradeLevel(Type::Light), 1);
    EXPECT_EQ(SpriteOf(stage->lightsFrameObject()), "lights_frame_1");
    EXPECT_EQ(FloorLight(1), "floor_light_1");
    EXPECT_EQ(FloorLight(2), "floor_light_1");
    EXPECT_EQ(SpriteOf(stage->hifi(1)), "speaker_1");
    EXPECT_EQ(SpriteOf(stage->hifi(2)), "speaker_1");

    // The next loudspeaker, shown when the player confirms it.
    for (int i = 0; i < 5; ++i) Store().UpgradeItem(Type::Stereo);
    Reg::Get().EventDispatcher.DispatchEvent(EventName::STAGE_LEVEL_UP_HIFI);
    StepSeconds(0.5f);
    EXPECT_EQ(SpriteOf(stage->hifi(1)), "speaker_2");
    EXPECT_EQ(GameObject::Find("Stage/HiFi1")->transform().childCount(), 1 + 1);  // and the burst
    EXPECT_TRUE(stage->songIsHigh());

    for (int i = 0; i < 5; ++i) Store().UpgradeItem(Type::Light);
    Reg::Get().EventDispatcher.DispatchEvent(EventName::STAGE_LEVEL_UP_LIGHT);
    Step();
    EXPECT_EQ(FloorLight(1), "floor_light_2");
    EXPECT_EQ(FloorLight(2), "floor_light_2");
    // The frame itself changes with the next scene start, or a new venue.
    EXPECT_EQ(SpriteOf(stage->lightsFrameObject()), "lights_frame_1");
    Open(Store().GetTotalItemUpgradeLevel(), 0);
    EXPECT_EQ(
        SpriteOf(GameObject::Find("Stage")->GetComponent<StageController>()->lightsFrameObject()),
        "lights_frame_2");
}

TEST_F(StageSceneTest, DancersAndStickmenJoinWhenTheirItemsAreConfirmed) {
    StageController* stage = Open(0, 5);  // the first dancer
    ASSERT_NE(stage->dancer(1), nullptr);
    EXPECT_EQ(stage->dancer(2), nullptr);
    for (int i = 0; i < 5; ++i) Store().UpgradeItem(Type::Stickman);
    Reg::Get().EventDispatcher.DispatchEvent(EventName::STAGE_LEVEL_UP_STICKMAN);
    Step(2);
    EXPECT_EQ(SpriteOf(stage->stickmanObject()), "stickman_cap_0");
    for (int i = 0; i < 5; ++i) Store().UpgradeItem(Type::Dancer);
    Reg::Get().EventDispatcher.DispatchEvent(EventName::STAGE_LEVEL_UP_DANCER);
    Step();
    EXPECT_NE(stage->dancer(2), nullptr);
    // A rare stickman chosen in the wardrobe shows at the next start.
    const StickUpgradeItem rare = Store().GetRareStickmanItems()[0];
    Store().SelectStickmanWithId(rare.id);
    stage = Open(Store().GetTotalItemUpgradeLevel(), Store().GetTotalStickmanUpgradeLevel());
    EXPECT_EQ(SpriteOf(stage->stickmanObject()), "stickman_" + rare.name + "_0");
}

TEST_F(StageSceneTest, ReachingTheNextVenueAnnouncesItAndOkBuildsItUnderTheFlash) {
    StageController* stage = Open();
    int threshold = Store().GetStageLevels()[1].hearts;
    GameRecord::SetHeartCount(static_cast<float>(threshold) - 0.5f);
    Tap();
    EXPECT_EQ(Store().GetStageLevel(), 2);
    EXPECT_EQ(OnDisk("stage_level"), 2);
    GameObject* msg = GameObject::Find("StagePanel/StageUpgradeMsg");
    if (!msg)
        for (const auto& line : logs()) ADD_FAILURE() << line;
    ASSERT_NE(msg, nullptr);
    StepSeconds(2.7f);
    EXPECT_EQ(
        GameObject::Find("StagePanel/StageUpgradeMsg/Station/Name")->GetComponent<Text>()->text,
        Store().GetStageLevels()[1].name);
    // The card's OK button, tapped as a player would; the tap on the card earns no fans.
    float fans = GameRecord::HeartCount();
    Tap(540, 1370);
    StepSeconds(0.8f);  // the fade of the card, then the flash
    EXPECT_EQ(GameObject::Find("StagePanel/StageUpgradeMsg"), nullptr);
    EXPECT_FLOAT_EQ(GameRecord::HeartCount(), fans);
    EXPECT_EQ(SpriteOf(GameObject::Find("Stage/Background")), "bg_2");
    EXPECT_EQ(SpriteOf(GameObject::Find("Stage/MainStage")), "stage_2");
    EXPECT_NE(stage->crowd(1), nullptr);
    EXPECT_FALSE(GameObject::Find("Stage/Flash/WhiteCircle"));  // the flash has faded
    // The bar starts again at the new venue.
    auto* fill = GameObject::Find("StagePanel/Progress/Fill")->GetComponent<RectTransform>();
    EXPECT_LT(fill->size().x, 40);
}

TEST_F(StageSceneTest, TooFewCoinsSendThePlayerIntoTheCurrentLevel) {
    Open();
    SetCoins(1);
    ASSERT_EQ(StagePurchase::Buy(Store(), false), StagePurchase::Result::TooFewCoins);
    std::vector<std::string> loaded;
    World::Get().SetSceneLoader([](const std::string&) { return true; },
                                [&loaded](const std::string& name) {
                                    loaded.push_back(name);
                                    return true;
                                });
    ASSERT_NE(DialogUtil::ShowDialog("PlayGameGuideDialog"), nullptr);
    StepSeconds(0.6f);
    ASSERT_TRUE(CPlayerPrefs::IsFirstTimePlay());
    float fans = GameRecord::HeartCount();
    Tap(540, 1190);  // its Play button
    Step(2);
    EXPECT_FALSE(Dialog::HasDialogShowing());
    EXPECT_FLOAT_EQ(GameRecord::HeartCount(), fans);  // a tap on the dialog is not a stage tap
    EXPECT_FALSE(CPlayerPrefs::IsFirstTimePlay());
    EXPECT_TRUE(Reg::Get().isRecordUserBehavior);
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.back(),
              "Level" + std::to_string(GameRecord::GetRealLevelId(GameRecord::CurrentLevel())));
}

TEST_F(StageSceneTest, CountedStepsRaiseCheersAndSwipesPayByDistance) {
    Open();
    Heard perTouch, cheer, bigCheer;
    auto& bus = Reg::Get().EventDispatcher;
    bus.AddEventListener(EventName::STAGE_TOUCH_PER, &perTouch, &Heard::On);
    bus.AddEventListener(EventName::STAGE_TOUCH_COUNT_UP, &cheer, &Heard::On);
    bus.AddEventListener(EventName::STAGE_TOUCH_COUNT_REACH_1, &bigCheer, &Heard::On);
    auto* counter = GameObject::Find("Stage")->GetComponent<TouchScreenEffects>();

    // Two fingers down in one step: two counted touches, one counted step.
    Input::FingerDown(0, InputScript::ToScreen({300, 1100}));
    Input::FingerDown(1, InputScript::ToScreen({700, 1100}));
    Step(2);
    Input::FingerUp(0, InputScript::ToScreen({300, 1100}));
    Input::FingerUp(1, InputScript::ToScreen({700, 1100}));
    Step(6);
    EXPECT_EQ(perTouch.count, 2);
    EXPECT_EQ(counter->touchCount(), 1);
    for (int i = 0; i < 9; ++i) Tap();
    EXPECT_EQ(cheer.count, 1);  // at the tenth step

    // A swipe: one count per 1.6 world units (160 reference pixels) travelled.
    perTouch.count = 0;
    TouchDown(100, 1100);
    Step(2);
    for (int x = 130; x <= 1000; x += 30) {
        TouchMove(static_cast<float>(x), 1100);
        Step(2);
    }
    TouchUp(1000, 1100);
    Step(2);
    EXPECT_EQ(perTouch.count, 1 + 5);  // the press, then at 280, 460, 640, 820 and 1000

    // A pause of more than three seconds starts the count again.
    StepSeconds(3.2f);
    Tap();
    EXPECT_EQ(counter->touchCount(), 1);
    for (int i = 0; i < 99; ++i) Tap();
    EXPECT_EQ(bigCheer.count, 1);
    EXPECT_EQ(counter->touchCount(), 0);
    bus.RemoveEventListener(EventName::STAGE_TOUCH_PER, &perTouch, &Heard::On);
    bus.RemoveEventListener(EventName::STAGE_TOUCH_COUNT_UP, &cheer, &Heard::On);
    bus.RemoveEventListener(EventName::STAGE_TOUCH_COUNT_REACH_1, &bigCheer, &Heard::On);
}

}  // namespace
}  // namespace bm
