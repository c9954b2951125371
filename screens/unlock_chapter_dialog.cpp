/*
 * Shows how many stars are missing and, when the caller allows it, sells the next chapter for
 * coins. Show works out the price and the coinsOffered flag, which decides between the OK and the
 * coin button; the click handler then relies on both stored values.
 */
#include "screens/unlock_chapter_dialog.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/localization/localized_text.h"
#include "screens/chapter_unlock.h"

namespace bm {

void UnlockChapterDialog::Fields(FieldReader& f) {
    f("dialogContainer", dialogContainer)("okButton", okButton)("coinButton", coinButton);
    f("missingStarText", missingStarText)("coinText", coinText)("messageText", messageText);
}

void UnlockChapterDialog::Show() {
    Dialog::Show();
    if (dialogContainer) dialogContainer->transform().SetLocalScale({0, 0, 1});
    // Without a context the chapter is a default one and nothing counts as missing, so no coins
    // are offered.
    const ChapterInfo chapter = dialogContext ? dialogContext->ChapterInfo : ChapterInfo{};
    int missing = dialogContext ? dialogContext->MissingStarCount : 0;
    if (missingStarText) missingStarText->text = std::to_string(missing);
    // Names the chapter before this one: id 3 puts 2 in the text.
    if (messageText)
        messageText->text = LocalizedText::Format("get_more_stars_from_chapter_x", chapter.id - 1);
    // The price follows the stars the caller counted missing; with none missing, or no chapter
    // after this one, there is nothing to sell.
    costCoin = ChapterUnlock::CostOf(missing);
    coinsOffered = dialogContext && dialogContext->IsEnabelCostCoin && costCoin > 0 &&
                   ChapterUnlock::NextChapter(chapter);
    if (okButton) okButton->gameObject()->SetActive(!coinsOffered);
    if (coinButton) coinButton->gameObject()->SetActive(coinsOffered);
    if (dialogContainer) {
        tweener = Tweens::Scale(dialogContainer->transform(), Vec3{1, 1, 1}, 0.5f);
        // Unscaled time lets the dialog pop in even while game time is slowed or stopped.
        tweener->SetEase(Ease::OutBack).SetUnscaledTime();
    }
    if (coinText) coinText->text = std::to_string(costCoin);
}

void UnlockChapterDialog::OnCoinButtonClick() {
    if (!coinsOffered || !dialogContext) return;
    // The notice stays open unless the call reports true.
    if (ChapterUnlock::BuyNextChapterOrShop(dialogContext->ChapterInfo, costCoin)) Close();
}

void UnlockChapterDialog::Close() {
    if (tweener) tweener->Kill();
    Dialog::Close();
}

}  // namespace bm
