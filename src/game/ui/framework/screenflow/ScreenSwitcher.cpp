#include "game/ui/framework/screenflow/ScreenSwitcher.h"

#include "engine/scene/Scene.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/ui/framework/screenflow/ScreenFlow.h"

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

Routine ScreenSwitcher::StartSceneLoading(SceneSwitchData data) {
    PreLoading()();
    // TODO(scene-groups): load through the intermediate scene, add the content-network scenes and report progress.
    bool first = true;
    for (const auto& name : data.sceneNames) {
        QelDebug::Log("Scene Switch - " + name);
        auto load = SceneManager::LoadSceneAsync(name, first ? LoadSceneMode::Single : LoadSceneMode::Additive);
        first = false;
        co_await WaitUntil([load] { return load->IsDone(); });
    }
    SceneLoadSuccess();
}

} // namespace Kelvane::ScreenFlow
