// A stroke on a scrolling level reaching the game as a window's SDL events, through the same
// pump the program uses: the mouse and a touch screen's finger. A slow frame (a scrolling level
// under load) can take the whole press, its moves and its lift at once; the line must still run
// from the press to the last point, not shrink to a dot at its end.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "app/event_pump.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_target.h"
#include "level/game_controller.h"
#include "level/quillarc_painter.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

// The window is the game's screen at half size, as the program opens it.
constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;

class WindowPointerStrokeTest : public GameScenesFixture {
protected:
    void SetUp() override {
        GameScenesFixture::SetUp();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        target_ = RenderTarget::CreateWindow("Brightmoss", 1080, 1920, kWindowWidth, kWindowHeight,
                                             RendererChoice::Software);
        ASSERT_NE(target_, nullptr);
        pump_ = std::make_unique<EventPump>(*target_);
        Drain();
    }
    void TearDown() override {
        pump_.reset();
        target_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        GameScenesFixture::TearDown();
    }

    // A scrolling level past its banners and its camera's opening pan, ready for a stroke.
    void OpenScrollingLevel(int realId) {
        StartGame();
        OpenLevel(realId);
        DismissLevelGreeting();
        for (int i = 0; i < 600 && (Time::timeScale() < 1 || Controller().IsCameraMoving()); ++i)
            Steps(1);
        ASSERT_EQ(Time::timeScale(), 1);
        ASSERT_EQ(Controller().gameMode, GameMode::ContinuousVertical);
    }
    static GameController& Controller() { return *GameController::Instance(); }

    void Drain() {
        SDL_PumpEvents();
        ASSERT_TRUE(pump_->Poll());
    }

    // The whole stroke queued as window events before one frame takes them.
    void Push(bool finger, const std::vector<Vec2>& windowPoints) {
        for (size_t i = 0; i < windowPoints.size(); ++i) {
            Vec2 p = windowPoints[i];
            bool first = i == 0, last = i + 1 == windowPoints.size();
            SDL_Event e{};
            if (finger) {
                e.type = first ? SDL_FINGERDOWN : last ? SDL_FINGERUP : SDL_FINGERMOTION;
                e.tfinger.touchId = 7;
                e.tfinger.fingerId = 4242;
                e.tfinger.x = p.x / kWindowWidth;
                e.tfinger.y = p.y / kWindowHeight;
            } else if (first || last) {
                e.type = first ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
                e.button.button = SDL_BUTTON_LEFT;
                e.button.x = static_cast<int>(p.x);
                e.button.y = static_cast<int>(p.y);
            } else {
                e.type = SDL_MOUSEMOTION;
                e.motion.state = SDL_BUTTON_LMASK;
                e.motion.x = static_cast<int>(p.x);
                e.motion.y = static_cast<int>(p.y);
            }
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        }
    }

    // Where a window point is in the world with the camera as it stands.
    static Vec2 World(Vec2 window) {
        Vec3 w = Camera::main()->ScreenToWorldPoint({window.x * 2, 1920 - window.y * 2, 0});
        return {w.x, w.y};
    }

    std::unique_ptr<RenderTarget> target_;
    std::unique_ptr<EventPump> pump_;
};

TEST_F(WindowPointerStrokeTest, AStrokeTakenInOneFrameRunsFromThePressToTheLastPoint) {
    struct Case {
        const char* name;
        bool finger;
    };
    for (Case c : {Case{"mouse", false}, Case{"touch screen finger", true}}) {
        SCOPED_TRACE(c.name);
        OpenScrollingLevel(145);
        std::vector<Vec2> stroke;
        for (int i = 0; i <= 10; ++i) stroke.push_back({40.f + 20 * i, 640.f + 2 * i});
        Vec2 from = World(stroke.front()), to = World(stroke[stroke.size() - 2]);
        Push(c.finger, stroke);
        ASSERT_TRUE(pump_->Poll());
        Steps(4);

        std::vector<GameObject*> lines = GameObject::FindGameObjectsWithTag("Line");
        ASSERT_EQ(lines.size(), 1u);
        const std::vector<Vec3>& points = lines[0]->GetComponent<LineRenderer>()->positions();
        ASSERT_GE(points.size(), 2u) << "the stroke shrank to a dot";
        // The line's ends where the pointer pressed and last stood (it has begun to fall).
        Transform& line = lines[0]->transform();
        float start = line.TransformPoint(points.front()).x;
        float end = line.TransformPoint(points.back()).x;
        EXPECT_NEAR(start, from.x, 0.15f);
        EXPECT_NEAR(end, to.x, 0.15f);
        EXPECT_FALSE(QuillarcPainter::Instance()->isPainting()) << "the lift ended the stroke";
    }
}

}  // namespace
}  // namespace bm
