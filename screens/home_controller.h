#pragma once
// The classic home page: a blinking tap-to-start over the play control, the challenge entry with
// its news badge, the coin counter, the cosmetics shop, settings and bundle buttons; when the app
// was launched from a reward notification, the page shows that reward once.

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "framework/events/app_event.h"
#include "framework/navigation/base_page_controller.h"

namespace bm {

class FloatCoinGift;
class GameObject;
class RectTransform;
class Sequence;
class Text;
class UiImage;

class HomeController : public BasePageController {
public:
    Weak<Text> tapToStartText;
    Weak<GameObject> challengeButton;
    Weak<Text> challengeInfoText;
    Weak<UiImage> challengeIcon;
    Weak<UiImage> badge;
    Weak<UiImage> badgeNewLevel;
    Weak<GameObject> shopButton;
    Weak<GameObject> removeAdButton;
    Weak<Text> cointText;
    Weak<FloatCoinGift> floatCoinGift;
    // The title's launch animation: two words slide in, a ball and a star drop onto them.
    Weak<RectTransform> titleLeftWordImage;
    Weak<RectTransform> titleRightWordImage;
    Weak<GameObject> letterAImage;
    Weak<GameObject> ballImage;
    Weak<GameObject> starImage;
    std::string ballParticlePrefab;
    std::string starParticlePrefab;
    // The animation plays at the first start of the page in a process: the launch.
    static inline bool launchAnimationPlayed = false;

    static HomeController* Instance() { return instance_.Get(); }

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDestroy() override;

    void OnStartClick();
    // What both home pages' play buttons do: the current level, with the per-run flags cleared
    // and the home-start counted.
    static void StartCurrentLevel();
    // What both home pages' challenge entries do: the challenge list, with the entry reported.
    static void OpenChallengeList();
    void OnSettingsClicked();
    void OnBottleShopClicked();
    void OnRemoveAdsClicked();
    void OnInkButtonClicked();
    void OnChallengeClicked();
    void OnStartGame(const AppEvent<>& e);

    void PlayTapButtonAnim();
    void SetRedDots();
    void PlayRedDotAnim(UiImage& image);
    void StopRedDotAnim();
    void SetChallengeInfo();

    void PlayLaunchAnimation();
    void OnLaunchAnimationFinished();
    // The page comes in from the left while the screenshot of the page left goes right.
    void SlideIn();

    // Shows the reward a notification launch brought, once per process.
    static void ShowNotifiedReward();

private:
    std::shared_ptr<Sequence> redDotAnim;
    std::shared_ptr<Sequence> blinkAnim;
    std::shared_ptr<Sequence> launchAnim;
    // The logo at rest: all its letters, nothing about to fall.
    void ShowTitleAtRest();
    void Burst(GameObject* at, const std::string& prefab);
    bool listening_ = false;
    static inline Weak<HomeController> instance_;
};

}  // namespace bm
