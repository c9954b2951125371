#include "rewards/rewards_components.h"

#include "engine/template/component_registry.h"
#include "engine/template/method_bindings.h"
#include "platform/watch_play_back_dialog.h"
#include "rewards/coin_setter.h"
#include "rewards/shop_dialog.h"
#include "rewards/shop_item.h"

namespace bm {

void RegisterRewardsComponents() {
    ComponentRegistry::Register<CoinSetter>("CoinSetter");
    MethodBindings::Register<CoinSetter>("CoinSetter", "OnCoinClicked", &CoinSetter::OnCoinClicked);
    ComponentRegistry::Register<ShopItem>("ShopItem");
    ComponentRegistry::Register<ShopDialog>("ShopDialog");
    MethodBindings::Register<ShopDialog>("ShopDialog", "OnCloseClicked",
                                         &ShopDialog::OnCloseClicked);
    MethodBindings::Register<ShopDialog>("ShopDialog", "OnSupplyVideoButtonClick",
                                         &ShopDialog::OnSupplyVideoButtonClick);
    MethodBindings::Register<ShopDialog>("ShopDialog", "OnSuperBundleButtonClick",
                                         &ShopDialog::OnSuperBundleButtonClick);
    MethodBindings::Register<ShopDialog>("ShopDialog", "onValueChanged",
                                         &ShopDialog::onValueChanged);
    // The platform's paid-watch offer sits below the rewards and opens the shop through this.
    WatchPlayBackDialog::SetShopOpener([] { ShopDialog::ShowDialog(true); });
}

}  // namespace bm
