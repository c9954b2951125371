// contact_sheet OUT.png [--assets DIR]: the first frame of every configured level, headless, in
// one picture of five columns, in play order.
// contact_sheet --level-pictures [--assets DIR]: each configured and story level's cell picture,
// written as Screenshots/{id}.png into the assets folder.

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/level_check/contact_sheet.h"
#include "tools/level_check/headless_game.h"
#include "tools/level_check/level_checker.h"
#include "tools/level_check/level_pictures.h"

namespace {

int WriteSheet(bm::RenderSystem& renderer, const std::vector<int>& ids, const std::string& out) {
    auto sheet = bm::ContactSheet::Render(renderer, ids);
    if (!sheet || !sheet->SavePng(out)) {
        std::fprintf(stderr, "contact_sheet: no picture written\n");
        return 1;
    }
    std::printf("%s: %zu levels, %dx%d\n", out.c_str(), ids.size(), sheet->width, sheet->height);
    return 0;
}

int WritePictures(bm::RenderSystem& renderer, const std::vector<int>& ids,
                  const std::filesystem::path& folder) {
    auto failed = bm::LevelPictures::WriteAll(renderer, ids, folder);
    for (int id : failed) std::fprintf(stderr, "Level %d: no picture written\n", id);
    std::printf("%s: %zu of %zu level pictures\n", folder.c_str(), ids.size() - failed.size(),
                ids.size());
    return failed.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path assets = BM_SOURCE_ASSETS;
    std::string out;
    bool pictures = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc)
            assets = argv[++i];
        else if (arg == "--level-pictures")
            pictures = true;
        else
            out = arg;
    }
    if (out.empty() == !pictures) {
        std::fprintf(stderr,
                     "usage: contact_sheet OUT.png [--assets DIR]\n"
                     "       contact_sheet --level-pictures [--assets DIR]\n");
        return 2;
    }
    // A fresh data folder each run: progress left by an earlier run would show in the pictures
    // (the hint button appears once the current level is past the first).
    auto data = std::filesystem::temp_directory_path() / "brightmoss-contact-sheet";
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    bm::HeadlessGame game;
    std::string error;
    if (!game.Start(assets, data, true, error)) {
        std::fprintf(stderr, "contact_sheet: %s\n", error.c_str());
        return 2;
    }
    auto ids = bm::LevelChecker::ConfiguredLevels();
    // The story levels stand in at orders 6 to 10 in the stickman test mode, with their own
    // pictures.
    if (pictures)
        for (int id : bm::LevelChecker::StoryLevels()) ids.push_back(id);
    int status = pictures ? WritePictures(*game.renderer(), ids, assets / "Screenshots")
                          : WriteSheet(*game.renderer(), ids, out);
    game.Stop();
    return status;
}
