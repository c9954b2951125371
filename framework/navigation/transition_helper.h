#pragma once
// The cross-fade that covers every scene change: a black overlay fades in on real time, the
// scene loads under it, and it fades out again. Lives on an object kept across scene loads, so
// its routine sees the load through.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class GameObject;

class TransitionHelper : public Component {
public:
    static constexpr float PageTransitionDuration = 0.3f;
    static constexpr const char* kOverlayName = "InternalTransitionObject";

    // Template of the overlay: a canvas with a child "RawImage" covering the screen.
    std::string transitionPrefab;

    static TransitionHelper* instance() { return instance_.Get(); }

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

    // Starts the cross-fade to the scene; forward has no effect on it.
    void DoTransition(const std::string& sceneName, bool forward);
    // True while an overlay exists.
    static bool IsTransitionAnimating();

private:
    Routine WaitForLoad(Weak<GameObject> overlay);
    void FadeOut(Weak<GameObject> overlay);

    static inline Weak<TransitionHelper> instance_;
};

}  // namespace bm
