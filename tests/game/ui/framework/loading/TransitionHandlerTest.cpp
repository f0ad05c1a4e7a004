/*
 * Checks how scene types with world and level indices turn into scene and bundle names, and how a
 * scene waiting as the next one becomes the loaded one. Indices count from zero while names count
 * from one in two digits, so world index 9 gives W10.
 */
#include "game/ui/framework/loading/TransitionHandler.h"

#include <gtest/gtest.h>

// NOLINTBEGIN(bugprone-unchecked-optional-access): value() throws, and so fails the test, when there is none
TEST(TransitionHandler, NamesScenesAndBundlesByTheTwoDigitRule) {
    TransitionHandler handler;
    handler.SetNextScene(SCENETYPE::GAME, 0, 1);
    EXPECT_EQ(handler.nextSceneToLoad.value().sceneName, "Game_W01C02_Scene");
    EXPECT_EQ(handler.nextSceneToLoad.value().sceneDependencyBundleName, "w01c02_dependencybundle");
    EXPECT_EQ(handler.nextSceneToLoad.value().bundleName, "game_w01c02_scene");

    auto world = TransitionHandler::GetTransitionData(SCENETYPE::WORLD, 1, 0);
    EXPECT_EQ(world.sceneName, "World_W02_Scene");
    EXPECT_EQ(world.sceneDependencyBundleName, "worldbundles/world_02_scene");
    EXPECT_EQ(TransitionHandler::GetTransitionData(SCENETYPE::WORLD, 9, 0).sceneName, "World_W10_Scene");
    EXPECT_EQ(TransitionHandler::GetCuisineSpecificAssetBundlePrefix(0, 0), "cuisinedata/w01_c01");

    // A scene given by name keeps its spelling in the scene name and the dependency bundle, while
    // bundleName is lower-cased.
    handler.SetNextScene(SCENETYPE::EVENT, "Halloween_Map");
    EXPECT_EQ(handler.nextSceneToLoad.value().sceneName, "Halloween_Map");
    EXPECT_EQ(handler.nextSceneToLoad.value().sceneDependencyBundleName, "events/Halloween_Map");
    EXPECT_EQ(handler.nextSceneToLoad.value().bundleName, "events/halloween_map");
    EXPECT_EQ(handler.nextSceneToLoad.value().worldNUmber, 0);

    // The waiting scene moves into currentLoaded and leaves nextSceneToLoad empty.
    handler.SceneChanged();
    EXPECT_FALSE(handler.nextSceneToLoad);
    EXPECT_EQ(handler.currentLoaded.value().sceneName, "Halloween_Map");
}
// NOLINTEND(bugprone-unchecked-optional-access)
