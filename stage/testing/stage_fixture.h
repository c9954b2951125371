#pragma once
// The data fixture for the stage: the game's assets and data started, the preference store on a
// file in the test's folder (so a restart can read back what reached the disk), and helpers to
// make a stage store or load the Stage scene and tap on it.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/testing/data_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "framework/dialogs/dialog.h"
#include "rewards/rewards_components.h"
#include "stage/home_controller_new.h"
#include "stage/stick_upgrade_manager.h"

namespace bm {

class StageFixture : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        RegisterRewardsComponents();  // the stage's coin counter
        PlayerPrefs::Open(PrefsFile());
    }
    void TearDown() override {
        PlayerPrefs::OpenInMemory();
        DataFixture::TearDown();
    }

    std::filesystem::path PrefsFile() { return TempDir() / "stage-prefs.json"; }

    // Game data up, as the splash brings it.
    void StartGame() { GameDataStartup::Run(); }
    // The same for a player whose first level and first guided upgrades are behind them, so no
    // guide step covers the stage home.
    void StartGuidedPlayer() {
        StartGame();
        CPlayerPrefs::SetFirstTimePlay(false);
        CPlayerPrefs::SetStageGuideShow(true);
    }

    // A crash and a new launch: what was not flushed is gone; the data starts again. The
    // caller makes the scene objects anew.
    void Relaunch() {
        PlayerPrefs::Open(PrefsFile());
        GameDataStartup::ResetForTests();
        GameDataStartup::Run();
    }

    // A number of the store file as it stands on disk; null when it is not there.
    nlohmann::json OnDisk(const std::string& key) {
        std::ifstream in(PrefsFile());
        if (!in) return nullptr;
        nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
        for (const char* group : {"ints", "floats"})
            if (file.contains(group) && file[group].contains(key)) return file[group][key];
        return nullptr;
    }

    StickUpgradeManager* MakeStore(const std::string& config = "Config/stage_config") {
        GameObject* object = GameObject::Create("StageStore");
        object->SetActive(false);  // the configuration is named before the store wakes
        auto* store = object->AddComponent<StickUpgradeManager>();
        store->config = config;
        object->SetActive(true);
        return store;
    }

    void SetCoins(float coins) { GameRecord::SetCoinsVolume(coins); }
    // Progress as the display number of the highest passed level; the next one is current.
    static void PassUpTo(int display) {
        for (int level = 0; level < 200; ++level)
            if (GameRecord::GetDisplayLevel(level) == display) {
                GameRecord::SetMaxPassedLevel(level);
                GameRecord::SetCurrentLevel(level + 1);
                return;
            }
    }

    // The stage home scene loaded and one frame on; its page, or null with the load's log.
    HomeControllerNew* OpenHome() {
        bool loaded = LoadScene("HomeNew");
        EXPECT_TRUE(loaded);
        if (!loaded)
            for (const auto& line : logs()) ADD_FAILURE() << line;
        Step();
        GameObject* page = GameObject::Find("HomePage");
        return page ? page->GetComponent<HomeControllerNew>() : nullptr;
    }

    // The top dialog when it is a D.
    template <class D>
    static D* Top() {
        auto entries = Dialog::StackEntries();
        return entries.empty() ? nullptr : dynamic_cast<D*>(entries.back());
    }

    // A tap at a reference pixel of the 1080 x 1920 screen, then frames until the next tap pays.
    void Tap(float x = 540, float y = 1100) {
        TouchDown(x, y);
        Step(2);
        TouchUp(x, y);
        Step(6);
    }
};

}  // namespace bm
