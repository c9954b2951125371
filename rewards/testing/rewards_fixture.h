#pragma once
// The data fixture with the rewards' component types, the game data started, a main camera for
// dialogs, and the payment bridge object the store's answers are sent to.

#include "data/game_record.h"
#include "data/testing/data_fixture.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "framework/effects/coin_flight_targets.h"
#include "platform/payment_controller.h"
#include "rewards/coin_purchase.h"
#include "rewards/rewards_components.h"

namespace bm {

class RewardsFixture : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // The game's assets and one empty scene to change to.
        auto own = TempDir() / "assets";
        std::filesystem::copy(SourceDir() / "assets", own,
                              std::filesystem::copy_options::recursive);
        std::ofstream(own / "Scenes" / "Elsewhere.json") << "[]";
        UseAssets(own);
        RegisterDataComponents();
        RegisterRewardsComponents();
        CoinPurchase::Drop();
    }
    void TearDown() override {
        CoinPurchase::Drop();
        DataFixture::TearDown();
    }

    // Starts the data (with a script of the Android side when given) and the scene objects.
    void StartGame(const std::string& script = "") {
        if (!script.empty()) StartScript(script);
        GameDataStartup::Run();
        MakeSceneObjects();
    }
    void MakeSceneObjects() {
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        GameObject::Create("PaymentController")->AddComponent<PaymentController>();
    }
};

}  // namespace bm
