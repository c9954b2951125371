/*
 * Binds the HUD's references to template fields of the same names, so a renamed field must change
 * in both places; the handles are weak, so code using one has to check Get() for null first.
 */
#include "challenge/arcade/challenge_hud.h"

#include "challenge/arcade/timer_progress.h"
#include "engine/template/field_reader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "level/hud/heart_progress.h"

namespace bm {

void ChallengeHUD::Fields(FieldReader& f) {
    f("titleText", titleText)("pauseButton", pauseButton)("restartButton", restartButton);
    f("shopEntryButton", shopEntryButton)("shopButtonRedDot", shopButtonRedDot);
    f("heartProgress", heartProgress)("scoreText", scoreText)("guideObject", guideObject);
    f("timerProgress", timerProgress)("scoreAdditionText", scoreAdditionText);
    f("scoreStatusText", scoreStatusText);
}

}  // namespace bm
