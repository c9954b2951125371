/*
 * Fills two lookup tables with the platform's types, one from component name to class and one from
 * component and method name to handler, and gives Reg a way to ask for four folders. The strings
 * are the keys templates refer to, so renaming a C++ class or method leaves templates working as
 * long as its string stays the same.
 */
#include "platform/platform_components.h"

#include "engine/template/component_registry.h"
#include "engine/template/method_bindings.h"
#include "framework/reg.h"
#include "platform/android_ad_bridge.h"
#include "platform/data_sync_monitor.h"
#include "platform/float_video_ad.h"
#include "platform/leader_board_element.h"
#include "platform/payment_controller.h"
#include "platform/platform_utils.h"
#include "platform/player_star.h"
#include "platform/video_player_dialog.h"
#include "platform/watch_play_back_dialog.h"

namespace bm {

void RegisterPlatformComponents() {
    // A function is handed over instead of four ready strings, so the paths are asked of
    // PlatformUtils when it runs and follow the Android side bound at that time. The values fill
    // Folders by position: passed images, images, videos, image cache.
    Reg::SetFolderSource([] {
        return Reg::Folders{PlatformUtils::GetPassedImageSavePath(),
                            PlatformUtils::GetImageSavePath(), PlatformUtils::GetVideoSavePath(),
                            PlatformUtils::GetImageCachePath()};
    });
    ComponentRegistry::Register<AndroidAdBridge>("AndroidAdBridge");
    ComponentRegistry::Register<PaymentController>("PaymentController");
    ComponentRegistry::Register<DataSyncMonitor>("DataSyncMonitor");
    ComponentRegistry::Register<LeaderBoardElement>("LeaderBoardElement");
    ComponentRegistry::Register<PlayerStar>("PlayerStar");
    ComponentRegistry::Register<FloatVideoAd>("FloatVideoAd");
    MethodBindings::Register<FloatVideoAd>("FloatVideoAd", "OnAdClick", &FloatVideoAd::OnAdClick);
    ComponentRegistry::Register<WatchPlayBackDialog>("WatchPlayBackDialog");
    MethodBindings::Register<WatchPlayBackDialog>("WatchPlayBackDialog", "OnCostButtonClick",
                                                  &WatchPlayBackDialog::OnCostButtonClick);
    MethodBindings::Register<WatchPlayBackDialog>("WatchPlayBackDialog", "OnCloseClicked",
                                                  &WatchPlayBackDialog::OnCloseClicked);
    ComponentRegistry::Register<VideoPlayerDialog>("VideoPlayerDialog");
    MethodBindings::Register<VideoPlayerDialog>("VideoPlayerDialog", "OnPlayClicked",
                                                &VideoPlayerDialog::OnPlayClicked);
    MethodBindings::Register<VideoPlayerDialog>("VideoPlayerDialog", "OnSliderValueChanged",
                                                &VideoPlayerDialog::OnSliderValueChanged);
    MethodBindings::Register<VideoPlayerDialog>("VideoPlayerDialog", "OnBackgroundClicked",
                                                &VideoPlayerDialog::OnBackgroundClicked);
    // The method key is paired with the component name, so this entry and the WatchPlayBackDialog
    // one can both be called OnCloseClicked.
    MethodBindings::Register<VideoPlayerDialog>("VideoPlayerDialog", "OnCloseClicked",
                                                &VideoPlayerDialog::OnCloseClicked);
}

}  // namespace bm
