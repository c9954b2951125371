/*
 * Holds which scene theme is in use, with the colours and sprite paths that follow from it. Awake
 * restores the stored choice and SelectSkin changes it; both go through Use, which fills the
 * cached fields from a fixed theme table. SelectSkin also stores the choice and then raises the
 * two events, by which time the cache is already new for listeners that read it back.
 */
#include "data/scene_skin_manager.h"

#include "data/c_player_prefs.h"
#include "data/item_in_use.h"
#include "data/owned_items.h"
#include "data/pref_keys.h"
#include "engine/template/field_reader.h"

namespace bm {
namespace {

// Awake restores through these keys and SelectSkin stores through them, so both must use the same
// set.
constexpr ItemInUseKeys kThemeKeys{"theme", PrefKeys::CurrentSkinType,
                                   0,       PrefKeys::CurrentGiftSkinType,
                                   0,       PrefKeys::LastUseSkinTime};

constexpr Color Rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

struct Theme {
    Color staticObstacle;
    Color dynamicObstacle;
    std::string_view bgSprite;
    std::string_view colorBgSprite;
};

// The enum's number is the row: 1 gives sky, 2 gives candy, and a number outside the table falls
// back to the classic row 0.
const Theme& ThemeOf(SceneSkinType type) {
    static const Theme themes[kSceneSkinTypeCount] = {
        {Rgb(137, 196, 187), Rgb(246, 179, 127), "ic_bg", "ic_bg"},
        {Rgb(140, 207, 230), Rgb(246, 179, 127), "ic_theme_sky_bg", "ic_sky_color_square"},
        {Rgb(230, 136, 149), Rgb(246, 179, 127), "ic_theme_candy_bg", "ic_candy_color_square"},
    };
    int v = static_cast<int>(type);
    return themes[v >= 0 && v < kSceneSkinTypeCount ? v : 0];
}

// "Images/Theme/ic_bg" gives "ic_bg"; a path without a slash is returned whole.
std::string_view ImageName(std::string_view path) {
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

void SceneSkinManager::Fields(FieldReader& f) {
    f("themeSprites", themeSprites);
}

void SceneSkinManager::Awake() {
    MonoSingleton<SceneSkinManager>::Awake();
    // A stored number counts only if it names a theme.
    int inUse = RestoreItemInUse(kThemeKeys, [](int v) {
        return SceneSkinTypeName(static_cast<SceneSkinType>(v)).has_value();
    });
    Use(static_cast<SceneSkinType>(inUse));
}

// The sprite paths are looked up in themeSprites here and cached, so the list must be filled
// before this runs.
void SceneSkinManager::Use(SceneSkinType type) {
    currentSkinType = type;
    staticObstacleColor = GetStaticObstacleColor(type);
    dynamicObstacleColor = GetDynamicObstacleColor(type);
    currentBgSprite = GetBgSprite(type);
    currentColorBgSprite = GetColorBgSprite(type);
}

bool SceneSkinManager::IsPaidForSkin(SceneSkinType type) {
    return OwnedItems::IsPaidForSkin(type);
}

void SceneSkinManager::PaidForSkin(SceneSkinType type) {
    OwnedItems::PaidForSkin(type);
}

void SceneSkinManager::SelectSkin(SceneSkinType type, bool isReward) {
    if (type == currentSkinType) return;
    Use(type);
    StoreItemInUse(kThemeKeys, static_cast<int>(type), isReward);
    CPlayerPrefs::Save();
    OnSkinColorChanged.Invoke();
    OnSkinBgChanged.Invoke();
}

Color SceneSkinManager::GetColorByType(SceneSkinColorType type) const {
    switch (type) {
        case SceneSkinColorType::StaticObstacle:
            return staticObstacleColor;
        case SceneSkinColorType::DynamicObstacle:
            return dynamicObstacleColor;
    }
    return Color::Clear();
}

Color SceneSkinManager::GetStaticObstacleColor(SceneSkinType type) {
    return ThemeOf(type).staticObstacle;
}

Color SceneSkinManager::GetDynamicObstacleColor(SceneSkinType type) {
    return ThemeOf(type).dynamicObstacle;
}

std::string SceneSkinManager::GetBgSprite(SceneSkinType type) const {
    return ThemeSprite(ThemeOf(type).bgSprite);
}

std::string SceneSkinManager::GetColorBgSprite(SceneSkinType type) const {
    return ThemeSprite(ThemeOf(type).colorBgSprite);
}

// Returns the full path, not the bare name; the first match wins.
std::string SceneSkinManager::ThemeSprite(std::string_view name) const {
    for (const std::string& sprite : themeSprites)
        if (ImageName(sprite) == name) return sprite;
    return "";
}

}  // namespace bm
