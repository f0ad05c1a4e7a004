#include "game/ui/framework/screenflow/ScreenSwitcher.h"

#include "engine/draw/Display.h"
#include "engine/scene/Scene.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/addressables/AddressableService.h"
#include "game/meta/story/StoryManager.h"
#include "game/ui/framework/loading/LoadingManager.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/PopupLink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/screenflow/ScreenElement.h"
#include "game/ui/framework/screenflow/ScreenFlow.h"
#include "game/ui/worldmap/downloads/AssetDownloadPopups.h"

namespace Kelvane::ScreenFlow {

Event<>& ScreenSwitcher::PreLoading() {
    static Event<> event;
    return event;
}

bool ScreenSwitcher::StateSwitching(const std::shared_ptr<StateMachine::IState>& from,
                                    const std::shared_ptr<StateMachine::IState>& to) {
    if (!screenSwitchHelper) return true;
    auto data = screenSwitchHelper->SwitchingScreen(std::dynamic_pointer_cast<ScreenElement>(from),
                                                    std::dynamic_pointer_cast<ScreenElement>(to));
    if (!data) return true;
    isSceneSwitching = true;
    screenFlow->StartRoutine(StartSceneLoading(std::move(*data)));
    return false;
}

void ScreenSwitcher::SceneLoadSuccess() {
    if (!isSceneSwitching) return;
    isSceneSwitching = false;
    screenFlow->SetupNewScene();
    if (auto machine = stateMachine.lock()) machine->cbStateSwitchHelperFinished();
}

bool ScreenSwitcher::CheckIfSceneIsExsistsInBuildSettings(const std::string& scene) const {
    return buildSettingsScenes.Contains(scene);
}

Routine ScreenSwitcher::StartSceneLoading(SceneSwitchData data) {
    QelDebug::Log("scene loading start");
    PreLoading()();
    bool loaded = true;
    if (data.intermediateScene.empty()) {
        if (data.sceneNames.Count() > 1) {
            co_await LoadAdditive(data.sceneNames, loaded);
        } else if (data.sceneNames.Count() == 1) {
            QelDebug::Log("Scene Switch - " + data.sceneNames[0]);
            auto load = SceneManager::LoadSceneAsync(data.sceneNames[0], LoadSceneMode::Single);
            // Nothing waits between its build and its activation: the frame between would only draw the scene
            // it replaces once more.
            load->activateWhenBuilt = true;
            co_await WaitUntil([load] { return load->IsDone(); });
            loaded = load->Result().IsValid();
        } else {
            // Nothing to load: the switch still ends in a later frame, after the state machine holds it.
            co_await WaitFrame();
        }
    } else {
        QelDebug::Log("Scene Switch - " + data.intermediateScene);
        auto load = SceneManager::LoadSceneAsync(data.intermediateScene, LoadSceneMode::Single);
        // Behind the opaque overlay a frame with the scene built and not in would draw only the overlay again.
        load->activateWhenBuilt = true;
        co_await WaitUntil([load] { return load->IsDone(); });
        QelDebug::Log("scene loaded - " + data.intermediateScene);
        // Behind the overlay no frame waits on another: the new scenes are built as soon as the old ones are gone,
        // the intermediate scene goes in the frame the last of them comes (once all are built, so that a failed one
        // still finds it), the overlay starts to fade then, and the new screen is entered as soon as it has.
        Shared<SceneLoad> unload;
        auto leave = [&unload, &data] {
            QelDebug::Log("Unload Scene Switch - " + data.intermediateScene);
            unload = SceneManager::UnloadSceneAsync(data.intermediateScene);
        };
        // The new screen is entered once the overlay has faded: its pictures are read from the moment its scene
        // comes in, while that frame draws the overlay alone, so that the first frame that shows them need not wait.
        Lifetime listening;
        SceneManager::SceneLoaded().Add(listening, [this, &data](Scene scene, LoadSceneMode) {
            if (data.sceneNames.empty() || scene.Name() != data.sceneNames.back()) return;
            if (auto machine = stateMachine.lock())
                if (auto entering = std::dynamic_pointer_cast<ScreenElement>(machine->pendingState()))
                    screenFlow->PrefetchScreen(entering->screenName);
        });
        co_await LoadAdditive(data.sceneNames, loaded, leave);
        if (loaded) {
            std::string names;
            for (const auto& name : data.sceneNames)
                names += name;
            QelDebug::Log("scene loaded - " + names);
            if (!unload) leave();
            // Gone already when it followed the last scene's activation: the fade starts in this frame.
            if (!unload->IsDone()) co_await WaitUntil([unload] { return unload->IsDone(); });
            QelDebug::Log("scene unloaded");
            if (auto loading = LoadingManager::instance) co_await loading->HideLoading();
        }
    }
    if (!loaded) {
        // The new screen would stand on no interface: the player is offered the same switch again instead.
        OnSceneLoadFailed(std::move(data));
        co_return;
    }
    SceneLoadSuccess();
    // The loading screens are gone and the new screen is entered: their pictures and the scene left behind need
    // not wait for the sweep of idle pages.
    if (!data.intermediateScene.empty())
        if (auto* display = Display::Current()) display->ReleasePagesNotShown();
    QelDebug::Log("scene loading end");
    if (auto provider = DataProvider::instance.TryGet(); provider && provider->shouldShowNarrationAfterLoadingScreen)
        if (auto story = StoryModule::StoryManager::instance.TryGet()) story->GiveStars();
}

void ScreenSwitcher::OnSceneLoadFailed(SceneSwitchData data) {
    QelDebug::LogError("Scene switch failed: a scene of the switch did not load");
    if (auto loading = LoadingManager::instance) loading->StartRoutine(loading->HideLoading());
    // The scene that stands now (behind a loading scene, that one) holds the popups and takes the taps: the popup
    // goes onto its canvas, and its buttons answer.
    if (screenFlow) {
        screenFlow->SetupNewScene();
        screenFlow->EnableInput(true);
    }
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    auto link = PopupLink::instance;
    if (!popups || !popups->_globalPopups || !link) return;
    std::weak_ptr<ScreenSwitcher> weak = weak_from_this();
    // Both buttons try again: the scenes the player came from are gone, so there is nowhere to go back to.
    auto retry = [weak, data] {
        auto self = weak.lock();
        if (!self || !self->screenFlow) return;
        auto popups = Kelvane::Popup::VxPopupFlow::Instance();
        auto again = [weak, data](int) {
            if (auto self = weak.lock(); self && self->screenFlow) self->FetchAndLoadAgain(data);
        };
        if (popups && popups->assetBundleDownloadFailedPopup->popupObject)
            popups->HidePopup(popups->assetBundleDownloadFailedPopup, again);
        else
            again(-1);
    };
    link->RegisterAssetBundleDownloadFailedPopupClosedCallback(retry);
    link->RegisterAssetBundleDownloadFailedTryAgainClickedCallback(retry);
    popups->_globalPopups->AssetDownloadFailedPopup("");
    if (auto failed = link->assetDownloadFailed) failed->DisableBgTapCancel();
}

void ScreenSwitcher::FetchAndLoadAgain(SceneSwitchData data) {
    // The downloaded copies of the switch's scenes are what failed to load: they are fetched anew, and the switch
    // runs again once they are here (a copy that ships with the build stays as it is).
    std::vector<std::string> downloaded;
    for (const auto& name : data.sceneNames)
        if (!CheckIfSceneIsExsistsInBuildSettings(name) && AddressableService::ForgetDownloaded(name))
            downloaded.push_back(name);
    std::weak_ptr<ScreenSwitcher> weak = weak_from_this();
    auto load = [weak, data] {
        if (auto self = weak.lock(); self && self->screenFlow)
            self->screenFlow->StartRoutine(self->StartSceneLoading(data));
    };
    if (downloaded.empty()) {
        load();
        return;
    }
    if (auto loading = LoadingManager::instance) loading->ShowLoading();
    AddressableService::DownlaodAddressable(
        downloaded, MergeMode::Union, [](float) {},
        [weak, data, load](AsyncOperationStatus status) {
            auto self = weak.lock();
            if (!self) return;
            if (status == AsyncOperationStatus::Succeeded)
                load();
            else
                self->OnSceneLoadFailed(data);
        });
}

Routine ScreenSwitcher::LoadAdditive(List<std::string> names, bool& loaded, std::function<void()> whenBuilt) {
    // A scene that does not ship with the build is built from its downloaded copy (AddressableService's source).
    List<Shared<SceneLoad>> loads;
    for (const auto& name : names) {
        QelDebug::Log("Scene Switch - " + name);
        auto load = SceneManager::LoadSceneAsync(name, LoadSceneMode::Additive);
        load->allowSceneActivation = false;
        loads.push_back(load);
    }
    auto progress = [loads, names] {
        float sum = 0;
        for (const auto& load : loads)
            sum += load->Progress();
        return names.empty() ? 1.0f : sum / static_cast<float>(names.Count());
    };
    auto helper = screenSwitchHelper;
    // The engine builds loads one after another and holds each held-back one at 0.9 in front of the rest, so
    // the first being ready is all that can be waited for; the others build and activate right behind it.
    auto ready = [loads] { return loads.empty() || loads[0]->IsBuilt(); };
    while (!ready()) {
        if (helper) helper->ShowProgress(0);
        co_await WaitFrame();
    }
    for (std::size_t i = 0; i < loads.size(); ++i) {
        QelDebug::Log("ACTIVATING SCENE" + names[static_cast<std::ptrdiff_t>(i)]);
        loads[static_cast<std::ptrdiff_t>(i)]->allowSceneActivation = true;
    }
    auto done = [loads] {
        for (const auto& load : loads)
            if (!load->IsDone()) return false;
        return true;
    };
    auto built = [loads] {
        for (const auto& load : loads)
            if (!load->IsBuilt() || (load->IsDone() && !load->Result().IsValid())) return false;
        return true;
    };
    while (!done()) {
        if (whenBuilt && built()) std::exchange(whenBuilt, {})();
        if (helper) helper->ShowProgress(progress());
        co_await WaitFrame();
    }
    for (const auto& load : loads)
        if (!load->Result().IsValid()) loaded = false;
}

} // namespace Kelvane::ScreenFlow
