/*
 * Runs the call once with the variable unset and once with it set, and looks at the environment
 * from inside the callback and again afterwards.
 */
#include "app/compose_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace bm {
namespace {

// Nullopt stands for unset, so the comparison below can tell it from an empty value.
std::optional<std::string> ComposeFile() {
    const char* value = std::getenv("XCOMPOSEFILE");
    return value ? std::optional<std::string>(value) : std::nullopt;
}

TEST(ComposeTableTest, InitSeesNoTableAndThePlayersSettingComesBack) {
    for (std::optional<std::string> players :
         {std::optional<std::string>(), std::optional<std::string>("/home/p/.XCompose")}) {
        if (players)
            ::setenv("XCOMPOSEFILE", players->c_str(), 1);
        else
            ::unsetenv("XCOMPOSEFILE");
        // Filled from inside the callback, the one moment when the replacement is in place.
        std::optional<std::string> seen;
        int result = WithoutComposeTable([&] {
            seen = ComposeFile();
            return 7;
        });
        EXPECT_EQ(result, 7);
        EXPECT_EQ(seen, std::optional<std::string>("/dev/null"));
        EXPECT_EQ(ComposeFile(), players);
    }
    ::unsetenv("XCOMPOSEFILE");
}

}  // namespace
}  // namespace bm
