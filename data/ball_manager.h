#pragma once
// The ball skin in use, the ball catalogue and its ownership flags, the random gift balls, and
// dressing a ball object in a skin (sprite, fire effect, fail burst). Lives for the process.

#include <optional>
#include <string>
#include <vector>

#include "data/cosmetic_types.h"
#include "data/prop_item.h"

namespace bm {

class GameObject;
class Transform;

// A ball that takes its skin's own fail burst when it is dressed; the level's ball is one.
class SkinnedBall {
public:
    virtual ~SkinnedBall() = default;
    virtual void SetupFailParticle() = 0;
};

class BallManager {
public:
    // Made on first use: restores the ball in use, a gift ball only within its 24 hours.
    static BallManager& Instance();
    // Drops the instance so the next use restores from the store again (tests).
    static void ResetForTests();

    BallType CurrentBallType() const { return currentBallType; }
    const std::string& BallSprite() const { return ballSprite; }
    // The pool of random gift balls.
    const std::vector<BallType>& RandomTypeList() const { return randomTypeList; }

    // A new catalogue on every call, reflecting ownership now.
    std::vector<BallInfo> GetBallInfos() const;
    std::optional<BallInfo> GetBallInfo(BallType type) const;
    static bool IsPaidForBall(BallType type);
    static void PaidForBall(BallType type);

    // Nothing when the type is in use already; a reward is kept as the gift ball.
    void SelectBall(BallType type, bool isReward);

    // The sprite resource of a type; values outside the enumeration give the default ball.
    static std::string GetBallSprite(BallType type);
    // The fire balls' animated effect, made under parent; null for every other type.
    static GameObject* GetBallEffectPrefab(BallType type, Transform* parent);
    // The fail burst template of the ball in use, "" when it has none.
    std::string getFailParticle() const;

    void SetupBallEffect(GameObject* ball) const { SetBallEffect(ball, currentBallType); }
    static void SetBallEffect(GameObject* ball, BallType type);

    // A random gift ball other than the one in use; Ball when none is left.
    BallType GetRandomBallType() const;
    static BallType GetRandomFreeBallType() { return BallType::Ball_Fire; }

private:
    BallManager();

    std::vector<BallType> randomTypeList;
    std::string ballSprite;
    BallType currentBallType = BallType::Ball;
};

}  // namespace bm
