#include "engine/assets/SceneLoader.h"

#include "base/Text.h"
#include "engine/assets/SceneBuild.h"
#include "engine/assets/SceneShorthands.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace {
struct CachedFile {
    std::filesystem::file_time_type time;
    std::shared_ptr<const SceneNode> root;
};

struct LoaderState {
    std::filesystem::path folder;
    bool sourceRegistered = false;
    std::map<std::string, CachedFile, std::less<>> cache;
    std::map<std::string, SceneLoader::Shorthand, std::less<>> shorthands;
    std::vector<std::string> order;
    std::map<std::string, std::function<void(Object&)>, std::less<>> preparations;
};

LoaderState& State() {
    static LoaderState state = [] {
        LoaderState s;
        scene_build::AddStandardShorthands(s.shorthands, s.order, s.preparations);
        return s;
    }();
    return state;
}
} // namespace

namespace scene_build {

std::shared_ptr<const SceneNode> LoadFile(const std::filesystem::path& path) {
    std::error_code error;
    auto time = std::filesystem::last_write_time(path, error);
    std::string name = DisplayName(path);
    if (error) throw SceneError(name, 0, "the file can't be read (" + error.message() + ")");
    auto& cache = State().cache;
    auto key = path.lexically_normal().string();
    if (auto it = cache.find(key); it != cache.end() && it->second.time == time) return it->second.root;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SceneError(name, 0, "the file can't be opened");
    std::stringstream text;
    text << in.rdbuf();
    auto root = std::make_shared<const SceneNode>(ParseSceneText(text.str(), name));
    cache[key] = CachedFile{time, root};
    return root;
}

std::string DisplayName(const std::filesystem::path& path) {
    auto folder = State().folder;
    if (!folder.empty()) {
        auto relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
        if (!relative.empty() && !relative.string().starts_with("..")) return relative.generic_string();
    }
    return path.generic_string();
}

const std::vector<std::string>& ShorthandOrder() {
    return State().order;
}

const std::function<void(Object&)>* FindShorthandPreparation(std::string_view key) {
    auto& all = State().preparations;
    auto it = all.find(key);
    return it == all.end() ? nullptr : &it->second;
}

const SceneLoader::Shorthand* FindShorthand(std::string_view key) {
    auto& all = State().shorthands;
    auto it = all.find(key);
    return it == all.end() ? nullptr : &it->second;
}

SceneNode FromJson(const JsonValue& value) {
    SceneNode n;
    switch (value.Type()) {
    case JsonValue::Kind::Null: break;
    case JsonValue::Kind::Array:
        n.kind = SceneNode::Kind::List;
        for (const auto& i : value.Items())
            n.items.push_back(FromJson(i));
        break;
    case JsonValue::Kind::Object:
        n.kind = SceneNode::Kind::Map;
        for (int i = 0; i < value.Size(); ++i)
            n.members.emplace_back(value.KeyAt(i), FromJson(value.At(i)));
        break;
    case JsonValue::Kind::String:
        n.kind = SceneNode::Kind::Scalar;
        n.scalar = value.AsString();
        n.quoted = true;
        break;
    default:
        n.kind = SceneNode::Kind::Scalar;
        n.scalar = WriteJson(value);
        break;
    }
    return n;
}

} // namespace scene_build

void SceneLoader::SetContentFolder(std::filesystem::path folder) {
    auto& s = State();
    s.folder = std::move(folder);
    s.cache.clear();
    if (s.sourceRegistered) return;
    s.sourceRegistered = true;
    SceneManager::RegisterSceneSource([](std::string_view name, SceneBuilder& builder) {
        if (State().folder.empty() || !std::filesystem::exists(ScenePath(name))) return false;
        BuildScene(name, builder);
        return true;
    });
}

std::filesystem::path SceneLoader::ContentFolder() {
    return State().folder;
}

std::filesystem::path SceneLoader::ScenePath(std::string_view name) {
    return State().folder / "scenes" / (std::string(name) + ".yaml");
}

std::vector<std::string> SceneLoader::SpritesNamedIn(const std::filesystem::path& file) {
    std::vector<std::string> names;
    std::function<void(const SceneNode&)> entries = [&](const SceneNode& list) {
        if (!list.IsList()) return;
        for (const SceneNode& entry : list.items) {
            if (!entry.IsMap()) continue;
            if (const SceneNode* components = entry.Find("components"); components && components->IsMap())
                for (const auto& [typeName, fields] : components->members) {
                    const ComponentType* type = FindComponentType(typeName);
                    if (!type || !fields.IsMap()) continue;
                    for (const auto& [field, value] : fields.members)
                        if (value.IsScalar() && !value.scalar.empty() && type->HasMark(field, FieldMark::Sprite))
                            names.push_back(value.scalar);
                }
            if (const SceneNode* children = entry.Find("children")) entries(*children);
        }
    };
    entries(*scene_build::LoadFile(file));
    return names;
}

Ref<Object> SceneLoader::Instantiate(std::string_view templatePath, const Ref<Object>& parent, const JsonValue& with) {
    scene_build::Build build(nullptr);
    Ref<Object> root;
    auto create = [&](const std::string& name) {
        root = Object::Create(name, parent);
        // Nothing below the root may wake before its fields are read.
        root->SetActive(false);
        return root;
    };
    try {
        Ref<Object> made = build.Template(std::string(templatePath), scene_build::FromJson(with), create);
        build.ActivateWhenDone(made);
        build.Finish();
        return made;
    } catch (...) {
        if (root) DestroyImmediate(root);
        throw;
    }
}

Ref<Object> SceneLoader::InstantiateFile(const std::filesystem::path& file, const Ref<Object>& parent) {
    scene_build::Build build(nullptr);
    std::vector<Ref<Object>> made;
    auto create = [&](const std::string& name) {
        made.push_back(Object::Create(name, parent));
        made.back()->SetActive(false);
        return made.back();
    };
    try {
        auto roots = build.File(file, create);
        if (roots.size() != 1)
            throw SceneError(scene_build::DisplayName(file), 0, "a template is one object, not a list of them");
        build.ActivateWhenDone(roots.front());
        build.Finish();
        return roots.front();
    } catch (...) {
        for (auto& object : made)
            if (object && !object->IsDestroyed()) DestroyImmediate(object);
        throw;
    }
}

void SceneLoader::BuildScene(std::string_view name, SceneBuilder& builder) {
    scene_build::Build build(nullptr);
    build.File(ScenePath(name), [&](const std::string& n) { return builder.CreateRoot(n); });
    build.Finish();
}

void SceneLoader::Check(const std::filesystem::path& file, SceneCheckSink& sink) {
    Ref<Object> holder = Object::Create("Check");
    holder->SetActive(false);
    try {
        scene_build::Build build(&sink);
        build.File(State().folder / file, [&](const std::string& n) { return Object::Create(n, holder); });
        build.Finish();
    } catch (const SceneError& e) {
        sink.Mistake(e);
    }
    DestroyImmediate(holder);
}

void SceneLoader::RegisterShorthand(std::string key, Shorthand apply, std::function<void(Object&)> prepare) {
    auto& s = State();
    if (prepare) s.preparations[key] = std::move(prepare);
    if (!s.shorthands.contains(key)) s.order.push_back(key);
    s.shorthands[std::move(key)] = std::move(apply);
}
