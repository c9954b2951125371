#include "rewards/rewards_components.h"

#include "data/game_data_startup.h"
#include "engine/template/component_registry.h"
#include "engine/template/method_bindings.h"
#include "rewards/coin_setter.h"
#include "rewards/eraser_texure.h"
#include "rewards/lucky_spin_button.h"
#include "rewards/scratcher_card_item.h"
#include "rewards/scratcher_dialog.h"
#include "rewards/shop_dialog.h"
#include "rewards/shop_item.h"
#include "rewards/small_spin_reward_dialog.h"
#include "rewards/small_spin_reward_item.h"
#include "rewards/spin_prize_journal.h"
#include "rewards/spin_reward_dialog.h"
#include "rewards/spin_reward_item.h"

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

    // The lucky spin, its cells and the wheel icon of the result page; the small spin;
    // the scratch cards.
    ComponentRegistry::Register<SpinRewardDialog>("SpinRewardDialog");
    MethodBindings::Register<SpinRewardDialog>("SpinRewardDialog", "OnSpinClicked",
                                               &SpinRewardDialog::OnSpinClicked);
    MethodBindings::Register<SpinRewardDialog>("SpinRewardDialog", "OnOKClicked",
                                               &SpinRewardDialog::OnOKClicked);
    ComponentRegistry::Register<SpinRewardItem>("SpinRewardItem");
    ComponentRegistry::Register<LuckySpinButton>("LuckySpinButton");
    ComponentRegistry::Register<LuckySpinCountdownTimer>("LuckySpinCountdownTimer");
    ComponentRegistry::Register<SmallSpinRewardDialog>("SmallSpinRewardDialog");
    ComponentRegistry::Register<SmallSpinRewardItem>("SmallSpinRewardItem");
    ComponentRegistry::Register<ScratcherDialog>("ScratcherDialog");
    MethodBindings::Register<ScratcherDialog>("ScratcherDialog", "OnCloseClicked",
                                              &ScratcherDialog::OnCloseClicked);
    ComponentRegistry::Register<ScratcherCardItem>("ScratcherCardItem");
    MethodBindings::Register<ScratcherCardItem>("ScratcherCardItem", "OnVideoClicked",
                                                &ScratcherCardItem::OnVideoClicked);
    ComponentRegistry::Register<EraserTexure>("EraserTexure");
    GameDataStartup::InstallStep("spin prize journal", &SpinPrizeJournal::SettleLeftover);
}

}  // namespace bm
