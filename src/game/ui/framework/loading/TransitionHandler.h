#pragma once
#include "base/Reflect.h"

#include <cstdint>
#include <optional>
#include <string>

enum class SCENETYPE : std::int32_t { INVALID = 0, GAME = 1, WORLD = 2, EVENT = 3 };
ENUM_NAMES(SCENETYPE, INVALID, GAME, WORLD, EVENT)

/// One planned scene change: the scene to load (also the content key whose dependencies download) and its
/// bundles. World and cuisine are 0-based.
struct TransitionData {
    SCENETYPE sceneType = SCENETYPE::INVALID;
    std::string bundleName;
    std::string sceneName;
    std::string vfxBundle;
    std::string globalDependencyBundle = "global_dependencybundle";
    std::string localizationBundleName = "localizationbundle";
    std::string narrativeBundleName = "narrativebundle";
    std::string sceneDependencyBundleName;
    int worldNUmber = 0;
    int cuisineNumber = 0;

    RECORD(TransitionData, sceneType, bundleName, sceneName, vfxBundle, globalDependencyBundle, localizationBundleName,
           narrativeBundleName, sceneDependencyBundleName, worldNUmber, cuisineNumber)
};

/// The scene group now loaded and the one planned next, with the naming rules of scenes and bundles. Numbers in
/// names are 1-based with at least two digits.
class TransitionHandler {
public:
    std::optional<TransitionData> currentLoaded;
    std::optional<TransitionData> nextSceneToLoad;

    void SetNextScene(SCENETYPE scType, int worldNumber, int cuisineNumber);
    void SetNextScene(SCENETYPE scType, const std::string& sceneName);
    static TransitionData GetTransitionData(SCENETYPE scType, int worldNumber, int cuisineNumber);
    /// The planned scene; the current cuisine's game scene when none is planned.
    const TransitionData& GetNextSceneBundlename();
    void SetInitialScene();
    void SetInitialSceneWorldMap();
    /// The planned scene is now the loaded one.
    void SceneChanged();

    static std::string GetcuisineSceneName(int world, int cuisine);
    static std::string GetCuisineDependencyBundleName(int world, int cuisine);
    static std::string GetWorldSceneName(int world);
    static std::string GetWorldDependencyBundleName(int world);
    static std::string GetEventDependencyBundleName(const std::string& eventName);
    static std::string GetCuisineSpecificAssetBundlePrefix(int world, int cuisine);
    static std::string GetCommonVFXBundleName() { return "common/vfx"; }
    static std::string GetCommonFontsBundleName() { return "common/fonts"; }
    static std::string GetCommonCharacterBundleName() { return "common/characters"; }
    static std::string GetWoldCountAsString(int world);
    static std::string GetCuisineCountAsString(int cuisine);
    /// The 0-based number as a 1-based one of at least two digits.
    static std::string GetStringValueForInt(int value);
};
