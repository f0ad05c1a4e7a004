/*
 * Turns world and cuisine indexes into scene and bundle names, and keeps the plan for the next
 * scene switch. SetNextScene stores a plan, GetNextSceneBundlename reads it, and SceneChanged
 * moves it to currentLoaded once the switch is done. When no plan is stored, the next read makes
 * one from the world and cuisine numbers in DataProvider.
 */
#include "game/ui/framework/loading/TransitionHandler.h"

#include "base/Text.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/kitchen/level/GameManager.h"

std::string TransitionHandler::GetStringValueForInt(int value) {
    // Indexes count from zero but names count from one, padded to two digits: 0 becomes "01" and 9
    // becomes "10".
    return Format("{0:D2}", value + 1);
}

std::string TransitionHandler::GetWoldCountAsString(int world) {
    return "W" + GetStringValueForInt(world);
}

std::string TransitionHandler::GetCuisineCountAsString(int cuisine) {
    return "C" + GetStringValueForInt(cuisine);
}

std::string TransitionHandler::GetcuisineSceneName(int world, int cuisine) {
    // World 0 with cuisine 2 gives "Game_W01C03_Scene".
    return "Game_" + GetWoldCountAsString(world) + GetCuisineCountAsString(cuisine) + "_Scene";
}

std::string TransitionHandler::GetCuisineDependencyBundleName(int world, int cuisine) {
    return "w" + GetStringValueForInt(world) + "c" + GetStringValueForInt(cuisine) + "_dependencybundle";
}

std::string TransitionHandler::GetWorldSceneName(int world) {
    return "World_" + GetWoldCountAsString(world) + "_Scene";
}

std::string TransitionHandler::GetWorldDependencyBundleName(int world) {
    return "worldbundles/world_" + GetStringValueForInt(world) + "_scene";
}

std::string TransitionHandler::GetEventDependencyBundleName(const std::string& eventName) {
    return "events/" + eventName;
}

std::string TransitionHandler::GetCuisineSpecificAssetBundlePrefix(int world, int cuisine) {
    return "cuisinedata/w" + GetStringValueForInt(world) + "_c" + GetStringValueForInt(cuisine);
}

// Builds a plan without storing it, so a caller can ask for names and leave the pending scene
// alone. Types other than WORLD and GAME get no names here; an event goes through the SetNextScene
// overload that takes a scene name.
TransitionData TransitionHandler::GetTransitionData(SCENETYPE scType, int worldNumber, int cuisineNumber) {
    TransitionData data;
    data.sceneType = scType;
    data.worldNUmber = worldNumber;
    data.cuisineNumber = cuisineNumber;
    if (scType == SCENETYPE::WORLD) {
        data.sceneName = GetWorldSceneName(worldNumber);
        data.sceneDependencyBundleName = GetWorldDependencyBundleName(worldNumber);
        data.bundleName = ToLower(data.sceneDependencyBundleName);
    } else if (scType == SCENETYPE::GAME) {
        data.sceneName = GetcuisineSceneName(worldNumber, cuisineNumber);
        data.sceneDependencyBundleName = GetCuisineDependencyBundleName(worldNumber, cuisineNumber);
        // A game scene's bundle is named after the scene itself, such as "game_w01c03_scene",
        // whereas a world's takes its dependency bundle's name.
        data.bundleName = ToLower(data.sceneName);
    }
    return data;
}

void TransitionHandler::SetNextScene(SCENETYPE scType, int worldNumber, int cuisineNumber) {
    nextSceneToLoad = GetTransitionData(scType, worldNumber, cuisineNumber);
    QelDebug::Log(nextSceneToLoad->bundleName + "/" + nextSceneToLoad->sceneName + "/" + nextSceneToLoad->bundleName);
}

void TransitionHandler::SetNextScene(SCENETYPE scType, const std::string& sceneName) {
    TransitionData data;
    data.sceneType = scType;
    if (scType == SCENETYPE::EVENT) data.sceneName = sceneName;
    data.sceneDependencyBundleName = GetEventDependencyBundleName(sceneName);
    data.bundleName = ToLower(data.sceneDependencyBundleName);
    nextSceneToLoad = data;
}

// The reference points into the stored plan, which SceneChanged clears, so copy the data if it is
// needed after the switch.
const TransitionData& TransitionHandler::GetNextSceneBundlename() {
    if (!nextSceneToLoad) SetInitialScene();
    return nextSceneToLoad.value(); // NOLINT(bugprone-unchecked-optional-access): SetInitialScene sets it
}

void TransitionHandler::SetInitialScene() {
    // DataProvider::instance must exist by now, since it is dereferenced unchecked.
    auto& data = *DataProvider::instance;
    SetNextScene(SCENETYPE::GAME, data.worldNumber(), data.cuisineNumber());
}

void TransitionHandler::SetInitialSceneWorldMap() {
    auto& data = *DataProvider::instance;
    SetNextScene(SCENETYPE::WORLD, data.worldNumber(), data.cuisineNumber());
}

void TransitionHandler::SceneChanged() {
    // The copy has to come before the reset, or the record of what was loaded would be lost.
    currentLoaded = nextSceneToLoad;
    nextSceneToLoad.reset();
    GameManager::ClearUnnecessaryAllocations();
}
