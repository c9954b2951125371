/*
 * Plays tweens frame by frame and compares the values they write with figures worked out by hand.
 * A test makes tweens or sequences, moves the clock on with Seconds, then reads back the variable,
 * transform or component. Many getters and setters capture a test's locals by reference, so those
 * tweens have to end or be killed before the locals go out of scope. The coin flight tests share
 * StartFlight and add their own end handlers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/engine_fixture.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace bm {
namespace {

class TweenTest : public EngineFixture {
public:
    // Frames of 1/64 s add up without rounding.
    static constexpr float kDt = 1.0f / 64;
    // Rounds to whole frames, so a time that is not a multiple of 1/64 s is approximate: 0.5 gives
    // exactly 32 frames, 0.3 gives 19, which is 0.297 s.
    void Seconds(float s) { Step(static_cast<int>(std::lround(s / kDt)), kDt); }
};

// Works the curve out apart from Evaluate, so that two computations are compared. At 0.5 it gives
// 1 - 2.70158 x 0.125 + 1.70158 x 0.25, about 1.0877, already past the target of 1.
float OutBack(float t) {
    const float s = 1.70158f;
    return 1 + (s + 1) * std::pow(t - 1, 3.f) + s * std::pow(t - 1, 2.f);
}

// z starts at 1 while x and y start at 0, so finding z still at 1 halfway shows that the uniform
// helper leaves it alone while the others overshoot.
TEST_F(TweenTest, OutBackScaleAtStartMiddleAndEnd) {
    GameObject* panel = GameObject::Create("Panel");
    panel->transform().SetLocalScale({0, 0, 1});
    Tweens::Scale(panel->transform(), 1, 0.5f)->SetEase(Ease::OutBack).SetUnscaledTime();
    EXPECT_FLOAT_EQ(0, panel->transform().localScale().x);
    Seconds(0.25f);
    EXPECT_NEAR(OutBack(0.5f), panel->transform().localScale().x, 1e-4);
    EXPECT_GT(panel->transform().localScale().y, 1.05f);  // the overshoot shows
    EXPECT_FLOAT_EQ(1, panel->transform().localScale().z);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(1, panel->transform().localScale().x);
    EXPECT_EQ(0, Tweens::playingCount());
}

// Both tweens go from 0 to 10 in one second of their own clock. Half a second with time stopped
// brings the unscaled one to 5 and leaves the other at 0; the next half second ends the first at
// 10 and brings the second to 5.
TEST_F(TweenTest, UnscaledTweensRunWhileTimeStandsAndScaledOnesWait) {
    GameObject* o = GameObject::Create("Banner");
    float scaled = 0, unscaled = 0;
    Tweens::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 10.f, 1)
        ->SetEase(Ease::Linear);
    Tweens::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 10.f, 1)
        ->SetEase(Ease::Linear)
        .SetUnscaledTime()
        .SetLink(o);
    Time::SetTimeScale(0);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(0, scaled);
    EXPECT_NEAR(5, unscaled, 1e-4);
    Time::SetTimeScale(1);
    Seconds(0.5f);
    EXPECT_NEAR(5, scaled, 1e-4);
    EXPECT_FLOAT_EQ(10, unscaled);
}

// A coin flight: sprites fly along paths inside one sequence that credits in its end handler.
struct Flight {
    std::shared_ptr<Sequence> sequence;
    // Raw pointers to coins that destroy themselves on landing; take a Weak before time passes if
    // a coin is to be checked later.
    std::vector<GameObject*> coins;
    int credited = 0;
    int completed = 0;
};

// Leaves the end handlers to the caller, because they capture the Flight they count in and that
// must be the caller's own object. Insert counts from the start of the sequence, so coin i starts
// at i x 0.05 s and lands 0.8 s later: three coins end at 0.9 s, twenty at 1.75 s.
Flight StartFlight(GameObject* overlay, int coins) {
    Flight f;
    f.sequence = Sequence::Create();
    f.sequence->AppendInterval(0.01f).SetUnscaledTime().SetLink(overlay);
    for (int i = 0; i < coins; ++i) {
        GameObject* coin = GameObject::Create("Coin");
        coin->transform().SetParent(&overlay->transform());
        f.coins.push_back(coin);
        auto one = Sequence::Create();
        // Join starts the 0.3 s growth together with the path, not after it, so the callback that
        // destroys the coin comes when the longer path ends, at 0.8 s.
        one->Append(Tweens::Path(coin->transform(), {{1, 1, 0}, {4, 6, 0}}, 0.8f))
            .Join(Tweens::Scale(coin->transform(), 1, 0.3f))
            .AppendCallback([coin] { Destroy(coin); });
        f.sequence->Insert(i * 0.05f, one);
    }
    return f;
}

// OnKill has to run once for each of the four endings, while OnComplete runs just for landing and
// for Kill(true); the case's last field is the expected number of completions.
TEST_F(TweenTest, CoinFlightEndHandlerRunsExactlyOnceHoweverItEnds) {
    struct Case {
        std::string name;
        std::function<void(TweenTest&, Flight&, GameObject*)> end;
        int completed;
    };
    const std::vector<Case> cases = {
        {"lands", [](TweenTest& t, Flight&, GameObject*) { t.Seconds(2); }, 1},
        {"killed", [](TweenTest&, Flight& f, GameObject*) { f.sequence->Kill(); }, 0},
        {"stopped at its end", [](TweenTest&, Flight& f, GameObject*) { f.sequence->Kill(true); },
         1},
        {"overlay destroyed",
         [](TweenTest& t, Flight&, GameObject* overlay) {
             // The sequence ends through its link to the overlay, which needs frames to take
             // effect; six pass here.
             Destroy(overlay);
             t.Seconds(0.1f);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* overlay = GameObject::Create("AddCoinsAnimation");
        Weak<GameObject> alive = overlay;
        Flight f = StartFlight(overlay, 3);
        f.sequence->OnComplete([&f] { ++f.completed; }).OnKill([&f] { ++f.credited; });
        // 13 frames, 0.203 s: the third coin started at 0.1 s and none has landed yet, so each
        // case ends a flight that is still in the air.
        Seconds(0.2f);
        EXPECT_EQ(0, f.credited);
        c.end(*this, f, overlay);
        EXPECT_EQ(1, f.credited);
        EXPECT_EQ(c.completed, f.completed);
        // Nothing ends it a second time.
        f.sequence->Kill(true);
        Seconds(2);
        EXPECT_EQ(1, f.credited);
        EXPECT_EQ(c.completed, f.completed);
        EXPECT_EQ(0, Tweens::playingCount());
        if (alive) Destroy(alive.Get());
        Step();
    }
}

TEST_F(TweenTest, CoinsThatLandAreDestroyedWhileTheFlightGoesOn) {
    GameObject* overlay = GameObject::Create("AddCoinsAnimation");
    Flight f = StartFlight(overlay, 20);
    f.sequence->OnKill([&f] { ++f.credited; });
    Weak<GameObject> first = f.coins.front(), last = f.coins.back();
    // The first lands after 0.8 s, the last 19 x 0.05 s later.
    Seconds(0.9f);
    EXPECT_FALSE(first);
    EXPECT_TRUE(last);
    EXPECT_EQ(0, f.credited);
    // Brings the total to 114 frames, 1.781 s, just past the last landing at 1.75 s.
    Seconds(0.875f);
    EXPECT_FALSE(last);
    EXPECT_EQ(1, f.credited);
}

// Only 0.75 s of the one-second move go by, so the tween cannot have ended by finishing; the
// single OnKill has to come from its link to the star.
TEST_F(TweenTest, TweenOfADestroyedObjectEndsOnceAndNeverTouchesIt) {
    GameObject* star = GameObject::Create("Star");
    int ended = 0, updates = 0;
    auto t = Tweens::LocalMoveY(star->transform(), 5, 1);
    t->OnKill([&] { ++ended; }).OnUpdate([&] { ++updates; });
    Seconds(0.25f);
    int before = updates;
    Destroy(star);
    Seconds(0.5f);
    EXPECT_EQ(1, ended);
    EXPECT_LE(updates, before + 1);  // it lives to the end of the frame it was destroyed in
    EXPECT_FALSE(t->IsActive());
}

// Before the prepend, the steps span 0 to 0.5, 0.5 to 0.75 and 0.75 to 1.25 s, with the inserted
// callback at 0.125. PrependInterval shifts all of that by 0.25 s, inserted callback included,
// which gives 0.375, 0.75, 1.0 and 1.5.
TEST_F(TweenTest, SequenceCallbacksFireAtTheirTimes) {
    std::vector<std::pair<std::string, double>> fired;
    // The returned callback outlives this call, so it holds the name by value; fired is held by
    // reference so that the callbacks fill one list in the order they run.
    auto note = [&](std::string name) {
        return [&fired, name] { fired.emplace_back(name, Time::unscaledTime()); };
    };
    float a = 0, b = 0;
    auto seq = Sequence::Create();
    seq->Append(Tweens::To<float>([&] { return a; }, [&](float v) { a = v; }, 1.f, 0.5f))
        .AppendCallback(note("after first"))
        .AppendInterval(0.25f)
        .AppendCallback(note("after interval"))
        .Append(Tweens::To<float>([&] { return b; }, [&](float v) { b = v; }, 1.f, 0.5f))
        .InsertCallback(0.125f, note("inserted"))
        .PrependInterval(0.25f);
    seq->OnComplete(note("complete"));
    Seconds(2);
    const std::vector<std::pair<std::string, double>> expected = {
        {"inserted", 0.375}, {"after first", 0.75}, {"after interval", 1.0}, {"complete", 1.5}};
    ASSERT_EQ(expected.size(), fired.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].first, fired[i].first);
        // Half a frame of tolerance means each callback must run in the very frame its time falls
        // on.
        EXPECT_NEAR(expected[i].second, fired[i].second, kDt / 2) << fired[i].first;
    }
    EXPECT_FLOAT_EQ(1, a);
    EXPECT_FLOAT_EQ(1, b);
}

// One loop lasts 0.5 s, with x and y side by side and the callback at its end. At 0.75 s the
// second loop is halfway and one call has been made; at 1.25 s both loops are over.
TEST_F(TweenTest, JoinStartsWithThePreviousAndLoopsReplayCallbacks) {
    float x = 0, y = 0;
    int calls = 0;
    auto seq = Sequence::Create();
    seq->Append(Tweens::To<float>([&] { return x; }, [&](float v) { x = v; }, 1.f, 0.5f)
                    ->SetEase(Ease::Linear)
                    .shared_from_this())
        .Join(Tweens::To<float>([&] { return y; }, [&](float v) { y = v; }, 1.f, 0.5f)
                  ->SetEase(Ease::Linear)
                  .shared_from_this())
        .AppendCallback([&] { ++calls; });
    seq->SetLoops(2);
    Seconds(0.25f);
    EXPECT_NEAR(0.5f, x, 1e-5);
    EXPECT_NEAR(0.5f, y, 1e-5);
    Seconds(0.5f);  // into the second loop, which starts over
    EXPECT_EQ(1, calls);
    EXPECT_NEAR(0.5f, x, 1e-5);
    Seconds(0.5f);
    EXPECT_EQ(2, calls);
    EXPECT_FALSE(seq->IsActive());
}

// Both steps write the same variable, so on starting over the second must not overwrite what the
// first shows. At 1.125 s the first step is a quarter through: 1 + 0.25 = 1.25. At 1.625 s the
// second is a quarter through: 2 - 0.25 = 1.75.
TEST_F(TweenTest, ALoopStartsOverWithoutTheLaterStepsTakingTheValueBack) {
    // A pulse: up in 0.5 s, down in 0.5 s, over and over.
    float v = 1;
    auto step = [&v](float to) {
        return Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, to, 0.5f)
            ->SetEase(Ease::Linear)
            .shared_from_this();
    };
    auto seq = Sequence::Create();
    seq->Append(step(2)).Append(step(1));
    seq->SetLoops(-1);
    Seconds(0.75f);
    EXPECT_NEAR(1.5f, v, 1e-4);  // on the way down
    Seconds(0.375f);             // an eighth into the second loop: on the way up again
    EXPECT_NEAR(1.25f, v, 1e-4);
    Seconds(0.5f);
    EXPECT_NEAR(1.75f, v, 1e-4);
    // An endless sequence does not finish by itself, and its setters refer to v, which ends with
    // this test.
    seq->Kill();
}

// Each case changes one setting of a linear tween from 0 to 10 in one second, so the value is ten
// times the fraction played. A delay of 0.5 s leaves 0.25 s of play at 0.75 s, hence 2.5; the yoyo
// at 1.75 s is 0.75 of the way back, again 2.5.
TEST_F(TweenTest, DelayLoopsAndSnapping) {
    struct Case {
        std::string name;
        std::function<void(Tween&)> setUp;
        float after;
        float expected;
    };
    const std::vector<Case> cases = {
        {"waits for its delay", [](Tween& t) { t.SetDelay(0.5f); }, 0.25f, 0},
        {"then plays", [](Tween& t) { t.SetDelay(0.5f); }, 0.75f, 2.5f},
        {"restart loop", [](Tween& t) { t.SetLoops(2); }, 1.5f, 5},
        {"yoyo comes back", [](Tween& t) { t.SetLoops(2, LoopType::Yoyo); }, 1.75f, 2.5f},
        {"yoyo ends at the start", [](Tween& t) { t.SetLoops(2, LoopType::Yoyo); }, 3, 0},
        {"forever", [](Tween& t) { t.SetLoops(-1); }, 10.25f, 2.5f},
        {"snapping", [](Tween& t) { t.SetSnapping(); }, 0.3f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float v = 0;
        auto t = Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 10.f, 1);
        t->SetEase(Ease::Linear);
        c.setUp(*t);
        // The snapping case gets 19 frames, where the raw value of about 2.97 shows as 3.
        Seconds(c.after);
        EXPECT_NEAR(c.expected, v, 1e-4);
        // Some cases are still playing here, and their setter refers to this pass's v.
        t->Kill();
    }
}

TEST_F(TweenTest, EasesStartAtZeroEndAtOneAndFollowTheirCurves) {
    // Goes through the eases by number up to Flash, so it relies on Flash being the last one; an
    // ease declared after it would not be covered.
    for (int e = 0; e <= static_cast<int>(Ease::Flash); ++e) {
        EXPECT_FLOAT_EQ(0, Evaluate(static_cast<Ease>(e), 0)) << e;
        EXPECT_FLOAT_EQ(1, Evaluate(static_cast<Ease>(e), 1)) << e;
    }
    struct Point {
        Ease ease;
        float t, expected;
    };
    // InBack is checked as the mirror image of OutBack: 1 - 1.0877 is about -0.0877, below the
    // start. Flash reaches 1 at a third and is back at 0 at two thirds.
    const std::vector<Point> points = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, 1 - OutBack(0.5f)},
        {Ease::OutBack, 0.5f, OutBack(0.5f)},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::Flash, 1.f / 3, 1},
        {Ease::Flash, 0.5f, 0.5f},
        {Ease::Flash, 2.f / 3, 0},
    };
    for (const Point& p : points)
        EXPECT_NEAR(p.expected, Evaluate(p.ease, p.t), 1e-5) << static_cast<int>(p.ease);
}

TEST_F(TweenTest, PathGoesAtEvenSpeedFromWhereItStarts) {
    GameObject* coin = GameObject::Create("Coin");
    auto t = Tweens::Path(coin->transform(), {{3, 0, 0}, {3, 4, 0}}, 1);
    t->SetEase(Ease::Linear);
    Seconds(0.5f);
    EXPECT_NEAR(3, coin->transform().position().x, 1e-4);
    EXPECT_NEAR(0.5f, coin->transform().position().y, 1e-4);
    Seconds(0.5f);
    EXPECT_EQ(Vec3(3, 4, 0), coin->transform().position());
}

TEST_F(TweenTest, HelpersReachTheirTargetsAndDieWithTheirObjects) {
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Canvas>();
    GameObject* o = GameObject::Create("Thing");
    o->transform().SetParent(&canvasObject->transform(), false);
    auto* rect = RectTransform::Of(o);
    auto* image = o->AddComponent<UiImage>();
    auto* group = o->AddComponent<CanvasGroup>();
    GameObject* s = GameObject::Create("Sprite");
    auto* sprite = s->AddComponent<SpriteRenderer>();
    Transform& t = s->transform();
    struct Case {
        std::string name;
        // A function rather than a tween, so that a helper is called when its turn comes; made
        // together, they would all play at once on the same few objects.
        std::function<Tween::Ptr()> start;
        std::function<float()> read;
        float expected;
    };
    const std::vector<Case> cases = {
        {"move",
         [&] {
             return Tweens::Move(t, {1, 2, 0}, 0.5f);
         },
         [&] { return t.position().y; }, 2},
        {"move x", [&] { return Tweens::MoveX(t, 3, 0.5f); }, [&] { return t.position().x; }, 3},
        {"move y", [&] { return Tweens::MoveY(t, -3, 0.5f); }, [&] { return t.position().y; }, -3},
        {"local move",
         [&] {
             return Tweens::LocalMove(t, {4, 4, 0}, 0.5f);
         },
         [&] { return t.localPosition().x; }, 4},
        {"local move x", [&] { return Tweens::LocalMoveX(t, 6, 0.5f); },
         [&] { return t.localPosition().x; }, 6},
        {"local move y", [&] { return Tweens::LocalMoveY(t, 7, 0.5f); },
         [&] { return t.localPosition().y; }, 7},
        {"anchored",
         [&] {
             return Tweens::AnchorPos(*rect, {10, 20}, 0.5f);
         },
         [&] { return rect->anchoredPosition().y; }, 20},
        {"anchored x", [&] { return Tweens::AnchorPosX(*rect, 30, 0.5f); },
         [&] { return rect->anchoredPosition().x; }, 30},
        {"anchored y", [&] { return Tweens::AnchorPosY(*rect, 400, 0.5f); },
         [&] { return rect->anchoredPosition().y; }, 400},
        {"scale", [&] { return Tweens::Scale(t, 2, 0.5f); }, [&] { return t.localScale().y; }, 2},
        {"scale x", [&] { return Tweens::ScaleX(t, 3, 0.5f); }, [&] { return t.localScale().x; },
         3},
        {"scale y", [&] { return Tweens::ScaleY(t, 0.5f, 0.5f); }, [&] { return t.localScale().y; },
         0.5f},
        {"rotate", [&] { return Tweens::Rotate(t, 90, 0.5f); }, [&] { return t.rotation(); }, 90},
        {"local rotate", [&] { return Tweens::LocalRotate(t, 15, 0.5f); },
         [&] { return t.localRotation(); }, 15},
        {"fade image", [&] { return Tweens::Fade(*image, 0.2f, 0.5f); },
         [&] { return image->color.a; }, 0.2f},
        {"fade sprite", [&] { return Tweens::Fade(*sprite, 0.3f, 0.5f); },
         [&] { return sprite->color.a; }, 0.3f},
        {"fade group", [&] { return Tweens::Fade(*group, 0, 0.5f); }, [&] { return group->alpha; },
         0},
        {"colour",
         [&] {
             return Tweens::ColorTo(*image, {1, 0, 0, 1}, 0.5f);
         },
         [&] { return image->color.g; }, 0},
        {"sprite colour",
         [&] {
             return Tweens::ColorTo(*sprite, {0, 0, 1, 1}, 0.5f);
         },
         [&] { return sprite->color.r; }, 0},
        {"fill", [&] { return Tweens::FillAmount(*image, 0.25f, 0.5f); },
         [&] { return image->fillAmount; }, 0.25f},
        {"local path",
         [&] {
             return Tweens::LocalPath(t, {{0, 9, 0}}, 0.5f);
         },
         [&] { return t.localPosition().y; }, 9},
    };
    for (const Case& c : cases) {
        Tween::Ptr tween = c.start();
        // Exactly the 32 frames each tween lasts, so it must have arrived and ended; the next case
        // starts from where this one left its object.
        Seconds(0.5f);
        EXPECT_NEAR(c.expected, c.read(), 1e-4) << c.name;
        EXPECT_FALSE(tween->IsActive()) << c.name;
    }
    // Every helper links its tween to what it moves.
    auto running = Tweens::Scale(t, 5, 1);
    auto fading = Tweens::Fade(*image, 1, 1);
    EXPECT_EQ(1, Tweens::Kill(s));
    EXPECT_FALSE(running->IsActive());
    Destroy(o);
    // A destroyed object lives to the end of its frame, so the fade may still play in the first
    // frame, and the second finds the image gone.
    Step(2, kDt);
    EXPECT_FALSE(fading->IsActive());
}

}  // namespace
}  // namespace bm
