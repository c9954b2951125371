/*
 * UpdateProgressInfo stores the target and draws 0; Update then steps currentProgress towards it
 * through ShowProgress, using lastTime as its clock, until the two match.
 */
#include "level/star_progress_setter.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/template/field_reader.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace bm {

void StarProgressSetter::Fields(FieldReader& f) {
    f("progressText", progressText)("progressFill", progressFill)("progressBg", progressBg);
    f("messageText", messageText)("starIcon", starIcon);
}

void StarProgressSetter::UpdateProgressInfo(bool showStarIcon, int progress, int total) {
    // The full width is measured on the first call only, so the background needs its final size by
    // then.
    if (!isInited) {
        isInited = true;
        if (progressBg)
            if (auto* bg = progressBg->rectTransform()) totalLength = bg->size().x;
        if (progressFill) progressFillTransform = progressFill->rectTransform();
    }
    if (messageText) messageText->gameObject()->SetActive(!showStarIcon);
    if (starIcon) starIcon->gameObject()->SetActive(showStarIcon);
    targetProgress = progress;
    totalProgress = total;
    lastTime = static_cast<float>(Time::realtimeSinceStartup()) + 0.5f;
    ShowProgress(0);
}

void StarProgressSetter::ShowProgress(int k) {
    if (progressFillTransform) {
        Vec2 size = progressFillTransform->sizeDelta();
        // Dividing by the larger of the two keeps the bar within its background: 5 of 3 just fills
        // it. With 0 of 0 the division is not a number, so the width is then set to 0.
        float width =
            totalLength * static_cast<float>(k) / static_cast<float>(std::max(totalProgress, k));
        if (std::max(totalProgress, k) == 0) width = 0;
        progressFillTransform->SetSizeDelta({width, size.y});
    }
    if (progressText) progressText->text = std::to_string(k) + "/" + std::to_string(totalProgress);
    currentProgress = k;
}

void StarProgressSetter::Update() {
    if (currentProgress == targetProgress || lastTime <= 0) return;
    auto now = static_cast<float>(Time::realtimeSinceStartup());
    if (now - lastTime < 0.02f) return;
    // Moves on by one step, not to the current time, so delayed steps are made up one a frame.
    lastTime += 0.02f;
    ShowProgress(currentProgress > targetProgress ? targetProgress : currentProgress + 1);
}

}  // namespace bm
