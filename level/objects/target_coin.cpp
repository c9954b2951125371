#include "level/objects/target_coin.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/template/template.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "level/objects/collect_flight.h"

namespace bm {

void TargetCoin::Fields(FieldReader& f) {
    f("coinCanvasPrefab", coinCanvasPrefab);
}

void TargetCoin::Start() {
    Reg::Get().EventDispatcher.AddEventListener(EventName::EVENT_CATCH_COIN, this,
                                                &TargetCoin::GainCoins);
    listening_ = true;
}

void TargetCoin::OnDestroy() {
    if (!listening_ || !Reg::exists()) return;
    listening_ = false;
    Reg::Get().EventDispatcher.RemoveEventListener(EventName::EVENT_CATCH_COIN, this,
                                                   &TargetCoin::GainCoins);
}

void TargetCoin::GainCoins(const AppEvent<GameObject*>& evt) {
    if (evt.data() != gameObject()) return;
    GameObject* canvasObject =
        coinCanvasPrefab.empty() ? nullptr : Templates::Instantiate(coinCanvasPrefab);
    if (!canvasObject && !coinCanvasPrefab.empty())
        Log::Warning("the coin's canvas " + coinCanvasPrefab + " could not be made");
    auto* record = canvasObject ? canvasObject->GetComponent<CoinCanvas>() : nullptr;
    Weak<GameObject> flying = canvasObject;
    bool flies = FlyCollected(canvasObject, record ? record->Coin.Get() : nullptr,
                              transform().position(), [flying] {
                                  if (GameObject* o = flying.Get()) World::Get().Destroy(o);
                              });
    if (!flies && canvasObject) World::Get().Destroy(canvasObject);
    gameObject()->SetActive(false);
}

}  // namespace bm
