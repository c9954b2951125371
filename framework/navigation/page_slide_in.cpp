/*
 * Displaces the parts of a list page by one screen width and tweens them back to where the scene
 * placed them, with the old screenshot moving in step. It reads the direction the navigator stored
 * for the move.
 */
#include "framework/navigation/page_slide_in.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/navigation/transition_helper.h"

namespace bm {

void SlideInListPage() {
    GameObject* overlay = GameObject::Find("TransitionCanvas(Clone)");
    GameObject* image = overlay ? overlay->FindChild("RawImage") : nullptr;
    if (!image) return;
    // On a screen 1000 wide, going forward gives d = -1000: a part at 0 starts at 1000 and moves
    // left, as the image does.
    float d = SceneNavigator::mIsForward ? -static_cast<float>(Screen::width())
                                         : static_cast<float>(Screen::width());
    for (const char* path : {"/Canvas/Bg", "/Canvas/HeadArea", "/Canvas/Scroll View"}) {
        GameObject* o = GameObject::Find(path);
        if (!o) continue;
        Transform& t = o->transform();
        Vec3 at = t.localPosition();
        t.SetLocalPosition({at.x - d, at.y, at.z});
        Tweens::LocalMoveX(t, at.x, TransitionHelper::PageTransitionDuration);
    }
    Transform& it = image->transform();
    Weak<GameObject> gone(overlay);
    Tweens::LocalMoveX(it, it.localPosition().x + d, TransitionHelper::PageTransitionDuration)
        ->OnKill([gone] {
            if (gone) World::Get().Destroy(gone.Get());
        });
}

}  // namespace bm
