#include "tools/level_check/level_checker.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "data/challenge_infos.h"
#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "framework/dialogs/dialog.h"
#include "framework/localization/localized_text.h"
#include "framework/navigation/scene_navigator.h"
#include "level/ball.h"
#include "level/game_controller.h"
#include "level/hint/path_creator.h"
#include "level/hint/path_placer.h"
#include "level/quillarc_painter.h"

namespace bm {
namespace {

constexpr float kStep = 0.02f;
constexpr int kArcadeChallengeId = 5;  // one physics step per frame, so each touch is seen once
constexpr float kSpacing = 0.2f;
constexpr float kResolution = 2;
constexpr float kBannerWait = 0.3f;  // the level-start banner opens 0.2 s in
constexpr int kBannerFrames = 500;

std::string Num(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

std::string At(Vec2 p) {
    return "(" + Num(p.x) + ", " + Num(p.y) + ")";
}

void Frames(int count) {
    for (int i = 0; i < count; ++i) {
        Input::BeginFrame();
        World::Get().Tick(kStep, false);
    }
}

Vec2 ToScreen(Vec2 world) {
    Camera* camera = Camera::main();
    Vec3 s = camera ? camera->WorldToScreenPoint({world.x, world.y, 0}) : Vec3{};
    return {s.x, s.y};
}

PathCreator* HintPath() {
    GameController* controller = GameController::Instance();
    if (!controller) return nullptr;
    for (auto& group : controller->hintsGroup)
        if (group)
            if (auto* path = group->GetComponent<PathCreator>()) return path;
    return nullptr;
}

// The play area every phone shows: the full width, and at least a 16:9 screen's height less
// the HUD bar at the top.
constexpr float kHalfWidth = 5.4f;
constexpr float kBottom = -9.6f;
constexpr float kTop = 7.6f;

bool OnScreen(Vec2 p, Vec2 view = {}, bool tall = false) {
    const float slack = 0.01f;
    p = p - view;
    return p.x >= -kHalfWidth - slack && p.x <= kHalfWidth + slack &&
           (tall || (p.y >= kBottom - slack && p.y <= kTop + slack));
}

// Every visible level object, and the hint, inside the play area. A level that scrolls down
// with the ball may be as tall as it likes; its hint is drawn before the ball moves, so it
// stays inside the first view.
void CheckFitsEveryPhone(std::vector<std::string>& out) {
    GameController* controller = GameController::Instance();
    bool tall = controller && controller->gameMode == GameMode::ContinuousVertical;
    Camera* camera = Camera::main();
    Vec2 view = tall && camera ? camera->transform().position().xy() : Vec2{};
    if (GameObject* level = GameObject::Find("Level"))
        for (SpriteRenderer* sprite : level->GetComponentsInChildren<SpriteRenderer>(true)) {
            const Transform& t = sprite->transform();
            Vec2 h{sprite->size.x / 2, sprite->size.y / 2};
            for (Vec2 c : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}}) {
                Vec3 w = t.TransformPoint({c.x, c.y, 0});
                if (!OnScreen({w.x, w.y}, {}, tall)) {
                    out.push_back(sprite->gameObject()->name() + " reaches off the screen at " +
                                  At({w.x, w.y}));
                    break;
                }
            }
        }
    if (const PathCreator* path = HintPath())
        for (Vec2 p : path->pathInfo.points)
            if (!OnScreen(p, view)) {
                out.push_back("the hint reaches off the screen at " + At(p));
                break;
            }
}

// The tag, place, turn and size of every level object with a sprite, in scene order.
std::string Layout() {
    std::ostringstream out;
    if (GameObject* level = GameObject::Find("Level"))
        for (SpriteRenderer* sprite : level->GetComponentsInChildren<SpriteRenderer>(true)) {
            const Transform& t = sprite->transform();
            out << sprite->gameObject()->tag() << At({t.position().x, t.position().y})
                << Num(t.rotation()) << At(sprite->size) << ";";
        }
    return out.str();
}

bool IsChallengeLevel(int levelId) {
    auto levels = LevelChecker::ChallengeLevels();
    return std::find(levels.begin(), levels.end(), levelId) != levels.end();
}

// What the level code looks up in every level scene.
void CheckContract(const LevelInfo* info, bool challenge, std::vector<std::string>& out) {
    if (!info && !challenge) out.push_back("no entry in the level configuration");
    GameController* controller = GameController::Instance();
    if (!controller) out.push_back("no GameController");
    Ball* ball = Ball::Instance();
    if (!ball) {
        out.push_back("no Ball");
    } else {
        GameObject* object = ball->gameObject();
        auto* body = object->GetComponent<Rigidbody2D>();
        if (object->tag() != "Player") out.push_back("the ball is not tagged Player");
        if (!body)
            out.push_back("the ball has no rigid body");
        else if (body->gravityScale() != 0 || body->IsAwake())
            out.push_back("the ball is not asleep with gravity scale 0");
        if (!object->GetComponent<CircleCollider2D>())
            out.push_back("the ball has no circle collider");
    }
    size_t goals = GameObject::FindGameObjectsWithTag("Finish").size();
    GameObject* target = GameObject::Find("Level/Target");
    if (goals != 1) out.push_back(std::to_string(goals) + " objects tagged Finish, not one");
    if (!target || target->tag() != "Finish") out.push_back("no goal Level/Target tagged Finish");
    GameObject* painter = GameObject::Find("Painter");
    if (!painter || !painter->GetComponent<QuillarcPainter>())
        out.push_back("no Painter with a QuillarcPainter");
    if (!GameObject::Find("LevelUI")) out.push_back("no LevelUI");
    if (!GameObject::Find("LevelUI/NavBar")) out.push_back("no LevelUI/NavBar");
    if (controller && !HintPath()) out.push_back("no hint group with a PathCreator");
    if (controller && !PathPlacer::FindInScene()) out.push_back("no PathPlacer for the hint dots");
    if (info && !info->titleTipKey.empty()) {
        GameObject* tip = GameObject::Find("Canvas/TipText");
        Text* text = tip ? tip->GetComponent<Text>() : nullptr;
        std::string wanted = LocalizedText::Text(info->titleTipKey);
        if (wanted.empty())
            out.push_back("the tip key " + info->titleTipKey + " has no text");
        else if (!text || text->text != wanted)
            out.push_back("the tip " + info->titleTipKey + " is not shown in Canvas/TipText");
    }
    CheckFitsEveryPhone(out);
}

}  // namespace

std::vector<int> LevelChecker::ConfiguredLevels() {
    return GameRecord::LevelOrder();
}

std::vector<int> LevelChecker::ChallengeLevels() {
    std::vector<int> ids;
    if (const ChallengeInfos* catalogue = ChallengeInfos::Instance())
        for (const ChallengeConfig& c : catalogue->Challenges())
            // The arcade run is scored, not solved by a drawing.
            if (c.id != kArcadeChallengeId) ids.insert(ids.end(), c.levels.begin(), c.levels.end());
    return ids;
}

std::vector<Vec2> LevelChecker::HintStroke(int levelId, std::string& error) {
    (void)levelId;
    const PathCreator* path = HintPath();
    if (!path) {
        error = "no hint path";
        return {};
    }
    const PathInfo& info = path->pathInfo;
    if (info.NumSegments() < 1 || (!info.isClosed && info.NumPoints() % 3 != 1)) {
        error = "the hint path has " + std::to_string(info.NumPoints()) + " points";
        return {};
    }
    // The same points the painter builds a hint line from.
    return info.CalculateEvenlySpacedPoints(kSpacing, kResolution);
}

namespace {

// Loads the level as a returning player opens it: no limit reminder or hard-level banner stops
// the clock.
bool Open(int levelId) {
    GameRecord::retryLevel = GameRecord::GetOrderById(levelId);
    Dialog::ClearAllDialogs();
    Input::Reset();
    Time::SetTimeScale(1);
    if (!World::Get().LoadSceneNow(SceneNavigator::LevelSceneName(levelId))) return false;
    Frames(1);
    // A scrolling level opens with a banner that stops the clock while it shows; a person
    // draws once it has gone.
    GameController* controller = GameController::Instance();
    if (controller && IsUnlimitedMapMode(controller->gameMode)) {
        Frames(static_cast<int>(kBannerWait / kStep));
        for (int i = 0; i < kBannerFrames && Dialog::HasDialogShowing(); ++i) Frames(1);
    }
    return true;
}

// Runs the world until the attempt ends or the time is up; the ball's last place in last.
bool RunToOutcome(Vec2& last, int& ran, LevelRun* run) {
    int steps = static_cast<int>(LevelChecker::kWinWithinSeconds / kStep + 0.5f);
    for (ran = 0; ran < steps; ++ran) {
        GameController* controller = GameController::Instance();
        if (!controller || controller->gameOverRecord()) break;
        if (Ball* b = Ball::Instance()) {
            last = {b->transform().position().x, b->transform().position().y};
            if (run && ran % 10 == 0) run->ballPath.push_back(last);
        }
        Frames(1);
    }
    GameController* controller = GameController::Instance();
    return controller && controller->gameOverRecord();
}

// Without a line the ball must be lost: a level that a tap (a line of one point) wins is no
// puzzle, and one where the ball just waits tells the player nothing. The tap goes to the first
// free place of a few on the screen. Empty when the ball is lost.
std::string WithoutALine() {
    QuillarcPainter* painter = QuillarcPainter::Instance();
    GameController* controller = GameController::Instance();
    if (!painter || !controller) return "no painter";
    for (Vec2 p : {Vec2{0, -6}, Vec2{-4, -6}, Vec2{4, -6}, Vec2{0, -4}, Vec2{0, 6.8f}}) {
        Vec3 world{p.x, p.y, 0};
        if (painter->IsPointInsideCollider(world) || controller->IsPointInsideNavbar(world))
            continue;
        Input::FingerDown(0, ToScreen(p));
        Frames(1);
        Input::FingerUp(0, ToScreen(p));
        Frames(1);
        Vec2 last;
        int ran = 0;
        if (!RunToOutcome(last, ran, nullptr))
            return "without a line the ball is not lost; it waits at " + At(last);
        if (GameController::Instance()->gameOverRecord()->isWin) return "won without a line";
        return "";
    }
    return "no free place for a tap";
}

// One touch per physics step: at the sampled points themselves (seconds 0), or spread evenly
// along the path over that long a stroke. The shift moves every point.
void DrawStroke(const std::vector<Vec2>& path, float seconds, Vec2 shift) {
    std::vector<Vec2> touches;
    if (seconds <= 0) {
        touches = path;
    } else {
        std::vector<float> along{0};
        for (size_t i = 1; i < path.size(); ++i)
            along.push_back(along.back() + (path[i] - path[i - 1]).Length());
        int frames = std::max(1, static_cast<int>(seconds / kStep + 0.5f));
        size_t seg = 1;
        for (int k = 0; k <= frames; ++k) {
            float s = along.back() * static_cast<float>(k) / static_cast<float>(frames);
            while (seg + 1 < path.size() && along[seg] < s) ++seg;
            float span = along[seg] - along[seg - 1];
            float t = span > 0 ? (s - along[seg - 1]) / span : 1;
            touches.push_back(path[seg - 1] +
                              (path[seg] - path[seg - 1]) * std::clamp(t, 0.f, 1.f));
        }
    }
    Input::FingerDown(0, ToScreen(touches.front() + shift));
    Frames(1);
    for (size_t i = 1; i < touches.size(); ++i) {
        Input::FingerMove(0, ToScreen(touches[i] + shift));
        Frames(1);
    }
    Input::FingerUp(0, ToScreen(touches.back() + shift));
    Frames(1);
}

}  // namespace

std::string LevelChecker::StrokeVariant::Name() const {
    if (shift.x == 0 && shift.y == 0) return "drawn in " + Num(seconds) + " s";
    return "shifted by " + At(shift);
}

std::vector<LevelChecker::StrokeVariant> LevelChecker::Variants() {
    std::vector<StrokeVariant> out;
    for (float seconds : {0.5f, 0.8f, 1.2f}) out.push_back({seconds, {}});
    const float d = kShift, e = kShift * 0.7071f;
    for (Vec2 shift : {Vec2{d, 0}, Vec2{-d, 0}, Vec2{0, d}, Vec2{0, -d}, Vec2{e, e}, Vec2{-e, e},
                       Vec2{e, -e}, Vec2{-e, -e}})
        out.push_back({0, shift});
    return out;
}

std::vector<std::string> LevelChecker::Check(int levelId, LevelRun* run) {
    std::vector<std::string> out;
    std::string scene = SceneNavigator::LevelSceneName(levelId);
    const auto& order = GameRecord::LevelOrder();
    const LevelInfo* info = nullptr;
    if (std::find(order.begin(), order.end(), levelId) != order.end())
        info = GameRecord::GetLevelInfo(GameRecord::GetOrderById(levelId));
    if (!World::Get().SceneExists(scene)) return {"no scene " + scene};

    bool challenge = IsChallengeLevel(levelId);
    if (!Open(levelId)) return {"scene " + scene + " does not load"};
    CheckContract(info, challenge, out);
    if (run) run->layout = Layout();
    if (!out.empty()) return out;
    if (std::string what = WithoutALine(); !what.empty()) out.push_back(what);
    Open(levelId);

    std::string error;
    std::vector<Vec2> stroke = HintStroke(levelId, error);
    if (stroke.size() < 2) {
        out.push_back(error.empty() ? "the hint path is too short" : error);
        return out;
    }
    DrawStroke(stroke, 0, {});
    GameController* controller = GameController::Instance();
    int inkUsed = controller ? controller->inkUsed : 0;
    if (controller && controller->usedPens != 1)
        out.push_back("the hint stroke did not make one line");

    Vec2 last;
    int ran = 0;
    RunToOutcome(last, ran, run);
    controller = GameController::Instance();
    if (run) {
        run->inkUsed = inkUsed;
        run->seconds = static_cast<float>(ran) * kStep;
        run->won =
            controller && controller->gameOverRecord() && controller->gameOverRecord()->isWin;
    }
    if (!controller || !controller->gameOverRecord()) {
        out.push_back("no win within " + Num(kWinWithinSeconds) + " s; the ball is at " + At(last));
    } else if (!controller->gameOverRecord()->isWin) {
        out.push_back("the ball failed at " + At(last));
    } else if (!challenge && controller->gameOverRecord()->starCount != 3) {
        out.push_back("won with " + std::to_string(controller->gameOverRecord()->starCount) +
                      " stars");
    }
    if (info && inkUsed > info->ThreeStarInk)
        out.push_back("the hint uses " + std::to_string(inkUsed) +
                      " ink, above the three-star ink " + std::to_string(info->ThreeStarInk));

    // A person draws the hint a little faster or slower, or a little off: it must win all the
    // same.
    for (const StrokeVariant& variant : Variants()) {
        Open(levelId);
        DrawStroke(stroke, variant.seconds, variant.shift);
        if (!RunToOutcome(last, ran, nullptr))
            out.push_back(variant.Name() + ": no win within " + Num(kWinWithinSeconds) +
                          " s; the ball is at " + At(last));
        else if (!GameController::Instance()->gameOverRecord()->isWin)
            out.push_back(variant.Name() + ": the ball failed at " + At(last));
    }

    // On the easy levels the game lays the hint line itself, without a stroke.
    Open(levelId);
    QuillarcPainter* painter = QuillarcPainter::Instance();
    if (painter && HintPath()) {
        painter->ReplaceCurrentLine(HintPath(), true);
        if (!RunToOutcome(last, ran, nullptr))
            out.push_back("the hint line laid by the game does not win within " +
                          Num(kWinWithinSeconds) + " s");
        else if (!GameController::Instance()->gameOverRecord()->isWin)
            out.push_back("the hint line laid by the game loses the ball at " + At(last));
    }
    Dialog::ClearAllDialogs();
    Input::Reset();
    return out;
}

std::vector<LevelFailure> LevelChecker::CheckAll(const std::vector<int>& levelIds) {
    std::vector<LevelFailure> failures;
    std::vector<std::pair<int, std::string>> layouts;
    for (int id : levelIds) {
        LevelRun run;
        for (auto& what : Check(id, &run)) failures.push_back({id, what});
        if (run.layout.empty()) continue;
        for (auto& [other, layout] : layouts)
            if (layout == run.layout)
                failures.push_back({id, "the same layout as Level " + std::to_string(other)});
        layouts.emplace_back(id, run.layout);
    }
    return failures;
}

std::string LevelChecker::Report(const std::vector<LevelFailure>& failures) {
    std::ostringstream out;
    for (auto& f : failures) out << "Level " << f.levelId << ": " << f.what << "\n";
    return out.str();
}

}  // namespace bm
