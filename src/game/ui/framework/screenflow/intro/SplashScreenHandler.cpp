/*
 * Start runs the launch services, then a routine loads the intro scene beside the splash, fades
 * the splash and unloads it. Meanwhile Update watches for the debug gesture and stores it in
 * preferences, where IsCheatActive finds it after this scene has gone. StartServices and
 * ClearOldData catch and log standard exceptions themselves, so such a failure does not keep the
 * intro from loading.
 */
#include "game/ui/framework/screenflow/intro/SplashScreenHandler.h"

#include "game/devtools/cheats/DevSettingManager.h"

#include "base/Text.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/analytics/timing/FunTimeManager.h"
#include "game/analytics/timing/SplashScreenAnalyticsHandler.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/online/backend/GlobalConfigData.h"
#include "game/online/services/device/AnalyticsServiceManager.h"
#include "platform/files/FileStore.h"
#include "platform/prefs/Preferences.h"

#include <array>

namespace com::tarvo::qel::splashscreen {

REGISTER(SplashScreenHandler)

int SplashScreenHandler::_touchCount = 0;

namespace {

constexpr float fadePerSecond = 1.2f;
constexpr const char* introScene = "IntroMenuScene";
constexpr const char* splashScene = "SplashScreen";
constexpr std::array<std::string_view, 4> clearedExtensions{".csl", ".json", ".stg", ".csv"};

bool IsDownloadedData(std::string_view name) {
    for (auto extension : clearedExtensions)
        if (name.size() >= extension.size() && name.substr(name.size() - extension.size()) == extension) return true;
    return false;
}

} // namespace

bool SplashScreenHandler::IsCheatActive() {
    // A stored count wins over the live one, which serves only as the default while the key is
    // absent. The limit itself does not count: 4 gives false, 5 gives true.
    bool active = GameServices::Preferences().GetInt(cheatKey, _touchCount) > debugLockThreshold;
    QelDebug::Log(Format("Enable Cheat -> {0}", active ? "True" : "False"));
    return active;
}

void SplashScreenHandler::SetCheatActive(bool value) {
    // Stores the touch count, not a flag, so `true` has an effect only when `_touchCount` is
    // already above the threshold.
    GameServices::Preferences().SetInt(cheatKey, value ? _touchCount : 0);
}

void SplashScreenHandler::ClearOldData() {
    try {
        auto& preferences = GameServices::Preferences();
        std::string cleared = preferences.GetString(dataClearedVersionKey, "");
        const std::string& running = GameServices::AppVersion();
        if (cleared == running) return;
        // Saved before its key is overwritten: an update from 1.2 to 1.3 leaves 1.2 under
        // `lastVersionKey` and 1.3 under `dataClearedVersionKey`.
        preferences.SetString(lastVersionKey, cleared);
        preferences.SetString(dataClearedVersionKey, running);
        auto& files = GameServices::Files();
        if (files.Exists("AssetBundleManifest")) files.Delete("AssetBundleManifest");
        for (const auto& name : files.ListFiles())
            if (IsDownloadedData(name)) files.Delete(name);
    } catch (const std::exception& e) {
        QelDebug::Log(Format("Clear Old Data Fails : {0}", e.what()));
    }
}

void SplashScreenHandler::Awake() {
    QelDebug::Init();
}

void SplashScreenHandler::Start() {
    StartServices();
    StartRoutine(LoadIntroAndFade());
}

void SplashScreenHandler::StartServices() {
    // One try covers the steps in order: an exception in one skips those after it, ClearOldData
    // included.
    try {
        PerformanceMonitorHooks::StartSdk();
        FunTimeManager::TrackSplashScreenEvent();
        com::tarvo::qel::devsettings::DevSettingManager::Init();
        com::tarvo::qel::init::GlobalConfigData::Instance().Init();
        SplashScreenAnalyticsHandler(GameServices::Http(), GameServices::Preferences(), GameServices::Clock(),
                                     GameServices::BackendUrl(), GameServices::GameToken())
            .Send();
        ClearOldData();
    } catch (const std::exception& e) {
        QelDebug::Log(Format("SplashScreenHandler Start Fails {0}", e.what()));
    }
}

Routine SplashScreenHandler::LoadIntroAndFade() {
    auto load = SceneManager::LoadSceneAsync(introScene, LoadSceneMode::Additive);
    co_await WaitUntil([load] { return load->IsDone(); });
    while (canvasGroup && canvasGroup->alpha > 0) {
        // Scaled by frame time, so the speed does not depend on the frame rate: a full alpha of 1
        // is gone after about 0.83 seconds.
        canvasGroup->alpha -= fadePerSecond * Time::DeltaTime();
        co_await WaitFrame();
    }
    SceneManager::UnloadSceneAsync(splashScene);
}

void SplashScreenHandler::Update() {
    int touches = Input::TouchCount();
    if (touches <= 1) return;
    // Must be set before SetCheatActive, which stores it. As five fingers lift, this count may
    // fall to 3 or 2, but the stored 5 remains.
    _touchCount = touches;
    QelDebug::Log(Format("touch cheat count -> {0}", touches));
    if (touches > debugLockThreshold) SetCheatActive(true);
}

} // namespace com::tarvo::qel::splashscreen
