#pragma once
// The magnifier: while a stroke is drawn, a small camera shows the area under the finger in a
// framed square above it.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/events/app_event.h"

namespace bm {

class Camera;
class GameObject;

class MagnifyGlass : public Component {
public:
    static constexpr float kBorderHalfSide = 1.24f;
    static constexpr float kBorderAboveFinger = 3;
    static constexpr float kZoom = 15;

    bool mShowing = false;
    Weak<Camera> magnifyCamera;
    Weak<GameObject> magnifyBorders;
    Weak<GameObject> parent;
    // Side of the view in screen pixels.
    float magnifySize = 0;
    Vec3 mousePos;

    void Fields(FieldReader& f) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowMagnify(const AppEvent<>& evt);
    void HideMagnify(const AppEvent<>& evt);

private:
    bool listening_ = false;
};

}  // namespace bm
