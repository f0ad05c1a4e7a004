#include "game/ui/framework/screenflow/ProjectInitialization.h"
#include "game/core/foundation/singletons/SingleInstance.h"
#include "game/tutorials/ui/UITutorialManager.h"

#include "engine/scene/Scene.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimeTracker.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/records/PlayerData.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/config/RemoteConfigController.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/records/RServiceRecords.h"
#include "game/meta/achievements/AchievementSystemManager.h"
#include "game/meta/challenges/daily/DailyChallengeSystemManager.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/inbox/InboxManager.h"
#include "game/ui/framework/loading/AssetLoaderScreenLoader.h"
#include "game/ui/framework/screenflow/SceneSwitch.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

REGISTER(ProjectInitialization)
REGISTER(GameLoader)

void ProjectInitialization::Awake() {
    if (!ClaimSingleInstance(instance, *this)) return;
}

void ProjectInitialization::OnDestroy() {
    ReleaseSingleInstance(instance, *this);
}

void ProjectInitialization::Start() {
    if (instance.TryGet() != this) return;
    StartRoutine(ReadHubAhead());
    StartRoutine(StartUp());
}

Routine ProjectInitialization::ReadHubAhead() {
    // The save is loaded by now. The reads of a returning player's kitchen start once the first frame has been
    // handed to the rasteriser, so that the work of starting them runs while it draws; those of its hub once the
    // splash's first picture has been, two frames on.
    co_await WaitEndOfFrame();
    AssetLoaderScreenLoader::ReadHubAhead(false);
    co_await WaitFrame();
    co_await WaitFrame();
    co_await WaitEndOfFrame();
    AssetLoaderScreenLoader::ReadHubAhead(true);
}

Routine ProjectInitialization::StartUp() {
    if (!firstScene.empty() && SceneManager::IsLoading(firstScene)) {
        // The first scene loads over the first frames and is drawn in the frame that finds it loaded; the remote
        // settings, with a fresh save's first-run grants and its first save, start in the next one. A load that
        // fails ends too.
        co_await WaitUntil([this] { return !SceneManager::IsLoading(firstScene); });
        co_await WaitFrame();
    }
    if (AllInitializationDone)
        OnAllInitializationDone();
    else
        SetStatus(FeatureNames::REMOTECONFIG_FILL_DEFAULT);
    co_await WaitUntil([] { return RemoteConfigController::pIsReadyToUse; });
    TarvoConnect::Inbox::InboxManager::pCurrentLanguage = LocalizationManager::CurrentLanguage();
    auto* provider = DataProvider::instance.TryGet();
    auto inbox = provider && provider->remoteDataHandler ? provider->remoteDataHandler->GetInboxConfig() : nullptr;
    if (inbox && inbox->Enabled)
        UI::VxScreenFlow::RegisterAnyScreenOpenClosedCallback([](Screens screen) {
            if (auto manager = TarvoConnect::Inbox::InboxManager::sharedInstance.TryGet())
                manager->OnScreenChange(screen);
        });
}

void ProjectInitialization::SetStatus(FeatureNames status) {
    currentFeatureInit = status;
    if (status == FeatureNames::REMOTECONFIG_FILL_DEFAULT) {
        if (auto third = ThirdPartyController::Instance(); third && third->_remoteConfigManager)
            third->_remoteConfigManager->StartRemoteDataSetup();
        if (auto tracker = FindObjectOfType<TimeTracker>()) tracker->RegisterTimer(TIMERIDS::REMOTECONFIGINIT);
    } else if (status == FeatureNames::REMOTESTORAGE_INIT_START) {
        // The achievements start first, then the daily challenges.
        if (auto achievements = AchievementSystem::AchievementSystemManager::instance.TryGet())
            achievements->StartInitialization();
        if (auto challenges = DailyChallengeSystem::DailyChallengeSystemManager::instance.TryGet()) challenges->Init();
        OnAllInitializationDone();
    }
}

void ProjectInitialization::OnDependentProcessComplete() {
    if (com::tarvo::qel::server::core::CloudSaveController::IsReadyToUse && RemoteConfigController::pIsReadyToUse)
        SetStatus(FeatureNames::REMOTESTORAGE_INIT_START);
}

void ProjectInitialization::OnAllInitializationDone() {
    _onAllInitDoneCallback();
    if (AllInitializationDone) return;
    AllInitializationDone = true;
    auto player = DataProvider::instance ? DataProvider::instance->GetPlayerData() : nullptr;
    UI::SceneSwitch::ifFirstTime = !player || player->playerName.empty();
}

void ProjectInitialization::onallinitdonecallback() {
    QelDebug::Log("ALL INIT DONE CALLBACK!");
}

void GameLoader::Start() {
    if (!DataProvider::instance) return;
    auto player = DataProvider::instance->GetPlayerData();
    if (!player) return;
    ++player->sessionNumber;
    if (Debugs) QelDebug::Log("SessionNumber " + std::to_string(player->sessionNumber));
    if (auto tours = UITutorialManager::instance.TryGet()) tours->Init();
}
