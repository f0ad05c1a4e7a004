#pragma once
// Engine-internal: the keys an object entry may hold beside its components.
#include "engine/assets/SceneLoader.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace scene_build {
/// anchor, pivot, size, at, rotation, scale, tag, layer and order, in the order they apply.
void AddStandardShorthands(std::map<std::string, SceneLoader::Shorthand, std::less<>>& to,
                           std::vector<std::string>& order,
                           std::map<std::string, std::function<void(Object&)>, std::less<>>& preparations);
} // namespace scene_build
