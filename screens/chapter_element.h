#pragma once
// One cell of the chapter list: the chapter's name and range of level numbers, the stars
// collected of those it offers, the picture of its first level and, while it is locked, a lock
// with the stars the chapter before it names.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "screens/cell_grid.h"

namespace bm {

class ChapterInfo;
class RawImage;
class Text;

class ChapterElement : public Component {
public:
    Weak<Text> chapterText;
    Weak<Text> levelInfoText;
    Weak<GameObject> passedImage;
    Weak<GameObject> lockedImage;
    Weak<GameObject> unlockInfo;
    Weak<RawImage> screenshotImage;
    Weak<Text> starNumToUnlock;
    Weak<Text> passedText;

    void Fields(FieldReader& f) override;

    void SetChapterListInfo(const ChapterInfo& chapter);
    void RegisterClickListener(std::function<void(const ChapterInfo&)> callback) {
        clickCallback = std::move(callback);
    }
    void OnButtonClicked();

    const ChapterInfo* Info() const { return info; }

private:
    const ChapterInfo* info = nullptr;  // the configuration's record, alive for the process
    std::function<void(const ChapterInfo&)> clickCallback;
};

// A slot of the chapter grid.
class ChapterElementContainer : public CellSlot<ChapterElement> {};

}  // namespace bm
