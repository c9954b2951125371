#pragma once
// What an ended attempt hands to the result page.

#include <string>

#include "data/gift_type.h"
#include "engine/core/object.h"
#include "framework/dialogs/dialog_context.h"

namespace bm {

class FloatVideoAd;

struct WinPageDialogContext : DialogContext {
    bool IsWin = false;
    int UsedInkVolumn = 0;
    int HistoryHighStar = 0;
    int StarCount = 0;
    bool IsRecordVideo = false;
    bool IsShowIntAd = false;
    bool IsHideSuperBundleEntry = false;
    GiftType giftType = GiftType::None;
    Weak<FloatVideoAd> floatVideoAd;
    bool ShowGameCenter = false;
    // Seconds the level scene stays visible after the next-level button.
    float EndDuration = 0;

    WinPageDialogContext(bool isWin, int usedInkVolumn, int highStar, int starCount,
                         bool isRecordVideo, bool isShowIntAd, bool isHideSuperBundleEntry,
                         GiftType type, Weak<FloatVideoAd> ad, std::string from = "");
};

}  // namespace bm
