#pragma once
// End-to-end scene tests on the game's own assets: the level fixture's touches and steps, the
// screens' component types, the game data started from the shipped configuration, and taps in
// reference pixels.

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "data/game_data_startup.h"
#include "framework/dialogs/dialog.h"
#include "framework/events/app_event.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "level/testing/level_fixture.h"

namespace bm {

class GameScenesFixture : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        UseAssets(SourceDir() / "assets");
        Reg::Get().EventDispatcher.AddEventListener(EventName::EVENT_GAME_OVER, this,
                                                    &GameScenesFixture::OnGameOver);
    }

    void StartGame() { GameDataStartup::Run(); }

    // The game's own assets with extra files beside them (say, a stand-in for a dialog the game
    // does not ship yet), linked rather than copied so that it stays cheap.
    void UseGameAssetsWith(const std::map<std::string, std::string>& extraFiles) {
        namespace fs = std::filesystem;
        const fs::path game = SourceDir() / "assets";
        const fs::path root = TempDir() / "assets";
        for (const auto& [relative, content] : extraFiles) {
            fs::path file = root / relative;
            fs::create_directories(file.parent_path());
            std::ofstream(file, std::ios::trunc) << content;
        }
        LinkMissing(game, root);
        UseAssets(root);
    }

    // A tap at a reference pixel (1080 x 1920, origin top left), one physics step down and up.
    void TapPixel(float x, float y) {
        TouchDown(x, y);
        Steps(1);
        TouchUp(x, y);
        Steps(1);
    }

    // Rubs rows across a scratch card's centre, from row `from` to row `to` of 11 (reference
    // pixels), each a finger drawn 220 pixels across.
    void Rub(float cx, float cy, int from, int to) {
        for (int row = from; row < to; ++row) {
            float y = cy - 100 + row * 20;
            TouchDown(cx - 110, y);
            Steps(1);
            for (float x = cx - 110; x <= cx + 110; x += 20) {
                TouchMove(x, y);
                Steps(1);
            }
            TouchUp(cx + 110, y);
            Steps(1);
        }
    }

    // Closes what greets a level on its first entry, as the back key would: the limit reminder,
    // then the banners that come 0.2 s after it (or after the start), which take turns: the
    // next comes the frame after the last has gone.
    void DismissLevelGreeting() {
        while (Dialog::TryCloseDialog()) Steps(1);
        StepsFor(0.3f);
        for (int quiet = 0; quiet < 3; Steps(1)) quiet = Dialog::TryCloseDialog() ? 0 : quiet + 1;
    }

    // Outcomes announced on the bus so far, true for a win.
    std::vector<bool> outcomes;

private:
    // Links every entry of from that to lacks, descending into folders that to already holds.
    static void LinkMissing(const std::filesystem::path& from, const std::filesystem::path& to) {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(from)) {
            fs::path target = to / entry.path().filename();
            if (!fs::exists(target))
                fs::create_symlink(entry.path(), target);
            else if (entry.is_directory() && fs::is_directory(target) && !fs::is_symlink(target))
                LinkMissing(entry.path(), target);
        }
    }

    void OnGameOver(const AppEvent<bool>& e) { outcomes.push_back(e.data()); }
};

}  // namespace bm
