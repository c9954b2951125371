// A level-like world (a ball, 20 static shapes, 30 drawn lines of 40 box segments each)
// stepped at 0.02 s through the engine's physics layer, and the same world built and stepped
// on Box2D directly. Each run starts from a fresh world and steps three seconds, while the
// lines fall, pile up and settle; runs go through a few starting layouts.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/ratio.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody_2d.h"

namespace bm {
namespace {

constexpr int kSteps = 150;
constexpr float kDt = 0.02f;

struct Segment {
    Vec2 center;
    float length, angle;
};
struct Line {
    std::vector<Segment> segments;
    float length = 0;
};
struct Platform {
    Vec2 center, size;
    float angle;
};

struct Level {
    std::vector<Platform> platforms;
    std::vector<Line> lines;
    Vec2 ball{0, 9};
};

constexpr int kLayouts = 6;

Level MakeLevel(int layout) {
    Level level;
    level.ball.x = -1.5f + 0.5f * layout;
    for (int i = 0; i < 20; ++i)
        level.platforms.push_back({{-4.0f + 2.0f * (i % 5), -8.0f + 1.6f * (i / 5)},
                                   {1.6f, 0.3f},
                                   (i % 2 ? 15.0f : -15.0f) * math::kDeg2Rad});
    // Three columns of ten wavy strokes, apart from each other as a player draws them.
    for (int l = 0; l < 30; ++l) {
        Line line;
        float x0 = -5.2f + 3.5f * (l % 3) + 0.05f * layout, y0 = -2.0f + 1.1f * (l / 3);
        Vec2 prev{x0, y0};
        for (int s = 0; s < 40; ++s) {
            Vec2 next{prev.x + 0.08f, y0 + 0.3f * std::sin(0.3f * s + l)};
            Vec2 d = next - prev;
            line.segments.push_back({(prev + next) * 0.5f, d.Length(), std::atan2(d.y, d.x)});
            line.length += d.Length();
            prev = next;
        }
        level.lines.push_back(std::move(line));
    }
    return level;
}

const Level& TheLevel(int layout) {
    static const std::vector<Level> levels = [] {
        std::vector<Level> all;
        for (int i = 0; i < kLayouts; ++i) all.push_back(MakeLevel(i));
        return all;
    }();
    return levels[static_cast<size_t>(layout % kLayouts)];
}

// The raw world is built with the same arithmetic the layer uses (angles through degrees,
// corners through the object's transform, mass summed shape by shape), so that both worlds are
// the same to the last bit and the comparison measures the layer alone.
Vec2 Turn(Vec2 v, float degrees) {
    float c = std::cos(degrees * math::kDeg2Rad), s = std::sin(degrees * math::kDeg2Rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

b2PolygonShape Box(const b2Transform& xf, Vec2 center, float degrees, Vec2 size) {
    Vec2 h = size * 0.5f;
    b2Vec2 pts[4];
    Vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    for (int i = 0; i < 4; ++i) {
        Vec2 w = center + Turn(corners[i], degrees);
        pts[i] = b2MulT(xf, b2Vec2(w.x, w.y));
    }
    b2PolygonShape box;
    box.Set(pts, 4);
    return box;
}

void SetMass(b2Body* body, float mass) {
    float m = 0, inertia = 0;
    b2Vec2 center(0, 0);
    std::vector<b2Fixture*> fixtures;  // in the order they were made, as the layer adds them up
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        fixtures.insert(fixtures.begin(), f);
    for (b2Fixture* f : fixtures) {
        b2MassData md;
        f->GetShape()->ComputeMass(&md, 1);
        m += md.mass;
        center += md.mass * md.center;
        inertia += md.I;
    }
    center *= 1 / m;
    float aboutCenter = inertia - m * b2Dot(center, center);
    b2MassData data{mass, center, aboutCenter * (mass / m) + mass * b2Dot(center, center)};
    body->SetMassData(&data);
}

std::unique_ptr<b2World> BuildRaw(int layout) {
    const Level& level = TheLevel(layout);
    auto world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    b2FixtureDef fixture;
    fixture.friction = 0.4f;
    b2BodyDef dynamic;
    dynamic.type = b2_dynamicBody;
    dynamic.angularDamping = 0.05f;
    // In the order the layer makes them (bodies first, then each collider's shape in the
    // order the colliders were added), so that the broad phase pairs shapes the same way.
    dynamic.position.Set(level.ball.x, level.ball.y);
    b2Body* ball = world->CreateBody(&dynamic);
    dynamic.position.Set(0, 0);
    std::vector<b2Body*> lines;
    for (size_t i = 0; i < level.lines.size(); ++i) lines.push_back(world->CreateBody(&dynamic));
    for (const Platform& p : level.platforms) {
        b2BodyDef def;
        def.position.Set(p.center.x, p.center.y);
        float degrees = p.angle * math::kRad2Deg;
        def.angle = degrees * math::kDeg2Rad;
        b2Body* body = world->CreateBody(&def);
        b2PolygonShape box = Box(body->GetTransform(), p.center, degrees, p.size);
        fixture.shape = &box;
        body->CreateFixture(&fixture);
    }
    b2CircleShape circle;
    circle.m_radius = 0.3f;
    fixture.shape = &circle;
    ball->CreateFixture(&fixture);
    for (size_t i = 0; i < lines.size(); ++i)
        for (const Segment& s : level.lines[i].segments) {
            b2PolygonShape box =
                Box(lines[i]->GetTransform(), s.center, s.angle * math::kRad2Deg, {s.length, 0.1f});
            fixture.shape = &box;
            lines[i]->CreateFixture(&fixture);
        }
    SetMass(ball, 1);
    for (size_t i = 0; i < lines.size(); ++i)
        SetMass(lines[i], std::max(level.lines[i].length, 0.5f));
    return world;
}

PhysicsSystem* BuildLayer(int layout) {
    const Level& level = TheLevel(layout);
    World::Get().Reset();
    auto* physics = World::Get().AddSystem<PhysicsSystem>();
    for (const Platform& p : level.platforms) {
        GameObject* o = GameObject::Create("Platform");
        o->transform().SetPosition(Vec3(p.center));
        o->transform().SetRotation(p.angle * math::kRad2Deg);
        o->AddComponent<BoxCollider2D>()->SetSize(p.size);
    }
    GameObject* ball = GameObject::Create("Ball");
    ball->transform().SetPosition(Vec3(level.ball));
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    std::vector<Rigidbody2D*> lines;
    for (const Line& line : level.lines) {
        GameObject* o = GameObject::Create("Line");
        auto* rb = lines.emplace_back(o->AddComponent<Rigidbody2D>());
        for (const Segment& s : line.segments) {
            GameObject* segment = GameObject::Create("Segment");
            segment->transform().SetParent(&o->transform());
            segment->transform().SetPosition(Vec3(s.center));
            segment->transform().SetRotation(s.angle * math::kRad2Deg);
            segment->AddComponent<BoxCollider2D>()->SetSize({s.length, 0.1f});
        }
        (void)rb;
    }
    for (size_t i = 0; i < lines.size(); ++i)
        lines[i]->SetMass(std::max(level.lines[i].length, 0.5f));
    physics->Flush();
    return physics;
}

void RawBox2D(benchmark::State& state) {
    int layout = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = BuildRaw(layout++);
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i)
            world->Step(kDt, PhysicsSystem::kVelocityIterations,
                        PhysicsSystem::kPositionIterations);
        state.PauseTiming();
        state.counters["contacts"] = world->GetContactCount();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(RawBox2D)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2 * kLayouts)
    ->Apply(bench::Repeated);

void PhysicsLayer(benchmark::State& state) {
    int layout = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PhysicsSystem* physics = BuildLayer(layout++);
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) physics->Step(kDt);
        state.PauseTiming();
        state.counters["contacts"] = physics->world().GetContactCount();
        World::Get().Reset();
        state.ResumeTiming();
    }
}
BENCHMARK(PhysicsLayer)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2 * kLayouts)
    ->Apply(bench::Repeated);

}  // namespace
}  // namespace bm

int main(int argc, char** argv) {
    return bm::bench::RunWithRatio(argc, argv, "PhysicsLayer", "RawBox2D",
                                   "physics layer / raw Box2D");
}
