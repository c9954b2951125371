#pragma once
// What a caller hands to the gift notice: the gift received, its coin amount, and what closing
// the notice leads to.

#include <string>
#include <utility>

#include "data/cosmetic_types.h"
#include "data/gift_type.h"
#include "framework/dialogs/dialog_context.h"

namespace bm {

struct GiftRemindDialogContext : DialogContext {
    GiftType Type = GiftType::None;
    bool IsGoNextLevel = false;         // closing dispatches "go_next_level"
    bool IsFromFloatLuckySpin = false;  // the small spin's prize: video multiplier, "close_dialog"
    bool IsFromNotify = false;
    int TypeValue = 0;  // coins of a coin gift
    bm::BallType BallType = static_cast<bm::BallType>(0);

    GiftRemindDialogContext(GiftType type, int typeValue, bool isFromFloatLuckySpin,
                            std::string from)
        : DialogContext(std::move(from)),
          Type(type),
          IsFromFloatLuckySpin(isFromFloatLuckySpin),
          TypeValue(typeValue) {}
    GiftRemindDialogContext(GiftType type, int typeValue, bool goNextLevel, bool isFromNotify,
                            std::string from)
        : DialogContext(std::move(from)),
          Type(type),
          IsGoNextLevel(goNextLevel),
          IsFromNotify(isFromNotify),
          TypeValue(typeValue) {}
    GiftRemindDialogContext(GiftType type, bool goNextLevel, int typeValue, std::string from)
        : DialogContext(std::move(from)),
          Type(type),
          IsGoNextLevel(goNextLevel),
          TypeValue(typeValue) {}
    GiftRemindDialogContext(GiftType type, bool goNextLevel, std::string from)
        : DialogContext(std::move(from)), Type(type), IsGoNextLevel(goNextLevel) {}
    GiftRemindDialogContext(GiftType type, std::string from)
        : DialogContext(std::move(from)), Type(type) {}
    GiftRemindDialogContext(GiftType type, bm::BallType ballType, bool isFromNotify,
                            std::string from)
        : DialogContext(std::move(from)),
          Type(type),
          IsFromNotify(isFromNotify),
          BallType(ballType) {}
};

}  // namespace bm
