/*
 * Reads the spawner's settings and stamps its start time, while the separate destruction delegate
 * passes its own object to a callback.
 */
#include "level/objects/spawn_enemy.h"

#include "engine/core/time.h"
#include "engine/template/field_reader.h"

namespace bm {

void SpawnEnemy::Fields(FieldReader& f) {
    f("waypoints", waypoints)("testEnemyPrefab", testEnemyPrefab)("timeBetweenWaves",
                                                                  timeBetweenWaves);
}

void SpawnEnemy::Start() {
    lastSpawnTime = static_cast<float>(Time::time());
}

void EnemyDestructionDelegate::OnDestroy() {
    // An unset callback is skipped, since calling an empty std::function throws.
    if (enemyDelegate) enemyDelegate(gameObject());
}

}  // namespace bm
