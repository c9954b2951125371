#pragma once
// The game running headless for the level tools: the engine's systems, the game's services with
// the Android side off, the game data started, and optionally a software surface to draw on.

#include <filesystem>
#include <memory>
#include <string>

namespace bm {

class RenderSystem;
class RenderTarget;

class HeadlessGame {
public:
    HeadlessGame();
    ~HeadlessGame();

    // False, with a reason in error, when the services or the surface cannot start.
    bool Start(const std::filesystem::path& assets, const std::filesystem::path& dataDir,
               bool render, std::string& error);
    void Stop();
    RenderSystem* renderer() const { return renderer_; }

private:
    std::unique_ptr<RenderTarget> target_;
    RenderSystem* renderer_ = nullptr;
    bool started_ = false;
};

}  // namespace bm
