// Per-frame touch phases from raw events, and the input script.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/input_script.h"

namespace bm {
namespace {

// Input and Screen are static, so each test starts and ends with a reset to keep fingers and
// queued events from leaking into the next. The screen matches the script's reference size, so
// script points keep their scale and only y is flipped.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Screen::Set(1080, 1920, 420);
    }
    void TearDown() override { Input::Reset(); }
    static std::vector<TouchPhase> Phases() {
        std::vector<TouchPhase> p;
        for (auto& t : Input::touches()) p.push_back(t.phase);
        return p;
    }
};

using P = TouchPhase;

TEST_F(InputTest, PhasesAcrossFrames) {
    Input::FingerDown(0, {10, 10});
    Input::BeginFrame();
    EXPECT_EQ(Phases(), std::vector<P>{P::Began});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Input::BeginFrame();
    EXPECT_EQ(Phases(), std::vector<P>{P::Stationary});
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // Two moves between frames fold into one Moved, whose delta covers the whole way from the last
    // frame: (30, 20) - (10, 10) = (20, 10).
    Input::FingerMove(0, {20, 15});
    Input::FingerMove(0, {30, 20});
    Input::BeginFrame();
    EXPECT_EQ(Phases(), std::vector<P>{P::Moved});
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{20, 10}));
    // The moved flag is cleared when the next frame begins, so this lift is not held back and
    // shows at once as Ended.
    Input::FingerUp(0, {30, 20});
    Input::BeginFrame();
    EXPECT_EQ(Phases(), std::vector<P>{P::Ended});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // An ended finger is reported for one frame and erased at the start of the next.
    Input::BeginFrame();
    EXPECT_TRUE(Phases().empty());
}

TEST_F(InputTest, AQuickTapIsSeenOnceAsBeganAndOnceAsEnded) {
    Input::FingerDown(0, {5, 5});
    Input::FingerUp(0, {5, 5});
    Input::FingerDown(0, {7, 7});
    Input::FingerUp(0, {7, 7});
    std::vector<P> seen;
    // Frame 1 takes the first press and holds the other three events. Frame 2 takes the lift,
    // frame 3 the second press and frame 4 its lift. The two frames left over prove that nothing
    // more is reported.
    for (int i = 0; i < 6; ++i) {
        Input::BeginFrame();
        for (P p : Phases()) seen.push_back(p);
    }
    EXPECT_EQ(seen, (std::vector<P>{P::Began, P::Ended, P::Began, P::Ended}));
}

TEST_F(InputTest, APressItsMovesAndItsLiftInOneFrameAreSeenInTurn) {
    // A slow frame takes a whole stroke at once: the press is seen where it happened, then the
    // last point it moved to, then the lift; a move between frames still shows as Moved.
    struct Frame {
        P phase;
        Vec2 position;
    };
    struct Case {
        const char* name;
        std::vector<std::vector<Vec2>> pendingPerFrame;  // down, moves..., up over the frames
        std::vector<Frame> seen;
    };
    const Case cases[] = {
        {"all in one frame",
         {{{10, 10}, {20, 12}, {30, 14}, {40, 16}}},
         {{P::Began, {10, 10}}, {P::Moved, {30, 14}}, {P::Ended, {40, 16}}}},
        {"the press alone, then moves and lift together",
         {{{10, 10}}, {{20, 12}, {30, 14}, {30, 14}}},
         {{P::Began, {10, 10}}, {P::Moved, {30, 14}}, {P::Ended, {30, 14}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input::Reset();
        std::vector<Frame> seen;
        bool first = true;
        // Three frames beyond the input leave room for the held events to drain. In the first case
        // frame 1 shows the press, frame 2 both moves as one at (30, 14), frame 3 the lift at (40,
        // 16), and frame 4 must be empty.
        for (size_t f = 0; f < c.pendingPerFrame.size() + 3; ++f) {
            if (f < c.pendingPerFrame.size()) {
                const auto& points = c.pendingPerFrame[f];
                for (size_t i = 0; i < points.size(); ++i) {
                    // The very first point is the press and the very last one the lift; all
                    // between are moves, even across frames.
                    bool last = f + 1 == c.pendingPerFrame.size() && i + 1 == points.size();
                    if (first)
                        Input::FingerDown(0, points[i]);
                    else if (last)
                        Input::FingerUp(0, points[i]);
                    else
                        Input::FingerMove(0, points[i]);
                    first = false;
                }
            }
            Input::BeginFrame();
            for (const Touch& t : Input::touches()) seen.push_back({t.phase, t.position});
        }
        // This must stop the test on a mismatch, because the loop below indexes both lists by the
        // same i.
        ASSERT_EQ(seen.size(), c.seen.size());
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].phase, c.seen[i].phase) << i;
            EXPECT_EQ(seen[i].position, c.seen[i].position) << i;
        }
    }
}

TEST_F(InputTest, MultiTouchSwitch) {
    Input::FingerDown(0, {1, 1});
    Input::FingerDown(1, {2, 2});
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 2);
    // The switch shows only at the next BeginFrame, which rebuilds the touches. Finger 0 is the
    // one kept because it went down first.
    Input::SetMultiTouchEnabled(false);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

TEST_F(InputTest, BackKeyLastsOneFrame) {
    Input::KeyDown(Key::Back);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Back));
    // No new press came in, so this frame overwrites the flag with the cleared pending one.
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(Key::Back));
}

TEST_F(InputTest, ScriptLinesAndTheirErrors) {
    struct Case {
        const char* text;
        const char* error;  // empty when the script is good
    };
    const Case cases[] = {
        {"{\"at\":1,\"tap\":[540,1500]}\n\n{\"at\":2,\"key\":\"back\"}", ""},
        {"{\"at\":1,\"tap\":[540,1500]}\n{\"at\":2,\"tap\":[1]}", "line 2: \"tap\" must be [x, y]"},
        {"{\"at\":1,\"touch\":\"hover\",\"x\":1,\"y\":2}", "line 1: \"touch\" must be"},
        {"\n\nnot json", "line 3: not valid JSON"},
        {"{\"tap\":[1,2]}", "line 1: \"at\" must be a time"},
        {"{\"at\":1,\"fly\":true}", "line 1: no action"},
        {"{\"at\":1,\"drag\":[[1,2]]}", "line 1: \"drag\" must list at least two points"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        auto script = InputScript::Parse(c.text, error);
        EXPECT_EQ(script.has_value(), *c.error == 0);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST_F(InputTest, ADragBecomesDownMovesAndUpInScreenPixels) {
    std::string error;
    auto script =
        InputScript::Parse("{\"at\":0.5,\"drag\":[[0,1920],[1080,0]],\"duration\":0.5}", error);
    ASSERT_TRUE(script);
    // Nothing is due yet, and an empty result alone would not show that touches were sent, since
    // Advance returns only the other kinds of action.
    EXPECT_TRUE(script->Advance(0.4).empty());
    // Only the press is due at 0.5; the first of the 30 moves comes 1/60 s later.
    script->Advance(0.5);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, P::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{0, 0})) << "top left becomes bottom left";
    // Half the duration has passed, so 15 moves are sent together and the frame shows them as one
    // Moved.
    script->Advance(0.75);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, P::Moved);
    script->Advance(2.0);
    // The last moves and the lift came at once: the moves show first, the lift a frame later.
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, P::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{1080, 1920}));
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, P::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{1080, 1920}));
    EXPECT_TRUE(script->finished());
}

}  // namespace
}  // namespace bm
