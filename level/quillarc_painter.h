#pragma once
// The level's line painter: reads the finger each physics step and turns one stroke at a time
// into a physical line (a polyline on a body made of thin box segments), checking the way to
// the finger against the level's solids, charging ink unit by unit and keeping the level's lines
// and ink limits. A finished line wakes up; the first one starts the whole world.

#include <climits>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/helpers/singleton.h"
#include "level/touch_latch.h"

namespace bm {

class LineRenderer;
class ParticleSystem;
class PathCreator;
class Rigidbody2D;
class SensitiveZone;
struct Touch;

class QuillarcPainter : public MonoSingleton<QuillarcPainter> {
public:
    static constexpr int kNoFinger = INT_MIN;
    static constexpr float kLineWidth = 0.1f;
    static constexpr float kInkUnitLength = 0.1f;
    static constexpr const char* kPowderTemplate = "Prefabs/Powder/PowderParticleSystem";

    void FixedUpdate() override;
    void Update() override;

    // The lines limit is reached: no stroke may start.
    bool NoMorePens() const { return noMorePens_; }
    void SetNoMorePens(bool value) { noMorePens_ = value; }
    // The level's ink limit in ink units; 0 or less is none.
    int LimitedInk() const { return limitedInk_; }
    void SetLimitedInk(int value) { limitedInk_ = value; }

    // Tries to start a stroke at a world point.
    bool StartPainting(Vec3 point);
    // Feeds one finger position (screen pixels) into the stroke, starting one if needed.
    void HandleTouch(Vec2 screenPosition);
    // Finishes the stroke in progress, if any.
    void EndPainting();
    static bool IsTouchEnded(const Touch& touch);

    void StartEmitPowder();
    void StopEmitPowder();

    // A segment of the current line between two points; charges ink when updateInk is set.
    void AddColliderToLine(Vec3 start, Vec3 end, bool updateInk);
    bool IsPointInsideCollider(Vec3 point) const;
    bool IsPointInsideNavBar(Vec3 point) const;

    // Swaps the current line for a hint zone's path.
    void UseHint(SensitiveZone* zone, bool wakeUp);
    void ReplaceCurrentLine(PathCreator* path, bool autoWakeup);
    void ReplaceCurrentLine(const std::vector<Vec2>& points, bool autoWakeup);
    // Makes the current line physical.
    void WakeUp();

    Rigidbody2D* GetHeadRigidbody() const;
    // A stroke has started in this scene.
    bool IsHasLines() const { return pointsList && !pointsList->empty(); }
    static float CalculateMass(float length) { return length > 0.5f ? length : 0.5f; }

    // What the tests and the HUD read.
    bool isPainting() const { return isPainting_; }
    LineRenderer* line() const { return line_.Get(); }
    LineRenderer* tempLine() const { return tempLine_.Get(); }
    ParticleSystem* powderSystem() const { return powderSystem_.Get(); }
    float totalConsumedInk() const { return totalConsumedInk_; }
    int fingerId() const { return fingerId_; }
    int stayTimes() const { return stayTimes_; }

private:
    void ReadTouches(const std::vector<Touch>& touches);
    Vec3 ScreenToWorld(Vec2 screen) const;
    // A new line object with its renderer and a sleeping body, made the current line.
    LineRenderer* CreateLine();
    void ShowTempLine(Vec3 from, Vec3 to);
    void HideTempLine();
    void EnsurePowder();
    // The zone the finished stroke crosses first, when the hint is shown.
    SensitiveZone* FindCrossedZone() const;
    void ResetStroke();

    bool noMorePens_ = false;
    int limitedInk_ = 0;
    Weak<LineRenderer> line_;
    Weak<LineRenderer> tempLine_;
    bool isPainting_ = false;
    std::optional<std::vector<Vec3>> pointsList;
    bool reportedFirstLine_ = false;
    bool reportedStartPainting_ = false;
    float totalLineLength_ = 0;
    float linelengthToInk_ = 0;
    float totalConsumedInk_ = 0;
    Weak<ParticleSystem> powderSystem_;
    int stayTimes_ = 0;
    int fingerId_ = kNoFinger;
    TouchLatch latch_;
};

}  // namespace bm
