#pragma once
// A tween moves a value over time: after a delay, for a duration, along an easing curve, once
// or in loops (restarting or going back and forth), on scaled game time or, when asked, on real
// time, which goes on while a dialog holds the time scale at 0. Tweens start playing by
// themselves and are advanced by the tween system after Update.
//
//     auto t = Tweens::Scale(panel->transform(), 1, 0.5f);
//     t->SetEase(Ease::OutBack).SetUnscaledTime().OnKill([] { ... });
//
// Every tween ends exactly once: by completing, by Kill (with or without jumping to the end
// first), or because the object it is linked to was destroyed. OnComplete runs only when it
// completes; OnKill, the end handler, runs on every end, after OnComplete. A tween inside a
// sequence is played by the sequence and ends with it.

#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace bm {

enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Ptr = std::shared_ptr<Tween>;
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease, float overshoot = kBackOvershoot);
    Tween& SetDelay(float seconds);
    // loops < 0 repeats forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUnscaledTime(bool unscaled = true);
    // Values land on whole numbers.
    Tween& SetSnapping(bool snap = true);
    // The tween dies, without completing, once this object is destroyed.
    Tween& SetLink(const Object* target);
    Tween& OnComplete(std::function<void()> handler);
    Tween& OnKill(std::function<void()> handler);
    Tween& OnUpdate(std::function<void()> handler);

    // Ends the tween now; with complete it first jumps to its end and completes.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }

    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && !paused_; }
    bool isUnscaled() const { return unscaled_; }
    // One loop, without the delay.
    float Duration() const { return OwnDuration(); }
    // Delay and every loop; negative for endless loops.
    float TotalDuration() const;
    float Elapsed() const { return elapsed_; }
    const Object* target() const { return target_; }
    bool TargetGone() const { return targetLife_ && !targetLife_->alive; }

protected:
    Tween() = default;
    virtual float OwnDuration() const = 0;
    // Reads the values it starts from, when its delay is over.
    virtual void Begin() {}
    // Shows the tween `time` seconds into a loop (0..duration); `restarted` after a loop wrap.
    virtual void Show(float time, bool restarted) = 0;
    virtual void Ended() {}
    // Eased progress of a loop.
    float Progress(float time) const;
    bool snapping() const { return snapping_; }

private:
    friend class Sequence;
    friend class TweenSystem;
    // Goes to `elapsed` seconds since the start, delay included; true once completed.
    bool GoTo(float elapsed);
    void Finish(bool completed);

    Ease ease_ = Ease::OutQuad;
    float overshoot_ = kBackOvershoot;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool snapping_ = false;
    const Object* target_ = nullptr;
    std::shared_ptr<LifeToken> targetLife_;
    std::function<void()> onComplete_, onKill_, onUpdate_;
    float elapsed_ = 0;
    int loop_ = -1;
    bool begun_ = false;
    bool active_ = true;
    bool paused_ = false;
    bool nested_ = false;  // played by a sequence
    bool reachedEnd_ = false;
};

}  // namespace bm
