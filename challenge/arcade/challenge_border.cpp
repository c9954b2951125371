/*
 * Places the two borders once, at start, from the camera's orthographic size, changing only their
 * height. The sums take the camera as centred on y = 0: a size of 10 puts the top at 6.78 and the
 * bottom at -9.9.
 */
#include "challenge/arcade/challenge_border.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/template/field_reader.h"

namespace bm {

void ChallengeBorder::Fields(FieldReader& f) {
    f("topTransform", topTransform)("bottomTransform", bottomTransform);
}

void ChallengeBorder::Start() {
    Camera* camera = Camera::main();
    if (!camera) return;
    float size = camera->orthographicSize();
    auto place = [](const Weak<GameObject>& border, float y) {
        if (GameObject* o = border.Get()) {
            Vec3 p = o->transform().position();
            o->transform().SetPosition({p.x, y, p.z});
        }
    };
    place(topTransform, size - 3.22f);
    place(bottomTransform, 0.1f - size);
}

}  // namespace bm
