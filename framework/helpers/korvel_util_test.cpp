// Alpha setters on the three kinds of widget that animations fade.

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/testing/engine_fixture.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/helpers/korvel_util.h"

namespace bm {
namespace {

class KorvelUtilTest : public EngineFixture {};

// Three different colour channels make a swapped or overwritten one visible, and the starting
// alpha of 1 differs from each value set later.
TEST_F(KorvelUtilTest, AlphaChangesAndColourStays) {
    GameObject* o = GameObject::Create("Widgets");
    auto* image = o->AddComponent<UiImage>();
    auto* text = o->AddComponent<Text>();
    // The sprite gets an object of its own, while the image and the text share one.
    auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    const Color start{0.2f, 0.4f, 0.6f, 1};
    image->color = text->color = sprite->color = start;

    KorvelUtil::SetAlpha(image, 0.25f);
    KorvelUtil::SetAlpha(text, 0);
    KorvelUtil::SetAlpha(sprite, 0.5f);
    EXPECT_EQ(image->color, (Color{0.2f, 0.4f, 0.6f, 0.25f}));
    EXPECT_EQ(text->color, (Color{0.2f, 0.4f, 0.6f, 0}));
    EXPECT_EQ(sprite->color, (Color{0.2f, 0.4f, 0.6f, 0.5f}));

    // The casts choose the overload, as a bare nullptr would be ambiguous. Nothing is compared
    // here: the calls pass by returning.
    KorvelUtil::SetAlpha(static_cast<UiImage*>(nullptr), 0.5f);
    KorvelUtil::SetAlpha(static_cast<Text*>(nullptr), 0.5f);
    KorvelUtil::SetAlpha(static_cast<SpriteRenderer*>(nullptr), 0.5f);
}

}  // namespace
}  // namespace bm
