/*
 * Fills one chapter cell from a chapter record and passes taps on it to the registered callback.
 * SetChapterListInfo has to come first, as the tap handler hands on the record stored there.
 */
#include "screens/chapter_element.h"

#include <string>

#include "data/chapter_info.h"
#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "screens/level_screenshot.h"

namespace bm {

void ChapterElement::Fields(FieldReader& f) {
    f("chapterText", chapterText)("levelInfoText", levelInfoText)("passedImage", passedImage);
    f("lockedImage", lockedImage)("unlockInfo", unlockInfo)("screenshotImage", screenshotImage);
    f("starNumToUnlock", starNumToUnlock)("passedText", passedText);
}

// Cells are reused for other chapters, so whatever one chapter switches on or off has to be set
// again for the next.
void ChapterElement::SetChapterListInfo(const ChapterInfo& chapter) {
    info = &chapter;
    if (chapterText) chapterText->text = chapter.Name();
    if (levelInfoText) {
        bool ranged = chapter.startLevel != 1;
        levelInfoText->gameObject()->SetActive(ranged);
        if (ranged)
            levelInfoText->text =
                std::to_string(GameRecord::GetDisplayLevel(chapter.startLevel)) + "-" +
                std::to_string(GameRecord::GetDisplayLevel(chapter.GetLastLevel()));
    }
    if (passedImage) passedImage->SetActive(false);
    bool locked = chapter.id != 1 && chapter.IsLocked();
    if (lockedImage) lockedImage->SetActive(locked);
    if (unlockInfo) unlockInfo->SetActive(locked);
    if (passedText) {
        passedText->gameObject()->SetActive(!chapter.IsTutorial());
        // Three stars a level: 41 stars in a chapter of 20 levels read "41/60".
        passedText->text =
            std::to_string(chapter.Star()) + "/" + std::to_string(chapter.LevelCount() * 3);
    }
    if (starNumToUnlock) {
        // The threshold is stored with the chapter before, found through the level just ahead of
        // this one's first. With no such chapter the text is emptied, so a reused cell shows no
        // old number.
        const ChapterInfo* before = GameRecord::GetChapterByLevel(chapter.startLevel - 1);
        starNumToUnlock->text = before ? std::to_string(before->unlockNextChapterStarNum) : "";
    }
    // The first level's win screenshot as soon as it exists, passed or not.
    LevelScreenshot::Show(screenshotImage.Get(),
                          LevelScreenshot::LookUp(chapter.StartLevelId(), true));
}

void ChapterElement::OnButtonClicked() {
    if (clickCallback && info) clickCallback(*info);
}

}  // namespace bm
