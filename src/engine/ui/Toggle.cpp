/*
 * Flips toggles and keeps a group down to at most one toggle that is on. A change goes through
 * Set, which stores the state, shows the graphic, has the group turn the others off and only then
 * raises the toggle's own event. The group knows just the toggles registered with it, which
 * OnEnable and SetGroup do and OnDisable undoes.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"

REGISTER(Toggle)
REGISTER(ToggleGroup)

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (group) group->RegisterToggle(Ref<Toggle>(this));
    // Raises no events. If A and B of one group both start on, enabling B after A turns A off.
    if (isOn && group) group->NotifyToggleOn(Ref<Toggle>(this), false);
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (group) group->UnregisterToggle(Ref<Toggle>(this));
}

void Toggle::SetGroup(const Ref<ToggleGroup>& value) {
    if (group) group->UnregisterToggle(Ref<Toggle>(this));
    group = value;
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(Ref<Toggle>(this));
        if (isOn) group->NotifyToggleOn(Ref<Toggle>(this));
    }
}

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn == value) return;
    // The last toggle on in a group that must keep one stays on.
    if (!value && group && group->IsActiveAndEnabled() && !group->allowSwitchOff) {
        bool othersOn = false;
        for (auto& t : group->ActiveToggles())
            othersOn = othersOn || t.TryGet() != this;
        if (!othersOn) return;
    }
    isOn = value;
    ShowGraphic();
    // Runs before the event below, so a listener already finds the other toggles off.
    if (isOn && group) group->NotifyToggleOn(Ref<Toggle>(this), notify);
    if (notify) onValueChanged.Invoke(*this, isOn);
}

void Toggle::ShowGraphic() {
    if (graphic) graphic->object().SetActive(isOn);
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void ToggleGroup::RegisterToggle(const Ref<Toggle>& toggle) {
    if (!toggles.Contains(toggle)) toggles.Add(toggle);
}

void ToggleGroup::UnregisterToggle(const Ref<Toggle>& toggle) {
    // Empty references are dropped on the way.
    toggles.RemoveAll([&](const Ref<Toggle>& t) { return !t || t == toggle; });
}

void ToggleGroup::NotifyToggleOn(const Ref<Toggle>& toggle, bool notify) {
    // Walks a copy, because a listener may enable, disable or regroup toggles and so change the
    // list.
    for (auto& t : List<Ref<Toggle>>(toggles)) {
        if (!t || t == toggle || !t->isOn) continue;
        // Turned off directly: the rule that one stays on must not stop it.
        t->isOn = false;
        if (t->graphic) t->graphic->object().SetActive(false);
        if (notify) t->onValueChanged.Invoke(*t, false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

List<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
    List<Ref<Toggle>> on;
    for (auto& t : toggles)
        if (t && t->isOn) on.Add(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool keep = allowSwitchOff;
    // Without this, Set would refuse to turn off the last toggle that is on.
    allowSwitchOff = true;
    for (auto& t : List<Ref<Toggle>>(toggles))
        if (t) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    allowSwitchOff = keep;
}
