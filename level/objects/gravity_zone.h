#pragma once
// A gravity zone: the ball entering it turns the gravity of the ball, the woken bodies and the
// drawn lines to the zone's scale (negative: upwards); every zone shows its active look while
// the gravity in force pulls its way.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/events/app_event.h"

namespace bm {

class SpriteRenderer;

class GravityZone : public Component {
public:
    Weak<SpriteRenderer> bgRenderer;
    Weak<SpriteRenderer> flagRenderer;
    float gravityScale = -1;
    // Index 0 the idle look, 1 the active look.
    std::vector<std::string> bgSprite;
    std::vector<std::string> topSprite;
    std::vector<std::string> bottomSprite;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    void OnWakeUp(const AppEvent<float>& evt);

private:
    void ShowLook(size_t index);
    bool listening_ = false;
};

}  // namespace bm
