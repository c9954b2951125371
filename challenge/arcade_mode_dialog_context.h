#pragma once
// What a caller hands to the short banner that sweeps across the screen when a special level
// starts.

#include <cstdint>
#include <string>
#include <utility>

#include "framework/dialogs/dialog_context.h"

namespace bm {

enum class ArcadeModeType : std::int32_t { Boss = 0, Chapter = 1, Challenge = 2, InfiniteMode = 3 };

struct ArcadeModeDialogContext : DialogContext {
    ArcadeModeType Type = ArcadeModeType::Boss;
    std::string ChallengeName;  // whose picture an endless-run banner shows
    int Stage = 0;              // the number an endless-run banner shows
    bool IngoreTimeScale = false;

    explicit ArcadeModeDialogContext(ArcadeModeType type, std::string from = "")
        : DialogContext(std::move(from)), Type(type) {}
};

}  // namespace bm
