#pragma once
// The ad bridge the splash makes in the real program, for tests that open a page without it:
// one for the whole run, kept across scene loads.

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "platform/android_ad_bridge.h"

namespace bm {

inline void EnsureAdBridge() {
    if (GameObject::Find("AndroidAdBridge")) return;
    GameObject* bridge = GameObject::Create("AndroidAdBridge");
    bridge->AddComponent<AndroidAdBridge>();
    World::Get().DontDestroyOnLoad(bridge);
}

}  // namespace bm
