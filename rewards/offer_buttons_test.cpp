/*
 * Checks when the remove-ads entry is visible and how button labels move under a press. The entry
 * tests set the passed level, create the component and step a frame before looking at its active
 * flag. The label tests send pointer events straight to the observers and compare anchored
 * positions before, during and after the press, first on hand-built buttons and then on the real
 * templates.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/template/template.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "rewards/button_press_observers.h"
#include "rewards/remove_ads_button.h"
#include "rewards/superior_bundle_dialog.h"
#include "rewards/testing/rewards_fixture.h"

namespace bm {
namespace {

class OfferButtonsTest : public RewardsFixture {
protected:
    // Turns a displayed level number back into a play order by trying orders 1 to 399 and taking
    // the first match; 0 means none was found.
    static int OrderOfDisplay(int display) {
        for (int order = 1; order < 400; ++order)
            if (GameRecord::GetDisplayLevel(order) == display) return order;
        return 0;
    }
    // The step before returning gives the new component a frame to run, so callers read the
    // visibility it has settled on.
    GameObject* MakeEntry() {
        GameObject* entry = GameObject::Create("NoAdsButton");
        entry->AddComponent<RemoveAdsButton>();
        Step();
        return entry;
    }
};

TEST_F(OfferButtonsTest, TheRemoveAdsEntryShowsFromLevelTenUntilAdsAreRemoved) {
    StartGame();
    // The limit is probed from both sides: display level 9 must leave the entry hidden, and level
    // 10 must show it.
    GameRecord::SetMaxPassedLevel(OrderOfDisplay(9));
    EXPECT_FALSE(MakeEntry()->activeSelf());
    GameRecord::SetMaxPassedLevel(OrderOfDisplay(10));
    // A coin pack is the counterexample: a successful payment alone must not hide the entry, only
    // a product that takes the ads away.
    struct Case {
        const char* product;
        bool hides;
    } cases[] = {{"coin_pack_1", false},         {"remove_ads", true}, {"superior_bundle", true},
                 {"shop_superior_bundle", true}, {"week_card", true},  {"no_ads", true},
                 {"remove_ads_discount", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        // Each product gets its own entry, since one hidden by an earlier product could not show
        // what the next one does.
        GameObject* entry = MakeEntry();
        ASSERT_TRUE(entry->activeSelf());
        Reg::Get().EventDispatcher.DispatchEventWith(EventName::PAYMENT_SUCCESSED,
                                                     std::string(c.product));
        EXPECT_EQ(entry->activeSelf(), !c.hides);
        World::Get().Destroy(entry);
        Step();
    }
}

TEST_F(OfferButtonsTest, TheRemoveAdsEntryStaysHiddenForOwnersAndWhenOffersAreOff) {
    const char* answers[] = {
        R"({"class": "KorvelPlayerActivity", "method": "isSuperiorBundleUnlocked", "answer": true})",
        R"({"class": "KorvelPlayerActivity", "method": "getConfigString", "answer": "{\"disable_vip\": 1}"})",
    };
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        // The game starts once per answer within a single test, so the startup data is reset
        // before each start.
        GameDataStartup::ResetForTests();
        StartGame(std::string(R"({"answers": [)") + answer + "]}");
        // Level 30 is well past the threshold of 10, so the level cannot be what hides the entry
        // here.
        GameRecord::SetMaxPassedLevel(OrderOfDisplay(30));
        EXPECT_FALSE(MakeEntry()->activeSelf());
    }
}

TEST_F(OfferButtonsTest, PressedLabelsSitTenUnitsLowerAndTheSecondOnlyForATheme) {
    StartGame();
    auto label = [](const char* name, GameObject* parent, float y) {
        GameObject* o = GameObject::Create(name);
        auto* rect = o->AddComponent<RectTransform>();
        o->transform().SetParent(&parent->transform(), false);
        // The x of 5 is there to show that a press moves a label only vertically.
        rect->SetAnchoredPosition({5, y});
        return rect;
    };
    // A press takes the main label from 20 to 10 for both gifts. The second label goes from -30 to
    // -40 for Skin and stays put for None.
    for (GiftType gift : {GiftType::None, GiftType::Skin}) {
        GameObject* button = GameObject::Create("VideoButton");
        button->AddComponent<RectTransform>();
        RectTransform* main = label("Text", button, 20);
        RectTransform* second = label("VideoText", button, -30);
        auto* observer = button->AddComponent<VideoButtonObserver>();
        observer->textRectTransform = main;
        observer->videoTextRectTransform = second;
        observer->SetGiftType(gift);
        Step();
        PointerEventData e;
        observer->OnPointerDown(e);
        Step();
        EXPECT_EQ(main->anchoredPosition(), (Vec2{5, 10}));
        EXPECT_EQ(second->anchoredPosition().y, gift == GiftType::Skin ? -40 : -30);
        // Leaving the button without releasing it must also bring the labels back, or they would
        // stay low after a drag off.
        observer->OnPointerExit(e);
        Step();
        EXPECT_EQ(main->anchoredPosition(), (Vec2{5, 20}));
        EXPECT_EQ(second->anchoredPosition().y, -30);
        World::Get().Destroy(button);
    }
}

TEST_F(OfferButtonsTest, ThePayButtonsOfTheShopAndTheBundleOfferPressTheirLabelsDown) {
    StartGame();
    GameObject* row = Templates::Instantiate("Prefabs/ShopItem");
    ASSERT_NE(row, nullptr);
    Dialog* offer = DialogUtil::ShowDialog(SuperiorBundleDialog::kName);
    ASSERT_NE(offer, nullptr);
    Step();
    struct Case {
        PressObserver* observer;
        std::vector<RectTransform*> labels;
    };
    // A missing path gives null, which the loop below reports through its assertion on each label.
    auto rect = [](GameObject* root, const char* path) {
        Transform* t = root->transform().Find(path);
        return t ? t->gameObject()->GetComponent<RectTransform>() : nullptr;
    };
    Transform* pay = offer->transform().Find("Container/PayButton");
    ASSERT_NE(pay, nullptr);
    const Case cases[] = {
        {row->transform().Find("PriceButton")->gameObject()->GetComponent<PayButtonObserver>(),
         {rect(row, "PriceButton/Text")}},
        {pay->gameObject()->GetComponent<VIPButtonObserver>(),
         {rect(offer->gameObject(), "Container/PayButton/Text"),
          rect(offer->gameObject(), "Container/PayButton/Price")}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.observer, nullptr);
        // Resting heights are read from the templates, so moving a label in the layout does not
        // break the test; only the offset of 10 is fixed.
        std::vector<float> resting;
        for (RectTransform* label : c.labels) {
            ASSERT_NE(label, nullptr);
            resting.push_back(label->anchoredPosition().y);
        }
        PointerEventData e;
        c.observer->OnPointerDown(e);
        Step();
        for (size_t i = 0; i < c.labels.size(); ++i)
            EXPECT_FLOAT_EQ(c.labels[i]->anchoredPosition().y, resting[i] - 10);
        c.observer->OnPointerUp(e);
        Step();
        for (size_t i = 0; i < c.labels.size(); ++i)
            EXPECT_FLOAT_EQ(c.labels[i]->anchoredPosition().y, resting[i]);
    }
}

}  // namespace
}  // namespace bm
