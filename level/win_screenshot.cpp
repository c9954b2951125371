// The picture of a won level: the screen below the HUD bar, kept in the level image cache for
// the level list and written as JPEG under the level's win-screenshot name.
#include <filesystem>

#include "data/game_record.h"
#include "data/image_util.h"
#include "data/screenshot_size.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/tween/sequence.h"
#include "engine/ui/text.h"
#include "engine/ui/texture.h"
#include "level/game_controller.h"
#include "level/level_image_cache.h"

namespace bm {
namespace {

Routine CaptureWin(Weak<GameController> controller, int realId) {
    co_await WaitForSeconds(0.2f);
    co_await NextFrame();  // the frame of the win has been drawn
    if (GameController* c = controller.Get()) c->HideLevelInfo();
    RenderSystem* renderer = World::Get().GetSystem<RenderSystem>();
    std::optional<Image> shot =
        renderer ? renderer->ReadScreenPixels(0, 0, Size::width(), Size::height()) : std::nullopt;
    if (!shot) co_return;  // nothing drawn (headless without rendering)
    co_await WaitForSeconds(0.8f);
    co_await NextFrame();
    std::string path = ImageUtil::GetPassedScreenshotFilePath(true, realId);
    LevelImageCache::Instance().CacheImage(path, Texture::FromImage(*shot));
    co_await NextFrame();
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (!shot->SaveJpg(path)) Log::Error("Save file '" + path + "' failed!");
}

}  // namespace

void GameController::StartWinScreenshot() {
    StartRoutine(CaptureWin(this, GameRecord::GetRealLevelId(GameRecord::CurrentLevel())));
}

void GameController::HideLevelInfo() {
    if (levelInfoSequence) levelInfoSequence->Kill();
    if (Text* info = levelInfoTxt.Get()) info->gameObject()->SetActive(false);
}

}  // namespace bm
