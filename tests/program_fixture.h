#pragma once
// Runs the built brightmoss program as a developer would, each test in a scratch folder of its
// own that is removed afterwards.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace bm {

class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() /
               ("bm-program-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    static std::filesystem::path Binary() {
        return std::filesystem::path(BM_BINARY_DIR) / "brightmoss";
    }
    // The game's assets in the source tree (ctest runs in the build folder).
    static std::filesystem::path SourceAssets() {
        const char* source = std::getenv("BM_SOURCE_DIR");
        return (source ? std::filesystem::path(source) : std::filesystem::current_path()) /
               "assets";
    }

    // brightmoss with these arguments; its exit code, and what it printed on stdout and stderr
    // kept for Output().
    int RunProgram(const std::string& args) {
        std::string command = Binary().string() + " " + args + " 2>&1";
        output_.clear();
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return -1;
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe)) output_ += buffer;
        int status = pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    const std::string& Output() const { return output_; }

    std::filesystem::path Write(const std::string& name, const std::string& text) {
        std::filesystem::path file = dir_ / name;
        std::ofstream(file) << text;
        return file;
    }

    // A data folder of a player who has started the game once before (and never played): the
    // first-launch guide video, which has tests of its own, does not cover the home page then.
    static void SeedLaunchedBefore(const std::filesystem::path& data) {
        std::filesystem::create_directories(data);
        if (std::filesystem::exists(data / "prefs.json")) return;
        std::ofstream(data / "prefs.json")
            << R"({"version": 1, "floats": {}, "strings": {}, "ints": {"us_launch_count": 1}})";
    }

    std::filesystem::path dir_;

private:
    std::string output_;
};

}  // namespace bm
