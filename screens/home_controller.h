#pragma once
// The classic home page: its play button starts the current level; when the app was launched
// from a reward notification, the page shows that reward once.

#include "framework/navigation/base_page_controller.h"

namespace bm {

class HomeController : public BasePageController {
public:
    void Start() override;

    void OnPlayButtonClick();

private:
    void ShowNotifiedReward();
};

}  // namespace bm
