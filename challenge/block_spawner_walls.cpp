// The building half of the wall builder: positions by code, the four wall families, the gap pair
// and the moving block.
#include <algorithm>

#include "challenge/arcade/challenge_ball.h"
#include "challenge/block_spawner.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "framework/reg.h"
#include "level/objects/ping_pong_movers.h"

namespace bm {
namespace {

// A fair coin from the shared generator. The framework's probability test seeds a fresh
// generator per millisecond, which would give every draw of one wall the same answer.
bool Coin() {
    return Random::value() < 0.5f;
}

}  // namespace

void BlockSpawner::Fields(FieldReader& f) {
    f("squarePrefab", squarePrefab)("dangerPrefab", dangerPrefab);
    f("translatePrefab", translatePrefab)("ball", ball);
}

void BlockSpawner::Init(ChallengeBall* newBall) {
    ball = newBall;
}

// With no ball the walls are placed as if it stood at x = 0.
float BlockSpawner::BallX() const {
    ChallengeBall* b = ball.Get();
    return b ? b->transform().position().x : 0;
}

// The radius sizes the gaps in GapPair; 0.3 stands in when the ball or its collider is missing.
float BlockSpawner::BallRadius() const {
    ChallengeBall* b = ball.Get();
    CircleCollider2D* collider = b ? b->MyCollider.Get() : nullptr;
    return collider ? collider->radius() : 0.3f;
}

std::optional<std::vector<GameObject*>> BlockSpawner::Spawn(int difficulty, bool inLeft) {
    // No value means that no wall was asked for; an empty vector can still come back when the
    // templates could not be built.
    if (difficulty == 0) return std::nullopt;
    float bx = BallX();
    float x;
    // Each formula is a point on the way from the target's side, x = -3 or 3, to the ball: 42 % of
    // the way for code 1, half for codes 2 to 4, two thirds for the rest. With the ball at 1 and a
    // left target that gives -1.32, -1 and about -0.33.
    if (difficulty == 1)
        x = (inLeft ? -1.74f : 1.74f) + 0.42f * bx;
    else if (difficulty >= 2 && difficulty <= 4)
        x = ((inLeft ? -3.0f : 3.0f) + bx) * 0.5f;
    else
        x = (inLeft ? -1.0f : 1.0f) + 0.6666666f * bx;
    int family = difficulty;
    // Codes without a family of their own, such as 5, draw one: family 4 half the time, 3 a
    // quarter, 2 and 1 an eighth each.
    if (family < 1 || family > 4) family = Coin() ? 4 : Coin() ? 3 : Coin() ? 2 : 1;
    std::vector<GameObject*> out;
    switch (family) {
        case 1:
            Family1(out, x);
            break;
        case 2:
            Family2(out, x);
            break;
        case 3:
            Family3(out, x);
            break;
        default:
            Family4(out, x);
            break;
    }
    return out;
}

// The block becomes a child of the spawner and is then moved to its place. A missing template is
// logged and gives null, which the callers skip.
GameObject* BlockSpawner::Create(const std::string& prefab, Vec3 position) {
    GameObject* object = Templates::Instantiate(prefab, &transform());
    if (!object) {
        Log::Error("BlockSpawner: no block template " + prefab);
        return nullptr;
    }
    object->transform().SetPosition(position);
    return object;
}

VerticalTranslate* BlockSpawner::CreateTranslate(const std::string& prefab, Vec3 position) {
    GameObject* object = Create(prefab, position);
    auto* mover = object ? object->GetComponent<VerticalTranslate>() : nullptr;
    if (object && !mover) {
        Log::Error("BlockSpawner: " + prefab + " has no VerticalTranslate");
        // A block that cannot move is removed again, so no stray piece stays in the scene; the
        // caller gets null.
        Destroy(object);
    }
    return mover;
}

GameObject* BlockSpawner::Block(Kind kind, float x, float y, float h) {
    GameObject* block = Create(kind == Kind::Plain ? squarePrefab : dangerPrefab, {x, y, 0});
    if (block) block->transform().SetLocalScale({0.3f, h, 1});
    return block;
}

// Two blocks leave an opening whose middle is shifted by r, up or down. With R = 0.3, r = 0.6 and
// a screen height of 10, t is 3.5: shifted up, the centres are at 4.6 and -3.4 and the opening
// runs from -1.65 to 2.85. On a low screen the min calls shorten the blocks.
void BlockSpawner::GapPair(std::vector<GameObject*>& out, Kind upper, Kind lower, bool below,
                           float x) {
    float R = BallRadius();
    float H = Reg::Get().ScreenSize.y;
    float r = Random::Range(R, 3 * R);
    float t = std::min(3.5f, H - 3 - r);
    float o = below ? -r : r;
    if (GameObject* b = Block(upper, x, o + t + 0.5f, t)) out.push_back(b);
    if (GameObject* b = Block(lower, x, o - (t + 0.5f), std::min(3.5f, H - 5 * R)))
        out.push_back(b);
}

// Limits and speed are set on the new mover at once; if it could not be built, the wall just lacks
// this block.
void BlockSpawner::Moving(std::vector<GameObject*>& out, float x, float y, float min, float max,
                          float speed) {
    VerticalTranslate* mover = CreateTranslate(translatePrefab, {x, y, 0});
    if (!mover) return;
    mover->transform().SetLocalScale({0.3f, 2, 1});
    mover->min = min;
    mover->max = max;
    mover->speed = speed;
    out.push_back(mover->gameObject());
}

// Half the time one tall block sits mostly above the middle, a quarter of the time one sits
// slightly below, otherwise a gap pair. A height of 5 spans -1.5 to 3.5 in the first case and
// -2.75 to 2.25 in the second.
void BlockSpawner::Family1(std::vector<GameObject*>& out, float x) {
    float H = Reg::Get().ScreenSize.y;
    auto height = [H] { return std::min(Random::Range(4.5f, 6.5f), H - 2); };
    if (Coin()) {
        float h = height();
        if (GameObject* b = Block(Kind::Plain, x, 0.2f * h, h)) out.push_back(b);
    } else if (Coin()) {
        float h = height();
        if (GameObject* b = Block(Kind::Plain, x, -0.05f * h, h)) out.push_back(b);
    } else {
        GapPair(out, Kind::Plain, Kind::Plain, Coin(), x);
    }
}

// Half the walls are a plain block over a dangerous one and a quarter are the reverse. The last
// quarter is split evenly between a fixed dangerous block from -0.5 to 2.5 and a moving one.
void BlockSpawner::Family2(std::vector<GameObject*>& out, float x) {
    float H = Reg::Get().ScreenSize.y;
    bool a = Coin();
    bool b = Coin();
    if (a) {
        GapPair(out, Kind::Plain, Kind::Danger, b, x);
        return;
    }
    bool e = Coin();
    if (b)
        GapPair(out, Kind::Danger, Kind::Plain, e, x);
    else if (e) {
        if (GameObject* block = Block(Kind::Danger, x, 1, 3)) out.push_back(block);
    } else {
        Moving(out, x, 0, -(H - 4), H - 4, 4);
    }
}

// An even choice between a gap pair with danger on both sides and one moving block.
void BlockSpawner::Family3(std::vector<GameObject*>& out, float x) {
    float H = Reg::Get().ScreenSize.y;
    if (Coin())
        GapPair(out, Kind::Danger, Kind::Danger, Coin(), x);
    else
        Moving(out, x, 0, -(H - 4), H - 4, 4);
}

// The two movers get mirrored ranges on either side of the middle: with a screen height of 10, 1
// to 6 and -6 to -1. Each starts at the end of its range nearest the middle.
void BlockSpawner::Family4(std::vector<GameObject*>& out, float x) {
    float H = Reg::Get().ScreenSize.y;
    Moving(out, x, 1, 1, H - 4, 3);
    Moving(out, x, -1, -(H - 4), -1, 3);
}

}  // namespace bm
