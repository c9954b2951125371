#pragma once
// Scene tests of the level and chapter lists and their dialogs: the game's assets with a play
// list of a five-level tutorial and four chapters of five levels each (real ids 1 to 20, whose
// scenes exist), taps on objects where a player sees them, and the back key.

#include <string>

#include <nlohmann/json.hpp>

#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "level/level_image_cache.h"
#include "tests/game_scenes_fixture.h"

namespace bm {

class ChapterScenesFixture : public GameScenesFixture {
protected:
    // Stars each chapter after the tutorial asks for before the next one opens.
    static constexpr int kStarsToUnlock = 12;

    void SetUp() override {
        GameScenesFixture::SetUp();
        LevelImageCache::Instance().ClearForTests();
    }
    void TearDown() override {
        LevelImageCache::Instance().ClearForTests();
        GameScenesFixture::TearDown();
    }

    // The game started with the tutorial (orders 1-5) and chapters 2 to 5 (orders 6-10, 11-15,
    // 16-20, 21-25 holding real ids 1-5, 6-10, 11-15, 16-20); chapters past 5, when asked for,
    // hold ids without scenes.
    void StartChapters(int listed = 4) {
        StartGame();
        nlohmann::json config = *Resources::LoadJson("Config/level_config");
        nlohmann::json chapters = nlohmann::json::array();
        chapters.push_back(ChapterConfig(1, "Tutorial", 101, 5));
        for (int id = 2; id <= listed + 1; ++id) {
            chapters.push_back(ChapterConfig(id, "Chapter", 1 + 5 * (id - 2), 5));
            chapters.back()["unlock_next_condition"] = kStarsToUnlock;
        }
        config["chapters"] = chapters;
        GameRecord::LoadLevelConfig(config);
        GameRecord::SetCoinsVolume(0);
    }

    // Gives each order of the range the stars, in turn.
    static void GiveStars(int firstOrder, std::initializer_list<int> stars) {
        int order = firstOrder;
        for (int s : stars) GameRecord::UpdateStarInfo(order++, s);
    }

    static std::string Scene() { return World::Get().activeSceneName(); }

    // A tap where the object's centre is on screen.
    void TapOn(GameObject* object) {
        ASSERT_NE(object, nullptr);
        Vec3 s = Camera::main()->WorldToScreenPoint(object->transform().position());
        TapPixel(s.x * 1080 / Screen::width(), 1920 - s.y * 1920 / Screen::height());
    }

    void PressBack() {
        Input::KeyDown(Key::Back);
        Steps(1);
    }
};

}  // namespace bm
