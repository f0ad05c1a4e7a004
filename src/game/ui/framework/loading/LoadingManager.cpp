#include "game/ui/framework/loading/LoadingManager.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/singletons/SingleInstance.h"
#include "game/ui/framework/loading/DisplayLoadingTask.h"
#include "game/ui/framework/screenflow/ScreenSwitcher.h"

REGISTER(LoadingManager)

Ref<LoadingManager> LoadingManager::instance;

void LoadingManager::Awake() {
    ClaimSingleInstance(instance, *this);
}

void LoadingManager::OnDestroy() {
    ReleaseSingleInstance(instance, *this);
}

void LoadingManager::OnEnable() {
    preLoadingListener = Kelvane::ScreenFlow::ScreenSwitcher::PreLoading().Add(*this, [this] { PreLoading(); });
}

void LoadingManager::OnDisable() {
    Kelvane::ScreenFlow::ScreenSwitcher::PreLoading().Remove(preLoadingListener);
}

void LoadingManager::PreLoading() {
    ShowLoading();
}

Ref<CanvasGroup> LoadingManager::FirstGroup() const {
    // The overlay's own group: the template the copy is made from may sit under the manager too, inactive and
    // ahead of the copy, and fading it would leave the copy on screen until it is hidden.
    return LoadingCanvasObj ? LoadingCanvasObj->GetComponentInChildren<CanvasGroup>(true) : Ref<CanvasGroup>();
}

void LoadingManager::ShowLoading() {
    if (!LoadingCanvasObj) {
        LoadingCanvasObj = Instantiate(LoadingCanvasRef, ReparentEnabled ? ObjectRef() : Ref<Object>());
        if (!DestroyAfterLoading && !ReparentEnabled) DontDestroyOnLoad(LoadingCanvasObj);
        LoadingTaskRef = LoadingCanvasObj->GetComponentInChildren<DisplayLoadingTask>(true);
        if (LoadingTaskRef) QelDebug::Log("LoadingTaskRef Found");
    }
    ++shows;
    if (auto group = FirstGroup()) group->alpha = 1;
    if (!LoadingCanvasObj->ActiveSelf()) LoadingCanvasObj->SetActive(true);
}

Routine LoadingManager::HideLoading() {
    if (!LoadingCanvasObj) co_return;
    auto group = FirstGroup();
    const int shown = shows;
    while (group && group->alpha > 0) {
        group->alpha -= 2 * Time::DeltaTime();
        // Faded out: it goes in this frame, which it would draw nothing of.
        if (group->alpha <= 0) break;
        co_await WaitFrame();
        if (shows != shown) co_return;
    }
    if (!LoadingCanvasObj) co_return;
    if (LoadingCanvasObj->ActiveSelf()) LoadingCanvasObj->SetActive(false);
    if (DestroyAfterLoading) {
        Destroy(LoadingCanvasObj);
        LoadingCanvasObj.Reset();
        LoadingTaskRef.Reset();
    }
}
