#pragma once
// The row of lives of challenge screens: each heart full, dimmed, or breaking in two halves
// when a life is lost.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class Sequence;
class UiImage;

class Heart : public Component {
public:
    Weak<UiImage> myImage;
    Weak<UiImage> leftHeartImage;
    Weak<UiImage> rightHeartImage;

    void Fields(FieldReader& f) override;
    void OnDestroy() override;

    // Stops a break, sets the heart's alpha and hides the halves.
    void Reset(float alpha);
    // Dims the heart and lets the halves turn apart and fade over 0.3 s of real time.
    void Break();
    bool IsBreaking() const;

private:
    void StopAnim();

    std::shared_ptr<Sequence> sequence;
};

class HeartProgress : public Component {
public:
    std::vector<Weak<Heart>> hearts;

    void Fields(FieldReader& f) override;

    // All hearts set at once: the first count full, the rest dimmed.
    void InitCount(int count);
    // Hearts lost since the last count break; the others are set.
    void UpdateCount(int count);
    int Count() const { return count; }

private:
    int count = 0;
};

}  // namespace bm
