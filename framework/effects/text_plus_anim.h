#pragma once
// A "+N" that floats up on real time while it fades out on game time.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class Text;

class TextPlusAnim : public Component {
public:
    Weak<Text> number;

    void Fields(FieldReader& f) override;
    void Start() override;
};

}  // namespace bm
