// Arbitrary messages from the Android side to the start-up scene's bridge objects. The first
// byte picks the object, the text up to the first newline is the method, the rest its text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/game_boot.h"
#include "platform/android_ad_bridge.h"
#include "platform/data_sync_monitor.h"
#include "platform/payment_controller.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    bm::fuzz::BootGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    size_t newline = rest.find('\n');
    std::string_view method = rest.substr(0, newline);
    std::string text(newline == std::string_view::npos ? std::string_view{}
                                                       : rest.substr(newline + 1));
    bm::android::MessageReceiver* receiver = nullptr;
    switch (data[0] % 3) {
        case 0:
            receiver = bm::AndroidAdBridge::Instance();
            break;
        case 1:
            receiver = bm::PaymentController::Instance();
            break;
        default:
            receiver = bm::DataSyncMonitor::Instance();
            break;
    }
    if (receiver) receiver->ReceiveAndroidMessage(method, text);
    bm::fuzz::StepFrames(2);
    return 0;
}
