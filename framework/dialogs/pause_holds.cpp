/*
 * Keeps one process-wide list of weakly held owners and drives the time scale from it: a hold sets
 * 0, and a release that leaves the list empty sets 1. Hold, Release, Forget and Count prune dead
 * entries first, so an owner destroyed while holding drops out at the next of these calls.
 */
#include "framework/dialogs/pause_holds.h"

#include <algorithm>

#include "engine/core/time.h"

namespace bm {

std::vector<Weak<Component>>& PauseHolds::Owners() {
    static std::vector<Weak<Component>> owners;
    return owners;
}

void PauseHolds::Prune(Component* leaving) {
    auto& owners = Owners();
    owners.erase(std::remove_if(owners.begin(), owners.end(),
                                [leaving](const Weak<Component>& o) {
                                    return !o || (leaving && o.Get() == leaving);
                                }),
                 owners.end());
}

void PauseHolds::Hold(Component* owner) {
    Prune(nullptr);
    auto& owners = Owners();
    bool held = std::any_of(owners.begin(), owners.end(),
                            [owner](const Weak<Component>& o) { return o.Get() == owner; });
    // A null owner adds no entry, though the time scale below still goes to 0.
    if (owner && !held) owners.emplace_back(owner);
    Time::SetTimeScale(0);
}

void PauseHolds::Release(Component* owner) {
    Prune(owner);
    if (Owners().empty()) Time::SetTimeScale(1);
}

void PauseHolds::Forget(Component* owner) {
    Prune(owner);
}

int PauseHolds::Count() {
    Prune(nullptr);
    return static_cast<int>(Owners().size());
}

void PauseHolds::ClearForTests() {
    Owners().clear();
}

}  // namespace bm
