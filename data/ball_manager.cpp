/*
 * Restores the stored ball on first use and from then on changes it through SelectBall, which
 * keeps the type and sprite in memory, the stored value and the listeners of OnBallSpriteChanged
 * in step. Catalogue entries are put together from the ownership flags read through OwnedItems.
 * Dressing an object works on whatever type is passed in, but the fail burst follows the ball in
 * use.
 */
#include "data/ball_manager.h"

#include <algorithm>
#include <memory>

#include "data/c_player_prefs.h"
#include "data/item_in_use.h"
#include "data/owned_items.h"
#include "data/pref_keys.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template/template.h"
#include "framework/reg.h"
#include "platform/platform_utils.h"

namespace bm {
namespace {

// Both RestoreItemInUse and StoreItemInUse get this set, so what SelectBall writes is read back
// from the same keys at the next start.
constexpr ItemInUseKeys kBallKeys{"ball",
                                  PrefKeys::CurrentUsedBallType,
                                  static_cast<int>(BallType::Ball),
                                  PrefKeys::CurrentBallType,
                                  static_cast<int>(BallType::Ball),
                                  PrefKeys::LastUseBallTime};

constexpr const char* kFireFailParticle = "Prefabs/BallEffect/BallFailParticle_Fire";
constexpr const char* kPurpleFailParticle = "Prefabs/BallEffect/BallFailParticle_Fire_Purple";
// SetBallEffect recognises old effects by this prefix. An effect whose object name lacks it would
// stay on the ball after a change of skin.
constexpr std::string_view kEffectPrefix = "BallEffect_";

std::unique_ptr<BallManager>& Slot() {
    // Held by pointer so that ResetForTests can drop it; a reference taken from Instance before
    // that must not be used afterwards.
    static std::unique_ptr<BallManager> instance;
    return instance;
}

// Screens a stored number before it is used as a type: one that has no name in the enumeration is
// refused.
bool IsBallType(int value) {
    return BallTypeName(static_cast<BallType>(value)).has_value();
}

// Every value of the enumeration, the marker names counted again, less the balls that are
// never given away.
std::vector<BallType> GiftPool() {
    std::vector<BallType> pool;
    for (int v = 0; v < kBallTypeCount; ++v) {
        pool.push_back(static_cast<BallType>(v));
        if (v == static_cast<int>(BallType::BallTypeStart)) pool.push_back(BallType::BallTypeStart);
        if (v == static_cast<int>(BallType::BallTypeEnd)) pool.push_back(BallType::BallTypeEnd);
    }
    using B = BallType;
    // Each entry erases just the first match, so a value that is in the pool twice needs two
    // entries here to vanish. One that stays in twice is drawn twice as often.
    for (B removed :
         {B::Ball, B::Ball1, B::Ball2, B::Ball5, B::Ball6, B::Ball7, B::Ball8, B::Ball9, B::Ball12,
          B::Ball13, B::Ball21, B::Ball22, B::Ball_Fire, B::Ball_Fire_Purple, B::BallTypeEnd})
        if (auto it = std::find(pool.begin(), pool.end(), removed); it != pool.end())
            pool.erase(it);
    return pool;
}

}  // namespace

BallManager& BallManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new BallManager());
    return *slot;
}

void BallManager::ResetForTests() {
    Slot().reset();
}

BallManager::BallManager() {
    // The members are set directly because SelectBall returns at once for the type already held. A
    // restored Ball, which is also the starting value, would leave ballSprite empty.
    int inUse = RestoreItemInUse(kBallKeys, IsBallType);
    currentBallType = static_cast<BallType>(inUse);
    ballSprite = GetBallSprite(currentBallType);
    randomTypeList = GiftPool();
}

std::vector<BallInfo> BallManager::GetBallInfos() const {
    using B = BallType;
    std::vector<BallInfo> infos;
    auto add = [&](B type, int price, bool owned) {
        BallInfo info;
        info.Type = type;
        info.CostCoin = price;
        info.SetPaid(owned);
        infos.push_back(info);
    };
    // The order of these calls is the order of the returned list. Ball costs nothing and is owned
    // without a look at the flags.
    add(B::Ball, 0, true);
    bool bundle = PlatformUtils::IsSuperiorBundleUnlocked();
    // Either the bundle or the ball's own flag is enough to own a fire ball.
    for (B fire : {B::Ball_Fire, B::Ball_Fire_Purple})
        add(fire, 4000, bundle || IsPaidForBall(fire));
    add(B::Ball9, 500, IsPaidForBall(B::Ball9));
    for (B type : {B::Ball1, B::Ball2, B::Ball5, B::Ball6, B::Ball7, B::Ball8})
        add(type, 1000, IsPaidForBall(type));
    for (B type :
         {B::Ball3, B::Ball4, B::Ball10, B::Ball11, B::Ball12, B::Ball13, B::Ball14, B::Ball15,
          B::Ball16, B::Ball17, B::Ball18, B::Ball19, B::Ball20, B::Ball21, B::Ball22, B::Ball23})
        add(type, 2000, IsPaidForBall(type));
    return infos;
}

// The entry is a copy from a freshly built list, so a later purchase does not show in it.
std::optional<BallInfo> BallManager::GetBallInfo(BallType type) const {
    for (const BallInfo& info : GetBallInfos())
        if (info.Type == type) return info;
    return std::nullopt;
}

bool BallManager::IsPaidForBall(BallType type) {
    return OwnedItems::IsPaidForBall(type);
}

void BallManager::PaidForBall(BallType type) {
    OwnedItems::PaidForBall(type);
}

// Ownership is not checked here, so that is up to the caller. The event comes last, when memory
// and store already hold the new ball, and a listener that asks the manager gets the new sprite.
void BallManager::SelectBall(BallType type, bool isReward) {
    if (type == currentBallType) return;
    currentBallType = type;
    ballSprite = GetBallSprite(type);
    StoreItemInUse(kBallKeys, static_cast<int>(type), isReward);
    CPlayerPrefs::Save();
    PlatformUtils::RecordUseNewBall();
    Reg::Get().OnBallSpriteChanged.Invoke();
}

std::string BallManager::GetBallSprite(BallType type) {
    int v = static_cast<int>(type);
    // The files are numbered from 1 and the values from 0: value 6 gives ic_ball_7 and value 22
    // gives ic_ball_23.
    if (v >= 0 && v <= 22) return "Images/Balls/ic_ball_" + std::to_string(v + 1);
    switch (type) {
        case BallType::Ball_Fire:
            return "Images/Balls/BallEffect/fireball";
        case BallType::Ball_Fire_Purple:
            return "Images/Balls/BallEffect/fireball_purple";
        default:
            return "Images/Balls/Ball";
    }
}

GameObject* BallManager::GetBallEffectPrefab(BallType type, Transform* parent) {
    switch (type) {
        case BallType::Ball_Fire_Purple:
            return Templates::Instantiate("Prefabs/BallEffect/BallEffect_Fire_Purple", parent);
        case BallType::Ball_Fire:
            return Templates::Instantiate("Prefabs/BallEffect/BallEffect_Fire", parent);
        default:
            return nullptr;
    }
}

std::string BallManager::getFailParticle() const {
    const char* path = nullptr;
    if (currentBallType == BallType::Ball_Fire) path = kFireFailParticle;
    if (currentBallType == BallType::Ball_Fire_Purple) path = kPurpleFailParticle;
    // A template that cannot be loaded counts as no burst, so a path that is not empty can be
    // instantiated.
    if (!path || !Templates::Load(path)) return "";
    return path;
}

void BallManager::SetBallEffect(GameObject* ball, BallType type) {
    if (!ball) return;
    if (auto* renderer = ball->GetComponent<SpriteRenderer>())
        renderer->sprite = GetBallSprite(type);
    // Runs over a copy of the child list so that destroying a child cannot upset the loop. The new
    // effect is made only afterwards, as it has the same prefix and would be removed with the old
    // ones.
    for (Transform* child : std::vector<Transform*>(ball->transform().children()))
        if (child->gameObject()->name().starts_with(kEffectPrefix)) Destroy(child->gameObject());
    GetBallEffectPrefab(type, &ball->transform());
    // Also runs for plain balls, so that a burst from an earlier skin can be replaced. The call
    // passes no type: an implementation that asks getFailParticle gets the burst of the ball in
    // use.
    if (auto* skinned = ball->GetComponent<SkinnedBall>()) skinned->SetupFailParticle();
}

BallType BallManager::GetRandomBallType() const {
    // A copy, so that leaving out the ball in use affects this draw alone.
    std::vector<BallType> pool = randomTypeList;
    if (auto it = std::find(pool.begin(), pool.end(), currentBallType); it != pool.end())
        pool.erase(it);
    if (pool.empty()) return BallType::Ball;
    // Relies on Range leaving out its upper bound, as an index equal to the size would be past the
    // end. The check for an empty pool has to come first.
    return pool[static_cast<size_t>(Random::Range(0, static_cast<int>(pool.size())))];
}

}  // namespace bm
