#pragma once
#include "engine/assets/SceneBuild.h"
#include "engine/scene/Scene.h"

#include <filesystem>
#include <string>

namespace testing_support {

/// Where a scene's file is in the source tree: the scenes that ship in the build are in content/scenes, the others
/// only on the content network (content/served/cdn/scenes).
inline std::string SceneSourcePath(const std::string& scene) {
    std::string shipped = "content/scenes/" + scene + ".yaml";
    if (std::filesystem::exists(std::string(PANTROVA_SOURCE_DIR) + "/" + shipped)) return shipped;
    return "content/served/cdn/scenes/" + scene + ".yaml";
}

/// Lets the scene manager build the served scenes straight from the source tree, as the game builds them from
/// their downloaded copies; the content folder's own scenes still come first.
inline void AddServedSceneSource() {
    static bool added = false;
    if (added) return;
    added = true;
    SceneManager::RegisterSceneSource([](std::string_view name, SceneBuilder& builder) {
        std::filesystem::path file =
            std::filesystem::path(PANTROVA_SOURCE_DIR) / "content/served/cdn/scenes" / (std::string(name) + ".yaml");
        if (!std::filesystem::exists(file)) return false;
        scene_build::Build build(nullptr);
        build.File(file, [&](const std::string& root) { return builder.CreateRoot(root); });
        build.Finish();
        return true;
    });
}

} // namespace testing_support
