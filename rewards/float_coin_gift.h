#pragma once
// The free-coin gift box of the classic home page: it slides in, shakes while its gift is ready,
// counts down while the gift waits, and opens the free-coins dialog when tapped.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class Button;
class RectTransform;
class Sequence;
class Text;
class GameObject;

class FloatCoinGift : public Component {
public:
    Weak<RectTransform> container;
    Weak<Button> button;
    Weak<GameObject> giftBox;
    Weak<Text> countDownText;

    void Fields(FieldReader& f) override;
    void Update() override;
    void OnDestroy() override;

    void StartAnim();
    void OnGiftClicked();

private:
    void Shake();
    void FollowTheWait();

    std::shared_ptr<Sequence> sequence;
    std::shared_ptr<Sequence> shakeSequence;
    bool started_ = false;
};

}  // namespace bm
