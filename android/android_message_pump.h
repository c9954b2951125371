#pragma once
// The engine system that lets the Android side's messages in: at the start of every frame's
// update, before any component's Update, it delivers the messages that are due.

#include "engine/core/world.h"

namespace bm::android {

class AndroidMessagePump : public EngineSystem {
public:
    void PreUpdate() override;
};

}  // namespace bm::android
