// Gameplay recording at 540 x 960 from a 1080 x 1920 frame: what recording adds to the main
// thread per frame of a 60 Hz loop (target: under 2 ms; the frame is read back on the frames the
// 30 fps video takes) and how many frames a second the encoder thread turns into video.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/media/media_module.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "engine/video/gameplay_recorder.h"
#include "engine/video/recording_encoder.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

fs::path BenchFolder() {
    return fs::temp_directory_path() / ("bm_bench_recorder_" + std::to_string(getpid()));
}

// A headless world of the game's size that draws a camera's frame.
struct HeadlessFrame {
    HeadlessFrame() {
        Log::SetMinimumLevel(LogLevel::Error);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_Init(SDL_INIT_VIDEO);
        World::Get().Reset();
        Screen::Set(1080, 1920, 420);
        target = RenderTarget::CreateHeadless(1080, 1920);
        renderer = World::Get().AddSystem<RenderSystem>(target->renderer());
        GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor = {0.3f, 0.5f,
                                                                                      0.7f, 1};
        recorder = World::Get().AddSystem<GameplayRecorder>(renderer);
    }
    ~HeadlessFrame() {
        World::Get().Reset();
        target.reset();
        std::error_code ec;
        fs::remove_all(BenchFolder(), ec);
    }
    std::unique_ptr<RenderTarget> target;
    RenderSystem* renderer = nullptr;
    GameplayRecorder* recorder = nullptr;
};

void BM_RecordingMainThreadCostPerFrame(benchmark::State& state) {
    HeadlessFrame frame;
    if (!MediaModule::Get()) {
        state.SkipWithError("no media module");
        return;
    }
    RecordConfig config;
    config.folder = BenchFolder();
    if (!frame.recorder->StartRecording(config, nullptr)) {
        state.SkipWithError("the recording did not start");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        World::Get().Tick(1.0f / 60.0f);  // the world's own frame, not recording's cost
        frame.renderer->Render();
        state.ResumeTiming();
        frame.recorder->Render();  // what recording adds once the frame is drawn
    }
    state.counters["dropped"] = static_cast<double>(frame.recorder->droppedPictures());
    frame.recorder->CancelRecording();
    frame.recorder->WaitForEncoder();
}
BENCHMARK(BM_RecordingMainThreadCostPerFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_EncoderFramesPerSecond(benchmark::State& state) {
    const BmMediaApi* media = MediaModule::Get();
    if (!media) {
        state.SkipWithError("no media module");
        return;
    }
    RecordingEncoder encoder(*media);
    RecordingEncoder::Video video;
    video.file = BenchFolder() / "throughput.mp4";
    video.width = 540;
    video.height = 960;
    encoder.Begin(video);
    // A gradient that moves each frame, so that every frame has something new to encode.
    std::vector<std::uint8_t> gradient(1080 * 1920 * 4 + 1080 * 4 * 64);
    for (size_t i = 0; i < gradient.size(); i += 4) {
        gradient[i] = static_cast<std::uint8_t>(i / 4);
        gradient[i + 1] = static_cast<std::uint8_t>(i / 8192);
        gradient[i + 2] = 90;
        gradient[i + 3] = 255;
    }
    long pts = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        RecordingEncoder::Picture* picture = nullptr;
        while (!(picture = encoder.Acquire(1080, 1920)))
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        size_t shift = static_cast<size_t>(pts % 64) * 1080 * 4;
        std::copy_n(gradient.begin() + static_cast<long>(shift), picture->bgra.size(),
                    picture->bgra.begin());
        encoder.Submit(picture, pts++);
    }
    encoder.Finish(pts);
    encoder.WaitIdle();
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["frames_per_second"] = seconds > 0 ? static_cast<double>(pts) / seconds : 0;
    std::error_code ec;
    fs::remove_all(BenchFolder(), ec);
}
BENCHMARK(BM_EncoderFramesPerSecond)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();

}  // namespace
}  // namespace bm

BENCHMARK_MAIN();
