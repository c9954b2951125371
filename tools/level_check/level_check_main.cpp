// level_check [--assets DIR] [--verbose|--trace] [LEVEL_ID ...]: plays the solution of every
// configured level, drawing-challenge level and story level (or of the given ones) headless and
// lists what fails by level id; --verbose also prints each level's ink and time, --trace the
// ball's way too. Exit status 1 when anything fails.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/level_check/headless_game.h"
#include "tools/level_check/level_checker.h"

int main(int argc, char** argv) {
    std::filesystem::path assets = BM_SOURCE_ASSETS;
    std::vector<int> ids;
    bool verbose = false;
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (arg == "--verbose") {
            verbose = true;
        } else if (arg == "--trace") {
            verbose = trace = true;
        } else {
            try {
                ids.push_back(std::stoi(arg));
            } catch (...) {
                std::fprintf(
                    stderr,
                    "usage: level_check [--assets DIR] [--verbose|--trace] [LEVEL_ID ...]\n");
                return 2;
            }
        }
    }
    auto dataDir = std::filesystem::temp_directory_path() / "brightmoss-level-check";
    bm::HeadlessGame game;
    std::string error;
    if (!game.Start(assets, dataDir, false, error)) {
        std::fprintf(stderr, "level_check: %s\n", error.c_str());
        return 2;
    }
    if (ids.empty()) {
        ids = bm::LevelChecker::ConfiguredLevels();
        for (int id : bm::LevelChecker::ChallengeLevels()) ids.push_back(id);
        for (int id : bm::LevelChecker::StoryLevels()) ids.push_back(id);
    }
    std::vector<bm::LevelFailure> failures;
    if (verbose) {
        for (int id : ids) {
            bm::LevelRun run;
            for (auto& what : bm::LevelChecker::Check(id, &run)) failures.push_back({id, what});
            std::printf("Level %d: %s after %.2f s, ink %d\n", id, run.won ? "won" : "not won",
                        run.seconds, run.inkUsed);
            if (trace)
                for (auto& p : run.ballPath) std::printf("  ball %.2f %.2f\n", p.x, p.y);
        }
    } else {
        failures = bm::LevelChecker::CheckAll(ids);
    }
    game.Stop();
    std::printf("%s", bm::LevelChecker::Report(failures).c_str());
    std::printf("%zu levels checked, %zu failures\n", ids.size(), failures.size());
    return failures.empty() ? 0 : 1;
}
