// contact_sheet OUT.png [--assets DIR]: the first frame of every configured level, headless, in
// one picture of five columns, in play order.

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/level_check/contact_sheet.h"
#include "tools/level_check/headless_game.h"
#include "tools/level_check/level_checker.h"

int main(int argc, char** argv) {
    std::filesystem::path assets = BM_SOURCE_ASSETS;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc)
            assets = argv[++i];
        else
            out = arg;
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: contact_sheet OUT.png [--assets DIR]\n");
        return 2;
    }
    bm::HeadlessGame game;
    std::string error;
    if (!game.Start(assets, std::filesystem::temp_directory_path() / "brightmoss-contact-sheet",
                    true, error)) {
        std::fprintf(stderr, "contact_sheet: %s\n", error.c_str());
        return 2;
    }
    auto ids = bm::LevelChecker::ConfiguredLevels();
    auto sheet = bm::ContactSheet::Render(*game.renderer(), ids);
    game.Stop();
    if (!sheet || !sheet->SavePng(out)) {
        std::fprintf(stderr, "contact_sheet: no picture written\n");
        return 1;
    }
    std::printf("%s: %zu levels, %dx%d\n", out.c_str(), ids.size(), sheet->width, sheet->height);
    return 0;
}
