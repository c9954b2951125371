// Arbitrary bytes as the desktop Android side's remote configuration, read through every
// remote switch and value the game asks for.

#include <cstddef>
#include <cstdint>
#include <fstream>

#include "data/config_controller.h"
#include "fuzz/game_boot.h"
#include "platform/platform_utils.h"
#include "platform/remote_config_helper.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    bm::fuzz::BootGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(bm::fuzz::BootGame() / "remote_config.json",
                          std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    bm::ConfigController::ClearCache();
    bm::PlatformUtils::IsFucEnableByRemoteKey("is_vip_func_hide");
    bm::PlatformUtils::GetValueByRemoteKey("interstial_interval", 0);
    bm::RemoteConfigHelper::isLowLevelLogEnable();
    bm::RemoteConfigHelper::getFBHighLevelValue();
    bm::ConfigController::GetInterstialInterval();
    bm::ConfigController::GetInterstialTimesMultiple();
    bm::ConfigController::GetWinPageRewardParam();
    bm::ConfigController::IsVIPFuncHide();
    bm::ConfigController::GetInitInkVolume();
    bm::ConfigController::IsDisableLoadAdWhenRetry(1);
    return 0;
}
