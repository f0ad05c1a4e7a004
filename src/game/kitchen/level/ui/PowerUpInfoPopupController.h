#pragma once
#include "base/Maths.h"
#include "base/Reflect.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

#include <cstdint>

enum class PowerUpInfoType : std::int32_t { None = 0, OnGoalScreen = 1, OnPauseScreen = 2 };
ENUM_NAMES(PowerUpInfoType, None, OnGoalScreen, OnPauseScreen)

/// The power-up info popup of the pre-level screen or the pause screen: the descriptions of the power-ups, placed
/// at the info button that opened it. Its close control shows a moment after it opens, so an opening tap cannot
/// close it at once.
class PowerUpInfoPopupController : public Component {
public:
    /// Where the last info button stands; the power-up panel sets it before it opens the popup.
    static inline Vec3 InfoButtonPosition{};

    void HidePopup();

    PowerUpInfoType powerUpInfoType = PowerUpInfoType::None;
    Ref<Object> Container;
    Vec3 MainGameOffset{};
    Vec3 EventOffset{};
    Ref<Object> EnableButton;

protected:
    void OnEnable() override;

private:
    Routine ShowCloseLater();
    RoutineHandle iconRoutine;

public:
    AUTHORED(PowerUpInfoPopupController, powerUpInfoType, Container, MainGameOffset, EventOffset, EnableButton)
    OPERATIONS(PowerUpInfoPopupController, HidePopup)
};
