#pragma once
// Stickman figures of story levels that react to the win: one is hit (and may play an ending
// when the result page moves on), one is frightened, one wakes up.

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "level/story/story_prop.h"

namespace bm {

class SpriteRenderer;

class StickmanHit : public StoryProp {
public:
    std::vector<Weak<GameObject>> disableOnHitObjects;

    void Fields(FieldReader& f) override;
    void OnGameWin(const AppEvent<>& evt) override;
    void OnPlayEnding(const AppEvent<>& evt);

protected:
    void Listen(bool on) override;
};

class StickmanFrighten : public StoryProp {
public:
    Weak<SpriteRenderer> spriteRenderer;
    std::vector<Weak<GameObject>> activeOnFinish;
    std::vector<Weak<GameObject>> disableOnFinish;
    std::string frightenSprite;
    bool turnsRight = false;

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnGameWin(const AppEvent<>& evt) override;
};

class StickmanSleeping : public StoryProp {
public:
    Weak<SpriteRenderer> spriteRenderer;
    std::string wakeUpSprite;
    std::vector<Weak<GameObject>> activeOnFinish;
    std::vector<Weak<GameObject>> hideOnFinish;

    void Fields(FieldReader& f) override;
    void OnGameWin(const AppEvent<>& evt) override;
};

}  // namespace bm
