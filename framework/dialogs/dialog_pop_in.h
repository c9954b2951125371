#pragma once
// The pop-in of the modal dialogs: their panel grows from nothing to full size on real time,
// so it plays while the dialog holds play stopped.

#include <memory>

namespace bm {

class Transform;
class Tween;

// Scales the panel to (0, 0, 1) and grows it to 1 in 0.5 s, out-back; the caller keeps the
// tween to kill it when it closes.
std::shared_ptr<Tween> PopIn(Transform& panel);

}  // namespace bm
