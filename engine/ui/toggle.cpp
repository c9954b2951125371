/*
 * Keeps a toggle's state, its graphic and its group in step. Clicks and setters go through
 * Toggle::Set, which applies the group's rule, updates the graphic, turns the others off and then
 * notifies. The group switches its members off by writing their state directly, so that doesn't
 * pass through Set again.
 */
#include "engine/ui/toggle.h"

#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/ui/graphic.h"

namespace bm {

void Toggle::Fields(FieldReader& f) {
    Selectable::Fields(f);
    f("isOn", isOn_)("graphic", graphic)("group", group_);
    f.Custom("onValueChanged", onValueChanged.TemplateReader());
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.Get()) {
        g->Register(this);
        // Enabling a toggle that is on makes it the group's choice, without events.
        if (isOn_) g->TurnOthersOff(this, false);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.Get()) g->Unregister(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(this);
    group_ = group;
    // An inactive toggle just remembers the group; OnEnable registers it later. Null leaves the
    // group.
    if (group && isActiveAndEnabled()) {
        group->Register(this);
        if (isOn_) group->TurnOthersOff(this, true);
    }
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* g = group_.Get();
    bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    // In a group that must keep one on, the last one on stays on.
    if (!on && grouped && !g->allowSwitchOff && isOn_) {
        bool othersOn = false;
        for (Toggle* t : g->ActiveToggles())
            if (t != this) othersOn = true;
        if (!othersOn) return;
    }
    if (on == isOn_) return;
    isOn_ = on;
    ShowGraphic();
    // The others go off first, so listeners to this toggle's event find the group settled.
    if (on && grouped) g->TurnOthersOff(this, notify);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void ToggleGroup::Fields(FieldReader& f) {
    f("allowSwitchOff", allowSwitchOff);
}

void ToggleGroup::Register(Toggle* t) {
    for (auto& w : toggles_)
        if (w.Get() == t) return;
    toggles_.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    // Also drops entries whose toggle no longer exists.
    std::erase_if(toggles_, [t](const Weak<Toggle>& w) { return !w || w.Get() == t; });
}

void ToggleGroup::TurnOthersOff(Toggle* on, bool notify) {
    // Walks a copy, since a listener may register or unregister toggles and change the list.
    for (auto& w : std::vector(toggles_))
        if (Toggle* t = w.Get(); t && t != on && t->isOn_) {
            t->isOn_ = false;
            t->ShowGraphic();
            if (notify) t->onValueChanged.Invoke(false);
        }
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

// Active here means registered and on.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& w : toggles_)
        if (Toggle* t = w.Get(); t && t->isOn_) out.push_back(t);
    return out;
}

// Bypasses Set, so allowSwitchOff doesn't hold back the last toggle.
void ToggleGroup::SetAllTogglesOff(bool notify) {
    for (auto& w : std::vector(toggles_))
        if (Toggle* t = w.Get(); t && t->isOn_) {
            t->isOn_ = false;
            t->ShowGraphic();
            if (notify) t->onValueChanged.Invoke(false);
        }
}

}  // namespace bm
