#pragma once
// A floating note ("-50", "+1 hint"): fades out on game time while it rises on real time, then
// removes itself.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class Text;
class Transform;

class FadeUpAway : public Component {
public:
    static constexpr const char* kTemplate = "Prefabs/FloatText";

    Weak<Text> infoText;  // the object's own text when not set

    void Fields(FieldReader& f) override;
    void Start() override;

    void SetText(const std::string& text);
    // A floating note with the text under parent; null when the template is missing.
    static FadeUpAway* ShowText(Transform* parent, const std::string& text);
};

}  // namespace bm
