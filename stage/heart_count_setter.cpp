/*
 * Keeps the fan label and the venue bar in step with the fan balance and the current venue. Awake
 * looks up the label and the bar's full width, which Start needs when it fills both and subscribes
 * to OnHeartCountChanged. Each change then rewrites the label, plays a pop and resizes the bar.
 */
#include "stage/heart_count_setter.h"

#include <algorithm>

#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/format/composite_format.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/reg.h"
#include "stage/stick_upgrade_manager.h"
#include "stage/welcome_back_stage_dialog.h"

namespace bm {

void HeartCountSetter::Fields(FieldReader& f) {
    f("stagesImgsArray", stagesImgsArray)("progressBar", progressBar)("progressFill", progressFill)(
        "stagesImg", stagesImg);
}

void HeartCountSetter::Awake() {
    text = gameObject()->GetComponent<Text>();
    if (progressFill) progressFillRectTransform = progressFill->GetComponent<RectTransform>();
    // The width laid out in the template counts as full, so it must be read before UpdateProgress
    // first resizes the bar.
    if (progressFillRectTransform) maxSize = progressFillRectTransform->size().x;
}

void HeartCountSetter::Start() {
    if (text) text->text = FansText(GameRecord::HeartCount());
    UpdateProgress();
    Reg::Get().OnHeartCountChanged.AddListener(this, &HeartCountSetter::UpdateHeartCount);
    listening_ = true;
}

void HeartCountSetter::OnDestroy() {
    if (!listening_ || !Reg::exists()) return;
    listening_ = false;
    Reg::Get().OnHeartCountChanged.RemoveListener(this, &HeartCountSetter::UpdateHeartCount);
}

std::string HeartCountSetter::FansText(float fans) {
    return WelcomeBackStageDialog::ConvertHeartsAmountToString(fans);
}

void HeartCountSetter::UpdateHeartCount() {
    if (text) text->text = FansText(GameRecord::HeartCount());
    // Changes can come faster than the 0.3 s pop. The old pop is dropped and the scale put back to
    // 1, so that pops do not pile up.
    Tweens::Kill(gameObject());
    Transform& t = transform();
    t.SetLocalScale({1, 1, 1});
    auto pop = Sequence::Create();
    pop->Append(Tweens::Scale(t, 1.2f, 0.15f)).Append(Tweens::Scale(t, 1, 0.15f));
    pop->SetLink(gameObject());
    UpdateProgress();
}

void HeartCountSetter::UpdateProgress() {
    StickUpgradeManager* store = StickUpgradeManager::Instance();
    if (!store) return;
    int venue = store->GetStageLevel();
    // The last venue has no next threshold to measure against, so the bar is hidden.
    if (venue >= static_cast<int>(store->GetStageLevels().size())) {
        if (progressBar) progressBar->SetActive(false);
        return;
    }
    if (stagesImg && !stagesImgsArray.empty()) {
        // Venues count from 1, so venue 3 takes index 2; past the end of the list the last picture
        // stays.
        int index = std::clamp(venue - 1, 0, static_cast<int>(stagesImgsArray.size()) - 1);
        stagesImg->sprite = stagesImgsArray[static_cast<size_t>(index)];
    }
    if (!progressFillRectTransform) return;
    double lower = static_cast<double>(store->GetStageUpgradeHearts(venue));
    double upper = static_cast<double>(store->GetStageUpgradeHearts(venue + 1));
    double fans = GameRecord::HeartCount();
    // With thresholds 1000 and 5000, 2000 fans fill a quarter: for a full width of 420 that is
    // 0.25 * 400 + 20 = 120. With 6000 fans the span grows to 5000 and the part stays at 1, so the
    // bar does not outgrow its frame.
    double span = std::max(upper - lower, fans - lower);
    double part = span > 0 ? (fans - lower) / span : 0;
    float width = static_cast<float>(part) * (maxSize - PROGRESS_START_AT) + PROGRESS_START_AT;
    progressFillRectTransform->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
}

// Read once at the start, so a later upgrade does not change this label; without a store it shows
// +1.
void AdjustHearCountPerTouch::Start() {
    StickUpgradeManager* store = StickUpgradeManager::Instance();
    if (auto* label = gameObject()->GetComponent<Text>())
        label->text = Format("+{0:0.#}", store ? store->GetHeartCountPerTap() : 1.0f);
}

}  // namespace bm
