/*
 * Turns the command line into options and hands them to RunGame, whose result is the exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/options.h"

int main(int argc, char** argv) {
    // Leaves out the program's own name.
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = bm::ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "brightmoss: %s\n", error.c_str());
        // The same code RunGame gives for a bad set-up.
        return 2;
    }
    if (options->help) {
        std::fputs(bm::UsageText(), stdout);
        return 0;
    }
    return bm::RunGame(*options);
}
