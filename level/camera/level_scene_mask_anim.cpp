#include "level/camera/level_scene_mask_anim.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"

namespace bm {

void LevelSceneMaskAnim::Fields(FieldReader& f) {
    f("starMask", starMask)("maskForeground", maskForeground);
}

LevelSceneMaskAnim* LevelSceneMaskAnim::SetupMask(Transform* parent, GameObject* level,
                                                  GameObject* hud) {
    if (!level) return nullptr;
    GameObject* target = nullptr;
    for (const char* name : {"Target", "Target(Clone)", "Stickman", "Portal"}) {
        if (Transform* t = level->transform().Find(name)) {
            target = t->gameObject();
            break;
        }
    }
    if (!target) return nullptr;
    GameObject* mask = Templates::Instantiate("Prefabs/LevelSceneMask", parent);
    auto* anim = mask ? mask->GetComponent<LevelSceneMaskAnim>() : nullptr;
    if (!anim) return nullptr;
    GameObject* hintMask = nullptr;
    if (hud)
        if (Transform* t = hud->transform().Find("NavBar/HintButton/ShadowMask"))
            hintMask = t->gameObject();
    anim->SetTargetTransform(target, hintMask);
    return anim;
}

void LevelSceneMaskAnim::SetTargetTransform(GameObject* target, GameObject* hintMask) {
    targetTransform = target;
    navBarHintMask = hintMask;
    hintMaskWasShown_ = hintMask && hintMask->activeSelf();
    if (hintMask) hintMask->SetActive(false);
}

float LevelSceneMaskAnim::OpenScale() {
    Camera* camera = Camera::main();
    float size = camera ? camera->orthographicSize() : 9.6f;
    float halfWidth = camera ? camera->halfWidth : 5.4f;
    if (Screen::height() > Screen::width()) return 2 * (2 * size / 5);
    return 2 * (2 * halfWidth * 0.25f);
}

void LevelSceneMaskAnim::FixedUpdate() {
    StartAnim();
}

void LevelSceneMaskAnim::StartAnim() {
    GameObject* target = targetTransform.Get();
    if (!target) return;
    targetTransform.Reset();
    Transform* star = transform().Find("StarMask");
    Transform* cover = transform().Find("MaskForeground");
    if (!star) return;
    starMask = star->gameObject();
    if (cover) maskForeground = cover->gameObject();
    star->SetPosition(target->transform().position());
    sequence_ = Sequence::Create();
    sequence_->AppendInterval(0.1f);
    auto grow = Tweens::Scale(*star, OpenScale(), 1);
    grow->SetEase(Ease::InOutCirc);
    sequence_->Append(grow);
    if (auto* sprite = cover ? cover->gameObject()->GetComponent<SpriteRenderer>() : nullptr) {
        auto fade = Tweens::Fade(*sprite, 0.1f, 0.15f);
        fade->SetEase(Ease::InOutCirc);
        sequence_->Append(fade);
    }
    Weak<GameObject> self = gameObject();
    // The shadow comes back only if it was up: shown over a hint button that had none, it
    // would dim the button for the rest of the level.
    Weak<GameObject> hint = hintMaskWasShown_ ? navBarHintMask : Weak<GameObject>();
    sequence_->AppendCallback([self, hint] {
        if (GameObject* o = self.Get()) o->SetActive(false);
        if (GameObject* h = hint.Get()) h->SetActive(true);
    });
    sequence_->SetUnscaledTime().SetLink(gameObject());
}

void LevelSceneMaskAnim::TestAnim() {
    Transform* star = transform().Find("StarMask");
    if (!star) return;
    auto loop = Sequence::Create();
    loop->AppendInterval(1);
    loop->Append(Tweens::MoveX(*star, 10, 1));
    loop->AppendCallback([w = Weak<GameObject>(star->gameObject())] {
        if (GameObject* o = w.Get()) {
            Vec3 p = o->transform().position();
            o->transform().SetPosition({0, p.y, p.z});
        }
    });
    loop->SetLoops(-1).SetLink(gameObject());
}

void LevelSceneMaskAnim::OnDestroy() {
    if (sequence_) sequence_->Kill();
}

}  // namespace bm
