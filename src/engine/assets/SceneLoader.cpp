#include "engine/assets/SceneLoader.h"

#include "base/Text.h"
#include "engine/animation/data/AnimationAssets.h"
#include "engine/animation/skeleton/SkeletonData.h"
#include "engine/assets/SceneBuild.h"
#include "engine/assets/SceneShorthands.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <span>
#include <sstream>
#include <thread>

namespace {
struct CachedFile {
    std::filesystem::file_time_type time;
    std::shared_ptr<const SceneNode> root;
};

struct LoaderState {
    std::filesystem::path folder;
    bool sourceRegistered = false;
    std::map<std::string, CachedFile, std::less<>> cache;
    /// Each file's name in messages, by its path as given: a template used many times names it at each use.
    std::map<std::string, std::string, std::less<>> displayNames;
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

/// Files parsed on a worker before the drawing thread asks for them. The worker parses one file at a time and
/// hands each over here; the drawing thread takes a file out of `ready` on its first use, waits when it is the one
/// being parsed, and otherwise parses it itself and claims it, so that the worker leaves it alone.
struct ParsesAhead {
    std::mutex lock;
    std::condition_variable handed;
    std::map<std::string, CachedFile, std::less<>> ready;
    /// Parsed, being parsed, failed or claimed: the worker starts none of these.
    std::set<std::string, std::less<>> seen;
    std::string current;
    /// What the worker parses next, front first. The templates a file uses go in front of what waits, so that each
    /// file asked for is followed by its templates, in the order its build needs them, before the next file.
    std::deque<std::filesystem::path> queue;
    std::filesystem::path folder;
    /// The worker is running; it ends when the queue is empty.
    bool working = false;
    // Last: destroyed first, so that the worker has stopped before what it writes to goes.
    std::jthread worker;
};

ParsesAhead& Ahead() {
    static ParsesAhead ahead;
    return ahead;
}

/// The name of one of a scene file's root entries, empty when it has none.
std::string RootName(const SceneNode& entry) {
    const SceneNode* name = entry.IsMap() ? entry.Find("name") : nullptr;
    return name && name->IsScalar() ? name->scalar : std::string();
}

std::string CacheKey(const std::filesystem::path& path) {
    return path.lexically_normal().string();
}

std::string DisplayNameIn(const std::filesystem::path& folder, const std::filesystem::path& path) {
    if (!folder.empty()) {
        auto relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
        if (!relative.empty() && !relative.string().starts_with("..")) return relative.generic_string();
    }
    return path.generic_string();
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The templates a parsed file uses by name; a name given through a parameter is left to the build.
void UsedTemplates(const SceneNode& node, std::vector<std::string>& out) {
    for (const auto& item : node.items)
        UsedTemplates(item, out);
    for (const auto& [key, value] : node.members) {
        if (key == "use" && value.IsScalar() && !value.scalar.empty() && value.scalar[0] != '$')
            out.push_back(value.scalar);
        UsedTemplates(value, out);
    }
}

void ParseAheadOn(const std::stop_token& stop) {
    auto& ahead = Ahead();
    for (;;) {
        std::filesystem::path path, folder;
        std::string key;
        {
            std::lock_guard held(ahead.lock);
            if (stop.stop_requested() || ahead.queue.empty()) {
                ahead.working = false;
                return;
            }
            path = std::move(ahead.queue.front());
            ahead.queue.pop_front();
            key = CacheKey(path);
            if (!ahead.seen.insert(key).second) continue;
            ahead.current = key;
            folder = ahead.folder;
        }
        std::shared_ptr<const SceneNode> root;
        std::filesystem::file_time_type time;
        try {
            std::error_code error;
            time = std::filesystem::last_write_time(path, error);
            // A file that does not read or parse is left to the build, which reports it where it is used.
            if (!error)
                root = std::make_shared<const SceneNode>(ParseSceneText(ReadText(path), DisplayNameIn(folder, path)));
        } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): reported by the build that uses it
        }
        std::vector<std::string> used;
        if (root) UsedTemplates(*root, used);
        {
            std::lock_guard held(ahead.lock);
            ahead.current.clear();
            if (root) ahead.ready[key] = CachedFile{time, root};
            for (auto it = used.rbegin(); it != used.rend(); ++it)
                ahead.queue.push_front(folder / (*it + ".yaml"));
        }
        ahead.handed.notify_all();
    }
}

/// Starts the worker on what waits in the queue, unless it is running and will get to it.
void WorkAhead(const std::filesystem::path& folder) {
    auto& ahead = Ahead();
    {
        std::lock_guard held(ahead.lock);
        ahead.folder = folder;
        // What the drawing thread has parsed already is not parsed again.
        for (const auto& [key, file] : State().cache)
            ahead.seen.insert(key);
        if (ahead.working) return;
        ahead.working = true;
    }
    // A worker that found the queue empty has ended or is about to.
    if (ahead.worker.joinable()) ahead.worker.join();
    ahead.worker = std::jthread(ParseAheadOn);
}

void StopWorkingAhead() {
    auto& ahead = Ahead();
    if (ahead.worker.joinable()) {
        ahead.worker.request_stop();
        ahead.worker.join();
    }
    std::lock_guard held(ahead.lock);
    ahead.ready.clear();
    ahead.seen.clear();
    ahead.queue.clear();
    ahead.working = false;
}

/// The file parsed ahead, when it was and has not changed since; otherwise nothing, and the caller parses it.
std::shared_ptr<const SceneNode> TakeParsedAhead(const std::string& key, std::filesystem::file_time_type time) {
    auto& ahead = Ahead();
    std::unique_lock held(ahead.lock);
    ahead.handed.wait(held, [&] { return ahead.current != key; });
    auto it = ahead.ready.find(key);
    if (it == ahead.ready.end()) {
        ahead.seen.insert(key);
        return nullptr;
    }
    auto file = std::move(it->second);
    ahead.ready.erase(it);
    return file.time == time ? file.root : nullptr;
}
} // namespace

namespace scene_build {

std::shared_ptr<const SceneNode> LoadFile(const std::filesystem::path& path) {
    std::error_code error;
    auto time = std::filesystem::last_write_time(path, error);
    if (error) throw SceneError(DisplayName(path), 0, "the file can't be read (" + error.message() + ")");
    auto& cache = State().cache;
    auto key = CacheKey(path);
    if (auto it = cache.find(key); it != cache.end() && it->second.time == time) return it->second.root;
    if (auto early = TakeParsedAhead(key, time)) {
        cache[key] = CachedFile{time, early};
        return early;
    }
    std::string name = DisplayName(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SceneError(name, 0, "the file can't be opened");
    std::stringstream text;
    text << in.rdbuf();
    auto root = std::make_shared<const SceneNode>(ParseSceneText(text.str(), name));
    cache[key] = CachedFile{time, root};
    return root;
}

std::string DisplayName(const std::filesystem::path& path) {
    auto& names = State().displayNames;
    auto it = names.find(path.native());
    if (it == names.end()) it = names.emplace(path.native(), DisplayNameIn(State().folder, path)).first;
    return it->second;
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
    // The folder it reads already: what was parsed from it stays (each file is still parsed again once it changes),
    // and so does the worker's parsing ahead.
    bool same = !s.folder.empty() && s.folder.lexically_normal() == folder.lexically_normal();
    if (!same) {
        StopWorkingAhead();
        s.folder = std::move(folder);
        s.cache.clear();
        s.displayNames.clear();
    }
    if (s.sourceRegistered) return;
    s.sourceRegistered = true;
    SceneManager::RegisterSceneSource([](std::string_view name, SceneBuilder& builder) {
        if (State().folder.empty() || !std::filesystem::exists(ScenePath(name))) return false;
        BuildScene(name, builder);
        return true;
    });
}

void SceneLoader::ParseScenesAhead(const std::vector<std::string>& names) {
    auto& s = State();
    if (s.folder.empty()) return;
    StopWorkingAhead();
    {
        auto& ahead = Ahead();
        std::lock_guard held(ahead.lock);
        for (const auto& name : names)
            ahead.queue.push_back(ScenePath(name));
    }
    WorkAhead(s.folder);
}

void SceneLoader::ParseTemplatesAhead(const std::filesystem::path& file) {
    auto& s = State();
    if (s.folder.empty()) return;
    std::vector<std::filesystem::path> first;
    if (auto it = s.cache.find(CacheKey(file)); it != s.cache.end()) {
        std::vector<std::string> used;
        UsedTemplates(*it->second.root, used);
        for (const auto& name : used)
            first.push_back(s.folder / (name + ".yaml"));
    } else {
        first.push_back(file);
    }
    {
        auto& ahead = Ahead();
        std::lock_guard held(ahead.lock);
        for (auto it = first.rbegin(); it != first.rend(); ++it)
            ahead.queue.push_front(*it);
    }
    WorkAhead(s.folder);
}

void SceneLoader::StopParsingAhead() {
    StopWorkingAhead();
}

bool SceneLoader::ParsingAhead() {
    auto& ahead = Ahead();
    std::lock_guard held(ahead.lock);
    return ahead.working;
}

std::filesystem::path SceneLoader::ContentFolder() {
    return State().folder;
}

std::filesystem::path SceneLoader::ScenePath(std::string_view name) {
    return State().folder / "scenes" / (std::string(name) + ".yaml");
}

std::vector<std::string> SceneLoader::SpritesNamedIn(const std::filesystem::path& file, const RootsRead& read) {
    std::vector<std::string> names;
    auto scene = scene_build::LoadFile(file);
    const auto& nameOf = RootName;
    std::vector<std::string> roots;
    if (read && scene->IsList())
        for (const SceneNode& entry : scene->items)
            roots.push_back(nameOf(entry));
    std::function<void(const SceneNode&, bool)> entries = [&](const SceneNode& list, bool top) {
        // A template's file is its one root object.
        std::span<const SceneNode> items(&list, 1);
        if (list.IsList())
            items = list.items;
        else if (!top || !list.IsMap())
            return;
        for (const SceneNode& entry : items) {
            if (!entry.IsMap() || (top && read && !read(roots, nameOf(entry)))) continue;
            if (const SceneNode* components = entry.Find("components"); components && components->IsMap())
                for (const auto& [typeName, fields] : components->members) {
                    const ComponentType* type = FindComponentType(typeName);
                    if (!type || !fields.IsMap()) continue;
                    for (const auto& [field, value] : fields.members)
                        if (value.IsScalar() && !value.scalar.empty() && type->HasMark(field, FieldMark::Sprite))
                            names.push_back(value.scalar);
                }
            if (const SceneNode* children = entry.Find("children")) entries(*children, false);
        }
    };
    entries(*scene, true);
    return names;
}

std::vector<std::string> SceneLoader::RigSpritesNamedIn(const std::filesystem::path& file, const RootsRead& read) {
    std::set<std::string> rigs, clips;
    std::function<void(const SceneNode&)> visit = [&](const SceneNode& node) {
        if (node.IsScalar()) {
            const std::string& name = node.scalar;
            if (name.ends_with(".rig") || name.ends_with(".rig.yaml"))
                rigs.insert(name);
            else if (name.ends_with(".clips") || name.ends_with(".clips.yaml"))
                clips.insert(name);
        }
        for (const auto& item : node.items)
            visit(item);
        for (const auto& member : node.members)
            visit(member.second);
    };
    auto scene = scene_build::LoadFile(file);
    if (read && scene->IsList()) {
        std::vector<std::string> roots;
        for (const SceneNode& entry : scene->items)
            roots.push_back(RootName(entry));
        for (const SceneNode& entry : scene->items)
            if (read(roots, RootName(entry))) visit(entry);
    } else {
        visit(*scene);
    }
    std::vector<std::string> names;
    auto add = [&](std::vector<std::string> more) { names.insert(names.end(), more.begin(), more.end()); };
    for (const auto& rig : rigs)
        try {
            add(AnimationAssets::Load<SkeletonData>(rig)->SpriteNames());
        } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): the skeleton reports it when it wakes
        }
    for (const auto& clip : clips)
        try {
            add(AnimationAssets::Load<SkeletonClipFile>(clip)->AttachmentNames());
        } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): the skeleton reports it when it wakes
        }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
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
