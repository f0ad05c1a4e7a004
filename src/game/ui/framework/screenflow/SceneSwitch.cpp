/*
 * Decides from the groups of the screen left and the screen entered which scenes to load, and
 * whether an intermediate scene stands between. The rules run top to bottom and the first match
 * answers. The world and event scene names are shared statics, so they must be set before the
 * switch out of the asset loader is asked about.
 */
#include "game/ui/framework/screenflow/SceneSwitch.h"

#include "game/events/EventManager.h"
#include "game/ui/framework/screenflow/ScreenElement.h"

namespace UI {

using Kelvane::ScreenFlow::SceneSwitchData;

std::optional<SceneSwitchData>
SceneSwitch::SwitchingScreen(const std::shared_ptr<Kelvane::ScreenFlow::ScreenElement>& from,
                             const std::shared_ptr<Kelvane::ScreenFlow::ScreenElement>& to) {
    // A null screen counts as the empty group, which equals none of the default group names.
    const std::string fromGroup = from ? from->screenGroup : std::string();
    const std::string toGroup = to ? to->screenGroup : std::string();
    const std::string intermediate = "IntermediateScene";
    // Inside an event the game scene is the event's own kitchen, and the event group loads the event's game and UI
    // scenes.
    const bool inEvent = EventManager::IsInsideEvent() && !eventSceneName.empty();
    const std::string gameScene = inEvent ? eventSceneName : gameSceneName;
    // Only the scene loaded changes here; the rules below still recognise the event group by
    // eventUISceneName.
    const std::string eventUIScene =
        EventManager::pEventUIScene().empty() ? eventUISceneName : EventManager::pEventUIScene();
    auto alone = [](std::string scene) { return SceneSwitchData{"", {std::move(scene)}}; };

    if ((fromGroup == gameUISceneName || fromGroup == worldUISceneName) && toGroup == introMenuScene)
        return alone(introMenuScene);
    if ((fromGroup == introMenuScene || fromGroup == gameUISceneName || fromGroup == worldUISceneName ||
         fromGroup == "FirstTimeScene" || fromGroup == eventUISceneName) &&
        toGroup == assetLoaderSceneName)
        return alone(assetLoaderSceneName);
    if (fromGroup == assetLoaderSceneName && toGroup == gameUISceneName)
        return SceneSwitchData{intermediate, {gameScene, gameUISceneName}};
    if (fromGroup == assetLoaderSceneName && toGroup == worldUISceneName)
        return SceneSwitchData{intermediate, {worldSceneName, worldUISceneName}};
    if (fromGroup == introMenuScene && toGroup == "FirstTimeScene")
        return SceneSwitchData{intermediate, {"FirstTimeScene"}};
    if (fromGroup == assetLoaderSceneName && toGroup == eventUISceneName)
        return SceneSwitchData{intermediate, {eventSceneName, eventUIScene}};
    // No rule fits, as for Game_UI_Scene straight to World_UI_Scene; ScreenElement's way back
    // takes this as unreachable.
    return std::nullopt;
}

} // namespace UI
