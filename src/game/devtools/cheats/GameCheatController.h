#pragma once
#include "base/LogMessages.h"
#include "engine/animation/tween/Tween.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/devtools/cheats/FTE_CheatPopup.h"
#include "game/devtools/cheats/TestSceneCheatSystem.h"

#include <string>
#include <string_view>

/// The cheat overlay of a cheat-enabled run, kept across scene loads over every screen: a clock with the online
/// state, the version, a count of logged errors, the arrival delay of the running level and a box for start-up
/// timings; a switch between server-corrected and device time, one for the guests' timing canvases, and the buttons
/// that open the setter popups. The loader puts it into the game; a second copy removes itself.
class GameCheatController : public Component {
public:
    static constexpr const char* offerDateTimeFormatString = "dd/MM/yyyy HH:mm:ss";
    static constexpr const char* ServerTimePref = "IsServerTime";

    static Ref<GameCheatController> Instance() { return _instance; }
    static void Instance(Ref<GameCheatController> value) { _instance = std::move(value); }
    /// Whether an overlay exists and has switched the game clock to the device's time.
    static bool UsesDeviceTime();

    int _updateFrames = 15;
    int _currentFrames = 0;
    std::string tag1 = "<mspace=0.6em>";
    std::string tag3 = "</mspace>";
    bool isDeviceTimeEnabled = false;
    Ref<Label> _customerToggleText;
    Ref<Label> _serverTimeToggleText;
    Ref<Object> GemsCoinsSetPopup;
    Ref<Object> LevelStorySetPopup;
    Ref<Object> UnlimitedLivesSetPopup;
    Ref<Object> TestScenesPopup;
    Ref<Object> PlatformParent;
    Ref<::FTE_CheatPopup> FTE_CheatPopup;
    Ref<Label> _dateTime;
    Ref<Label> _onlineStatus;
    Ref<Label> _versionDetails;
    Ref<Label> waveSpeed;
    Ref<RectTransform> DateTimeObject;
    Ref<RectTransform> CheatButton;
    Ref<RectTransform> platform;
    Ref<RectTransform> CheatButtonSlide;
    Ref<RectTransform> cuisineLevelButtonSlide;
    Ref<RectTransform> _patch;
    std::string _androidIcon;
    float tweenTime = 0.25f;
    bool isKitchenCheatOn = false;
    Ref<Label> logErrorText;
    int numberOfLogErrors = 0;
    Ref<Label> timerText;
    Ref<Object> timerObject;
    Ref<CanvasGroup> cheatCanvasGroup;

    void OnCheatButtonShow();
    void OnPatchClicked();
    void OnCheatButtonClicked();
    void OnCuisineLevelCheatButtonClicked();
    void OnUnlimitedLivesClicked();
    void OnTestScenesClicked();
    void OnClick_FtueButton();
    void EnableServerTime();
    void EnableCustomerTimeCanvas(bool toggle);
    void SetHappyCustomerCount(int val);
    void SwitchToNarrativeScene();
    void IncreaseDailyLoginByTen();
    void CloseTimer();
    void CloseCuisineLevelSetPopup();
    void CloseUnlimitedLivesSetPopup();
    void CloseGemsCoinsSetPopup();
    void CloseTestScenesPopup();
    /// Shows `mgs` in the timing box; with autoClose the box hides 2 s later, whatever was printed meanwhile.
    void PrintTime(const std::string& mgs, bool autoClose);
    void ToggleCheatVisibility(bool isOn);
    /// The engine's log: errors, asserts and exceptions raise the count; every message rewrites it.
    void Log(std::string_view message, std::string_view stackTrace, LogKind type);

    AUTHORED(GameCheatController, _updateFrames, tag1, tag3, _customerToggleText, _serverTimeToggleText,
             GemsCoinsSetPopup, LevelStorySetPopup, UnlimitedLivesSetPopup, TestScenesPopup, PlatformParent,
             FTE_CheatPopup, _dateTime, _onlineStatus, _versionDetails, waveSpeed, DateTimeObject, CheatButton,
             platform, CheatButtonSlide, cuisineLevelButtonSlide, _patch, _androidIcon, tweenTime, logErrorText,
             timerText, timerObject, cheatCanvasGroup)
    OPERATIONS(GameCheatController, OnCheatButtonShow, OnPatchClicked, OnCheatButtonClicked,
               OnCuisineLevelCheatButtonClicked, OnUnlimitedLivesClicked, OnTestScenesClicked, OnClick_FtueButton,
               EnableServerTime, EnableCustomerTimeCanvas, SetHappyCustomerCount, SwitchToNarrativeScene,
               IncreaseDailyLoginByTen, CloseTimer, CloseCuisineLevelSetPopup, CloseUnlimitedLivesSetPopup,
               CloseGemsCoinsSetPopup, CloseTestScenesPopup, ToggleCheatVisibility)
    FIELD_MARKS(GameCheatController, Sprite(_androidIcon))

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    static inline Ref<GameCheatController> _instance;
    void RefreshClock();
    void OnCustomerDelayScheduled(std::string text);
    void CaptionTimeSource();
    bool duplicate = false;
    ListenerId delayListener = 0;
    ListenerId logListener = 0;
    Tween slide;
};

/// Puts the cheat overlay into a cheat-enabled run: at start, when the developer settings switch the kitchen cheats
/// on, it builds the overlay's template once.
class GameCheatLoader : public Component {
public:
    std::string mCheatPrefabPath = "Cheat/GameCheats";

    AUTHORED(GameCheatLoader, mCheatPrefabPath)

protected:
    void Start() override;
};
