#pragma once
// A text that shows the stars collected in the current chapter and follows every change of them.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class Text;

class StarCountSetter : public Component {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowStarCount();

private:
    Weak<Text> text;
    bool listening_ = false;
};

}  // namespace bm
