#pragma once
// The scene theme in use (classic, sky, candy): its obstacle colours and background sprites, the
// ownership flags, and the observers told when it changes. One per scene that has themes.

#include <string>
#include <vector>

#include "data/cosmetic_types.h"
#include "engine/core/engine_event.h"
#include "engine/core/math.h"
#include "framework/helpers/singleton.h"

namespace bm {

enum class SceneSkinColorType { StaticObstacle = 0, DynamicObstacle = 1 };

class SceneSkinManager : public MonoSingleton<SceneSkinManager> {
public:
    // The theme sprites given with the scene, looked up by image name.
    std::vector<std::string> themeSprites;
    EngineEvent<> OnSkinColorChanged;
    EngineEvent<> OnSkinBgChanged;

    void Fields(FieldReader& f) override;
    // Restores the theme in use: a gift theme only within its 24 hours.
    void Awake() override;

    SceneSkinType CurrentSkinType() const { return currentSkinType; }
    Color StaticObstacleColor() const { return staticObstacleColor; }
    Color DynamicObstacleColor() const { return dynamicObstacleColor; }
    const std::string& CurrentBgSprite() const { return currentBgSprite; }
    const std::string& CurrentColorBgSprite() const { return currentColorBgSprite; }

    static bool IsPaidForSkin(SceneSkinType type);
    static void PaidForSkin(SceneSkinType type);
    // Nothing when the theme is in use already; a reward is kept as the gift theme.
    void SelectSkin(SceneSkinType type, bool isReward);

    // Fully transparent for an unknown kind.
    Color GetColorByType(SceneSkinColorType type) const;
    static Color GetStaticObstacleColor(SceneSkinType type);
    static Color GetDynamicObstacleColor(SceneSkinType type);
    // The sprite of that name among themeSprites, "" when it is not there.
    std::string GetBgSprite(SceneSkinType type) const;
    std::string GetColorBgSprite(SceneSkinType type) const;

private:
    void Use(SceneSkinType type);
    std::string ThemeSprite(std::string_view name) const;

    SceneSkinType currentSkinType = SceneSkinType::Default;
    Color staticObstacleColor;
    Color dynamicObstacleColor;
    std::string currentBgSprite;
    std::string currentColorBgSprite;
};

}  // namespace bm
