/*
 * Sets up a spotlight for a Light level and sweeps it between two angles. SetLight picks the
 * projector sprite, switches on beams, starts their grow-in and stores the sweep angles after a
 * delay; Update then moves the angle frame by frame and hands it to RotationPivot, which turns the
 * actual target.
 */
#include "stage/spot_light.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tweens.h"
#include "framework/effects/eased.h"

namespace bm {

void SpotLight::Fields(FieldReader& f) {
    f("beamArray", beamArray)("projectorImages", projectorImages)("projector", projector)(
        "rotationPivot", rotationPivot)("rotationSpeed", rotationSpeed)("rotationSpeedPlus",
                                                                        rotationSpeedPlus);
}

void SpotLight::SetLight(int level, float from, float to) {
    if (!projectorImages.empty() && projector) {
        int count = static_cast<int>(projectorImages.size());
        // Levels count from 1 and are clamped to the list: with 3 images, level 0 gives index 0,
        // level 2 index 1 and level 5 index 2.
        int index = level < 1 ? 0 : level > count ? count - 1 : level - 1;
        if (auto* sprite = projector->GetComponent<SpriteRenderer>())
            sprite->sprite = projectorImages[static_cast<size_t>(index)];
    }
    int beams = static_cast<int>(beamArray.size());
    // Level 2 switches on beam 1, level 3 beams 1 and 2, as far as the array reaches. Nothing is
    // switched off here.
    if (level >= 2)
        for (int i = 1; i <= std::min(level - 1, beams - 1); ++i)
            if (auto* beam = beamArray[static_cast<size_t>(i)].Get()) beam->SetActive(true);
    if (level >= 3) {
        // The shift is relative, so each call at level 3 or above moves beams and pivot down by
        // another 0.2.
        for (auto& beam : beamArray)
            if (beam) beam->transform().Translate({0, -0.2f, 0});
        if (rotationPivot) rotationPivot->transform().Translate({0, -0.2f, 0});
    }
    ShowWithAnim();
    if (rotationPivot) rotationPivot->SetRotation(from);
    // The grow-in ends after 0.15 + 0.25 = 0.4 seconds, so the new sweep begins once the beams are
    // at full width.
    Invoke(0.5f, [this, from, to] {
        currentRotation = from;
        rotationFrom = from;
        rotationTo = to;
    });
}

void SpotLight::ShowWithAnim() {
    for (auto& beam : beamArray) {
        if (!beam) continue;
        Transform& t = beam->transform();
        Vec3 scale = t.localScale();
        t.SetLocalScale({0.06f, scale.y, scale.z});
        Eased(Tweens::ScaleX(t, 1, 0.25f), Ease::InOutCirc)->SetDelay(0.15f);
    }
}

void SpotLight::SetColor(int level, Color color, float alpha, int first, int from) {
    for (size_t i = 0; i < beamArray.size(); ++i) {
        GameObject* beam = beamArray[i].Get();
        if (!beam) continue;
        auto* sprite = beam->GetComponent<SpriteRenderer>();
        if (!sprite) continue;
        // The first argument counts beams from 1: with first = 2, beam 0 keeps its colour. Alpha
        // is written afterwards for every beam with a sprite, and replaces the alpha that came
        // with the colour.
        if (level >= from && static_cast<int>(i) >= first - 1) sprite->color = color;
        sprite->color.a = alpha;
    }
}

void SpotLight::Update() {
    if (rotationFrom == rotationTo || rotationTo == currentRotation) return;
    // The sign of the start angle picks the direction. From -30 to 20 the angle rises to -28.8,
    // then -27.5, as the step grows from 1.2 to 1.3; min and max stop it exactly on the end angle,
    // which the test above relies on.
    if (rotationFrom < 0)
        currentRotation = std::min(currentRotation + rotationSpeed, rotationTo);
    else
        currentRotation = std::max(currentRotation - rotationSpeed, rotationTo);
    rotationSpeed += rotationSpeedPlus;
    if (rotationPivot) rotationPivot->SetRotation(currentRotation);
}

void RotationPivot::Fields(FieldReader& f) {
    f("target", target);
}

void RotationPivot::SetRotation(float worldDegrees) {
    GameObject* held = target.Get();
    if (!held) {
        transform().SetRotation(worldDegrees);
        return;
    }
    // Both parents are read before detaching, because SetParent(nullptr) loses them. The target
    // hangs from the pivot just for the turn, so that it is carried around the pivot's position.
    // The pivot is detached first, which also avoids a loop if it sits below its own target.
    Transform* pivotParent = transform().parent();
    Transform* targetParent = held->transform().parent();
    transform().SetParent(nullptr);
    held->transform().SetParent(nullptr);
    held->transform().SetParent(&transform());
    transform().SetRotation(worldDegrees);
    held->transform().SetParent(nullptr);
    transform().SetParent(pivotParent);
    held->transform().SetParent(targetParent);
}

}  // namespace bm
