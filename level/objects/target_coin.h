#pragma once
// A coin of the level: when the ball catches it (the ball pays the coins), its image flies up
// from where it stood and the coin hides.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/template/field_reader.h"
#include "engine/ui/ui_image.h"
#include "framework/events/app_event.h"

namespace bm {

class GameObject;

// The template record of the flying coin: a screen canvas with the image.
class CoinCanvas : public Component {
public:
    Weak<UiImage> Coin;

    void Fields(FieldReader& f) override { f("Coin", Coin); }
};

class TargetCoin : public Component {
public:
    std::string coinCanvasPrefab;

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDestroy() override;

    void GainCoins(const AppEvent<GameObject*>& evt);

private:
    bool listening_ = false;
};

}  // namespace bm
