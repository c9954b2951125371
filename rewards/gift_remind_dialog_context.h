#pragma once
// What a gift notice was opened for: the gift, its coin amount or ball, and where it came from
// (the small spin reward, a launch notification, a page that goes on to the next level).

#include <string>

#include "data/cosmetic_types.h"
#include "data/gift_type.h"
#include "framework/dialogs/dialog_context.h"

namespace bm {

struct GiftRemindDialogContext : DialogContext {
    GiftType Type = GiftType::None;
    bool IsGoNextLevel = false;
    bool IsFromFloatLuckySpin = false;
    bool IsFromNotify = false;
    int TypeValue = 0;
    bm::BallType BallType{};  // 0: none

    // The small spin reward: a coin gift with its amount, or a hint.
    GiftRemindDialogContext(GiftType type, int typeValue, bool isFromFloatLuckySpin,
                            std::string from)
        : DialogContext(std::move(from)),
          Type(type),
          IsFromFloatLuckySpin(isFromFloatLuckySpin),
          TypeValue(typeValue) {}
    // A coin reward of a launch notification.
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
    // The result page, the scratch cards and the spin wheel.
    GiftRemindDialogContext(GiftType type, bool goNextLevel, std::string from)
        : DialogContext(std::move(from)), Type(type), IsGoNextLevel(goNextLevel) {}
    GiftRemindDialogContext(GiftType type, std::string from)
        : DialogContext(std::move(from)), Type(type) {}
    // A ball reward of a launch notification.
    GiftRemindDialogContext(GiftType type, bm::BallType ballType, bool isFromNotify,
                            std::string from)
        : DialogContext(std::move(from)),
          Type(type),
          IsFromNotify(isFromNotify),
          BallType(ballType) {}
};

}  // namespace bm
