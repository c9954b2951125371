#pragma once
// The stamp-in of the result page's reward panel: it drops from six times its size onto the
// page with the card sounds.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class Sequence;

class WinPageAnim : public Component {
public:
    Weak<GameObject> watchVideoPanel;

    void Fields(FieldReader& f) override;
    void OnDestroy() override;
    // The star count is not consulted.
    void StartAnim(int starsCount);

private:
    void Stamp();
    std::shared_ptr<Sequence> stamp;
};

}  // namespace bm
