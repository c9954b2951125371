#pragma once
// A GoogleTest fixture that boots the engine headless on the test clock: a clean world, the
// assets of tests/assets (or another folder), an in-memory preference store, captured log lines,
// scripted touches in reference pixels and frame stepping. Rendering is switched on on demand.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/image.h"

namespace bm {

class RenderTarget;
class RenderSystem;

class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Out of line: the render target is only declared here.
    EngineFixture();
    ~EngineFixture() override;

    void SetUp() override;
    void TearDown() override;

    // The source tree, from BM_SOURCE_DIR (set by CTest) or the working folder.
    static std::filesystem::path SourceDir();
    void UseAssets(const std::filesystem::path& folder);
    // A fresh folder for this test's files, removed afterwards.
    const std::filesystem::path& TempDir();

    GameObject* Instantiate(const std::string& templatePath);
    bool LoadScene(const std::string& name);
    void Step(int frames = 1, float dt = kFrame);
    void StepSeconds(float seconds, float dt = kFrame);

    // Finger 0 in reference pixels of the 1080 x 1920 screen, origin top left.
    void TouchDown(float x, float y);
    void TouchMove(float x, float y);
    void TouchUp(float x, float y);

    RenderSystem* EnableRendering();
    std::optional<Image> Capture();
    // After a capture every step draws too; heavy scenes can draw only when captured.
    void DrawOnlyCaptures() { render_ = false; }

    const std::vector<std::string>& logs() const { return logs_; }
    bool Logged(const std::string& fragment) const;
    void ClearLogs() { logs_.clear(); }

private:
    std::vector<std::string> logs_;
    std::filesystem::path temp_;
    std::unique_ptr<RenderTarget> target_;
    RenderSystem* renderSystem_ = nullptr;
    bool render_ = false;
};

}  // namespace bm
