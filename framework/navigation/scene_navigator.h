#pragma once
// Static navigation between scenes and the global mode flags. For now it holds the flags only;
// the navigation itself comes with the scenes.

namespace bm {

class SceneNavigator {
public:
    // Play is in challenge mode: levels come from the challenge catalogue.
    static inline bool mIsChallenge = false;
};

}  // namespace bm
