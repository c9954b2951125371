#pragma once
// A tween with its easing set, still as a pointer, so it can go straight into a sequence.

#include <memory>

#include "engine/tween/ease.h"

namespace bm {

template <class T>
std::shared_ptr<T> Eased(std::shared_ptr<T> tween, Ease ease) {
    tween->SetEase(ease);
    return tween;
}

}  // namespace bm
