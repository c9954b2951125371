// What greets a first entry of a shipped level: the lines or the ink reminder popping in over a
// world that waits, then the pass-rate banner 0.2 s after it closes, which plays on real time
// and closes itself after 3.43 s while game time stands still; a scrolling level's two banners
// one after the other.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "challenge/arcade_mode_dialog.h"
#include "data/game_record.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/resources/resources.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/dialogs/dialog.h"
#include "screens/hard_level_dialog.h"
#include "screens/limit_remind_dialog.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

class LevelGreetingTest : public GameScenesFixture {
protected:
    // The shipped configuration with some entries changed.
    void StartWith(const std::function<void(nlohmann::json& level)>& change, int realId) {
        StartGame();
        auto config = Resources::LoadJson("Config/level_config");
        ASSERT_TRUE(config);
        for (auto& level : (*config)["levels"])
            if (level["id"] == realId) change(level);
        GameRecord::LoadLevelConfig(*config);
    }
    // The shipped configuration with this level rated as hard.
    void StartWithPassRate(int realId, float rate) {
        StartWith([rate](nlohmann::json& level) { level["pass_rate"] = rate; }, realId);
    }
    template <class D>
    static D* Top() {
        auto entries = Dialog::StackEntries();
        return entries.empty() ? nullptr : dynamic_cast<D*>(entries.back());
    }
    static float PanelScale(RectTransform* panel) {
        return panel ? panel->transform().localScale().x : -1;
    }
    // Real seconds, in frames of one physics step; they pass while play is stopped.
    void Wait(float seconds) { StepsFor(seconds); }
};

TEST_F(LevelGreetingTest, TheLinesReminderPopsInThenTheBannerComesAndGoesOnRealTime) {
    StartWithPassRate(1, 0.855f);
    OpenLevel(1);  // three lines
    auto* reminder = Top<MissionRemindDialog>();
    ASSERT_NE(reminder, nullptr);
    EXPECT_EQ(reminder->limitedNum->text, "x 3");
    RectTransform* panel = reminder->dialogContainer.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_LT(PanelScale(panel), 0.3f);
    Wait(0.2f);
    float growing = PanelScale(panel);
    EXPECT_GT(growing, 0.3f);
    Wait(0.4f);
    EXPECT_FLOAT_EQ(PanelScale(panel), 1);
    EXPECT_EQ(Time::timeScale(), 0);
    double gameTime = Time::time();
    Wait(2);
    EXPECT_EQ(Time::time(), gameTime) << "the world waits for the player";
    EXPECT_EQ(Top<HardLevelDialog>(), nullptr) << "no banner while the reminder is up";

    TapPixel(540, 1190);  // its OK button
    EXPECT_EQ(Top<MissionRemindDialog>(), nullptr);
    EXPECT_EQ(Time::timeScale(), 1);
    Wait(0.14f);
    EXPECT_EQ(Top<HardLevelDialog>(), nullptr) << "the banner waits 0.2 s";
    Wait(0.1f);
    Weak<HardLevelDialog> banner = Top<HardLevelDialog>();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->subTitle->text, "Only 86% of players passed this level");
    EXPECT_EQ(Time::timeScale(), 0);
    gameTime = Time::time();
    double openedAt = Time::unscaledTime();

    // The band opens from 0.6 of its height, the picture and the title slide in from both sides
    // and stay, then leave the other way.
    RectTransform* band = banner->dialogContainer.Get();
    ASSERT_NE(band, nullptr);
    EXPECT_LT(band->transform().localScale().y, 1);
    Wait(1);
    EXPECT_FLOAT_EQ(band->transform().localScale().y, 1);
    EXPECT_FLOAT_EQ(banner->image->anchoredPosition().x, -256);
    EXPECT_FLOAT_EQ(banner->title->anchoredPosition().x, 120);
    Wait(2.2f);  // 3.25 s in: the slide-out is over, the band folds
    EXPECT_FLOAT_EQ(banner->image->anchoredPosition().x, 660);
    EXPECT_FLOAT_EQ(banner->title->anchoredPosition().x, -900);
    ASSERT_TRUE(banner);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(Time::time(), gameTime) << "no game time passes under the banner";
    for (int i = 0; i < 50 && banner; ++i) Steps(1);
    EXPECT_FALSE(banner);
    EXPECT_NEAR(Time::unscaledTime() - openedAt, HardLevelDialog::kDuration, 0.05)
        << "gone by itself after 3.43 s of real time";
    EXPECT_EQ(Time::timeScale(), 1);
    Steps(2);
    EXPECT_GT(Time::time(), gameTime);
}

TEST_F(LevelGreetingTest, TheBannerLeavesEarlyOnTheBackKey) {
    StartWithPassRate(11, 0.605f);
    OpenLevel(11);  // no limits: the banner 0.2 s after the start
    EXPECT_EQ(Top<HardLevelDialog>(), nullptr);
    Wait(0.3f);
    Weak<HardLevelDialog> banner = Top<HardLevelDialog>();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->subTitle->text, "Only 61% of players passed this level");
    Input::KeyDown(Key::Back);
    Steps(2);
    EXPECT_FALSE(banner);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(LevelGreetingTest, TheInkReminderShowsItsLimitAndTheBackKeyLeadsOnToTheBanner) {
    StartWithPassRate(10, 0.63f);
    OpenLevel(10);  // 37 ml of ink
    auto* reminder = Top<InkLimitRemindDialog>();
    ASSERT_NE(reminder, nullptr);
    EXPECT_EQ(reminder->limitedNum->text, "37ml");
    EXPECT_LT(PanelScale(reminder->dialogContainer.Get()), 0.3f);
    Wait(0.6f);
    EXPECT_FLOAT_EQ(PanelScale(reminder->dialogContainer.Get()), 1);
    EXPECT_EQ(Time::timeScale(), 0);
    Input::KeyDown(Key::Back);
    Steps(1);
    EXPECT_EQ(Top<InkLimitRemindDialog>(), nullptr);
    EXPECT_EQ(Time::timeScale(), 1);
    Wait(0.3f);
    EXPECT_NE(Top<HardLevelDialog>(), nullptr) << "closing it any way runs its close action";
}

TEST_F(LevelGreetingTest, ALevelWithBothLimitsShowsOnlyTheLinesReminder) {
    StartWith(
        [](nlohmann::json& level) {
            level["ink_limited"] = 40;
            level["pass_rate"] = 0.855;
        },
        1);
    OpenLevel(1);
    int reminders = 0;
    for (Dialog* d : Dialog::StackEntries()) {
        reminders += dynamic_cast<MissionRemindDialog*>(d) != nullptr;
        EXPECT_EQ(dynamic_cast<InkLimitRemindDialog*>(d), nullptr);
    }
    EXPECT_EQ(reminders, 1);
    Wait(0.6f);
    TapPixel(540, 1190);
    Wait(0.3f);
    EXPECT_NE(Top<HardLevelDialog>(), nullptr);
    for (Dialog* d : Dialog::StackEntries())
        EXPECT_EQ(dynamic_cast<InkLimitRemindDialog*>(d), nullptr);
}

TEST_F(LevelGreetingTest, APassRateOfZeroNeverOpensTheBanner) {
    struct Case {
        int realId;
        bool reminder;
    };
    for (Case c : {Case{11, false}, Case{1, true}}) {
        SCOPED_TRACE(c.realId);
        StartWith([](nlohmann::json& level) { level["pass_rate"] = 0; }, c.realId);
        OpenLevel(c.realId);
        if (c.reminder) {
            ASSERT_NE(Top<MissionRemindDialog>(), nullptr);
            Wait(0.6f);
            TapPixel(540, 1190);
        }
        Wait(1);
        for (Dialog* d : Dialog::StackEntries())
            EXPECT_EQ(dynamic_cast<HardLevelDialog*>(d), nullptr);
        EXPECT_EQ(Time::timeScale(), 1);
        while (Dialog::TryCloseDialog()) Steps(1);
    }
}

TEST_F(LevelGreetingTest, AScrollingLevelsTwoBannersComeOneAfterTheOther) {
    StartWithPassRate(35, 0.29f);  // a tall scrolling level without limits
    OpenLevel(35);
    enum Kind { None, Hard, Arcade, Both };
    auto showing = [] {
        bool hard = false, arcade = false;
        for (Dialog* d : Dialog::StackEntries()) {
            hard = hard || dynamic_cast<HardLevelDialog*>(d);
            arcade = arcade || dynamic_cast<ArcadeModeDialog*>(d);
        }
        return hard && arcade ? Both : hard ? Hard : arcade ? Arcade : None;
    };
    // Right of the hard banner's title its dark band; on the arcade strip the yellow foot of
    // its joystick, where the hard banner has its band as well.
    auto seen = [this] {
        auto shot = Capture();
        DrawOnlyCaptures();  // the scrolling level is slow to draw every step
        if (!shot) return None;
        auto at = [&](int x, int y) {
            return shot->Pixel(shot->width * x / 1080, shot->height * y / 1920);
        };
        Color band = at(1000, 700), foot = at(240, 805);
        bool hard = band.r < 0.3f && band.g < 0.3f && band.b < 0.35f;
        bool arcade = foot.r > 0.9f && foot.g > 0.65f && foot.b < 0.45f;
        return hard && arcade ? Both : hard ? Hard : arcade ? Arcade : None;
    };
    // Both were due 0.2 s after the start; 0.6 s later the first stands still, fully open.
    Wait(0.8f);
    Kind first = showing();
    ASSERT_TRUE(first == Hard || first == Arcade) << "one banner, not " << first;
    EXPECT_EQ(seen(), first);
    Kind second = first == Hard ? Arcade : Hard;
    // The first closes itself (3.43 s or 2.53 s after it opened); the other follows at once.
    Wait(3.9f);
    EXPECT_EQ(showing(), second);
    EXPECT_EQ(seen(), second);
    EXPECT_EQ(Time::timeScale(), 0) << "play waits under the second banner too";
    for (int i = 0; i < 400 && showing() != None; ++i) Steps(1);
    EXPECT_EQ(showing(), None);
    EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace bm
