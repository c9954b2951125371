/*
 * Line renderers and a mesh are filled from collider, transform or joint data. StaticPolygon works
 * in two stages: Awake looks up its components and Start reads the collider's points, first for
 * the outline, then through FillPolygon for a triangulated mesh. The box outline is set once in
 * Awake, whereas the rope is redrawn every frame. Both outlines stay in local space and move with
 * their object; the rope uses world space because its ends belong to two objects.
 */
#include "level/objects/shape_outlines.h"

#include <vector>

#include "data/scene_skin_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "level/objects/triangulator.h"

namespace bm {
namespace {

constexpr float kOutlineWidth = 0.05f;

void DressOutline(LineRenderer& line) {
    line.SetWidth(kOutlineWidth);
    line.SetColor(Color::Black());
}

// Without a skin manager instance the default skin's colour is used, so a polygon can be filled in
// a scene that has none.
Color StaticObstacleColor() {
    if (SceneSkinManager* manager = SceneSkinManager::Instance())
        return manager->GetColorByType(SceneSkinColorType::StaticObstacle);
    return SceneSkinManager::GetStaticObstacleColor(SceneSkinType::Default);
}

}  // namespace

void StaticPolygon::Awake() {
    collider = gameObject()->GetComponent<PolygonCollider2D>();
    lineRenderer = gameObject()->GetComponent<LineRenderer>();
}

void StaticPolygon::Start() {
    PolygonCollider2D* poly = collider.Get();
    if (!poly) {
        Log::Warning("polygon " + gameObject()->name() + " has no polygon collider to draw");
        return;
    }
    // The outline is optional: without a line renderer the polygon is still filled.
    if (LineRenderer* line = lineRenderer.Get()) {
        std::vector<Vec3> points;
        for (Vec2 p : poly->points()) points.push_back({p.x, p.y, 0});
        line->SetPositions(std::move(points));
        line->useWorldSpace = false;
        line->loop = true;
        line->numCornerVertices = 2;
        DressOutline(*line);
    }
    FillPolygon();
}

void StaticPolygon::FillPolygon() {
    PolygonCollider2D* poly = collider.Get();
    if (!poly) return;
    std::vector<Vec2> points = poly->points();
    auto mesh = std::make_shared<Mesh>();
    for (Vec2 p : points) mesh->vertices.push_back({p.x, p.y, 0});
    Triangulator triangulator(points);
    mesh->triangles = triangulator.Triangulate();
    // An outline that crosses itself is still drawn with the triangles that were cut.
    if (!triangulator.complete())
        Log::Warning("polygon " + gameObject()->name() +
                     " is not simple; its fill leaves out what could not be cut");
    // One colour per vertex; the mesh needs the two counts to match.
    mesh->colors.assign(mesh->vertices.size(), StaticObstacleColor());
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    auto* renderer = gameObject()->GetComponent<MeshRenderer>();
    if (!renderer) renderer = gameObject()->AddComponent<MeshRenderer>();
    renderer->sortingOrder = 1;
    auto* filter = gameObject()->GetComponent<MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<MeshFilter>();
    filter->mesh = std::move(mesh);
}

void DrawRectOutline::Awake() {
    lineRenderer = gameObject()->GetComponent<LineRenderer>();
    LineRenderer* line = lineRenderer.Get();
    if (!line) return;
    line->SetPositions({{0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {-0.5f, -0.5f, 0}});
    line->loop = true;
    line->useWorldSpace = false;
    line->sortingOrder = 1;
    DressOutline(*line);
}

void DrawDistanceLine::Awake() {
    joint = gameObject()->GetComponent<DistanceJoint2D>();
}

void DrawDistanceLine::Update() {
    DistanceJoint2D* j = joint.Get();
    Rigidbody2D* other = j ? j->connectedBody() : nullptr;
    // A joint with no connected body, or with a length of 0.005 or less, draws nothing new.
    if (!j || !other || j->distance() <= 0.005f) return;
    if (!lineRenderer) {
        // The rope's object is made on first need, then reused while its renderer lives.
        GameObject* line = GameObject::Create("Line");
        auto* renderer = line->AddComponent<LineRenderer>();
        renderer->useWorldSpace = true;
        DressOutline(*renderer);
        lineRenderer = renderer;
    }
    Vec3 here = transform().position();
    Vec2 there = other->position() + j->connectedAnchor();
    lineRenderer->SetPositions({{here.x, here.y, 0}, {there.x, there.y, 0}});
}

}  // namespace bm
