// The stickman story levels as a player meets them in the stickman test mode: orders 6 to 10 play
// levels 650 to 654; the stickman speaks on entry and play waits for him; his props react to the
// win; the tip about the next level holds the result page back until it is closed; and the guide
// at order 7 comes once and puts every dialog away.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "engine/animator/animator.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog.h"
#include "framework/localization/localized_text.h"
#include "framework/navigation/scene_navigator.h"
#include "level/game_controller.h"
#include "level/story/hi_fi.h"
#include "level/story/stickman_enter_tip.h"
#include "level/story/stickman_guide_anim.h"
#include "level/story/stickman_guide_dialog.h"
#include "level/story/stickman_tip.h"
#include "screens/hard_level_dialog.h"
#include "screens/limit_remind_dialog.h"
#include "screens/win_page_dialog.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

class StickmanLevelsTest : public GameScenesFixture {
protected:
    // The stickman test mode on; the stickman stage hidden or not.
    void StartStoryMode(bool stageHidden = false) {
        nlohmann::json answers = nlohmann::json::array();
        answers.push_back({{"class", "KorvelPlayerActivity"},
                           {"method", "getConfigString"},
                           {"answer", R"({"stickman_level_new": 1})"}});
        answers.push_back({{"class", "KorvelPlayerActivity"},
                           {"method", "isHideStickmanStage"},
                           {"answer", stageHidden}});
        StartScript(nlohmann::json{{"answers", answers}, {"otherCalls", "none"}}.dump());
        // A new Android side makes a new registry: the outcomes are heard on its bus.
        Reg::Get().EventDispatcher.AddEventListener(EventName::EVENT_GAME_OVER, this,
                                                    &StickmanLevelsTest::OnOutcome);
        StartGame();
    }
    void OnOutcome(const AppEvent<bool>& e) { outcomes.push_back(e.data()); }
    template <class D>
    static D* Shown() {
        for (Dialog* d : Dialog::StackEntries())
            if (auto* wanted = dynamic_cast<D*>(d)) return wanted;
        return nullptr;
    }
    // Level objects by name, shown or hidden.
    static GameObject* Find(const std::string& path) {
        GameObject* level = GameObject::Find("Level");
        if (path.rfind("Level/", 0) == 0 && level) return level->FindChild(path.substr(6));
        return GameObject::Find(path);
    }
    static std::string Words(const std::string& key) { return LocalizedText::Text(key); }
    // Plays the level's own solution to its win (the stroke waits for nothing on screen).
    void WinWithHint() {
        DrawHintPath();
        for (int i = 0; i < 600 && outcomes.empty(); ++i) Steps(1);
        ASSERT_EQ(outcomes, std::vector<bool>{true});
    }
    // Opens the level with its enter tip already heard, as on a replay.
    void OpenHeard(int realId) {
        Reg::Get().lastStickLevel = GameRecord::GetOrderById(realId);
        GameRecord::retryLevel = GameRecord::GetOrderById(realId);
        OpenLevel(realId);
    }
};

TEST_F(StickmanLevelsTest, OrdersSixToTenPlayTheStoryLevelsWithTheirEntries) {
    StartStoryMode();
    for (int order = 6; order <= 10; ++order) {
        int id = 650 + order - 6;
        SCOPED_TRACE(order);
        EXPECT_EQ(GameRecord::GetRealLevelId(order), id);
        EXPECT_EQ(GameRecord::GetOrderById(id), order);
        const LevelInfo* info = GameRecord::GetLevelInfo(order);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->enterLevelTipKey, "stickman_enter_" + std::to_string(id));
        EXPECT_EQ(info->nextLevelTipKey, "stickman_next_" + std::to_string(id));
        EXPECT_FALSE(Words(info->nextLevelTipKey).empty());
    }
    EXPECT_EQ(GameRecord::GetRealLevelId(11), 6) << "the orders after them keep their levels";

    // The level page goes to the story level of the order, and says who the player meets.
    ASSERT_TRUE(SceneNavigator::GotoLevel(8, false));
    for (int i = 0; i < 200 && World::Get().activeSceneName() != "Level652"; ++i) Steps(1);
    ASSERT_EQ(World::Get().activeSceneName(), "Level652");
    Steps(2);
    ASSERT_NE(GameController::Instance(), nullptr);
    EXPECT_EQ(GameController::Instance()->currentLevel, 8);
    auto* tip = Shown<StickmanEnterTip>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->tipText->text, Words("stickman_enter_652"));
}

TEST_F(StickmanLevelsTest, WithoutTheTestModeTheStoryLevelsStayOutOfThePlayList) {
    StartGame();
    EXPECT_EQ(GameRecord::GetRealLevelId(6), 1);
    EXPECT_EQ(GameRecord::GetOrderById(650), 1);
    for (int order : {6, 7, 8, 9, 10, 11})
        EXPECT_NE(GameRecord::GetRealLevelId(order) / 10, 65) << order;
}

TEST_F(StickmanLevelsTest, TheEnterTipStopsPlayAtOnceForItsTimeThenLetsThePlayerDraw) {
    StartStoryMode();
    OpenLevel(650);
    double shownAt = Time::unscaledTime() - 0.02;  // it came with the level's first frame
    Weak<StickmanEnterTip> tip = Shown<StickmanEnterTip>();
    ASSERT_TRUE(tip);
    std::string words = Words("stickman_enter_650");
    EXPECT_EQ(tip->tipText->text, words);
    float stays = StickmanEnterTip::ShownSeconds(words);
    ASSERT_GE(stays, 3.5f);
    EXPECT_EQ(Time::timeScale(), 0) << "play stops as soon as the stickman speaks";
    RectTransform* bubble = tip->viewRectTransform.Get();
    ASSERT_NE(bubble, nullptr);
    float home = 0;  // the bubble's place in the template
    EXPECT_LT(bubble->anchoredPosition().x, home - 700) << "it comes in from the left";

    // A stroke while the tip is up draws nothing: the painter waits with the world.
    Stroke({{-2.4f, 2.95f}, {-1.0f, 2.7f}, {0.5f, 2.4f}, {2.0f, 2.15f}});
    EXPECT_EQ(GameController::Instance()->inkUsed, 0);
    StepsFor(0.8f);
    EXPECT_NEAR(bubble->anchoredPosition().x, home, 1);
    EXPECT_NEAR(tip->panel->color.a, 0.3f, 0.01f);

    // Its time on real time, then it slides away in 0.4 s, and play runs.
    double leaving = -1, gone = -1;
    for (int i = 0; i < 400 && gone < 0; ++i) {
        Steps(1);
        double now = Time::unscaledTime() - shownAt;
        if (!tip)
            gone = now;
        else if (leaving < 0 && bubble->anchoredPosition().x > home + 1)
            leaving = now;
        if (tip && leaving < 0) {
            EXPECT_EQ(Time::timeScale(), 0) << now;
        }
    }
    EXPECT_NEAR(leaving, stays, 0.05);
    EXPECT_NEAR(gone, stays + 0.4, 0.06);
    EXPECT_EQ(Time::timeScale(), 1);
    DrawHintPath();
    EXPECT_GT(GameController::Instance()->inkUsed, 20);

    // Back on the same level (a retry), the stickman has had his say.
    OpenLevel(650);
    EXPECT_EQ(Shown<StickmanEnterTip>(), nullptr);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(StickmanLevelsTest, ALongerTipStaysLongerAndTheBackKeyEndsItEarly) {
    EXPECT_FLOAT_EQ(StickmanEnterTip::ShownSeconds(std::string(30, 'a')), 3.5f);
    EXPECT_FLOAT_EQ(StickmanEnterTip::ShownSeconds(std::string(60, 'a')), 5.4f);
    // Letters, not bytes: 60 Cyrillic letters are 120 bytes.
    std::string cyrillic;
    for (int i = 0; i < 60; ++i) cyrillic += "ж";
    EXPECT_FLOAT_EQ(StickmanEnterTip::ShownSeconds(cyrillic), 5.4f);

    StartStoryMode();
    OpenLevel(653);
    Weak<StickmanEnterTip> tip = Shown<StickmanEnterTip>();
    ASSERT_TRUE(tip);
    Input::KeyDown(Key::Back);
    Steps(1);
    StepsFor(0.45f);
    EXPECT_FALSE(tip);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(StickmanLevelsTest, TheHitStickmanFallsOnTheWinAndGetsUpForTheEnding) {
    StartStoryMode();
    OpenHeard(650);
    GameObject* taunt = Find("Level/Taunt");
    auto* animator = Find("Level/Stickman")->GetComponent<Animator>();
    ASSERT_TRUE(taunt && animator);
    EXPECT_TRUE(animator->IsInState("Idle"));
    WinWithHint();
    Steps(2);
    EXPECT_TRUE(animator->IsInState("Hit"));
    EXPECT_FALSE(taunt->activeSelf());
    EXPECT_EQ(Find("Level/Stickman")->GetComponent<SpriteRenderer>()->sprite,
              "Images/Story/stickman_hit");
    Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_SHOW_ENDING);
    Steps(2);
    EXPECT_TRUE(animator->IsInState("End"));
}

TEST_F(StickmanLevelsTest, TheSleeperWakesAMomentAfterTheWinAndHisZzzGo) {
    StartStoryMode();
    OpenHeard(651);
    auto* bed = Find("Level/Stickman")->GetComponent<SpriteRenderer>();
    GameObject* zzz = Find("Level/Zzz");
    GameObject* woken = Find("Level/Woken");
    ASSERT_TRUE(bed && zzz && woken);
    EXPECT_TRUE(zzz->activeSelf());
    EXPECT_FALSE(woken->activeSelf());
    DrawHintPath();
    for (int i = 0; i < 600 && outcomes.empty(); ++i) Steps(1);
    ASSERT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_FALSE(zzz->activeSelf());
    EXPECT_TRUE(woken->activeSelf());
    EXPECT_EQ(bed->sprite, "Images/Story/stickman_sleep") << "he wakes 0.1 s later";
    StepsFor(0.12f);
    EXPECT_EQ(bed->sprite, "Images/Story/stickman_awake");
}

TEST_F(StickmanLevelsTest, TheTimidStickmanIsFrightenedByTheWin) {
    StartStoryMode();
    OpenHeard(652);
    auto* sprite = Find("Level/Timid")->GetComponent<SpriteRenderer>();
    auto* animator = Find("Level/Timid")->GetComponent<Animator>();
    GameObject* sweat = Find("Level/TimidSweat");
    ASSERT_TRUE(sprite && animator && sweat);
    EXPECT_FALSE(sweat->activeSelf());
    WinWithHint();
    Steps(2);
    EXPECT_EQ(sprite->sprite, "Images/Story/stickman_scared");
    EXPECT_TRUE(animator->IsInState("Frighten"));
    EXPECT_TRUE(sweat->activeSelf());
}

TEST_F(StickmanLevelsTest, TheSpeakerFallsSilentAndGrayAndItsDancerTurnsFrightened) {
    StartStoryMode();
    OpenHeard(653);
    auto* hifi = Find("Level/HiFi")->GetComponent<HiFi>();
    auto* box = Find("Level/HiFi/Box")->GetComponent<ShapeRenderer>();
    GameObject* light = Find("Level/HiFi/Light");
    auto* dancer = Find("Level/Dancer")->GetComponent<Animator>();
    ASSERT_TRUE(hifi && box && light && dancer);
    Steps(3);
    EXPECT_TRUE(hifi->IsBeating());
    EXPECT_TRUE(dancer->IsInState("IdleRight")) << "he faces the speaker";
    EXPECT_LT(Find("Level/Dancer")->transform().localScale().x, 0);
    Color before = box->fillColor;
    EXPECT_NE(before.r, before.g) << "the speaker is coloured while it plays";
    WinWithHint();
    Steps(2);
    EXPECT_FALSE(hifi->IsBeating());
    EXPECT_FALSE(light->activeSelf());
    EXPECT_EQ(box->fillColor.r, box->fillColor.g);
    EXPECT_EQ(box->fillColor.g, box->fillColor.b);
    EXPECT_TRUE(dancer->IsInState("Frighten"));
}

TEST_F(StickmanLevelsTest, OnTheLastRoofOneWinKnocksTheBullyOverAndFrightensHisBuddy) {
    StartStoryMode();
    OpenHeard(654);
    auto* bully = Find("Level/Stickman")->GetComponent<Animator>();
    auto* buddy = Find("Level/Buddy")->GetComponent<Animator>();
    ASSERT_TRUE(bully && buddy);
    WinWithHint();
    Steps(2);
    EXPECT_TRUE(bully->IsInState("Hit"));
    EXPECT_TRUE(buddy->IsInState("Frighten"));
    EXPECT_TRUE(Find("Level/BuddySweat")->activeSelf());
    EXPECT_FALSE(Find("Level/Taunt")->activeSelf());
}

TEST_F(StickmanLevelsTest, TheNextLevelTipTypesItsWordsAndHoldsTheResultUntilClosed) {
    StartStoryMode();
    OpenHeard(650);
    WinWithHint();
    StepsFor(1.0f);
    EXPECT_EQ(Shown<StickmanTip>(), nullptr) << "1.1 s after the win";
    StepsFor(0.14f);
    Weak<StickmanTip> tip = Shown<StickmanTip>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(Time::timeScale(), 0);
    Text* text = tip->tipText.Get();
    Button* close = tip->closeBtn.Get();
    ASSERT_TRUE(text && close);
    std::string words = Words("stickman_next_650");

    // While the words type themselves out the close button stays shrunk to nothing.
    StepsFor(0.5f);
    EXPECT_LT(text->text.size(), words.size());
    EXPECT_EQ(close->transform().localScale().x, 0);
    int guard = 0;
    while (text->text != words && guard++ < 500) {
        EXPECT_EQ(close->transform().localScale().x, 0);
        Steps(1);
    }
    ASSERT_EQ(text->text, words);
    StepsFor(0.46f);
    EXPECT_EQ(close->transform().localScale().x, 0) << "0.5 s after the last letter";
    StepsFor(0.5f);
    EXPECT_NEAR(close->transform().localScale().x, 1, 0.05f);

    // No timeout: the result page waits on game time for the player.
    StepsFor(8);
    ASSERT_TRUE(tip);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(Shown<WinPageDialog>(), nullptr);
    close->onClick.Invoke();
    StepsFor(0.2f);
    ASSERT_TRUE(tip) << "it slides away first";
    StepsFor(0.3f);
    EXPECT_FALSE(tip);
    EXPECT_EQ(Time::timeScale(), 1);
    for (int i = 0; i < 200 && !Shown<WinPageDialog>(); ++i) Steps(1);
    EXPECT_NE(Shown<WinPageDialog>(), nullptr);
}

TEST_F(StickmanLevelsTest, TheGuideAtOrderSevenComesOnceWhenTheStageIsHidden) {
    StartStoryMode(/*stageHidden=*/true);
    OpenLevel(651);
    Weak<StickmanGuideDialog> guide = Shown<StickmanGuideDialog>();
    ASSERT_TRUE(guide);
    Weak<StickmanEnterTip> tip = Shown<StickmanEnterTip>();
    ASSERT_TRUE(tip) << "the sleeper speaks under the guide";
    EXPECT_FALSE(CPlayerPrefs::GetBool(PrefKeys::IsShowStickGuide, true));
    Transform& ok = guide->okButton->transform();
    StepsFor(1.9f);
    EXPECT_EQ(ok.localScale().x, 0) << "the OK button waits 2 s";
    StepsFor(0.6f);
    EXPECT_NEAR(ok.localScale().x, 1, 0.05f);

    guide->OnOKButtonClick();
    Steps(1);
    EXPECT_FALSE(guide) << "gone at once";
    EXPECT_TRUE(Dialog::StackEntries().empty()) << "every dialog is put away";
    EXPECT_FALSE(Dialog::TryCloseDialog());
    // The tip it put away still ends by itself, and play runs once it has gone.
    ASSERT_TRUE(tip);
    EXPECT_EQ(Time::timeScale(), 0);
    float stays = StickmanEnterTip::ShownSeconds(Words("stickman_enter_651"));
    EXPECT_GT(stays, 3.5f) << "a long tip";
    StepsFor(stays + 0.45f - 2.5f);
    EXPECT_FALSE(tip);
    EXPECT_EQ(Time::timeScale(), 1);

    OpenLevel(651);
    EXPECT_EQ(Shown<StickmanGuideDialog>(), nullptr) << "once only";
}

TEST_F(StickmanLevelsTest, TheGuideStaysAwayWhileTheStageIsOffered) {
    StartStoryMode(/*stageHidden=*/false);
    OpenLevel(651);
    EXPECT_EQ(Shown<StickmanGuideDialog>(), nullptr);
    EXPECT_TRUE(CPlayerPrefs::GetBool(PrefKeys::IsShowStickGuide, true));
}

// The guide's OK button empties the dialog stack, but what it empties is not closed: a lines
// reminder under it stays on screen, and its own button still runs its close action (the
// pass-rate banner that follows it).
TEST_F(StickmanLevelsTest, ALimitReminderUnderTheGuideKeepsItsCloseAction) {
    StartStoryMode(/*stageHidden=*/true);
    auto config = Resources::LoadJson("Config/level_config");
    ASSERT_TRUE(config);
    for (auto& level : (*config)["levels"])
        if (level["id"] == 651) {
            level["lines_limited"] = 2;
            level["pass_rate"] = 0.5;
        }
    GameRecord::LoadLevelConfig(*config);
    OpenLevel(651);
    Weak<MissionRemindDialog> reminder = Shown<MissionRemindDialog>();
    Weak<StickmanGuideDialog> guide = Shown<StickmanGuideDialog>();
    ASSERT_TRUE(reminder && guide);
    StepsFor(2.5f);
    guide->OnOKButtonClick();
    StepsFor(4.5f);  // the enter tip has gone by itself meanwhile
    ASSERT_TRUE(reminder) << "still on screen";
    EXPECT_EQ(Time::timeScale(), 0) << "and still holding play";
    EXPECT_EQ(Shown<HardLevelDialog>(), nullptr);
    reminder->OnButtonClick();
    StepsFor(0.3f);
    EXPECT_FALSE(reminder);
    EXPECT_NE(Shown<HardLevelDialog>(), nullptr) << "its close action ran";
}

TEST_F(StickmanLevelsTest, TheDrawingHintShowsAfterTheTipsAndGoesAtTheFirstStroke) {
    StartStoryMode();
    OpenHeard(651);
    GameObject* hint = Find("Canvas/StickmanGuide");
    ASSERT_NE(hint, nullptr);
    auto* anim = hint->GetComponent<StickmanGuideAnim>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->guideText->color.a, 0);
    StepsFor(1.4f);
    EXPECT_NEAR(anim->guideText->color.a, 1, 0.01f);
    EXPECT_NEAR(anim->guideImage->color.a, 1, 0.01f);
    Stroke({{-1.0f, -4.0f}, {0.0f, -4.2f}, {1.0f, -4.4f}});
    Steps(1);
    EXPECT_EQ(Find("Canvas/StickmanGuide"), nullptr);
}

}  // namespace
}  // namespace bm
