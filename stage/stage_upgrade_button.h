#pragma once
// One of the two stage upgrade buttons: shows its track's next offer (price or lock, how many
// purchases the coins cover, progress in the current item) and buys it.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "stage/stick_upgrade_types.h"

namespace bm {

class GameObject;
class Sequence;
class StageController;
class Text;
class UiImage;

enum class StageUpgradeButtonType { ItemUpgrade = 0, StickmanUpgrade = 1 };

class StageUpgradeButton : public Component {
public:
    Weak<UiImage> iconImage;
    Weak<GameObject> upgradeMark;
    Weak<Text> upgradeText;
    Weak<UiImage> coinImage;
    Weak<UiImage> lockImage;
    Weak<Text> infoText;
    Weak<Text> levelText;
    Weak<UiImage> progressImage;
    std::string infoPrefab;  // floating text template; the default one when empty
    Weak<StageController> stageController;
    StageUpgradeButtonType type = StageUpgradeButtonType::ItemUpgrade;

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDestroy() override;

    void SetContent(std::optional<bm::UpgradeItem> item, StageUpgradeButtonType buttonType,
                    bool fromGuide);
    void OnUpgradeItemClicked();
    void OnCoinCountChanged();
    void SetEmpty();
    void PlayBouncingAnim();
    void StopBouncingAnim();

    const std::optional<bm::UpgradeItem>& upgradeItem() const { return upgradeItem_; }
    bool isBouncing() const { return bouncingAnim != nullptr; }

private:
    bool IsStickmanButton() const { return type == StageUpgradeButtonType::StickmanUpgrade; }
    int AffordableCount() const;
    void ShowBadge();
    void AfterPurchase(bool completed);

    std::optional<bm::UpgradeItem> upgradeItem_;
    bool mIsFromGuide = false;
    int count = 0;
    std::shared_ptr<Sequence> bouncingAnim;
    bool listening_ = false;
};

}  // namespace bm
