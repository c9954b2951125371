#pragma once
// The tutorial's progress row: one star per tutorial level, lit up to the current one, with short
// lines between them, built once from the three template images at the row's centre.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class GameObject;
class UiImage;

class LevelProgressSetter : public Component {
public:
    Weak<UiImage> starOnImage;
    Weak<UiImage> starOffImage;
    Weak<UiImage> lineImage;
    Weak<GameObject> parentContainer;

    void Fields(FieldReader& f) override;

    // Stars are 49 units apart; star k (from the left, 1-based) is lit when currentIndex >= k.
    void UpdateLevelInfo(int currentIndex, int levelCount);
    static bool IsCreateStarOnImage(int currentIndex, int drawIndex) {
        return currentIndex >= drawIndex;
    }

private:
    // A copy of a template image shifted along the row, made active.
    void CopyAt(UiImage* image, float x);
};

}  // namespace bm
