#pragma once
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

/// The overlay's unlimited-lives popup: starts a period of the chosen length, shifts the running one by it, or ends
/// it. The amount moves in steps of 30 s, up to 48 hours either way.
class DummyLivesSetter : public Component {
public:
    Ref<Toggle> unlimitedLivesToggleBtn;
    Ref<Button> timeUpBtn;
    Ref<Button> timeDownBtn;
    Ref<Button> setButton;
    Ref<Button> clearButton;
    Ref<Object> selectedTimeObject;
    Ref<Label> selectedTime;
    int selectedTimeValue = 0;
    int maxTimeLimit = 172800;
    int timeThreshold = 30;
    bool isUnlimitedLivesOn = false;

    bool IsSettingNewTimer() const;
    bool IsEditingTimer() const;
    bool IsRemovingTimer() const;

    void OnUnlimitedLivesToggled();
    void OnTimeUpClicked();
    void OnTimeDownClicked();
    void OnTimeValueCleared();
    void OnUnlimitedValueSet();
    void ValidateAndDisaplyTime();

    AUTHORED(DummyLivesSetter, unlimitedLivesToggleBtn, timeUpBtn, timeDownBtn, setButton, clearButton,
             selectedTimeObject, selectedTime, maxTimeLimit, timeThreshold)
    OPERATIONS(DummyLivesSetter, OnUnlimitedLivesToggled, OnTimeUpClicked, OnTimeDownClicked, OnTimeValueCleared,
               OnUnlimitedValueSet)

protected:
    void OnEnable() override;

private:
    void Init();
    bool ToggleOn() const;
};
