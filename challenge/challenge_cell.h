#pragma once
// One challenge on the challenge list: its name, pictures and progress, and the mark that tells
// a finished challenge from one still to play.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class GameObject;
class Text;
class UiImage;

class ChallengeCell : public Component {
public:
    Weak<UiImage> challengeIcon;
    Weak<Text> nameText;
    Weak<Text> progressText;
    Weak<GameObject> clearMark;
    Weak<GameObject> playMark;
    Weak<UiImage> line;
    Weak<UiImage> itemBg;
    Weak<UiImage> playBg;

    void Fields(FieldReader& f) override;

    // The name in capitals; each picture only where the challenge's art exists.
    void SetName(const std::string& name, const std::string& nameKey);
    void SetProgress(const std::string& text, bool finished);
};

}  // namespace bm
