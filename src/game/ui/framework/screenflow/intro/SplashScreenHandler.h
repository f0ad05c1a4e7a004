#pragma once
#include "engine/scene/Object.h"

class CanvasGroup;

namespace com::tarvo::qel::splashscreen {

/// The splash scene: starts logging and the launch services, clears downloaded data after an app update, loads
/// the intro menu scene beside itself, fades out and unloads itself. A failure of a start-up step is logged and
/// the splash still goes on.
class SplashScreenHandler : public Component {
public:
    /// Touches that count as the debug gesture: more fingers than this unlock the cheats for one launch.
    static constexpr int debugLockThreshold = 4;
    static constexpr const char* dataClearedVersionKey = "DataClearedAppVersion";
    static constexpr const char* lastVersionKey = "App_Last_Version";
    static constexpr const char* cheatKey = "Enable_Cheat";

    static int _touchCount;

    static bool IsCheatActive();
    static void SetCheatActive(bool value);
    /// On the first start of a new app version, deletes the downloaded data files at the top of the writable
    /// folder; save files in sub-folders stay.
    static void ClearOldData();
    static void TriggerAttRequest() {}

    Ref<CanvasGroup> canvasGroup;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void StartServices();
    Routine LoadIntroAndFade();

    AUTHORED(SplashScreenHandler, canvasGroup)
    FIELD_MARKS(SplashScreenHandler, Required(canvasGroup))
};

} // namespace com::tarvo::qel::splashscreen
