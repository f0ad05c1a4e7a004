/*
 * Finds the scene whose restaurant front belongs to an atlas and collects the texts it mentions as
 * possible sprite names. FrontSpritesOf goes through the sorted scene files, and a Collector walks
 * the front's objects and follows their templates, noting each file it loads. A scene is accepted
 * only if one of those templates lies in the cuisine's folder. AddDishes then widens the names
 * with the cuisine's foods, so it has to run after the walk.
 */
#include "content/FrontSprites.h"

#include "content/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <stdexcept>

namespace content {

namespace fs = std::filesystem;

namespace {

YAML::Node LoadYaml(const fs::path& file) {
    try {
        return YAML::Load(ReadFile(file));
    } catch (const YAML::Exception& e) {
        throw std::runtime_error(fmt::format("{} does not read as YAML: {}", file.string(), e.what()));
    }
}

// Holds references to the source path and the result, so both must outlive it. Names and sources
// build up over several Walk calls, and a template shared by two objects is read once.
class Collector {
public:
    Collector(const fs::path& source, FrontSprites& found) : source(source), found(found) {}

    /// Every text below the node, and those of the templates it uses.
    void Walk(const YAML::Node& node) {
        if (node.IsScalar()) {
            found.names.insert(node.Scalar());
        } else if (node.IsSequence()) {
            for (const YAML::Node& item : node)
                Walk(item);
        } else if (node.IsMap()) {
            // Map keys are not collected, just their values. The value of a "use" entry is
            // followed as a template and also recorded as a name, as any other text is.
            for (const auto& entry : node) {
                if (entry.first.IsScalar() && entry.first.Scalar() == "use" && entry.second.IsScalar())
                    Use(entry.second.Scalar());
                Walk(entry.second);
            }
        }
    }

private:
    void Use(const std::string& name) {
        fs::path file = source / (name + ".yaml");
        // A name without a matching file is passed over silently, since any "use" text may end up
        // here.
        if (!fs::is_regular_file(file) ||
            std::find(found.sources.begin(), found.sources.end(), file) != found.sources.end())
            return;
        // Recorded before the walk, so templates that use each other, or themselves, end here
        // instead of recursing for ever.
        found.sources.push_back(file);
        Walk(LoadYaml(file));
    }

    const fs::path& source;
    FrontSprites& found;
};

std::vector<fs::path> SceneFiles(const fs::path& source) {
    std::vector<fs::path> files;
    for (const fs::path& folder : {source / "scenes", source / "served" / "cdn" / "scenes"}) {
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == ".yaml") files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the order of scenes, and so the pair named in
    // a conflict, the same on each run.
    std::sort(files.begin(), files.end());
    return files;
}

/// The texts of each of the cuisine's foods that the front names: the pictures of its steps and upgrades.
void AddDishes(const fs::path& foods, FrontSprites& found) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(ReadFile(foods));
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(fmt::format("{} does not read as JSON: {}", foods.string(), e.what()));
    }
    if (!json.is_object() || !json.contains("foodInfos") || !json["foodInfos"].is_array()) return;
    // Gathered apart from found.names, because the loop tests against that set: adding texts at
    // once could make a later food match merely because an earlier one mentions it.
    std::vector<std::string> dishes;
    for (const nlohmann::json& food : json["foodInfos"]) {
        if (!food.is_object() || !food.contains("foodName") || !food["foodName"].is_string() ||
            !found.names.contains(food["foodName"].get<std::string>()))
            continue;
        // An explicit stack walks the food's whole tree. The pointers stay valid because the
        // parsed JSON is not changed meanwhile.
        std::vector<const nlohmann::json*> pending{&food};
        while (!pending.empty()) {
            const nlohmann::json* node = pending.back();
            pending.pop_back();
            if (node->is_string()) dishes.push_back(node->get<std::string>());
            // Covers arrays and objects alike; iterating an object yields its values, so member
            // names are not taken as texts.
            if (node->is_structured())
                for (const nlohmann::json& child : *node)
                    pending.push_back(&child);
        }
    }
    found.names.insert(dishes.begin(), dishes.end());
}

} // namespace

// Returns an empty result when no scene fits, and throws when two do.
FrontSprites FrontSpritesOf(const fs::path& source, const std::string& atlas) {
    FrontSprites found;
    // The closing slash matters: without it an atlas "a" would also match the folder of an atlas
    // "ab".
    const std::string folder = "cuisines/" + atlas + "/";
    for (const fs::path& scene : SceneFiles(source)) {
        // Most scenes are no cuisine's: only one that names the cuisine's folder is parsed.
        if (ReadFile(scene).find(folder) == std::string::npos) continue;
        YAML::Node objects = LoadYaml(scene);
        if (!objects.IsSequence()) continue;
        // A fresh result for each scene, so one that is turned down leaves no names behind.
        FrontSprites scenes;
        // The scene must stay the first source: the test below skips one entry to reach the
        // templates, and the conflict message names the front one.
        scenes.sources.push_back(scene);
        Collector collector(source, scenes);
        bool front = false;
        for (const YAML::Node& object : objects) {
            if (!object.IsMap() || !object["name"] || !object["name"].IsScalar()) continue;
            std::string name = object["name"].Scalar();
            if (name != "Restaurant" && name != "RestaurantGuests") continue;
            collector.Walk(object);
            front = front || name == "Restaurant";
        }
        // With atlas "a", a template at cuisines/a/front.yaml under the source folder counts,
        // while one in a shared folder does not.
        bool ours = std::any_of(scenes.sources.begin() + 1, scenes.sources.end(), [&](const fs::path& used) {
            return used.lexically_relative(source).generic_string().starts_with(folder);
        });
        if (!front || !ours) continue;
        // Sources are filled once a scene has been accepted, so a non-empty list means this is the
        // second match.
        if (!found.sources.empty())
            throw std::runtime_error(fmt::format("the restaurant fronts of both {} and {} use the cuisine {}",
                                                 found.sources.front().string(), scene.string(), atlas));
        found = std::move(scenes);
        fs::path foods = source / "cuisines" / atlas / "foods.json";
        if (fs::is_regular_file(foods)) {
            // Listed as a source even if none of its foods is named by the front.
            found.sources.push_back(foods);
            AddDishes(foods, found);
        }
    }
    return found;
}

} // namespace content
