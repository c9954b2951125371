#pragma once
// Visits the active objects of a root canvas in drawing order (parents before children,
// siblings in order), with where each one's space lands on the target, the alpha and flags of
// the canvas groups above it and the clip of the masks above it. Drawing and hit testing share
// it, so what a finger hits is what is drawn there.

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_node.h"

namespace bm {
namespace detail {

// World placement as Transform computes it: position, total turn, lossy scale.
struct Placement {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

inline Vec2 Turn(Vec2 v, float degrees) {
    return degrees == 0 ? v : math::Rotate(v, degrees);
}

template <class Visit>
void WalkObject(GameObject* o, const Placement& p, const UiAffine& worldToPixel,
                const UiNode& parent, Visit& visit) {
    UiNode node;
    node.object = o;
    node.alpha = parent.alpha;
    node.interactable = parent.interactable;
    node.blocksRaycasts = parent.blocksRaycasts;
    node.clipped = parent.clipped;
    node.clip = parent.clip;
    node.pixelScale = parent.pixelScale;
    bool masks = false;
    for (auto& owned : o->components()) {
        Component* c = owned.get();
        if (auto* rt = dynamic_cast<RectTransform*>(c)) {
            node.rect = rt;
            continue;
        }
        if (!c->isActiveAndEnabled()) continue;
        if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
            if (group->ignoreParentGroups) {
                node.alpha = group->alpha;
                node.interactable = group->interactable;
                node.blocksRaycasts = group->blocksRaycasts;
            } else {
                node.alpha *= group->alpha;
                node.interactable = node.interactable && group->interactable;
                node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
            }
        } else if (auto* g = dynamic_cast<Graphic*>(c)) {
            if (!node.graphic) node.graphic = g;
        } else if (auto* mask = dynamic_cast<Mask*>(c)) {
            masks = true;
            if (!mask->showMaskGraphic) node.drawGraphic = false;
        } else if (dynamic_cast<RectMask2D*>(c)) {
            masks = true;
        }
    }
    UiAffine local{p.position, Turn({p.scale.x, 0}, p.rotation), Turn({0, p.scale.y}, p.rotation)};
    node.toPixel = worldToPixel.Compose(local);
    visit(node);
    const auto& children = o->transform().children();
    if (children.empty()) return;
    UiNode inherited = node;
    if (masks && node.rect) {
        Rect bounds = Bounds(node.toPixel, node.rect->rect());
        inherited.clip = node.clipped ? Intersect(node.clip, bounds) : bounds;
        inherited.clipped = true;
    }
    for (Transform* child : children) {
        GameObject* co = child->gameObject();
        if (!co->activeSelf() || co->isDestroying()) continue;
        Vec3 lp = child->localPosition(), ls = child->localScale();
        Placement cp;
        cp.position = p.position + Turn({p.scale.x * lp.x, p.scale.y * lp.y}, p.rotation);
        cp.rotation = p.rotation + child->localRotation();
        cp.scale = {p.scale.x * ls.x, p.scale.y * ls.y};
        WalkObject(co, cp, worldToPixel, inherited, visit);
    }
}

}  // namespace detail

template <class Visit>
void WalkCanvas(Canvas& canvas, Visit&& visit) {
    const Transform& t = canvas.transform();
    // Walked from the canvas's own origin: a canvas that follows a scrolling camera then
    // draws the same calls in every frame, not ones that wobble with the rounding of where
    // the two stand in the world.
    detail::Placement root{{0, 0}, t.rotation(), t.lossyScale().xy()};
    UiNode top;
    top.pixelScale = canvas.scaleFactor();
    detail::WalkObject(canvas.gameObject(), root, canvas.OwnSpaceToPixel(), top, visit);
}

}  // namespace bm
