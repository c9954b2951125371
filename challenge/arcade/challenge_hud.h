#pragma once
// The arcade's HUD: the references its controller drives (title, score with its flying points
// and status texts, countdown bar, tap guide, the restart, pause and shop buttons). The HUD
// object also has a child "NavBar", the top strip where taps do not jump.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class Button;
class HeartProgress;
class Text;
class TimerProgress;
class UiImage;

class ChallengeHUD : public Component {
public:
    Weak<Text> titleText;
    Weak<Button> pauseButton;
    Weak<Button> restartButton;
    Weak<Button> shopEntryButton;
    Weak<UiImage> shopButtonRedDot;
    Weak<HeartProgress> heartProgress;
    Weak<Text> scoreText;
    Weak<GameObject> guideObject;
    Weak<TimerProgress> timerProgress;
    Weak<Text> scoreAdditionText;
    Weak<Text> scoreStatusText;

    void Fields(FieldReader& f) override;
};

}  // namespace bm
