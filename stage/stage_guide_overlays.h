#pragma once
// The small self-running overlays of the stage guides, placed in scenes or templates: a
// tap-to-start screen, the swipe hint that leaves after the first cheers, and a hand that
// points at the upgrade buttons for a few seconds.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"
#include "framework/events/app_event.h"

namespace bm {

class Animator;
class Canvas;
class CanvasGroup;
class Sequence;
class UiImage;

// Any tap on it ends the first guide step.
class TapToStartGuide : public Component, public PointerClickHandler {
public:
    void OnPointerClick(PointerEventData& e) override;
};

// Leaves after ten counted touch steps on the stage: the exit state of its animator plays, and
// at its end the next guide step begins.
class StageSwipeGuide : public Component {
public:
    static constexpr const char* kExitBool = "shouldExit";
    static constexpr const char* kExitState = "Exit";

    Weak<Canvas> canvas;

    void Fields(FieldReader& f) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnTouchCountUp(const AppEvent<>& e);
    void DestroyAnimation();

private:
    bool exiting_ = false;
    bool done_ = false;
    bool listening_ = false;
};

// A hand that wanders over the upgrade buttons, then fades; the whole hint leaves after 8 s.
class StageUpgradeGuide : public Component {
public:
    static constexpr float kStay = 8.0f;

    Weak<CanvasGroup> canvasGroup;
    Weak<UiImage> handImage;

    void Fields(FieldReader& f) override;
    void Start() override;
    void PlayHandAnimation();

private:
    std::shared_ptr<Sequence> handAnim;
};

}  // namespace bm
