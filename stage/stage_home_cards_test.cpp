// The stage home's cards as a player sees them: a new item's stage object drawn inside its card,
// and the new-venue card over the home buttons, which take no tap while it shows.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "stage/home_controller_new.h"
#include "stage/stage_item_upgraded_dialog.h"
#include "stage/stage_upgrade_button.h"
#include "stage/testing/stage_fixture.h"

namespace bm {
namespace {

class StageHomeCardsTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        StartGuidedPlayer();
    }
    // Where an object of a canvas lands in a captured frame (origin top left).
    static Vec2 OnFrame(const GameObject* object) {
        Canvas* canvas = Canvas::RootOf(object);
        Vec2 screen = canvas ? canvas->WorldToScreen(object->transform().position()) : Vec2{0, 0};
        return {screen.x, static_cast<float>(Screen::height()) - screen.y};
    }
    // The share of pixels of a square around centre that differ clearly between two frames.
    static float Changed(const Image& a, const Image& b, Vec2 centre, int half) {
        int changed = 0, all = 0;
        for (int y = static_cast<int>(centre.y) - half; y < static_cast<int>(centre.y) + half; ++y)
            for (int x = static_cast<int>(centre.x) - half; x < static_cast<int>(centre.x) + half;
                 ++x) {
                if (x < 0 || y < 0 || x >= a.width || y >= a.height) continue;
                Color p = a.Pixel(x, y), q = b.Pixel(x, y);
                float d = std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
                ++all;
                if (d > 0.15f) ++changed;
            }
        return all ? static_cast<float>(changed) / static_cast<float>(all) : 0;
    }
    int PlayPresses() const {
        int n = 0;
        for (const std::string& line : logs())
            if (line.find("Analytics.SE: stage,play,") != std::string::npos) ++n;
        return n;
    }
};

TEST_F(StageHomeCardsTest, TheNewStereoCardShowsTheSpeakerOnTheCard) {
    PassUpTo(12);
    SetCoins(1000);
    ASSERT_NE(OpenHome(), nullptr);
    ASSERT_NE(EnableRendering(), nullptr);
    auto* button =
        GameObject::Find("HomePage/ItemUpgradeButton")->GetComponent<StageUpgradeButton>();
    for (int i = 0; i < 5; ++i) button->OnUpgradeItemClicked();
    Step();
    auto* card = Top<StageItemUpgradedDialog>();
    ASSERT_NE(card, nullptr);
    StepSeconds(0.6f);  // popped in
    ASSERT_NE(card->center, nullptr);
    Transform& center = card->center->transform();
    ASSERT_EQ(center.childCount(), 1);
    GameObject* speaker = center.GetChild(0)->gameObject();
    // The speaker keeps the size the card gives it, whatever its idle animation keys.
    StepSeconds(0.3f);
    EXPECT_NEAR(speaker->transform().localScale().x, 100, 1e-3);
    auto shown = Capture();
    ASSERT_TRUE(shown);
    speaker->SetActive(false);
    auto plain = Capture();
    ASSERT_TRUE(plain);
    Vec2 at = OnFrame(card->center.Get());
    EXPECT_GT(Changed(*shown, *plain, at, 50), 0.3f) << "no speaker on the card's centre";
}

TEST_F(StageHomeCardsTest, TheNewVenueCardHoldsTheHomeButtonsAndItsOkChangesTheVenue) {
    ASSERT_NE(OpenHome(), nullptr);
    GameObject* play = GameObject::Find("HomePage/PlayButton");
    ASSERT_NE(play, nullptr);
    Vec2 playAt = OnFrame(play);
    int threshold = StickUpgradeManager::Instance()->GetStageLevels()[1].hearts;
    GameRecord::SetHeartCount(static_cast<float>(threshold) - 0.5f);
    Tap(540, 600);  // on the stage, clear of the buttons
    ASSERT_EQ(StickUpgradeManager::Instance()->GetStageLevel(), 2);
    GameObject* msg = GameObject::Find("HomePage/Overlay/StageUpgradeMsg");
    ASSERT_NE(msg, nullptr);
    // Drawn after every home button.
    EXPECT_EQ(msg->transform().parent()->parent()->GetChild(
                  msg->transform().parent()->parent()->childCount() - 1),
              msg->transform().parent());

    // While the banner slides and while the card waits, Play takes no tap.
    Tap(playAt.x, playAt.y);
    StepSeconds(2.7f);
    Tap(playAt.x, playAt.y);
    StepSeconds(0.5f);
    EXPECT_EQ(PlayPresses(), 0);
    EXPECT_EQ(World::Get().activeSceneName(), "HomeNew");
    ASSERT_NE(GameObject::Find("HomePage/Overlay/StageUpgradeMsg"), nullptr);

    // OK changes the venue; then Play answers at the same place again.
    Tap(540, 1370);
    StepSeconds(0.8f);
    EXPECT_EQ(GameObject::Find("HomePage/Overlay/StageUpgradeMsg"), nullptr);
    GameObject* background = GameObject::Find("Stage/Background");
    ASSERT_NE(background, nullptr);
    auto* sprite = background->GetComponentInChildren<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_NE(sprite->sprite.find("bg_2"), std::string::npos) << sprite->sprite;
    Tap(playAt.x, playAt.y);
    EXPECT_EQ(PlayPresses(), 1);
}

}  // namespace
}  // namespace bm
