#include "tools/level_check/first_frame.h"

#include <cstdint>
#include <optional>
#include <string>

#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "framework/dialogs/dialog.h"
#include "framework/navigation/scene_navigator.h"
#include "tools/level_check/stickman_test_mode.h"

namespace bm {

std::optional<Image> DrawFirstFrame(RenderSystem& renderer, int levelId) {
    std::string scene = SceneNavigator::LevelSceneName(levelId);
    // As a returning player sees it: no limit reminder over the level.
    std::optional<StickmanTestMode> storyMode;
    if (StickmanTestMode::IsStoryLevel(levelId)) storyMode.emplace();
    GameRecord::retryLevel = GameRecord::GetOrderById(levelId);
    StickmanTestMode::SkipTips();
    Dialog::ClearAllDialogs();
    // A fire's sparks and smoke draw from the shared generator, which starts from the machine's
    // entropy: seeded by the level, a picture is the same on every run, whatever came before.
    Random::Seed(static_cast<std::uint64_t>(levelId));
    if (!World::Get().SceneExists(scene) || !World::Get().LoadSceneNow(scene)) {
        Log::Warning("no scene " + scene);
        return std::nullopt;
    }
    Input::BeginFrame();
    World::Get().Tick(0.02f, true);
    // The picture stands for the level as its win screenshot shows it, long after the
    // spotlight of the start.
    if (GameObject* spotlight = GameObject::Find("GameController/LevelSceneMask")) {
        spotlight->SetActive(false);
        renderer.Render();
    }
    return renderer.Capture();
}

}  // namespace bm
