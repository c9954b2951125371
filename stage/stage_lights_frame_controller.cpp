/*
 * Sets up a stage frame's lights and fills its two floor-light holders, which SetLights hands back
 * to the caller. Both variants store the controller first, because PlaceFloorLights takes its
 * templates from there. The base variant ignores the level and leaves the floor alone until a
 * Light item is owned; the derived one also drives up to three spot lights by level and always
 * asks for at least the first floor template.
 */
#include "stage/stage_lights_frame_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "stage/spot_light.h"
#include "stage/stage_controller.h"
#include "stage/stick_upgrade_manager.h"

namespace bm {
namespace {

// Takes red from the high byte, so 0xFFBCAA gives 255, 188 and 170, each divided by 255; alpha is
// fixed at 1.
constexpr Color Rgb(unsigned hex) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f,
            static_cast<float>((hex >> 8) & 0xFF) / 255.0f, static_cast<float>(hex & 0xFF) / 255.0f,
            1};
}

}  // namespace

void StageLightsFrameController2::Fields(FieldReader& f) {
    f("floorLightsPs1", floorLightsPs1)("floorLightsPs2", floorLightsPs2);
}

std::pair<GameObject*, GameObject*> StageLightsFrameController2::SetLights(
    StageController* controller, int) {
    stageController = controller;
    PlaceFloorLights(false);
    return {floorLightsPs1.Get(), floorLightsPs2.Get()};
}

// Item level 1 maps to template 0. At level 0 the index is -1: without clampLow the holders keep
// what they have, with it they get template 0. Levels past the list reuse the last entry, so level
// 7 with three templates gives index 2.
void StageLightsFrameController2::PlaceFloorLights(bool clampLow) {
    StageController* stage = stageController.Get();
    StickUpgradeManager* store = StickUpgradeManager::Instance();
    if (!stage || stage->floorLightsArray.empty()) return;
    int light = store ? store->GetItemUpgradeLevel(StickUpgradeType::Light) : 0;
    int index = light - 1;
    if (index < 0 && !clampLow) return;
    const auto& templates = stage->floorLightsArray;
    index = std::clamp(index, 0, static_cast<int>(templates.size()) - 1);
    for (GameObject* holder : {floorLightsPs1.Get(), floorLightsPs2.Get()}) {
        if (!holder) continue;
        Transform& t = holder->transform();
        // Counting down keeps the remaining indices valid even if a destroyed child leaves the
        // list at once.
        for (int i = t.childCount() - 1; i >= 0; --i)
            World::Get().Destroy(t.GetChild(i)->gameObject());
        Templates::Instantiate(templates[static_cast<size_t>(index)], &t);
    }
}

void StageLightsFrameController::Fields(FieldReader& f) {
    // The base binds the two floor-light holders, which this variant fills too.
    StageLightsFrameController2::Fields(f);
    f("lightsArray", lightsArray);
}

std::pair<GameObject*, GameObject*> StageLightsFrameController::SetLights(
    StageController* controller, int level) {
    stageController = controller;
    SpotLight* lights[3] = {nullptr, nullptr, nullptr};
    // A short array or a lost light leaves null here, and each later use checks for it.
    for (size_t i = 0; i < 3 && i < lightsArray.size(); ++i) lights[i] = lightsArray[i].Get();
    // The two side lights are dark below level 2, take mirrored values from level 2 and gain their
    // own tints from level 3.
    if (lights[1]) lights[1]->gameObject()->SetActive(level >= 2);
    if (lights[2]) lights[2]->gameObject()->SetActive(level >= 2);
    if (lights[0]) {
        lights[0]->SetLight(level, 0, 0);
        if (level >= 3) lights[0]->SetColor(level, Rgb(0xFEFFB7), 1, 3, 3);
    }
    if (level >= 2) {
        if (lights[1]) {
            lights[1]->SetLight(level, -16, 16);
            if (level >= 3) lights[1]->SetColor(level, Rgb(0xFFBCAA), 0.6f, 1, 3);
        }
        if (lights[2]) {
            lights[2]->SetLight(level, 16, -16);
            if (level >= 3) lights[2]->SetColor(level, Rgb(0x6EF6FF), 0.6f, 1, 3);
        }
    }
    PlaceFloorLights(true);
    return {floorLightsPs1.Get(), floorLightsPs2.Get()};
}

}  // namespace bm
