#include "rewards/rewards_components.h"

#include <utility>

#include "engine/template/component_registry.h"
#include "engine/template/method_bindings.h"
#include "rewards/coin_setter.h"
#include "rewards/float_coin_gift.h"
#include "rewards/float_pig_dialog.h"
#include "rewards/free_coins_gift_dialog.h"
#include "rewards/shop_dialog.h"
#include "rewards/shop_item.h"

namespace bm {

namespace {

// The home screens' coin bonuses: the gift box with its free-coins dialog and the flying pig.
void RegisterHomeBonuses() {
    ComponentRegistry::Register<FloatCoinGift>("FloatCoinGift");
    using F = FreeCoinsGiftDialog;
    ComponentRegistry::Register<F>(F::kName);
    for (auto [name, method] : {std::pair{"OnFreeCoinsClicked", &F::OnFreeCoinsClicked},
                                std::pair{"OnVideoClicked", &F::OnVideoClicked},
                                std::pair{"OnBuyCoinsClick", &F::OnBuyCoinsClick},
                                std::pair{"OnCloseClicked", &F::OnCloseClicked},
                                std::pair{"OnBackClicked", &F::OnBackClicked}})
        MethodBindings::Register<F>(F::kName, name, method);
    using P = FloatPigDialog;
    ComponentRegistry::Register<P>(P::kName);
    for (auto [name, method] : {std::pair{"OnFreeClicked", &P::OnFreeClicked},
                                std::pair{"OnVideoClicked", &P::OnVideoClicked},
                                std::pair{"OnCloseClicked", &P::OnCloseClicked}})
        MethodBindings::Register<P>(P::kName, name, method);
}

}  // namespace

void RegisterRewardsComponents() {
    RegisterHomeBonuses();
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
}

}  // namespace bm
