#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/ui/framework/screenflow/StateMachine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Kelvane::ScreenFlow {

class ScreenElement;
class ScreenFlow;

/// The scenes a switch loads: `intermediateScene` (none when empty) first and alone, shown while `sceneNames` load.
struct SceneSwitchData {
    std::string intermediateScene;
    List<std::string> sceneNames;
};

/// The game's decision which scenes a switch between two screens needs.
class IScreenSwitchHelper {
public:
    virtual ~IScreenSwitchHelper() = default;
    /// None when the scenes stay.
    virtual std::optional<SceneSwitchData> SwitchingScreen(const std::shared_ptr<ScreenElement>& from,
                                                           const std::shared_ptr<ScreenElement>& to) = 0;
    virtual void ShowProgress(float progress) = 0;
};

/// The flow's state-switch helper: holds a switch back while the scenes of the new screen load.
class ScreenSwitcher : public StateMachine::IStateSwitchHelper, public std::enable_shared_from_this<ScreenSwitcher> {
public:
    std::weak_ptr<StateMachine::StateMachine> stateMachine;
    Ref<ScreenFlow> screenFlow;
    bool isSceneSwitching = false;
    std::shared_ptr<IScreenSwitchHelper> screenSwitchHelper;

    bool StateSwitching(const std::shared_ptr<StateMachine::IState>& from,
                        const std::shared_ptr<StateMachine::IState>& to) override;
    /// The new scenes are in place: enters the held-back screen.
    void SceneLoadSuccess();
    /// The scenes that ship with the program.
    const List<std::string> buildSettingsScenes{"SplashScreen",  "IntroMenuScene", "IntermediateScene",
                                                "Game_UI_Scene", "World_UI_Scene", "AssetLoaderScene"};

    /// Loads the scenes of a switch, behind the intermediate scene when there is one, then calls SceneLoadSuccess.
    /// No time limit: a load that never ends keeps the new screen waiting. A scene that fails to load shows the
    /// download-failed popup, whose buttons run the same switch again.
    Routine StartSceneLoading(SceneSwitchData data);
    bool CheckIfSceneIsExsistsInBuildSettings(const std::string& scene) const;

private:
    /// Loads the scenes beside the loaded ones and activates them together once all are ready; clears `loaded`
    /// when one of them did not load. `whenBuilt` runs once every one of them is built and none failed, before the last
    /// is activated: what it queues then follows that activation in the same frame.
    Routine LoadAdditive(List<std::string> names, bool& loaded, std::function<void()> whenBuilt = {});
    void OnSceneLoadFailed(SceneSwitchData data);
    /// The popup's retry: downloads the switch's scenes that do not ship anew, then runs the switch again.
    void FetchAndLoadAgain(SceneSwitchData data);

public:
    /// Raised when a scene loading starts.
    static Event<>& PreLoading();
};

} // namespace Kelvane::ScreenFlow
