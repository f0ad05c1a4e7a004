#include "game/core/GameBootstrap.h"

#include "base/Errors.h"
#include "engine/scene/Object.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/SingletonHelper.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/fame/FameManager.h"
#include "game/core/persistence/lives/LifeManager.h"
#include "game/core/persistence/lives/UnlimitedLifeManager.h"
#include "game/core/remote/config/RemoteConfigController.h"
#include "game/core/remote/config/RemoteConfigControllerData.h"
#include "game/core/remote/config/RemoteConfigHandler.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/online/services/device/AnalyticsServiceManager.h"
#include "game/store/StoreServices.h"

#include <vector>

REGISTER(GameBootstrap)

namespace {
bool launched = false;
std::vector<Ref<Object>> persistent;

Ref<Object> Persistent(const char* name) {
    auto object = Object::Create(name);
    DontDestroyOnLoad(object);
    persistent.push_back(object);
    return object;
}
} // namespace

bool GameBootstrap::Launched() {
    return launched;
}

void GameBootstrap::Shutdown() {
    if (!launched) return;
    // Later objects lean on earlier ones, so they go first.
    for (auto it = persistent.rbegin(); it != persistent.rend(); ++it)
        if (*it) DestroyImmediate(*it);
    persistent.clear();
    StoreServices::Remove();
    Kelvane::RemoteConfig::RemoteConfigHandler::UseService(nullptr);
    GameServices::Install({});
    launched = false;
}

void GameBootstrap::Launch(const GamePlatform& platform) {
    if (launched) throw InvalidOperationError("The game was already launched in this process.");
    launched = true;

    GameServices::Install(platform.services);
    QelDebug::Init();
    AnalyticsServiceWrapper::Connect(platform.analytics);
    if (platform.analytics.service) AnalyticsServiceManager::InitAnalyticsService(*platform.analytics.service);

    LocalizationEnvironment localization;
    localization.buildContent = platform.services.content;
    localization.remoteLocalizationUrl = GameServices::BackendUrl() + "cdn/common/localization";
    // TODO(popups): hand the language-switch popups in once the popup flow exists.
    LocalizationManager::Install(std::move(localization));
    LocalizationManager::Initialize();

    auto timers = Persistent(TimersObject);
    timers->AddComponent<TimerFramework::TimerManager>();
    timers->AddComponent<LifeManager>();
    timers->AddComponent<UnlimitedLifeManager>();
    timers->AddComponent<UI::FameManager>();

    Persistent(DataProviderObject)->AddComponent<DataProvider>();
    Persistent(BackgroundObject)->AddComponent<SingletonHelper>();

    Kelvane::RemoteConfig::RemoteConfigHandler::UseService(platform.remoteConfig);
    auto remote = Persistent(RemoteConfigObject);
    auto holder = remote->AddComponent<ThirdPartyController>();
    auto controller = remote->AddComponent<RemoteConfigController>();
    controller->SetBuiltInData(
        com::tarvo::qel::backend::data::RemoteConfigControllerData::Load(GameServices::Content()));
    holder->_remoteConfigManager = controller;
    // TODO(remote-files): add the remote-files downloader here once the player-state facade answers its host.
    remote->AddComponent<GameBootstrap>();
    StoreServices::Install(platform.store, platform.rewardedVideo, platform.adAppKey);
    // TODO(game-manager): the game manager (frame rate, analytics user properties, ads, offers) comes here.
    // TODO(startup): the start-up sequence object comes here and takes over starting the remote configuration.
}

void GameBootstrap::Start() {
    // The player-state facade, made earlier, has loaded the save in its own Start by now.
    if (auto controller = ObjectRef()->GetComponent<RemoteConfigController>()) controller->StartRemoteDataSetup();
}
