/*
 * Fills the result page's context from one ended attempt, passing the source name on to the base
 * class. ShowGameCenter and EndDuration are not parameters: they stay false and 0 until someone
 * sets them on the finished object.
 */
#include "level/win_page_dialog_context.h"

namespace bm {

WinPageDialogContext::WinPageDialogContext(bool isWin, int usedInkVolumn, int highStar,
                                           int starCount, bool isRecordVideo, bool isShowIntAd,
                                           bool isHideSuperBundleEntry, GiftType type,
                                           Weak<FloatVideoAd> ad, std::string from)
    : DialogContext(std::move(from)),
      IsWin(isWin),
      UsedInkVolumn(usedInkVolumn),
      HistoryHighStar(highStar),
      StarCount(starCount),
      IsRecordVideo(isRecordVideo),
      IsShowIntAd(isShowIntAd),
      IsHideSuperBundleEntry(isHideSuperBundleEntry),
      giftType(type),
      floatVideoAd(std::move(ad)) {}

}  // namespace bm
