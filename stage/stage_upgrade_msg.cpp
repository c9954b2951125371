/*
 * Plays the new-venue announcement in two stages: Show runs the banner sequence, whose last
 * callback opens the venue card, and OnOkButtonClick ends it. The store's current venue supplies
 * the card's name and picture and the reported level. OK fades the background, then dispatches the
 * stage event and destroys the object, so each instance serves one announcement.
 */
#include "stage/stage_upgrade_msg.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/effects/eased.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "platform/platform_utils.h"
#include "stage/stick_upgrade_manager.h"

namespace bm {

void StageUpgradeMsg::Fields(FieldReader& f) {
    f("background", background)("newLocationMsg", newLocationMsg)("stationDialog", stationDialog)(
        "stationName", stationName)("shining", shining)("locationImg", locationImg)(
        "locationImgMask", locationImgMask)("okButton", okButton)("stageImages", stageImages);
}

void StageUpgradeMsg::Show() {
    gameObject()->SetActive(true);
    if (stationDialog) stationDialog->SetActive(false);
    if (background) background->color.a = 0;
    RectTransform* banner =
        newLocationMsg ? newLocationMsg->GetComponent<RectTransform>() : nullptr;
    if (banner) banner->SetAnchoredPosition({-1200, banner->anchoredPosition().y});
    // The fade and the slide-in share the first 0.5 s, the banner holds until 2.3 s and is gone at
    // 2.5 s, when the card opens. Unscaled time keeps this running while game time is stopped.
    auto s = Sequence::Create();
    if (background) s->Append(Tweens::Fade(*background, 0.65f, 0.5f));
    if (banner) {
        s->Join(Eased(Tweens::AnchorPosX(*banner, 0, 0.5f), Ease::OutBack));
        s->AppendInterval(1.8f);
        s->Append(Eased(Tweens::AnchorPosX(*banner, 1200, 0.2f), Ease::InQuad));
    } else {
        s->AppendInterval(1.8f);
    }
    s->AppendCallback([this] { ShowStation(); });
    s->SetUnscaledTime().SetLink(gameObject());
}

void StageUpgradeMsg::ShowStation() {
    if (stationDialog) stationDialog->SetActive(true);
    StickUpgradeManager* store = StickUpgradeManager::Instance();
    int venue = store ? store->GetStageLevel() : 1;
    if (stationName && store) stationName->text = store->GetStageLevelInfo(venue).name;
    if (locationImg && !stageImages.empty()) {
        int count = store ? static_cast<int>(store->GetStageLevels().size()) : venue;
        // Venues count from 1 and images from 0. The index is held within both the venue list and
        // the images: venue 3 of 5 takes image 2, while venue 7 of 5 with four images takes the
        // last, 3. Venue 0 takes image 0.
        int index =
            std::clamp(std::min(count, venue) - 1, 0, static_cast<int>(stageImages.size()) - 1);
        locationImg->sprite = stageImages[static_cast<size_t>(index)];
    }
    if (locationImgMask) {
        locationImgMask->transform().SetLocalScale({0, 0, 1});
        Eased(Tweens::Scale(locationImgMask->transform(), 1, 0.45f), Ease::OutBack)
            ->SetUnscaledTime();
    }
    if (shining) {
        shining->color.a = 0;
        Tweens::Fade(*shining, 1, 1)->SetUnscaledTime();
    }
}

void StageUpgradeMsg::OnOkButtonClick() {
    // The card stays up during the 0.2 s fade, so a second tap must not report and dispatch again.
    if (closing_) return;
    closing_ = true;
    StickUpgradeManager* store = StickUpgradeManager::Instance();
    PlatformUtils::ReportEvent("stage", "upgrade_stage",
                               std::to_string(store ? store->GetStageLevel() : 1));
    // The overlay is hidden before the event goes out, and the object is destroyed last because
    // the steps before still use it.
    auto done = [this] {
        gameObject()->SetActive(false);
        Reg::Get().EventDispatcher.DispatchEvent(EventName::STAGE_LEVEL_UP_STAGE);
        World::Get().Destroy(gameObject());
    };
    if (!background) {
        done();
        return;
    }
    Tweens::Fade(*background, 0, 0.2f)->OnComplete(done);
}

}  // namespace bm
