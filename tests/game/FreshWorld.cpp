// Every test of this program starts on an empty world, and on the game's process-wide state as at launch: the log's
// hooks, queue and file (and no log hook of a fixture), the start-up checkpoints, the analytics events waiting for
// their service and the service's check, no analytics sinks connected, no pointer or key held, no content delivery for
// downloaded scenes, the backend's built-in settings, no network seen, no login of an earlier game held by the cloud
// save, no remote settings ready, no live event, no purchase listener or pending purchase, no level lost yet, no
// translations or fonts loaded, no content folder for scenes, animations or level tables, the screen's first size, the
// normal time scale and frame rate, and no game services installed. A fixture that changes one of these need not put it
// back; what a test leaves goes when it ends, after its objects (whose OnDestroy may still reach it).
#include "support/FreshWorld.h"

#include "base/Errors.h"
#include "engine/animation/data/AnimationAssets.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/draw/Screen.h"
#include "engine/input/Input.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/AnalyticsServiceWrapper.h"
#include "game/analytics/timing/FunTimeManager.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/diagnostics/Debug2.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/logging/ServerLogHandler.h"
#include "game/core/remote/addressables/AddressableService.h"
#include "game/core/remote/bundles/AssetBundleInterface.h"
#include "game/core/remote/config/RemoteConfigController.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/paths/Downloader.h"
#include "game/devtools/cheats/DevSettingManager.h"
#include "game/events/EventManager.h"
#include "game/kitchen/level/CuisineTables.h"
#include "game/kitchen/level/GameManager.h"
#include "game/meta/story/Helper.h"
#include "game/online/backend/AsyncLoginController.h"
#include "game/online/backend/CloudDataCompare.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/backend/GlobalConfigData.h"
#include "game/online/backend/InternetChecker.h"
#include "game/online/backend/ServiceConfig.h"
#include "game/online/services/device/AnalyticsServiceManager.h"
#include "game/online/social/FacebookRewardTooltip.h"
#include "game/store/ads/AdManager.h"
#include "game/store/iap/IapService.h"
#include "game/store/iap/UIIAPPendingPurchase.h"
#include "game/ui/framework/loading/DisplayLoadingTask.h"
#include "game/ui/framework/presentation/camera/CameraController.h"
#include "game/ui/framework/screenflow/SceneSwitch.h"
#include "game/ui/hub/ResturantScreenController.h"
#include "game/ui/settings/SettingsScreenData.h"

namespace {
void ForgetTheLogin() {
    using namespace com::tarvo::qel::server;
    common::ServiceConfig::ConnectAccessToken.clear();
    common::ServiceConfig::ServerUserId.clear();
    common::ServiceConfig::isCloudDataCompareDone = false;
    common::ServiceConfig::LastLoginTypeForDevice.clear();
    core::AsyncLoginController::dataSyncState = core::AsyncLoginController::DataSyncState::None;
    core::AsyncLoginController::awaitingAccountLogin = false;
    core::CloudSaveController::IsReadyToUse = false;
    core::CloudSaveController::isFailToProcessPlayerData = false;
    core::CloudDataCompare::isAwaitingChoice = false;
    core::InternetChecker::isInternetAvailable = false;
    FacebookLoginSystem::FacebookRewardTooltip::tooltipShown = false;
}

/// The start-up flags, the live event, the store's listeners and pending purchase, and what the screens leave for the
/// next one.
void ForgetTheLaunchState() {
    RemoteConfigController::pIsReadyToUse = false;
    EventManager::ResetAll();
    UIIAPPendingPurchase::popupTriggerProductId.clear();
    iap::IapService::SetPurchaseListener({}, {}, {});
    iap::IapService::IsIapInitByGameManagerFirst = false;
    GameManager::IsIapInitByGameManagerFirst = false;
    AdManager::IsAdInitialized = false;
    UI::SceneSwitch::gameSceneName.clear();
    UI::SceneSwitch::worldSceneName.clear();
    UI::SceneSwitch::eventSceneName.clear();
    UI::SceneSwitch::ifSwitchingToGameScene = true;
    UI::SceneSwitch::ifFirstTime = false;
    DisplayLoadingTask::state = LoadingState::NONE;
    CameraController::isTab = false;
    CameraController::ratio = 0;
    ResturantScreenController::FiredGameLoadedEvent = false;
    SettingsScreenData::IsSoundOn = true;
    SettingsScreenData::IsMusicOn = true;
    Debug2::ifShowDebug = true;
    Kelvane::AssetBundles::AssetBundleInterface::isAlreadyInitialized = false;
    Kelvane::AssetBundles::AssetBundleInterface::loadedBundles.clear();
    Tarvo::Downloader::loadedObject.reset();
}

void ForgetTheContent() {
    SceneLoader::SetContentFolder({});
    AnimationAssets::SetContentFolder("content");
    AnimationAssets::Clear();
    CuisineTables::SetContentFolder({});
    LocalizationManager::Install({});
}

class FreshLaunch : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        // The objects go first, while what their OnDestroy reaches is still in place.
        test_support::ClearWorld();
        QelDebug::Reset();
        SetLogHook({});
        ServerLogHandler::Reset();
        FunTimeManager::Reset();
        com::tarvo::qel::devsettings::DevSettingManager::Reset();
        AnalyticsManager::Reset();
        AnalyticsServiceManager::Reset();
        AnalyticsServiceWrapper::Connect({});
        com::tarvo::qel::init::GlobalConfigData::Reset();
        Input::Reset();
        ForgetTheLogin();
        AddressableService::Install(nullptr, "");
        StoryModule::Helper::levelFailedCount = 0;
        ForgetTheLaunchState();
        ForgetTheContent();
        Screen::SetSize(1920, 1080);
        Time::SetTimeScale(1);
        Application::SetTargetFrameRate(-1);
        GameServices::Uninstall();
    }
};

bool InstallFreshLaunch() {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshLaunch);
    return true;
}
} // namespace

static const bool freshWorld = test_support::InstallFreshWorld();
static const bool freshLaunch = InstallFreshLaunch();
