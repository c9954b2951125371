/*
 * Pops a gift panel in and, on OK, credits the coins before starting their flight and closing.
 */
#include "rewards/notification_guide_gift_dialog.h"

#include "engine/template/field_reader.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "rewards/notice_coins.h"

namespace bm {

void NotificationGuideGiftDialog::Fields(FieldReader& f) {
    f("dialogContainer", dialogContainer)("coinImageTransform", coinImageTransform);
}

void NotificationGuideGiftDialog::Show() {
    Dialog::Show();
    if (!dialogContainer) return;
    // This dialog leaves play running, so its pop-in runs on game time.
    Transform& panel = dialogContainer->transform();
    // Only x and y start at zero; z keeps its final value of 1 throughout the tween.
    panel.SetLocalScale({0, 0, 1});
    tweener = Tweens::Scale(panel, Vec3{1, 1, 1}, 0.5f);
    tweener->SetEase(Ease::OutBack).SetLink(gameObject());
}

void NotificationGuideGiftDialog::OnOKButtonClicked() {
    // A second press while the dialog is still there skips the payment but still closes, so 200
    // coins never become 400.
    if (!paid_) {
        paid_ = true;
        NoticeCoins::Credit(kCoins, DailyAllowance::None);
        NoticeCoins::Fly(kCoins, coinImageTransform ? coinImageTransform->transform().position()
                                                    : Vec3{0, 0, 0});
    }
    if (tweener) tweener->Kill();
    Close();
}

}  // namespace bm
