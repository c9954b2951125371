#pragma once
// Two decorations: a fire whose flames grow over its burn time, and the dizzy stars shown a
// moment after the scene starts.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class GameObject;
class ParticleSystem;

class FireScript : public Component {
public:
    static constexpr float start_fire_percent = 40;
    static constexpr float startLifeTimeAlpha = 1.6f;
    static constexpr float startLifeTimeAdd = 1.2f;
    static constexpr float startLifeTimeGlow = 1.2f;
    static constexpr float startLifeTimeSparks = 2;

    float fireOutTime = 30;
    Weak<GameObject> fireAlpha;
    Weak<GameObject> fireAdd;
    Weak<GameObject> glow;
    Weak<GameObject> sparks;
    float timeTotal = 0;
    float changeFireInterval = 0;
    bool isPutOut = false;

    void Fields(FieldReader& f) override;
    void Start() override;
    void Update() override;

    void SetStartLifeTime(float percent);
    void PutOut();

private:
    ParticleSystem* System(const Weak<GameObject>& object) const;
};

class Dizzy : public Component {
public:
    Weak<GameObject> stars;

    void Fields(FieldReader& f) override;
    void Start() override;
};

}  // namespace bm
