#pragma once
// Each test of a program starts on an empty world, as it would in a process of its own: what a test leaves behind
// (objects and their scenes, objects kept across loads, templates, delayed calls, routines, a requested quit) is
// destroyed, with its OnDestroy, when the test ends.
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace test_support {

inline void ClearWorld() {
    auto& w = TheWorld();
    std::vector<std::shared_ptr<SceneData>> scenes = w.scenes;
    if (w.keptScene) scenes.push_back(w.keptScene);
    scenes.push_back(w.templates);
    for (auto& scene : scenes)
        for (auto& root : std::vector(scene->roots))
            DestroyImmediate(Ref<Object>(root));
    w = World{};
}

class FreshWorld : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { ClearWorld(); }
};

/// Called once from a static initialiser of the test program.
inline bool InstallFreshWorld() {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshWorld);
    return true;
}

} // namespace test_support
