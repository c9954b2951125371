/*
 * Tries ".damaged", then ".damaged.1" and so on until a name is free, so copies set aside earlier
 * are kept, then renames the file.
 */
#include "engine/resources/damaged_file.h"

#include <string>

namespace bm {

std::filesystem::path SetAsideDamaged(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path aside = file;
    aside += ".damaged";
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
        aside = file;
        aside += ".damaged." + std::to_string(n);
    }
    std::filesystem::rename(file, aside, ec);
    return ec ? std::filesystem::path{} : aside;
}

}  // namespace bm
