#pragma once
// A switch that a tap turns on and off, showing its graphic (a check mark) while on. Toggles of
// one group are on one at a time; unless the group allows all off, tapping the one that is on
// leaves it on. Template: "onValueChanged": ["@:SettingsPage.OnSoundToggle"] (a bool).

#include <vector>

#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace bm {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
public:
    Weak<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    void Fields(FieldReader& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& e) override;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = true;
    Weak<ToggleGroup> group_;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void Fields(FieldReader& f) override;
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void TurnOthersOff(Toggle* on, bool notify);

    std::vector<Weak<Toggle>> toggles_;
};

}  // namespace bm
