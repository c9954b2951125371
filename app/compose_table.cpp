/*
 * Changes one environment variable of the process for the length of a call and then puts it back.
 */
#include "app/compose_table.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace bm {
namespace {
constexpr const char* kComposeFile = "XCOMPOSEFILE";
}  // namespace

int WithoutComposeTable(const std::function<int()>& init) {
    // Stays empty when the variable was unset, which is not the same as set to nothing.
    std::optional<std::string> before;
    if (const char* value = std::getenv(kComposeFile)) before = value;
    ::setenv(kComposeFile, "/dev/null", 1);
    int result = init();
    if (before)
        ::setenv(kComposeFile, before->c_str(), 1);
    else
        ::unsetenv(kComposeFile);
    return result;
}

}  // namespace bm
