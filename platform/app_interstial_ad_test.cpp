// Interstitials go through the ad bridge unless the player owns an ad-free product.
#include "platform/app_interstial_ad.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "platform/android_ad_bridge.h"
#include "platform/testing/game_fixture.h"

namespace bm {
namespace {

class AppInterstialAdTest : public GameFixture {};

// Plays the same calls four times, once with nothing owned and once for each ad-free product
// alone, so each product must block on its own.
TEST_F(AppInterstialAdTest, OwnedAdFreeProductsSilenceInterstitials) {
    struct Case {
        const char* ownedMethod;  // null: nothing owned
        bool shown;
    };
    const Case cases[] = {{nullptr, true},
                          {"getRemoveAdsUnlocked", false},
                          {"isSuperiorBundleUnlocked", false},
                          {"isWeeklySubscribeUnlocked", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ownedMethod ? c.ownedMethod : "nothing owned");
        // The ad layer reports a ready ad in each case, so a false result has to come from the
        // ownership gate.
        nlohmann::json answers = nlohmann::json::array(
            {{{"class", "KorvelAdBridge"}, {"method", "isAdLoaded"}, {"answer", true}},
             {{"class", "KorvelAdBridge"}, {"method", "isAdLoadedWhenShow"}, {"answer", true}}});
        if (c.ownedMethod)
            answers.push_back(
                {{"class", "KorvelPlayerActivity"}, {"method", c.ownedMethod}, {"answer", true}});
        StartScript(nlohmann::json{{"answers", answers}}.dump());
        GameObject* bridge = GameObject::Create("AndroidAdBridge");
        bridge->AddComponent<AndroidAdBridge>();
        // Taken before the calls, so that only the difference counts and shows already in the log
        // do not matter.
        size_t shows = CallsOf("showAd").size();
        EXPECT_EQ(AppInterstialAd::isAdLoaded(2), c.shown);
        EXPECT_EQ(AppInterstialAd::isAdLoadedWhenShow(2), c.shown);
        AppInterstialAd::ShowAd(2);
        AppInterstialAd::LoadAd(2);
        // One ShowAd call gives a difference of 1 when nothing is owned and 0 when a product is.
        EXPECT_EQ(CallsOf("showAd").size() - shows, c.shown ? 1u : 0u);
        // Removed within the loop, so the next case works with a bridge of its own.
        World::Get().DestroyImmediate(bridge);
    }
}

TEST_F(AppInterstialAdTest, WithoutABridgeNothingIsShownOrLoaded) {
    // The Android side would answer that an ad is ready, and logs every call it gets.
    StartScript(nlohmann::json{
        {"answers",
         nlohmann::json::array(
             {{{"class", "KorvelAdBridge"}, {"method", "isAdLoaded"}, {"answer", true}},
              {{"class", "KorvelAdBridge"}, {"method", "isAdLoadedWhenShow"}, {"answer", true}}})}}
                    .dump());
    // No bridge has been created yet, so both must be false despite the scripted true.
    EXPECT_FALSE(AppInterstialAd::isAdLoaded(2));
    EXPECT_FALSE(AppInterstialAd::isAdLoadedWhenShow(2));
    AppInterstialAd::ShowAd(2);
    AppInterstialAd::LoadAd(2);
    EXPECT_TRUE(CallsOf("showAd").empty());
    EXPECT_TRUE(CallsOf("loadAd").empty());
    // The same calls reach the log once a bridge is there.
    GameObject* bridge = GameObject::Create("AndroidAdBridge");
    bridge->AddComponent<AndroidAdBridge>();
    AppInterstialAd::ShowAd(2);
    AppInterstialAd::LoadAd(2);
    // Exactly one each: the two calls made before the bridge existed were dropped, not kept for
    // later.
    EXPECT_EQ(CallsOf("showAd").size(), 1u);
    EXPECT_EQ(CallsOf("loadAd").size(), 1u);
    World::Get().DestroyImmediate(bridge);
}

}  // namespace
}  // namespace bm
