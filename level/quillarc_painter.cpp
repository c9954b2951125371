/*
 * Turns touch or mouse input into line objects. Each physics step feeds the latch's touch lists to
 * ReadTouches, which lets one finger, or the mouse when there are no touches, start a stroke,
 * extend it through HandleTouch or end it. While a stroke runs, its points gather in pointsList
 * and line_ carries disabled boxes; EndPainting may swap the line for a hint path, then WakeUp
 * enables the boxes and gives the body its mass and gravity. Stroke state is cleared afterwards,
 * while the ink total carries over to the next stroke.
 */
#include "level/quillarc_painter.h"

#include <algorithm>
#include <cmath>

#include "data/ink_color_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/template/template.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "level/ball.h"
#include "level/game_controller.h"
#include "level/hint/path_creator.h"
#include "level/hint/sensitive_zone.h"

namespace bm {
namespace {

constexpr int kLineSortingOrder = 4;
constexpr int kStayStepsBeforePowderStops = 11;
constexpr float kDegreesPerRadian = 57.29578f;
const Color kTempLineColor{0.08627451f, 0.08627451f, 0.08627451f, 0.5f};

void StyleLine(LineRenderer& line, Color color) {
    // Points are kept relative to the line object, so the drawing moves with its body once that
    // falls.
    line.useWorldSpace = false;
    line.startWidth = line.endWidth = QuillarcPainter::kLineWidth;
    line.numCornerVertices = 2;
    line.numCapVertices = 8;
    line.sortingOrder = kLineSortingOrder;
    line.startColor = line.endColor = color;
}

}  // namespace

bool QuillarcPainter::IsTouchEnded(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

void QuillarcPainter::FixedUpdate() {
    for (const auto& touches : latch_.TakeForStep()) ReadTouches(touches);
}

void QuillarcPainter::Update() {
    latch_.EndOfFrame();
}

// The finger that owns the stroke is looked up by its id; if it has ended or left the list,
// control falls through to EndPainting, as it does when a mouse stroke meets real touches. Touches
// that own nothing while no stroke runs return early.
void QuillarcPainter::ReadTouches(const std::vector<Touch>& touches) {
    if (!touches.empty()) {
        const Touch* taken = nullptr;
        if (fingerId_ != kNoFinger) {
            for (const Touch& t : touches)
                if (t.fingerId == fingerId_) {
                    taken = &t;
                    break;
                }
        } else if (!isPainting_) {
            // Only one finger draws; the first that may start a stroke takes it.
            for (const Touch& t : touches) {
                if (IsTouchEnded(t) || !StartPainting(ScreenToWorld(t.position))) continue;
                fingerId_ = t.fingerId;
                taken = &t;
                break;
            }
        }
        if (taken) {
            if (!IsTouchEnded(*taken)) {
                HandleTouch(taken->position);
                return;
            }
        } else if (!isPainting_) {
            return;
        }
    } else if (Input::GetMouseButton(0) && !latch_.IsOnUi(0)) {
        HandleTouch(Input::mousePosition());
        return;
    }
    EndPainting();
}

Vec3 QuillarcPainter::ScreenToWorld(Vec2 screen) const {
    Camera* camera = Camera::main();
    if (!camera) return {};
    Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {world.x, world.y, 0};
}

bool QuillarcPainter::StartPainting(Vec3 point) {
    if (IsPointInsideCollider(point) || IsPointInsideNavBar(point)) return false;
    Reg& reg = Reg::Get();
    if (noMorePens_) {
        reg.OnDrawWhenNoMorePens.Invoke();
        return false;
    }
    // The limit counts as passed only above it: with a limit of 20, a total of 20 still allows a
    // new stroke and 21 refuses it.
    if (limitedInk_ > 0 && totalConsumedInk_ > static_cast<float>(limitedInk_)) {
        reg.OnDrawWhenNoMoreInk.Invoke();
        return false;
    }
    reg.EventDispatcher.DispatchEvent(EventName::EVENT_SHOW_MAGNIFY_GLASS);
    reg.EventDispatcher.DispatchEvent(EventName::EVENT_START_RECORD);
    CreateLine();
    EnsurePowder();
    if (ParticleSystem* powder = powderSystem_.Get()) {
        // Moved before it plays, so no powder appears where the last stroke ended.
        powder->transform().SetPosition(point);
        StartEmitPowder();
    }
    stayTimes_ = 0;
    pointsList.emplace();
    isPainting_ = true;
    totalLineLength_ = 0;
    linelengthToInk_ = 0;
    if (!reportedStartPainting_) {
        reg.OnLevelStartPainting.Invoke();
        reportedStartPainting_ = true;
    }
    return true;
}

LineRenderer* QuillarcPainter::CreateLine() {
    GameObject* object = GameObject::Create("Line");
    object->SetTag("Line");
    // With x and y at zero, the world points given to the renderer are also its local points in
    // the plane; FindCrossedZone relies on this.
    object->transform().SetPosition({0, 0, 1});
    auto* renderer = object->AddComponent<LineRenderer>();
    StyleLine(*renderer, InkColorManager::Instance().LineColor());
    auto* body = object->AddComponent<Rigidbody2D>();
    // Asleep and without gravity, the body stays where it is drawn until WakeUp.
    body->SetGravityScale(0);
    body->Sleep();
    line_ = renderer;
    return renderer;
}

void QuillarcPainter::EnsurePowder() {
    if (powderSystem_) return;
    GameObject* powder = Templates::Instantiate(kPowderTemplate);
    if (!powder) return;
    powderSystem_ = powder->GetComponentInChildren<ParticleSystem>();
    if (ParticleSystem* system = powderSystem_.Get())
        system->startColor = InkColorManager::Instance().LineColor();
}

void QuillarcPainter::StartEmitPowder() {
    if (ParticleSystem* powder = powderSystem_.Get(); powder && !powder->isPlaying())
        powder->Play();
}

void QuillarcPainter::StopEmitPowder() {
    if (ParticleSystem* powder = powderSystem_.Get(); powder && powder->isPlaying()) powder->Stop();
}

void QuillarcPainter::HandleTouch(Vec2 screenPosition) {
    Vec3 point = ScreenToWorld(screenPosition);
    if (!isPainting_) {
        StartPainting(point);
        if (!isPainting_) return;
    }
    LineRenderer* line = line_.Get();
    if (!line) {
        // The line was erased under the finger; the stroke ends without it.
        EndPainting();
        return;
    }
    std::vector<Vec3>& points = *pointsList;
    // The search covers the whole stroke, so returning exactly to an older point counts as staying
    // too, and adds neither a point nor ink.
    if (std::find(points.begin(), points.end(), point) != points.end()) {
        if (++stayTimes_ >= kStayStepsBeforePowderStops) StopEmitPowder();
        return;
    }
    stayTimes_ = 0;
    if (!points.empty()) {
        // The stroke's own segments are still disabled, so they never block it.
        for (const RaycastHit2D& hit : Physics2D::LinecastAll(points.back().xy(), point.xy()))
            if (hit.collider->enabled() && !hit.collider->isTrigger()) {
                // The blocked point is not stored, so the next try is cast again from the last
                // good point and the stroke goes on once the way is clear.
                ShowTempLine(points.back(), point);
                StopEmitPowder();
                return;
            }
    }
    if (ParticleSystem* powder = powderSystem_.Get()) powder->transform().SetPosition(point);
    StartEmitPowder();
    points.push_back(point);
    HideTempLine();
    int count = static_cast<int>(points.size());
    line->SetPositionCount(count);
    line->SetPosition(count - 1, point);
    // Keep this call last: it can pass the ink limit and end the stroke, which wakes the line or
    // swaps it for a hint path.
    if (count >= 2) AddColliderToLine(points[points.size() - 2], points.back(), true);
}

void QuillarcPainter::ShowTempLine(Vec3 from, Vec3 to) {
    LineRenderer* temp = tempLine_.Get();
    if (!temp) {
        GameObject* object = GameObject::Create("TempLine");
        temp = object->AddComponent<LineRenderer>();
        StyleLine(*temp, kTempLineColor);
        temp->numCornerVertices = temp->numCapVertices = 0;
        tempLine_ = temp;
    }
    temp->SetPositionCount(2);
    temp->SetPosition(0, from);
    temp->SetPosition(1, to);
}

void QuillarcPainter::HideTempLine() {
    if (LineRenderer* temp = tempLine_.Get()) Destroy(temp->gameObject());
    tempLine_.Reset();
}

void QuillarcPainter::AddColliderToLine(Vec3 start, Vec3 end, bool updateInk) {
    LineRenderer* line = line_.Get();
    if (!line) return;
    float dx = start.x - end.x, dy = start.y - end.y;
    float length = std::sqrt(dx * dx + dy * dy);
    // A zero-length segment would be a box without area: it gets no shape.
    if (length > 0) {
        GameObject* segment = GameObject::Create("Segment");
        segment->transform().SetParent(&line->transform());
        segment->transform().SetPosition({(start.x + end.x) / 2, (start.y + end.y) / 2, 0});
        // The absolute ratio gives 0 to 90 degrees, with a dx of 0 handled apart to avoid dividing
        // by it. The sign then turns negative for a falling segment: from (0, 0) to (1, -1), dx is
        // -1 and dy is 1, so 45 becomes -45. The drawing direction doesn't matter, since a box
        // looks the same after half a turn.
        float angle = dx == 0 ? 90 : std::atan(std::fabs(dy) / std::fabs(dx)) * kDegreesPerRadian;
        if ((dx > 0 && dy < 0) || (dx < 0 && dy > 0)) angle = -angle;
        segment->transform().SetRotation(angle);
        auto* box = segment->AddComponent<BoxCollider2D>();
        box->SetSize({length, kLineWidth});
        box->SetEnabled(false);
    }
    totalLineLength_ += length;
    linelengthToInk_ += length;
    // Only whole units are charged and the rest is carried on: 0.25 of length gives 2 units and
    // leaves 0.05 for the next segment.
    if (updateInk && linelengthToInk_ > kInkUnitLength) {
        int units = static_cast<int>(linelengthToInk_ / kInkUnitLength);
        if (GameController* controller = GameController::Instance())
            controller->OnInkConsumed(units);
        linelengthToInk_ -= static_cast<float>(units) * kInkUnitLength;
        totalConsumedInk_ += static_cast<float>(units);
    }
    // Checked after the segment is added, so the stroke may run past the limit before it is ended.
    if (updateInk && limitedInk_ > 0 && totalConsumedInk_ > static_cast<float>(limitedInk_))
        EndPainting();
}

bool QuillarcPainter::IsPointInsideCollider(Vec3 point) const {
    for (Collider2D* collider : Physics2D::OverlapPointAll(point.xy()))
        if (!collider->CompareTag(SensitiveZone::kTag)) return true;
    return false;
}

bool QuillarcPainter::IsPointInsideNavBar(Vec3 point) const {
    GameController* controller = GameController::Instance();
    return controller && controller->IsPointInsideNavbar(point);
}

// Leaves pointsList and the ink total alone, since IsHasLines and the ink limit look back beyond
// the current stroke.
void QuillarcPainter::ResetStroke() {
    isPainting_ = false;
    totalLineLength_ = 0;
    linelengthToInk_ = 0;
    stayTimes_ = 0;
    fingerId_ = kNoFinger;
}

void QuillarcPainter::EndPainting() {
    if (!isPainting_) return;
    HideTempLine();
    StopEmitPowder();
    Reg& reg = Reg::Get();
    reg.EventDispatcher.DispatchEvent(EventName::EVENT_HIDE_MAGNIFY_GLASS);
    if (!line_) {
        // The line in progress was erased: nothing to wake, but the stroke is over.
        ResetStroke();
        return;
    }
    GameController* controller = GameController::Instance();
    // The swap must come before WakeUp: UseHint puts the hint path in line_ without waking it, and
    // WakeUp and the event below then act on that new line.
    if (controller && controller->hasShownHint())
        if (SensitiveZone* zone = FindCrossedZone()) UseHint(zone, false);
    WakeUp();
    reg.EventDispatcher.DispatchEventWith(EventName::EVENT_ADD_LINE, GetHeadRigidbody());
    reg.OnDrawEnded.Invoke();
    ResetStroke();
}

SensitiveZone* QuillarcPainter::FindCrossedZone() const {
    LineRenderer* line = line_.Get();
    unsigned mask = Layers::Mask(SensitiveZone::kLayer);
    if (!line || mask == 0) return nullptr;
    const std::vector<Vec3>& points = line->positions();
    // A tap with a single point has no segment and finds no zone. A hit on an object without a
    // SensitiveZone lets the search go on with the next segment.
    for (size_t i = 1; i < points.size(); ++i) {
        RaycastHit2D hit = Physics2D::Linecast(points[i - 1].xy(), points[i].xy(), mask);
        if (!hit) continue;
        if (auto* zone = hit.collider->gameObject()->GetComponent<SensitiveZone>()) return zone;
    }
    return nullptr;
}

void QuillarcPainter::WakeUp() {
    LineRenderer* line = line_.Get();
    if (!line) return;
    GameObject* object = line->gameObject();
    for (Transform* child : object->transform().children())
        if (auto* box = child->gameObject()->GetComponent<BoxCollider2D>()) box->SetEnabled(true);
    object->SetTag("Line");
    Rigidbody2D* body = object->GetComponent<Rigidbody2D>();
    // Read before the length is zeroed below: a length of 3.2 gives a mass of 3.2, a tap gives the
    // floor of 0.5.
    if (body) body->SetMass(CalculateMass(totalLineLength_));
    isPainting_ = false;
    totalLineLength_ = 0;
    linelengthToInk_ = 0;
    if (!reportedFirstLine_) {
        if (GameController* controller = GameController::Instance()) controller->WakeUpBall();
        reportedFirstLine_ = true;
    }
    if (body) {
        // Looked up after WakeUpBall, so the line gets the scale the ball has by then; with no
        // ball body it keeps the zero from CreateLine and gravity does not pull it.
        Ball* ball = Ball::Instance();
        if (Rigidbody2D* ballBody = ball ? ball->MyRigidBody.Get() : nullptr)
            body->SetGravityScale(ballBody->gravityScale());
        // The body was put to sleep when the stroke began; it falls from now on.
        body->WakeUp();
    }
    Reg::Get().OnStickGuideStop.Invoke();
}

Rigidbody2D* QuillarcPainter::GetHeadRigidbody() const {
    LineRenderer* line = line_.Get();
    return line ? line->gameObject()->GetComponent<Rigidbody2D>() : nullptr;
}

void QuillarcPainter::UseHint(SensitiveZone* zone, bool wakeUp) {
    if (!zone || !zone->IsAlive()) return;
    ReplaceCurrentLine(zone->pathCreator(), wakeUp);
    // Destroyed only after the path has been read from it; the zone goes even if it had no path to
    // give.
    zone->DestroySelf();
}

void QuillarcPainter::ReplaceCurrentLine(PathCreator* path, bool autoWakeup) {
    if (!path) return;
    ReplaceCurrentLine(path->pathInfo.CalculateEvenlySpacedPoints(SensitiveZone::kPathSpacing,
                                                                  SensitiveZone::kPathResolution),
                       autoWakeup);
}

void QuillarcPainter::ReplaceCurrentLine(const std::vector<Vec2>& points, bool autoWakeup) {
    // Fewer than two points make no segment, so the current line is left as it is.
    if (points.size() < 2) return;
    // With autoWakeup the old line stays in the world and the new one is woken here; without it
    // the old line is removed and the caller must wake the new one.
    if (!autoWakeup)
        if (LineRenderer* old = line_.Get()) {
            // The stroke goes whole: renderer, body and segments; its ink stays charged.
            old->gameObject()->SetActive(false);
            Destroy(old->gameObject());
        }
    LineRenderer* line = CreateLine();
    totalLineLength_ = 0;
    linelengthToInk_ = 0;
    line->SetPositionCount(static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i) {
        line->SetPosition(static_cast<int>(i), Vec3(points[i]));
        // Passing false keeps the path from being charged as ink, yet its length still counts
        // towards the mass.
        if (i > 0) AddColliderToLine(Vec3(points[i - 1]), Vec3(points[i]), false);
    }
    if (autoWakeup) WakeUp();
}

}  // namespace bm
