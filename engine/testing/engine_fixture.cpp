/*
 * Runs each test between a fresh headless world and a full reset of the engine's global state.
 * SetUp redirects the log into the fixture before starting the world, and TearDown detaches it
 * last among the engine calls. Steps advance input and then the world, drawing only while render_
 * is set. Rendering and the temporary folder are created on first use and then kept for the rest
 * of the test.
 */
#include "engine/testing/engine_fixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <random>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/physics/physics_material_2d.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "engine/resources/resources.h"
#include "engine/template/template.h"
#include "engine/testing/headless_world.h"
#include "engine/ui/ui_system.h"

namespace bm {

EngineFixture::EngineFixture() = default;
EngineFixture::~EngineFixture() = default;

std::filesystem::path EngineFixture::SourceDir() {
    if (const char* dir = std::getenv("BM_SOURCE_DIR")) return dir;
    return std::filesystem::current_path();
}

void EngineFixture::SetUp() {
    // The sink captures this, so TearDown must replace it before the fixture dies.
    Log::SetSink([this](LogLevel, std::string_view line) { logs_.emplace_back(line); });
    Input::Reset();
    StartHeadlessWorld();
    UseAssets(SourceDir() / "tests" / "assets");
}

void EngineFixture::TearDown() {
    // The world goes first because its render system was given target_'s renderer. The raw
    // renderSystem_ pointer is then cleared.
    World::Get().Reset();
    Audio::Shutdown();
    AudioListener::SetVolume(1);
    Input::Reset();
    target_.reset();
    renderSystem_ = nullptr;
    Templates::ClearCache();
    PhysicsMaterial2D::ClearCache();
    Log::SetSink({});
    if (!temp_.empty()) {
        std::error_code ec;
        // With the error code, a failed removal does not throw.
        std::filesystem::remove_all(temp_, ec);
    }
}

void EngineFixture::UseAssets(const std::filesystem::path& folder) {
    Resources::SetRoot(folder);
    // Templates are cached by path, so the same path under the new root would otherwise return the
    // old file's content.
    Templates::ClearCache();
}

const std::filesystem::path& EngineFixture::TempDir() {
    if (temp_.empty()) {
        std::random_device rd;
        temp_ = std::filesystem::temp_directory_path() /
                ("bm-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(temp_);
    }
    return temp_;
}

GameObject* EngineFixture::Instantiate(const std::string& path) {
    return Templates::Instantiate(path);
}

bool EngineFixture::LoadScene(const std::string& name) {
    return World::Get().LoadSceneNow(name);
}

void EngineFixture::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        Input::BeginFrame();
        World::Get().Tick(dt, render_);
    }
}

void EngineFixture::StepSeconds(float seconds, float dt) {
    // Adding 0.5 rounds to the nearest frame: a quotient of 29.99 gives 30 steps, not 29. Less
    // than half a frame gives none.
    int frames = static_cast<int>(seconds / dt + 0.5f);
    Step(frames, dt);
}

void EngineFixture::TouchDown(float x, float y) {
    Input::FingerDown(0, InputScript::ToScreen({x, y}));
}
void EngineFixture::TouchMove(float x, float y) {
    Input::FingerMove(0, InputScript::ToScreen({x, y}));
}
void EngineFixture::TouchUp(float x, float y) {
    Input::FingerUp(0, InputScript::ToScreen({x, y}));
}

RenderSystem* EngineFixture::EnableRendering() {
    if (!renderSystem_) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        target_ = RenderTarget::CreateHeadless(Screen::width(), Screen::height());
        if (!target_) return nullptr;
        renderSystem_ = World::Get().AddSystem<RenderSystem>(target_->renderer());
        if (UiSystem* ui = World::Get().GetSystem<UiSystem>()) ui->AttachRenderer(*renderSystem_);
    }
    // Also reached when the renderer already exists, so a capture undoes an earlier
    // DrawOnlyCaptures.
    render_ = true;
    return renderSystem_;
}

std::optional<Image> EngineFixture::Capture() {
    RenderSystem* rs = EnableRendering();
    if (!rs) return std::nullopt;
    rs->Render();
    return rs->Capture();
}

bool EngineFixture::Logged(const std::string& fragment) const {
    for (auto& line : logs_)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace bm
