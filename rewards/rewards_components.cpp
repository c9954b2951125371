/*
 * Registers the reward components by name and binds the methods that can be called by name on
 * them. RegisterRewardsComponents is the entry point: it calls RegisterHomeBonuses, then goes
 * through the shop, the offers and notices, the spins and the scratch cards. Within each group a
 * class is registered before its methods are bound. At the end it connects two hooks outside the
 * registries: a startup step for the spin prize journal and the shop opener of the platform's
 * watch offer.
 */
#include "rewards/rewards_components.h"

#include <utility>

#include "engine/template/component_registry.h"
#include "engine/template/method_bindings.h"
#include "platform/watch_play_back_dialog.h"
#include "rewards/coin_setter.h"
#include "rewards/float_coin_gift.h"
#include "rewards/float_pig_dialog.h"
#include "rewards/free_coins_gift_dialog.h"
#include "rewards/shop_dialog.h"
#include "rewards/shop_item.h"
// Cosmetics shop, offers and reward notices.
#include "data/game_data_startup.h"
#include "rewards/bottle_shop_item.h"
#include "rewards/button_press_observers.h"
#include "rewards/daily_reward_coins_dialog.h"
#include "rewards/eraser_texure.h"
#include "rewards/gift_remind_dialog.h"
#include "rewards/ink_bottles_shop_dialog.h"
#include "rewards/lucky_spin_button.h"
#include "rewards/notification_guide_gift_dialog.h"
#include "rewards/remove_ad_dialog.h"
#include "rewards/remove_ads_button.h"
#include "rewards/scratcher_card_item.h"
#include "rewards/scratcher_dialog.h"
#include "rewards/skin_preview_dialog.h"
#include "rewards/small_spin_reward_dialog.h"
#include "rewards/small_spin_reward_item.h"
#include "rewards/spin_prize_journal.h"
#include "rewards/spin_reward_dialog.h"
#include "rewards/spin_reward_item.h"
#include "rewards/superior_bundle_dialog.h"
#include "rewards/vip_daily_reward_dialog.h"
#include "rewards/vip_offer_dialogs.h"
#include "rewards/welcome_back_dialog.h"

namespace bm {

namespace {

// The home screens' coin bonuses: the gift box with its free-coins dialog and the flying pig.
void RegisterHomeBonuses() {
    // Registered without a method of its own; the clicks of this group are bound on the two
    // dialogs below.
    ComponentRegistry::Register<FloatCoinGift>("FloatCoinGift");
    using F = FreeCoinsGiftDialog;
    // The dialog's own constant serves as the key, so the component and its methods cannot end up
    // under different names.
    ComponentRegistry::Register<F>(F::kName);
    // The pairs form one initializer list, so they must share a single type: a name and a pointer
    // to a method of this class with the same signature. A handler with other parameters, or one
    // inherited from a base class, would not compile here and needs its own Register call.
    for (auto [name, method] : {std::pair{"OnFreeCoinsClicked", &F::OnFreeCoinsClicked},
                                std::pair{"OnVideoClicked", &F::OnVideoClicked},
                                std::pair{"OnBuyCoinsClick", &F::OnBuyCoinsClick},
                                std::pair{"OnCloseClicked", &F::OnCloseClicked},
                                std::pair{"OnBackClicked", &F::OnBackClicked}})
        MethodBindings::Register<F>(F::kName, name, method);
    using P = FloatPigDialog;
    ComponentRegistry::Register<P>(P::kName);
    // The same pattern as above, under the same restriction on the method type.
    for (auto [name, method] : {std::pair{"OnFreeClicked", &P::OnFreeClicked},
                                std::pair{"OnVideoClicked", &P::OnVideoClicked},
                                std::pair{"OnCloseClicked", &P::OnCloseClicked}})
        MethodBindings::Register<P>(P::kName, name, method);
}

}  // namespace

// The compiler checks the classes and the method pointers but not the strings. A misspelled key
// still builds, so a renamed class or method needs its string compared by hand with the name it is
// looked up by.
void RegisterRewardsComponents() {
    RegisterHomeBonuses();
    ComponentRegistry::Register<CoinSetter>("CoinSetter");
    // Bindings are not limited to dialogs: this one belongs to a plain component.
    MethodBindings::Register<CoinSetter>("CoinSetter", "OnCoinClicked", &CoinSetter::OnCoinClicked);
    // No methods are bound for the shop's items, just for the dialog registered next.
    ComponentRegistry::Register<ShopItem>("ShopItem");
    ComponentRegistry::Register<ShopDialog>("ShopDialog");
    MethodBindings::Register<ShopDialog>("ShopDialog", "OnCloseClicked",
                                         &ShopDialog::OnCloseClicked);
    MethodBindings::Register<ShopDialog>("ShopDialog", "OnSupplyVideoButtonClick",
                                         &ShopDialog::OnSupplyVideoButtonClick);
    // The click starts the bundle purchase from the shop. The payment's outcome comes back as an
    // event, not through a binding.
    MethodBindings::Register<ShopDialog>("ShopDialog", "OnSuperBundleButtonClick",
                                         &ShopDialog::OnSuperBundleButtonClick);
    // Written with a small o, unlike the OnValueChanged of InkBottlesShopDialog. The two keys
    // differ in case and each follows its own method, so they should not be evened out on one side
    // alone.
    MethodBindings::Register<ShopDialog>("ShopDialog", "onValueChanged",
                                         &ShopDialog::onValueChanged);

    // Cosmetics shop, offers and reward notices.
    ComponentRegistry::Register<BottleShopItem>("BottleShopItem");
    // Like the coin shop, the bottle shop binds its handlers on the dialog and none on its items.
    ComponentRegistry::Register<InkBottlesShopDialog>("InkBottlesShopDialog");
    MethodBindings::Register<InkBottlesShopDialog>("InkBottlesShopDialog", "OnCloseClicked",
                                                   &InkBottlesShopDialog::OnCloseClicked);
    MethodBindings::Register<InkBottlesShopDialog>("InkBottlesShopDialog", "OnValueChanged",
                                                   &InkBottlesShopDialog::OnValueChanged);
    // The two handlers are ways to close the notice and not ways to be paid: the coins are
    // credited when it opens, so a binding that went missing would cost the player a button and
    // not the coins.
    ComponentRegistry::Register<DailyRewardCoinsDialog>("DailyRewardCoinsDialog");
    MethodBindings::Register<DailyRewardCoinsDialog>("DailyRewardCoinsDialog",
                                                     "OnCollectButtonClick",
                                                     &DailyRewardCoinsDialog::OnCollectButtonClick);
    MethodBindings::Register<DailyRewardCoinsDialog>("DailyRewardCoinsDialog", "OnCloseClicked",
                                                     &DailyRewardCoinsDialog::OnCloseClicked);
    ComponentRegistry::Register<GiftRemindDialog>("GiftRemindDialog");
    MethodBindings::Register<GiftRemindDialog>("GiftRemindDialog", "OnPositiveButtonClick",
                                               &GiftRemindDialog::OnPositiveButtonClick);
    MethodBindings::Register<GiftRemindDialog>("GiftRemindDialog", "OnCloseClicked",
                                               &GiftRemindDialog::OnCloseClicked);
    // Has the same two method names as the daily notice. They do not clash, because the class name
    // is part of each binding.
    ComponentRegistry::Register<VIPDailyRewardDialog>("VIPDailyRewardDialog");
    MethodBindings::Register<VIPDailyRewardDialog>("VIPDailyRewardDialog", "OnCollectButtonClick",
                                                   &VIPDailyRewardDialog::OnCollectButtonClick);
    MethodBindings::Register<VIPDailyRewardDialog>("VIPDailyRewardDialog", "OnCloseClicked",
                                                   &VIPDailyRewardDialog::OnCloseClicked);
    ComponentRegistry::Register<SuperiorBundleDialog>("SuperiorBundleDialog");
    MethodBindings::Register<SuperiorBundleDialog>("SuperiorBundleDialog", "OnCloseClicked",
                                                   &SuperiorBundleDialog::OnCloseClicked);
    // This starts the purchase and nothing more. The first coins follow the store's answer, which
    // may arrive after the dialog has closed, so they do not depend on this component still being
    // there.
    MethodBindings::Register<SuperiorBundleDialog>("SuperiorBundleDialog", "OnPayButtonClick",
                                                   &SuperiorBundleDialog::OnPayButtonClick);
    ComponentRegistry::Register<SkinPreviewDialog>("SkinPreviewDialog");
    MethodBindings::Register<SkinPreviewDialog>("SkinPreviewDialog", "OnCloseClicked",
                                                &SkinPreviewDialog::OnCloseClicked);
    // Two methods are bound under this name; a button that should call another one needs a further
    // line here.
    ComponentRegistry::Register<VIPDialog>("VIPDialog");
    MethodBindings::Register<VIPDialog>("VIPDialog", "OnRestoreClicked",
                                        &VIPDialog::OnRestoreClicked);
    MethodBindings::Register<VIPDialog>("VIPDialog", "OpenPrivacy", &VIPDialog::OpenPrivacy);
    ComponentRegistry::Register<NoAdsGuideDialog>("NoAdsGuideDialog");
    MethodBindings::Register<NoAdsGuideDialog>("NoAdsGuideDialog", "OnCloseClicked",
                                               &NoAdsGuideDialog::OnCloseClicked);
    // The dialog has two pay buttons with a method each, so the bound name decides which of them
    // runs.
    MethodBindings::Register<NoAdsGuideDialog>("NoAdsGuideDialog", "OnPayVIPClick",
                                               &NoAdsGuideDialog::OnPayVIPClick);
    MethodBindings::Register<NoAdsGuideDialog>("NoAdsGuideDialog", "OnPayNoAdsButtonClick",
                                               &NoAdsGuideDialog::OnPayNoAdsButtonClick);
    ComponentRegistry::Register<NotificationGuideGiftDialog>("NotificationGuideGiftDialog");
    MethodBindings::Register<NotificationGuideGiftDialog>(
        "NotificationGuideGiftDialog", "OnOKButtonClicked",
        &NotificationGuideGiftDialog::OnOKButtonClicked);
    // Registered by name with no bound methods, so nothing here lets it be called by method name.
    ComponentRegistry::Register<OpeningChestDialog>("OpeningChestDialog");
    ComponentRegistry::Register<WelcomeBackDialog>("WelcomeBackDialog");
    // Three separate handlers, so claiming, watching a video and closing can be told apart by the
    // method name alone.
    MethodBindings::Register<WelcomeBackDialog>("WelcomeBackDialog", "OnClaimClicked",
                                                &WelcomeBackDialog::OnClaimClicked);
    MethodBindings::Register<WelcomeBackDialog>("WelcomeBackDialog", "OnVideoClicked",
                                                &WelcomeBackDialog::OnVideoClicked);
    MethodBindings::Register<WelcomeBackDialog>("WelcomeBackDialog", "OnCloseClicked",
                                                &WelcomeBackDialog::OnCloseClicked);
    // The literal equals RemoveAdDialog::kName; if one changes, the other has to follow.
    ComponentRegistry::Register<RemoveAdDialog>("RemoveAdDialog");
    // The three button handlers are bound here. The video callbacks of the same class are missing
    // on purpose from this list, as Show adds them to the event dispatcher itself.
    MethodBindings::Register<RemoveAdDialog>("RemoveAdDialog", "OnVideoBtnClicked",
                                             &RemoveAdDialog::OnVideoBtnClicked);
    MethodBindings::Register<RemoveAdDialog>("RemoveAdDialog", "OnPayBtnClicked",
                                             &RemoveAdDialog::OnPayBtnClicked);
    MethodBindings::Register<RemoveAdDialog>("RemoveAdDialog", "OnCloseBtnClicked",
                                             &RemoveAdDialog::OnCloseBtnClicked);
    // Needs no binding: it acts in Start and on the payment event.
    ComponentRegistry::Register<RemoveAdsButton>("RemoveAdsButton");
    // The three observers are registered as components, with no methods bound here.
    ComponentRegistry::Register<PayButtonObserver>("PayButtonObserver");
    ComponentRegistry::Register<VIPButtonObserver>("VIPButtonObserver");
    ComponentRegistry::Register<VideoButtonObserver>("VideoButtonObserver");
    // The lucky spin, its cells and the wheel icon of the result page; the small spin;
    // the scratch cards.
    ComponentRegistry::Register<SpinRewardDialog>("SpinRewardDialog");
    // Spinning and confirming are separate methods, bound under the dialog's name; the cells
    // registered below have none.
    MethodBindings::Register<SpinRewardDialog>("SpinRewardDialog", "OnSpinClicked",
                                               &SpinRewardDialog::OnSpinClicked);
    MethodBindings::Register<SpinRewardDialog>("SpinRewardDialog", "OnOKClicked",
                                               &SpinRewardDialog::OnOKClicked);
    ComponentRegistry::Register<SpinRewardItem>("SpinRewardItem");
    ComponentRegistry::Register<LuckySpinButton>("LuckySpinButton");
    ComponentRegistry::Register<LuckySpinCountdownTimer>("LuckySpinCountdownTimer");
    // Unlike the lucky spin's dialog, this one has no methods bound by name.
    ComponentRegistry::Register<SmallSpinRewardDialog>("SmallSpinRewardDialog");
    ComponentRegistry::Register<SmallSpinRewardItem>("SmallSpinRewardItem");
    ComponentRegistry::Register<ScratcherDialog>("ScratcherDialog");
    MethodBindings::Register<ScratcherDialog>("ScratcherDialog", "OnCloseClicked",
                                              &ScratcherDialog::OnCloseClicked);
    ComponentRegistry::Register<ScratcherCardItem>("ScratcherCardItem");
    // Bound on the card and not on the dialog, so the click is handled by a ScratcherCardItem.
    MethodBindings::Register<ScratcherCardItem>("ScratcherCardItem", "OnVideoClicked",
                                                &ScratcherCardItem::OnVideoClicked);
    // The key repeats the spelling of the class; correcting it in one place would break the match
    // with whatever uses the name.
    ComponentRegistry::Register<EraserTexure>("EraserTexure");
    // Passes the function on instead of calling it, so when it runs is up to GameDataStartup.
    GameDataStartup::InstallStep("spin prize journal", &SpinPrizeJournal::SettleLeftover);
    // The platform's paid-watch offer sits below the rewards and opens the shop through this.
    WatchPlayBackDialog::SetShopOpener([] { ShopDialog::ShowDialog(true); });
}

}  // namespace bm
