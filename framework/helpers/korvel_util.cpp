/*
 * Each overload checks its pointer and then stores alpha in the color field as given, without
 * clamping it to the range 0 to 1.
 */
#include "framework/helpers/korvel_util.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace bm {

void KorvelUtil::SetAlpha(UiImage* image, float alpha) {
    if (image) image->color.a = alpha;
}

void KorvelUtil::SetAlpha(SpriteRenderer* sprite, float alpha) {
    if (sprite) sprite->color.a = alpha;
}

void KorvelUtil::SetAlpha(Text* text, float alpha) {
    if (text) text->color.a = alpha;
}

}  // namespace bm
