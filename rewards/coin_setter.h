#pragma once
// The coin counter on a page's coin label: counts up to a new balance over half a second of
// real time, registers its coin icon as the place coin flights aim at, opens the coin shop when
// tapped.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class Text;
class Transform;

class CoinSetter : public Component {
public:
    static constexpr float AnimationDuration = 0.5f;
    // Where the shop opened from a counter is placed; pages write it directly.
    static inline bool isPositionRight = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The registered coin icons, oldest first.
    static std::vector<Weak<GameObject>>& CoinTransforms();

    void SetPageName(const std::string& name) { pageName = name; }
    const std::string& PageName() const { return pageName; }
    void OnCoinClicked();
    void UpdateCoinCount();
    float GetCurrentDisplayCount() const;
    bool IsAddLevelInfo() const;

private:
    void ShowCount(long long count);

    Weak<Text> text;
    Weak<GameObject> coinTransform;
    float countDownTime = 0;
    float lastTime = 0;
    std::string pageName;
};

}  // namespace bm
