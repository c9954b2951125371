/*
 * Draws one level record into a cell and passes taps on. SetLevelListInfo hands the record to
 * Fill, which stores it and sets the parts from it, so a cell can be refilled for another level;
 * OnButtonClicked and OnGameCenterClicked then act on the stored record. Parts that the template
 * leaves out are skipped.
 */
#include "screens/level_element.h"

#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui_image.h"
#include "platform/platform_utils.h"
#include "screens/level_screenshot.h"

namespace bm {

void LevelElement::Fields(FieldReader& f) {
    f("levelText", levelText)("passedImage", passedImage)("lockedImage", lockedImage);
    f("screenshotImage", screenshotImage)("gameCenter", gameCenter);
    f("star1", star1)("star2", star2)("star3", star3)("starFill", starFill)("starEmpty", starEmpty);
}

void LevelElement::Start() {
    if (gameCenter) gameCenter->onClick.AddListener(this, &LevelElement::OnGameCenterClicked);
}

void LevelElement::OnDestroy() {
    // The button must not call a destroyed cell.
    if (gameCenter) gameCenter->onClick.RemoveListener(this, &LevelElement::OnGameCenterClicked);
}

void LevelElement::SetLevelListInfo(const LevelCellInfo& record) {
    Fill(record, false);
}

void LevelElement::Fill(const LevelCellInfo& record, bool lockHidesProgress) {
    info = record;
    // May be null; the cell then counts as outside the tutorial.
    const ChapterInfo* chapter = GameRecord::GetChapterByLevel(info.Level);
    bool locked = info.IsLocked();
    if (levelText) {
        levelText->text = std::to_string(GameRecord::GetDisplayLevel(info.Level));
        if (lockHidesProgress) levelText->gameObject()->SetActive(!locked);
    }
    if (passedImage) passedImage->SetActive(false);
    if (lockedImage) lockedImage->SetActive(locked);
    // Shown just for a passed level with 3 stars, outside the tutorial.
    if (gameCenter)
        gameCenter->gameObject()->SetActive(!GameRecord::IsTutorialLevel(info.Level) &&
                                            info.Star() == 3 && info.IsPassed());
    bool tutorial = chapter && chapter->IsTutorial();
    bool lit = !(lockHidesProgress && locked);
    const Weak<UiImage>* stars[] = {&star1, &star2, &star3};
    // With 2 stars, k = 0 and 1 get starFill and k = 2 gets starEmpty; an unlit cell gets
    // starEmpty for all three. Tutorial levels hide the stars altogether.
    for (int k = 0; k < 3; ++k) {
        if (!*stars[k]) continue;
        (*stars[k])->sprite = lit && info.Star() >= k + 1 ? starFill : starEmpty;
        (*stars[k])->gameObject()->SetActive(!tutorial);
    }
    if (screenshotImage) LevelScreenshot::Show(screenshotImage.Get(), LookUpScreenshot(info));
}

std::shared_ptr<Texture> LevelElement::LookUpScreenshot(const LevelCellInfo& info) {
    // The picture goes by the real level id, while levelText shows the display number.
    return LevelScreenshot::LookUp(GameRecord::GetRealLevelId(info.Level), info.IsPassed());
}

void LevelElement::OnButtonClicked() {
    // The record goes out locked or not; without a listener the tap is ignored.
    if (clickCallback) clickCallback(info);
}

void LevelElement::OnGameCenterClicked() {
    PlatformUtils::ShowGameCenter(false, info.Level, false, "", "", 0);
}

}  // namespace bm
