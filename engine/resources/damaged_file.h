#pragma once
// Keeps a damaged data file out of the way, under "<name>.damaged", before a fresh one takes
// its place, so whatever it still holds can be looked at later.

#include <filesystem>

namespace bm {

// Renames the file to "<name>.damaged" (or ".damaged.N" when that is taken) and returns the new
// path; empty when the rename failed.
std::filesystem::path SetAsideDamaged(const std::filesystem::path& file);

}  // namespace bm
