#pragma once
// The level's goal star: when the level is won, a star image flies up from it on a screen
// canvas and fades, and the goal hides. A goal with its own star effect plays that instead.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/template/field_reader.h"
#include "engine/ui/ui_image.h"
#include "framework/events/app_event.h"

namespace bm {

// The template record of the flying star: a screen canvas with the image.
class StarCanvas : public Component {
public:
    Weak<UiImage> Star;

    void Fields(FieldReader& f) override { f("Star", Star); }
};

class TargetStar : public Component {
public:
    std::string starCanvasPrefab;
    Weak<GameObject> effectGameObj;

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDestroy() override;

    void ShowStarWin(const AppEvent<>& evt);
    void ShowStarFail(const AppEvent<>& evt);
    void SetEffectGameObj(GameObject* effect) { effectGameObj = effect; }

private:
    bool listening_ = false;
};

}  // namespace bm
