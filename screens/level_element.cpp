#include "screens/level_element.h"

#include <filesystem>

#include "data/game_record.h"
#include "data/image_util.h"
#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui_image.h"
#include "platform/platform_utils.h"
#include "screens/level_image_cache.h"

namespace bm {
namespace {

bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::shared_ptr<Texture> Decode(const std::string& path) {
    auto image = ImageUtil::LoadImageFromFile(path);
    return image ? Texture::FromImage(*image) : nullptr;
}

}  // namespace

void LevelElement::Fields(FieldReader& f) {
    f("levelText", levelText)("passedImage", passedImage)("lockedImage", lockedImage);
    f("screenshotImage", screenshotImage)("gameCenter", gameCenter);
    f("star1", star1)("star2", star2)("star3", star3)("starFill", starFill)("starEmpty", starEmpty);
}

void LevelElement::Start() {
    if (gameCenter) gameCenter->onClick.AddListener(this, &LevelElement::OnGameCenterClicked);
}

void LevelElement::OnDestroy() {
    if (gameCenter) gameCenter->onClick.RemoveListener(this, &LevelElement::OnGameCenterClicked);
}

void LevelElement::SetLevelListInfo(const LevelCellInfo& record) {
    info = record;
    const ChapterInfo* chapter = GameRecord::GetChapterByLevel(info.Level);
    if (levelText) levelText->text = std::to_string(GameRecord::GetDisplayLevel(info.Level));
    if (passedImage) passedImage->SetActive(false);
    if (lockedImage) lockedImage->SetActive(info.IsLocked());
    if (gameCenter)
        gameCenter->gameObject()->SetActive(!GameRecord::IsTutorialLevel(info.Level) &&
                                            info.Star() == 3 && info.IsPassed());
    bool tutorial = chapter && chapter->IsTutorial();
    const Weak<UiImage>* stars[] = {&star1, &star2, &star3};
    for (int k = 0; k < 3; ++k) {
        if (!*stars[k]) continue;
        (*stars[k])->sprite = info.Star() >= k + 1 ? starFill : starEmpty;
        (*stars[k])->gameObject()->SetActive(!tutorial);
    }
    ShowScreenshot();
}

std::shared_ptr<Texture> LevelElement::LookUpScreenshot(const LevelCellInfo& info) {
    LevelImageCache& cache = LevelImageCache::Instance();
    int r = GameRecord::GetRealLevelId(info.Level);
    std::string won = ImageUtil::GetPassedScreenshotFilePath(true, r);
    if (info.IsPassed() && FileExists(won)) {
        if (auto cached = cache.GetCachedImage(won)) return cached;
        auto texture = Decode(won);
        cache.CacheImage(won, texture);
        return texture;
    }
    std::string folder = ImageUtil::GetScreenshotFilePath(true, r);
    if (auto cached = cache.GetCachedImage(folder)) return cached;
    if (FileExists(folder)) {
        auto texture = Decode(folder);
        cache.CacheImage(folder, texture);
        return texture;
    }
    std::string resource = "Screenshots/" + std::to_string(r);
    if (auto cached = cache.GetCachedImage(resource)) return cached;
    if (auto image = ImageUtil::LoadTextureFromResoures(resource)) {
        auto texture = Texture::FromImage(*image);
        cache.CacheImage(resource, texture);
        return texture;
    }
    return nullptr;
}

void LevelElement::ShowScreenshot() {
    if (!screenshotImage) return;
    auto texture = LookUpScreenshot(info);
    screenshotImage->texture = texture;
    screenshotImage->gameObject()->SetActive(texture != nullptr);
}

void LevelElement::OnButtonClicked() {
    if (clickCallback) clickCallback(info);
}

void LevelElement::OnGameCenterClicked() {
    PlatformUtils::ShowGameCenter(false, info.Level, false, "", "", 0);
}

void LevelElementContainer::SetElement(LevelElement* cell) {
    if (element.Get() == cell) return;
    if (LevelElement* held = element.Get()) held->transform().SetParent(nullptr, false);
    element = cell;
    if (cell) cell->transform().SetParent(&transform(), false);
}

}  // namespace bm
