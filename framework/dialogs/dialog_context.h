#pragma once
// Base of the records a caller hands to a dialog it opens: the name of the place that opened it.

#include <string>

namespace bm {

struct DialogContext {
    std::string From;

    DialogContext() = default;
    explicit DialogContext(std::string from) : From(std::move(from)) {}
};

}  // namespace bm
