#pragma once
#include "engine/ui/ControlEvent.h"
#include "engine/ui/Selectable.h"

class Graphic;
class ToggleGroup;

/// An on/off control: a tap flips it, its `graphic` (a check mark) shows while on. In a group, turning
/// one on turns the others off.
class Toggle : public Selectable, public PointerClickHandler {
public:
    bool isOn = false;
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    ControlEvent<bool> onValueChanged;

    void SetIsOn(bool value);
    /// Sets the state without raising onValueChanged.
    void SetIsOnWithoutNotify(bool value);
    void SetGroup(const Ref<ToggleGroup>& value);
    void OnPointerClick(PointerEvent& event) override;

    AUTHORED(Toggle, isOn, graphic, group, onValueChanged)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool value, bool notify);
    void ShowGraphic();
};

/// Keeps at most one of its toggles on; with `allowSwitchOff` false, one always stays on once chosen.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(const Ref<Toggle>& toggle);
    void UnregisterToggle(const Ref<Toggle>& toggle);
    /// Turns the others off.
    void NotifyToggleOn(const Ref<Toggle>& toggle, bool notify = true);
    bool AnyTogglesOn() const;
    List<Ref<Toggle>> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

    AUTHORED(ToggleGroup, allowSwitchOff)

private:
    List<Ref<Toggle>> toggles;
};
