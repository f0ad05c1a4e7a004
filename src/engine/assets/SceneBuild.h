#pragma once
// Engine-internal: one pass of building objects from scene files, shared by scene loads,
// template instances and the content check.
#include "engine/assets/SceneLoader.h"
#include "engine/assets/SceneText.h"
#include "engine/scene/Object.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace scene_build {

/// The parsed file, cached until it changes on disk. Throws SceneError.
std::shared_ptr<const SceneNode> LoadFile(const std::filesystem::path& path);
/// The file name used in messages: relative to the content folder where it can be.
std::string DisplayName(const std::filesystem::path& path);
const SceneLoader::Shorthand* FindShorthand(std::string_view key);
/// Every shorthand key, in the order they are applied.
const std::vector<std::string>& ShorthandOrder();
/// What a shorthand needs on its object before any field is read, or nullptr.
const std::function<void(Object&)>* FindShorthandPreparation(std::string_view key);
/// Parameters given by code, as if written in a file.
SceneNode FromJson(const JsonValue& value);

/// Objects are made in one sweep and filled in a second, so that references may point forwards.
class Build {
public:
    using Create = std::function<Ref<Object>(const std::string& name)>;
    explicit Build(SceneCheckSink* sink) : sink(sink) {}

    /// Builds the entries of a file: one root for a mapping, one per item for a list.
    std::vector<Ref<Object>> File(const std::filesystem::path& path, const Create& create);
    /// Builds a template with parameters given by code.
    Ref<Object> Template(const std::filesystem::path& path, const SceneNode& with, const Create& create);
    /// Marks a root that was made inactive to be activated at the end, unless its file says otherwise.
    void ActivateWhenDone(const Ref<Object>& root) { activateAtEnd.push_back(root); }
    /// Reads fields, applies shorthands and bindings, then sets activity: roots last.
    void Finish();

private:
    struct Scope {
        std::string file;
        std::map<std::string, std::vector<Ref<Object>>, std::less<>> names;
    };
    enum class Step { Fields, Shorthand, Binding };
    struct Pending {
        Step step;
        Ref<Object> object;
        Ref<Component> component;
        std::string key;
        const SceneNode* node;
        int scope;
    };

    Ref<Object> Entry(const SceneNode& node, int scope, const Create& create, int depth);
    Ref<Object> Use(const SceneNode& entry, int scope, const Create& create, int depth);
    /// The template `file` with the values of its parameters in place: a copy it keeps, or the file itself when it
    /// names none of them.
    const SceneNode& Substitute(const std::shared_ptr<const SceneNode>& file, const SceneNode* params,
                                const SceneNode* with, int outer, int inner, const std::string& templateName);
    void Components(const SceneNode& list, const Ref<Object>& object, int scope);
    void ReadFields(const Pending& p);
    void ApplyShorthand(const Pending& p);
    void Bind(const Pending& p);
    JsonValue ToJson(const SceneNode& node, int scope);
    Ref<Object> Lookup(std::string_view path, int scope, int line);
    int NewScope(std::string file);

    [[noreturn]] void Stop(int scope, int line, const std::string& reason) const;
    void Report(int scope, int line, const std::string& reason) const;

    SceneCheckSink* sink;
    std::deque<Scope> scopes;
    std::deque<SceneNode> owned;
    std::vector<std::shared_ptr<const SceneNode>> files;
    std::vector<Pending> pending;
    std::vector<std::pair<Ref<Object>, bool>> activity;
    std::vector<Ref<Object>> resolved;
    std::vector<Ref<Object>> activateAtEnd;
    /// Where the children of an entry that uses a template go, by the template's root.
    std::map<const Object*, Ref<Object>> slots;
};

} // namespace scene_build
