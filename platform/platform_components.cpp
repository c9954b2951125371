#include "platform/platform_components.h"

#include "engine/template/component_registry.h"
#include "platform/android_ad_bridge.h"
#include "platform/data_sync_monitor.h"
#include "platform/payment_controller.h"

namespace bm {

void RegisterPlatformComponents() {
    ComponentRegistry::Register<AndroidAdBridge>("AndroidAdBridge");
    ComponentRegistry::Register<PaymentController>("PaymentController");
    ComponentRegistry::Register<DataSyncMonitor>("DataSyncMonitor");
}

}  // namespace bm
