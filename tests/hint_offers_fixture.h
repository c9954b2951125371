#pragma once
// Scene tests of the hint offers on the shipped levels: a level opened at the display level a
// test needs (levels without scenes put before it), the ad bridge kept across reloads, taps on
// the hint button and the floating hint where a player finds them, and what they leave behind.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "data/user_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "framework/dialogs/dialog.h"
#include "level/game_controller.h"
#include "level/hint/sensitive_zone.h"
#include "platform/android_ad_bridge.h"
#include "rewards/shop_dialog.h"
#include "tests/game_scenes_fixture.h"

namespace bm {

class HintOffersFixture : public GameScenesFixture {
protected:
    static constexpr float kHintButtonX = 990, kHintButtonY = 440;
    static constexpr float kFloatHintX = 990, kFloatHintY = 620;

    void SetUp() override {
        GameScenesFixture::SetUp();
        UserBehaviour::Instance().ClearForTests();
    }
    void TearDown() override {
        UserBehaviour::Instance().ClearForTests();
        GameScenesFixture::TearDown();
    }

    // The shipped configuration with the level of this real id moved to this display level.
    void OnDisplay(int realId, int display) {
        if (GameRecord::GetDisplayLevel(GameRecord::GetOrderById(realId)) == display) return;
        nlohmann::json config =
            nlohmann::json::parse(ReadBytes(SourceDir() / "assets/Config/level_config.json"));
        for (auto& chapter : config["chapters"]) {
            auto& levels = chapter["levels"];
            for (size_t i = 0; i < levels.size(); ++i) {
                if (levels[i] != realId) continue;
                int fillers =
                    display - GameRecord::GetDisplayLevel(GameRecord::GetOrderById(realId));
                for (int f = 0; f < fillers; ++f) levels.insert(levels.begin(), 800 + f);
                GameRecord::LoadLevelConfig(config);
                return;
            }
        }
        ADD_FAILURE() << "no level " << realId;
    }
    // Opens the level (at a display level, when given) past its greeting.
    GameController* Open(int realId, int display = 0) {
        StartGame();
        if (display > 0) OnDisplay(realId, display);
        OpenLevel(realId);
        DismissLevelGreeting();
        Steps(2);
        return GameController::Instance();
    }
    // The Android side in this mode with an ad bridge that outlives the level scenes.
    void StartAds(android::Mode mode) {
        StartAndroidSide(mode);
        AddAdBridge();
    }
    void AddAdBridge() {
        for (GameObject* old : std::vector<GameObject*>(World::Get().roots()))
            if (old->name() == "AndroidAdBridge") World::Get().DestroyImmediate(old);
        GameObject* bridge = GameObject::Create("AndroidAdBridge");
        bridge->AddComponent<AndroidAdBridge>();
        World::Get().DontDestroyOnLoad(bridge);
    }

    void TapHintButton() {
        TapPixel(kHintButtonX, kHintButtonY);
        Steps(1);
    }
    void TapFloatHint() {
        TapPixel(kFloatHintX, kFloatHintY);
        Steps(1);
    }
    static bool CoinBadgeShown() {
        GameObject* ui = GameObject::Find("LevelUI");
        GameObject* badge = ui ? ui->FindChild("NavBar/HintButton/HintImage/Image") : nullptr;
        return badge && badge->activeSelf();
    }
    // The pointing hand over the hint button, when one is shown.
    static GameObject* Hand() {
        GameObject* button = GameObject::Find("LevelUI/NavBar/HintButton");
        return button ? button->FindChild("HintGuideHand") : nullptr;
    }
    static int HintTimes() { return CPlayerPrefs::GetInt(PrefKeys::AppeventHint, 0); }
    size_t HintReports() {
        size_t n = 0;
        for (auto& call : CallsOf("sendEvent")) n += call["args"][0] == "hint";
        return n;
    }
    size_t LoadsOf(int viewId) {
        size_t n = 0;
        for (auto& call : CallsOf("loadAd")) n += call["args"][0] == viewId;
        return n;
    }
    std::string LatestToast() {
        auto toasts = CallsOf("showToast");
        return toasts.empty() ? "" : toasts.back()["args"][0].get<std::string>();
    }
    static std::vector<GameObject*> Zones() {
        return GameObject::FindGameObjectsWithTag(SensitiveZone::kTag);
    }
    static std::vector<GameObject*> Lines() { return GameObject::FindGameObjectsWithTag("Line"); }
    static bool TopDialogIsShop() {
        auto entries = Dialog::StackEntries();
        return !entries.empty() && dynamic_cast<ShopDialog*>(entries.back()) != nullptr;
    }
    void ClearDialogs() {
        while (Dialog::TryCloseDialog()) Steps(1);
    }
};

}  // namespace bm
