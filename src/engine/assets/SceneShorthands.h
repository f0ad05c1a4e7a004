#pragma once
// Engine-internal: the keys an object entry may hold beside its components.
#include "engine/assets/SceneLoader.h"

#include <map>
#include <string>

namespace scene_build {
/// at, rotation, scale, size, anchor, pivot, tag, layer and order.
void AddStandardShorthands(std::map<std::string, SceneLoader::Shorthand, std::less<>>& to);
} // namespace scene_build
