/*
 * Creates a target from a template, places it off screen and slides it to its resting place,
 * keeping a weak handle to it. StartSpawn sets the side and brings the first template; Next picks
 * later ones at random. The side does not flip by itself, so the caller uses TurnReverseDirection
 * before Next.
 */
#include "challenge/arcade/spawner.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "framework/helpers/random_util.h"
#include "framework/reg.h"

namespace bm {

void Spawner::Fields(FieldReader& f) {
    f("spawnPrefabs", spawnPrefabs);
}

void Spawner::StartSpawn(bool inLeft) {
    InLeft = inLeft;
    currentIndex = -1;
    Spawn();
}

void Spawner::Spawn() {
    if (spawnPrefabs.empty()) {
        Log::Error("Spawner: no target templates");
        return;
    }
    Vec2 screen = Reg::Get().ScreenSize;
    // With a ScreenSize.x of 6, a target from the left starts at -11 and rests at -3.
    float startX = InLeft ? -5 - screen.x : screen.x + 5;
    float restX = InLeft ? -TargetX : TargetX;
    direction = InLeft ? ChallengeItem::DirectionType::Left : ChallengeItem::DirectionType::Right;
    float y = -2;
    // An index of -1 marks the first spawn after a start, which keeps the fixed height.
    if (currentIndex < 0) {
        currentIndex = 0;
    } else {
        int next = RandomUtil::GenerateRandom(spawnPrefabs, currentIndex);
        // A negative result means no pick, so the current template is used again.
        currentIndex = next < 0 ? currentIndex : next;
        // With a ScreenSize.y of 10 the height falls between -5 and 1.
        y = Random::Range(-0.5f * screen.y, 0.1f * screen.y);
    }
    GameObject* object =
        Templates::Instantiate(spawnPrefabs[static_cast<size_t>(currentIndex)], &transform());
    auto* item = object ? object->GetComponent<ChallengeItem>() : nullptr;
    if (!item) {
        Log::Error("Spawner: template " + spawnPrefabs[static_cast<size_t>(currentIndex)] +
                   " is not a target");
        if (object) Destroy(object);
        return;
    }
    item->InitPosition(direction, {startX, y, 0}, {restX, y, 0});
    item->Show();
    current_ = item;
}

}  // namespace bm
