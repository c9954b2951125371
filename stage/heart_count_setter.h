#pragma once
// The fan counter over the stage: the balance in grouped thousands (K and M above a million),
// a pop on every change, and the bar of progress towards the next venue with its picture.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class GameObject;
class RectTransform;
class Text;
class UiImage;

class HeartCountSetter : public Component {
public:
    static constexpr float PROGRESS_START_AT = 20;

    std::vector<std::string> stagesImgsArray;  // one picture per venue
    Weak<GameObject> progressBar;
    Weak<GameObject> progressFill;
    Weak<UiImage> stagesImg;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateHeartCount();
    void UpdateProgress();
    static std::string FansText(float fans);

private:
    Weak<Text> text;
    Weak<RectTransform> progressFillRectTransform;
    float maxSize = 0;
    bool listening_ = false;
};

// The fans one tap earns, as "+{0:0.#}", written into its own text when it starts.
class AdjustHearCountPerTouch : public Component {
public:
    void Start() override;
};

}  // namespace bm
