#pragma once
// Gives the rewards their way to the stage's rare stickmen and the subscriber's stickman. The
// wheel and the scratch cards also pay in level scenes, where no stage store lives, so the
// hooks read the stage configuration themselves when the scene has no store.

namespace bm {

class StageRewardHooks {
public:
    static void Install();
};

}  // namespace bm
