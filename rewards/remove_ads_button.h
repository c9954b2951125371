#pragma once
// Hides a page's ad-removal entry once it would be pointless: too early in the game, offers
// switched off, or ads already removed by a purchase (also one made while the page is open).

#include <string>

#include "engine/core/component.h"
#include "framework/events/app_event.h"

namespace bm {

class RemoveAdsButton : public Component {
public:
    static constexpr int kFirstLevel = 10;

    void Start() override;
    void OnDestroy() override;
    void OnPaySuccess(const AppEvent<std::string>& e);

    static bool ShouldHide();

private:
    bool listening_ = false;
};

}  // namespace bm
