/*
 * Passes the engine's pre-update step on to AndroidSide::Pump, nothing more.
 */
#include "android/android_message_pump.h"

#include "android/android_side.h"

namespace bm::android {

void AndroidMessagePump::PreUpdate() {
    AndroidSide::Pump();
}

}  // namespace bm::android
