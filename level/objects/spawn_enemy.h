#pragma once
// The enemy spawner of the level scenes, kept as a stand-by: it notes when it started and
// spawns nothing; its waves are data only. A destruction delegate tells whoever listens when
// its enemy goes.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class GameObject;

struct Wave {
    std::string enemyPrefab;
    float spawnInterval = 2;
    int maxEnemies = 20;
};

class SpawnEnemy : public Component {
public:
    std::vector<Weak<GameObject>> waypoints;
    std::string testEnemyPrefab;
    std::vector<Wave> waves;
    int timeBetweenWaves = 5;
    float lastSpawnTime = 0;
    int enemiesSpawned = 0;

    void Fields(FieldReader& f) override;
    void Start() override;
};

class EnemyDestructionDelegate : public Component {
public:
    std::function<void(GameObject*)> enemyDelegate;

    void OnDestroy() override;
};

}  // namespace bm
