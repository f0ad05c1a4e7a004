#pragma once
// Engine-internal: the keys an object entry may hold beside its components.
#include "engine/assets/SceneLoader.h"

#include <map>
#include <string>
#include <vector>

namespace scene_build {
/// anchor, pivot, size, at, rotation, scale, tag, layer and order, in the order they apply.
void AddStandardShorthands(std::map<std::string, SceneLoader::Shorthand, std::less<>>& to,
                           std::vector<std::string>& order);
} // namespace scene_build
