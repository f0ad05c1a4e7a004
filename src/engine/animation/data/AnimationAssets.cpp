/*
 * Keeps one shared copy of each asset, under its type and name, in a single process-wide state.
 * Find answers from the cache or reads the file and builds the asset, while Store and Stored reach
 * the cache alone.
 */
#include "engine/animation/data/AnimationAssets.h"

#include "engine/animation/data/YamlData.h"

#include <map>

namespace {
struct AssetState {
    std::filesystem::path folder = "content";
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache;
};
AssetState& State() {
    static AssetState state;
    return state;
}
} // namespace

void AnimationAssets::SetContentFolder(std::filesystem::path folder) {
    State().folder = std::move(folder);
}
const std::filesystem::path& AnimationAssets::ContentFolder() {
    return State().folder;
}
// Assets already handed out live on with their holders.
void AnimationAssets::Clear() {
    State().cache.clear();
}

std::shared_ptr<const void> AnimationAssets::Find(std::type_index type, std::string_view name, const Maker& make) {
    // The name is used as given, so "a" and "a.yaml" are cached apart though they read the same
    // file.
    auto key = std::make_pair(type, std::string(name));
    auto& cache = State().cache;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::filesystem::path file = State().folder / std::string(name);
    if (file.extension() != ".yaml") file += ".yaml";
    auto made = make(ReadYamlFile(file), name);
    // Reached only when `make` did not throw, so a failed read leaves no entry.
    cache[key] = made;
    return made;
}

void AnimationAssets::Store(std::type_index type, std::string_view name, std::shared_ptr<const void> asset) {
    State().cache[std::make_pair(type, std::string(name))] = std::move(asset);
}

std::shared_ptr<const void> AnimationAssets::Stored(std::type_index type, std::string_view name) {
    auto& cache = State().cache;
    auto it = cache.find(std::make_pair(type, std::string(name)));
    return it == cache.end() ? nullptr : it->second;
}
