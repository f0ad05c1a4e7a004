#pragma once
#include "base/Handle.h"
#include "base/Json.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Component;
class Object;
class SceneBuilder;
class SceneError;

/// Sees a file being built for the content check: every mistake, in place of a thrown
/// SceneError, and every component with the place it was written.
class SceneCheckSink {
public:
    virtual ~SceneCheckSink() = default;
    virtual void Mistake(const SceneError& error) = 0;
    virtual void Built(Component& component, const std::string& file, int line) {}
};

/// Builds objects from the YAML scene and template files of the content folder (the format is
/// described in docs/scenes.md). Files are read when used, so a changed scene needs no compile;
/// a file is parsed again once its modification time changes.
class SceneLoader {
public:
    /// Scenes load from `folder`/scenes/<name>.yaml and templates from `folder`/<path>.yaml. The
    /// first call also makes the scene manager ask this loader for scenes. Naming the folder it has already keeps
    /// what was parsed from it; another folder starts afresh.
    static void SetContentFolder(std::filesystem::path folder);
    static std::filesystem::path ContentFolder();
    /// The file a scene name stands for: "Showcase" is scenes/Showcase.yaml.
    static std::filesystem::path ScenePath(std::string_view name);
    /// Parses the files of scenes that will load soon, and the templates they use, on a worker thread, in the order
    /// given; a load takes each file from there, or waits for the one being parsed, instead of parsing it on the
    /// drawing thread. A file that changes meanwhile is parsed again, and one that does not parse is reported by
    /// the build that uses it, as without this. A new call, or a new content folder, stops the one before.
    static void ParseScenesAhead(const std::vector<std::string>& names);
    /// Parses the templates that a file about to be built uses (and the file, when it has not been read yet) on the
    /// same worker, ahead of what waits there, keeping what has been parsed ahead so far: for a scene known only
    /// once the game knows where it goes, as a downloaded kitchen.
    static void ParseTemplatesAhead(const std::filesystem::path& file);
    /// Whether the worker has files left to parse.
    static bool ParsingAhead();
    /// Stops the worker once the file it parses is done, and lets go of what it parsed. The game's end calls it: at
    /// the process's exit the parser's own tables are taken down, and a worker still parsing would read them gone.
    static void StopParsingAhead();

    /// Builds a template ("ui/kit/PrimaryButton") under `parent` (or as a root of the active
    /// scene), with parameters from the members of `with`. Objects are created and enabled
    /// only once everything is in place. Throws SceneError; nothing is left behind then.
    static Ref<Object> Instantiate(std::string_view templatePath, const Ref<Object>& parent = {},
                                   const JsonValue& with = JsonValue());
    /// Builds the template held by a file anywhere on disk (a downloaded copy) under `parent`, as
    /// Instantiate does; the templates it uses come from the content folder. Throws SceneError.
    static Ref<Object> InstantiateFile(const std::filesystem::path& file, const Ref<Object>& parent = {});
    /// Given the names of a scene's root objects, whether what the root object `root` names is read as the scene
    /// loads (Display::SetReadAtLoad).
    using RootsRead = std::function<bool(const std::vector<std::string>& roots, const std::string& root)>;
    /// The sprites that the fields of a file's own objects name (not those of the templates it uses), in file
    /// order, a template's file counting as its one root object; with `read`, only those of the root objects it answers
    /// true for and their children. Throws SceneError when it does not read.
    static std::vector<std::string> SpritesNamedIn(const std::filesystem::path& file, const RootsRead& read = {});
    /// The sprites of the skeletons' rigs and clip files ("rigs/chef.rig", "anim/customer.clips") that a file names
    /// anywhere: in its objects' fields, in what it hands its templates and in its tables of records (as the
    /// guests a kitchen picks from), whose rigs are only chosen as it plays. The rigs and clips are read as their
    /// skeletons will read them, and kept; one that does not read is left to its skeleton to report. Throws
    /// SceneError when the file does not read. With `read`, only those that the root objects it answers true for
    /// name, as SpritesNamedIn.
    static std::vector<std::string> RigSpritesNamedIn(const std::filesystem::path& file, const RootsRead& read = {});
    /// Fills a scene being loaded from its file. Throws SceneError.
    static void BuildScene(std::string_view name, SceneBuilder& builder);
    /// Builds a file (relative to the content folder) under an inactive holder, reporting to
    /// `sink`, then destroys what it built.
    static void Check(const std::filesystem::path& file, SceneCheckSink& sink);

    /// A key an object entry may hold beside its components, as `at`, `size` or `layer`. It is
    /// applied after the object's component fields are read.
    using Shorthand = std::function<void(Object& object, const JsonValue& value)>;
    /// `prepare`, when given, runs as soon as the object exists, before any reference to it is
    /// resolved: it adds what the shorthand works on (a RectTransform for `size`).
    static void RegisterShorthand(std::string key, Shorthand apply, std::function<void(Object&)> prepare = {});
};
