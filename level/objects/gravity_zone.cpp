/*
 * Turns the ball's entry into two events that carry the zone's gravityScale, and chooses the
 * zone's sprites from the scale heard on the second one. Each zone listens from Awake until
 * OnDestroy, so the entered zone changes its look by the same route as the others.
 */
#include "level/objects/gravity_zone.h"

#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template/field_reader.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"

namespace bm {

void GravityZone::Fields(FieldReader& f) {
    f("bgRenderer", bgRenderer)("flagRenderer", flagRenderer)("gravityScale", gravityScale)(
        "bgSprite", bgSprite)("topSprite", topSprite)("bottomSprite", bottomSprite);
}

void GravityZone::Awake() {
    if (bgSprite.size() < 2 || topSprite.size() < 2 || bottomSprite.size() < 2)
        Log::Warning("gravity zone " + gameObject()->name() + " lacks its idle or active sprites");
    ShowLook(0);
    Reg::Get().EventDispatcher.AddEventListener(EventName::EVENT_BALL_GRAVITY_SCALE, this,
                                                &GravityZone::OnWakeUp);
    listening_ = true;
}

void GravityZone::OnDestroy() {
    // Reg may be gone before this object, so its existence is checked before Get is called.
    if (!listening_ || !Reg::exists()) return;
    listening_ = false;
    Reg::Get().EventDispatcher.RemoveEventListener(EventName::EVENT_BALL_GRAVITY_SCALE, this,
                                                   &GravityZone::OnWakeUp);
}

void GravityZone::ShowLook(size_t index) {
    auto set = [index](const Weak<SpriteRenderer>& renderer, const std::vector<std::string>& from) {
        // A dead renderer or a list too short for the index leaves the current sprite in place.
        if (SpriteRenderer* r = renderer.Get(); r && index < from.size()) r->sprite = from[index];
    };
    set(bgRenderer, bgSprite);
    set(flagRenderer, gravityScale > 0 ? bottomSprite : topSprite);
}

void GravityZone::OnWakeUp(const AppEvent<float>& evt) {
    // Equal signs give a positive product: a zone of -1 hearing -1 gets 1 and turns active,
    // hearing 1 it gets -1 and goes idle. A scale of zero is idle too.
    ShowLook(evt.data() * gravityScale > 0 ? 1 : 0);
}

void GravityZone::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !other->CompareTag("Player")) return;
    AppEventDispatcher& bus = Reg::Get().EventDispatcher;
    bus.DispatchEventWith(EventName::EVENT_CHANGE_GRAVITY_SCALE, gravityScale);
    bus.DispatchEventWith(EventName::EVENT_BALL_GRAVITY_SCALE, gravityScale);
}

}  // namespace bm
