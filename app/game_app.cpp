/*
 * Brings the program up, runs its frame loop and takes it down again. Folders, script, services
 * and scene name are checked before SDL starts, so a bad option fails without a window. Each pass
 * takes input, advances the script, ticks the world once and presents what was drawn. Headless
 * runs step 1/60 second a frame without waiting; windowed ones measure real time and sleep between
 * frames. Early returns stop whichever of the services and SDL had been started, and at the end
 * the world is reset while the render target still exists.
 */
#include "app/game_app.h"

#include "app/compose_table.h"
#include "app/event_pump.h"
#include "app/frame_log.h"
#include "app/game_services.h"
#include "data/game_data_startup.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/engine_components.h"
#include "engine/http/http_download.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/physics/physics_system.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "engine/resources/resources.h"
#include "engine/template/template.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_system.h"
#include "engine/video/gameplay_recorder.h"

namespace bm {
namespace {

constexpr int kGameWidth = 1080;
constexpr int kGameHeight = 1920;
constexpr const char* kStartScene = "Splash";
constexpr double kFrameSeconds = 1.0 / 60.0;
// The longest a still window sleeps: a component that polls the clock in Update still runs
// several times a second.
constexpr double kStillWakeSeconds = 0.1;

// The counts are unsigned, so from must not be the later one.
double Seconds(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Returns the set-up exit code, so a caller can report and leave in one statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "brightmoss: %s\n", message.c_str());
    return 2;
}

// Follows the XDG rule: XDG_DATA_HOME first, then ~/.local/share. An empty variable counts as
// unset, and with neither the data goes under the current folder.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "brightmoss";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "brightmoss";
    return std::filesystem::current_path() / "brightmoss-data";
}

// For a program at /opt/game/bin/brightmoss this tries /opt/game/bin/assets, then
// /opt/game/assets. A folder counts only if it holds Scenes, so an unrelated "assets" is passed
// over. The last resort is the path fixed when the program was built.
std::filesystem::path DefaultAssetsDir() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (auto candidate :
             {exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets"})
            if (std::filesystem::is_directory(candidate / "Scenes", ec)) return candidate;
    }
    return BM_SOURCE_ASSETS;
}

bool SaveScreenshot(RenderSystem& renderer, const std::string& file) {
    auto image = renderer.Capture();
    if (!image || !image->SavePng(file)) {
        Log::Error("could not write the screenshot " + file);
        return false;
    }
    return true;
}

// Other names fall to Auto; ParseOptions has already refused all but "auto" by then.
RendererChoice ParseRenderer(const std::string& name) {
    if (name == "gpu") return RendererChoice::Gpu;
    if (name == "software") return RendererChoice::Software;
    return RendererChoice::Auto;
}

}  // namespace

int RunGame(const Options& o) {
    std::filesystem::path assets =
        o.assetsDir.empty() ? DefaultAssetsDir() : std::filesystem::path(o.assetsDir);
    // With an error code, a path that cannot be examined gives false instead of an exception.
    std::error_code ec;
    if (!std::filesystem::is_directory(assets, ec))
        return Fail("assets folder not found: " + assets.string());
    // Parsed before anything is started, so the error returns here have nothing to undo.
    std::optional<InputScript> script;
    if (!o.script.empty()) {
        auto text = ReadFile(o.script);
        if (!text) return Fail("script not found: " + o.script);
        std::string error;
        script = InputScript::Parse(*text, error);
        if (!script) return Fail(o.script + ": " + error);
    }
    std::filesystem::path dataDir =
        o.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(o.dataDir);
    // The result is not looked at, since the folder may well exist already; the check that follows
    // decides.
    std::filesystem::create_directories(dataDir, ec);
    if (!std::filesystem::is_directory(dataDir, ec))
        return Fail("cannot use the data folder " + dataDir.string());

    Application::SetHeadless(o.headless);
    Application::SetPersistentDataPath(dataDir.string());
    if (!o.lang.empty()) Application::SetSystemLanguage(o.lang);
    // The seed is an optional, so a seed of 0 is used like any other number.
    if (o.seed) Random::Seed(*o.seed);
    // The root has to be set before the preload, whose path is relative to it.
    Resources::SetRoot(assets);
    // The level configuration grows with the play list: it is parsed while SDL opens the window.
    Resources::PreloadJson("Config/level_config");
    RegisterEngineComponents();
    Templates::InstallSceneLoader();
    std::string servicesError;
    if (!StartGameServices(o, dataDir, servicesError)) {
        // The start can fail after the Android side is already running, so it is stopped here too.
        StopGameServices();
        return Fail(servicesError);
    }

    std::string scene = o.scene.empty() ? kStartScene : o.scene;
    if (!World::Get().SceneExists(scene)) {
        StopGameServices();
        return Fail("unknown scene " + scene);
    }

    if (o.headless) {
        // SDL reads these hints while it initialises, so they must be set before SDL_Init.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    if (WithoutComposeTable([] { return SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS); }) != 0) {
        StopGameServices();
        return Fail(std::string("SDL could not start: ") + SDL_GetError());
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    int exitCode = 0;
    {
        // Lives in an inner block so that it is destroyed before SDL_Quit, which must not come
        // while its window and renderer are still in use.
        std::unique_ptr<RenderTarget> target =
            o.headless ? RenderTarget::CreateHeadless(kGameWidth, kGameHeight)
                       : RenderTarget::CreateWindow("Brightmoss", kGameWidth, kGameHeight, 540, 960,
                                                    ParseRenderer(o.renderer));
        if (!target) {
            StopGameServices();
            IMG_Quit();
            SDL_Quit();
            return Fail("no render target");
        }
        // EventPump turns positions over with this height, so it is set before the first event is
        // handled.
        Screen::Set(kGameWidth, kGameHeight, 420);
        PlayerPrefs::Open(dataDir / "prefs.json");
        // The splash scene brings the game data up; a run started in another scene gets it here.
        if (scene != kStartScene) GameDataStartup::Run();
        World::Get().AddSystem<PhysicsSystem>();
        RenderSystem* renderer = World::Get().AddSystem<RenderSystem>(target->renderer());
        if (!o.headless) {
            // Only what changed is drawn, straight at the window's size.
            renderer->SetPolicy(RenderSystem::Policy::WhenChanged);
            renderer->SetPlacement([t = target.get()] { return t->Placement(); });
        }
        World::Get().AddSystem<UiSystem>()->AttachRenderer(*renderer);
        World::Get().AddSystem<TweenSystem>();
        // Last, so that it reads each frame once everything is drawn.
        GameplayRecorder* recorder = World::Get().AddSystem<GameplayRecorder>(renderer);
        // Keeps a reference to the target, so it is declared after it and goes first.
        EventPump pump(*target);
        FrameLog frameLog;

        // A failure here skips the loop but still goes through the full shut-down below.
        if (!World::Get().LoadSceneNow(scene)) {
            Log::Error("scene " + scene + " could not be loaded");
            exitCode = 2;
        }
        // Taken after the scene has loaded, so the loading time is not part of the first frame's
        // step.
        Uint64 last = SDL_GetPerformanceCounter();
        long frame = 0;
        while (exitCode == 0 && !Application::quitRequested()) {
            Uint64 frameStart = SDL_GetPerformanceCounter();
            if (!o.headless && !pump.Poll()) break;
            // The fixed step makes a headless run independent of the machine's speed: 60 frames
            // are one second of game time.
            float dt = 1.0f / 60.0f;
            if (!o.headless) {
                // Measured from the previous pass, so time spent asleep counts: after a sleep of
                // 100 ms the next step is at least 0.1 second.
                Uint64 now = SDL_GetPerformanceCounter();
                dt = static_cast<float>(now - last) /
                     static_cast<float>(SDL_GetPerformanceFrequency());
                last = now;
            }
            std::vector<std::string> shots;
            bool quitAfter = false;
            // The script is asked for all that falls due by the end of this frame. Screenshots and
            // the quit are put aside until the tick is done, so they show this frame and not the
            // one before.
            if (script)
                for (auto& action : script->Advance(Time::unscaledTime() + dt)) {
                    if (action.kind == ScriptAction::Kind::Screenshot) shots.push_back(action.file);
                    if (action.kind == ScriptAction::Kind::Quit) quitAfter = true;
                }
            ++frame;
            // Known before the tick, because the last frame may need drawing for the final
            // screenshot. The counter has already gone up, so --frames 3 ends in the third pass.
            // The small tolerance keeps a rounding error in the summed time from costing one more
            // frame.
            bool last_frame = quitAfter || (o.frames && frame >= *o.frames) ||
                              (o.seconds && Time::unscaledTime() + dt >= *o.seconds - 1e-9);
            // A window asks every time and leaves it to the renderer's policy to skip unchanged
            // frames. A headless run draws only when somebody will look at the result.
            bool draw = !o.headless || o.renderEveryFrame || !shots.empty() ||
                        (last_frame && !o.screenshot.empty()) || recorder->WantsFrames();
            Input::BeginFrame();
            World::Get().Tick(dt, draw);
            // A failed scripted screenshot is logged and the run goes on; only the final one
            // changes the exit code.
            for (auto& shot : shots) SaveScreenshot(*renderer, shot);
            // In a window, a frame that was not drawn is neither presented nor logged.
            if (o.headless || renderer->drewLastFrame()) {
                target->Present();
                if (!o.headless) frameLog.Presented(World::Get().activeSceneName());
            }
            if (last_frame) break;
            if (!o.headless) {
                double spent = Seconds(frameStart, SDL_GetPerformanceCounter());
                if (!renderer->drewLastFrame() && World::Get().Idle()) {
                    // A still screen: sleep until input, a window event or the next thing due.
                    double now = Time::unscaledTime();
                    // The wait is the shortest of the next due thing, the 0.1 second limit, the
                    // next script action and the end of the run.
                    double wait = std::min(World::Get().SecondsUntilDue(), kStillWakeSeconds);
                    if (script) wait = std::min(wait, script->nextAt() - now);
                    if (o.seconds) wait = std::min(wait, *o.seconds - now);
                    // Never less than the rest of this frame, so something due at once cannot make
                    // the loop spin. With 4 ms spent and an action due in 2 ms, the wait is about
                    // 12.7 ms, passed to SDL as 12.
                    wait = std::max(wait, kFrameSeconds - spent);
                    // Given no event to fill, SDL leaves the one that woke it in the queue, where
                    // the next Poll finds it.
                    if (wait > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(wait * 1000));
                } else if (spent < kFrameSeconds) {
                    // Without vsync nothing else holds the loop to the display's rate.
                    SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000));
                }
            }
        }
        if (exitCode == 0 && !o.screenshot.empty()) {
            // A headless run that the game itself ended may never have drawn, as its last frame
            // was not known beforehand.
            if (renderer->framesDrawn() == 0) renderer->Render();
            if (!SaveScreenshot(*renderer, o.screenshot)) exitCode = 1;
        }
        // A recording already stopped still reaches its place; a running one goes with the scene.
        recorder->WaitForEncoder();
        // A phone pauses an app before it ends; the pages store the player's place then.
        World::Get().SetApplicationPaused(true);
        // Comes after the pause, so that preferences set while pausing reach the file.
        PlayerPrefs::Save();
        HttpDownload::CancelAll();
        // The systems hold the target's renderer, so they go while it is still alive.
        World::Get().Reset();
        StopGameServices();
    }
    IMG_Quit();
    SDL_Quit();
    return exitCode;
}

}  // namespace bm
