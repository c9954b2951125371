#pragma once
// A bar that counts up to n of a total, one unit per 0.02 s of real time, starting half a
// second after it is told; shows "n/total" beside it and a star icon or a message.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class RectTransform;
class Text;
class UiImage;

class StarProgressSetter : public Component {
public:
    Weak<Text> progressText;
    Weak<UiImage> progressFill;
    Weak<UiImage> progressBg;
    Weak<Text> messageText;
    Weak<UiImage> starIcon;

    void Fields(FieldReader& f) override;
    void Update() override;

    void UpdateProgressInfo(bool showStarIcon, int progress, int total);
    int CurrentProgress() const { return currentProgress; }

private:
    void ShowProgress(int k);

    Weak<RectTransform> progressFillTransform;
    float totalLength = 0;
    int targetProgress = 0;
    int totalProgress = 0;
    int currentProgress = -1;
    float lastTime = 0;
    bool isInited = false;
};

}  // namespace bm
