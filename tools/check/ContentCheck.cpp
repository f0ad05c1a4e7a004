/*
 * Builds scene files through SceneLoader and compares what their components refer to with the
 * names the content holds. The constructor points the scene and animation loaders at the content
 * folder and gathers sprite names and text keys; Run then finds the files and hands each to
 * SceneLoader::Check with a CheckSink. The sink receives mistakes and built components, and
 * everything it finds goes through ContentCheck::Fault into one list. AddServedScenes has to come
 * before Run, which would otherwise miss both the served scenes and their sprites.
 */
#include "check/ContentCheck.h"

#include "base/Json.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorController.h"
#include "engine/animation/data/AnimationAssets.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/SceneText.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {
// A file that can't be opened comes back as an empty string rather than an error, so it is up to
// the caller's parser to object.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

/// Looks at each built component's marked fields and bindings.
class CheckSink : public SceneCheckSink, public FieldInspector {
public:
    explicit CheckSink(ContentCheck& check) : check(check) {}

    void Mistake(const SceneError& e) override { check.Fault(e.File(), e.Line(), e.Reason()); }
    void Built(Component& component, const std::string& file, int line) override {
        // These three are set before inspectFields, because the Reference, Call and Text callbacks
        // read them to look up marks and to place their faults. Only the address of the file name
        // is kept, so the caller's string must outlive the inspection.
        type = &component.GetComponentType();
        this->file = &file;
        this->line = line;
        type->inspectFields(component, *this);
        Animation(component);
    }
    // An unbound field is a fault only when it is marked as required.
    void Reference(std::string_view field, bool bound) override {
        if (!bound && type->HasMark(field, FieldMark::Required))
            Fault(std::string(type->name) + "." + std::string(field) + " is required but refers to nothing");
    }
    void Call(std::string_view field, std::string_view component, std::string_view operation) override {
        std::string call = std::string(type->name) + "." + std::string(field) + " calls " + std::string(component) +
                           "." + std::string(operation);
        // The operation is looked up only on a component type that exists, so a wrong component
        // name gives one fault, not two.
        const ComponentType* target = FindComponentType(component);
        if (!target)
            Fault(call + ", but there is no component " + std::string(component));
        else if (!target->FindOperation(operation))
            Fault(call + ", but " + std::string(component) + " has no operation " + std::string(operation));
    }
    void Text(std::string_view field, std::string_view value) override {
        // An empty name means that nothing was chosen, which is no fault even in a marked field.
        if (value.empty()) return;
        std::string name(value);
        std::string where = std::string(type->name) + "." + std::string(field);
        // The marks are tested independently, so a field with several of them can give several
        // faults.
        if (type->HasMark(field, FieldMark::Sprite) && !check.SpriteExists(name))
            Fault(where + " names the sprite \"" + name + "\", which no atlas holds");
        if (type->HasMark(field, FieldMark::Sound) && !check.SoundExists(name))
            Fault(where + " names the sound \"" + name + "\", which audio/ does not hold");
        if (type->HasMark(field, FieldMark::TextKey) && !check.TextKeyExists(name))
            Fault(where + " names the text \"" + name + "\", which no English text table holds");
    }

private:
    void Fault(const std::string& reason) { check.Fault(*file, line, reason); }

    /// Controllers, rigs and the clips they name are read as the game would read them.
    void Animation(Component& component) {
        // An exception from loading becomes a fault at this component, so the rest of the scene is
        // still checked.
        try {
            if (auto* animator = ComponentCast<Animator>(&component); animator && !animator->controller.empty()) {
                // The result is dropped; the load is made for the exception it may throw.
                AnimationAssets::Load<AnimatorController>(animator->controller);
            } else if (auto* skeleton = ComponentCast<SkeletonRenderer>(&component);
                       skeleton && !skeleton->rig.empty()) {
                // The rig has to be initialized before HasAnimation can be asked about its clips.
                skeleton->Initialize(true);
                if (!skeleton->animationName.empty() && !skeleton->HasAnimation(skeleton->animationName))
                    Fault(std::string(type->name) + ".animationName names the clip \"" + skeleton->animationName +
                          "\", which " + skeleton->rig + " and its clip files lack");
            }
        } catch (const std::exception& e) {
            Fault(std::string(type->name) + ": " + e.what());
        }
    }

    ContentCheck& check;
    // Null until the first Built, so the field callbacks may run only from within it.
    const ComponentType* type = nullptr;
    const std::string* file = nullptr;
    int line = 0;
};

ContentCheck::ContentCheck(std::filesystem::path folder) : content(std::move(folder)) {
    // Uses the member, since the parameter has been moved from by now.
    SceneLoader::SetContentFolder(content);
    AnimationAssets::SetContentFolder(content);
    // With an error code, a missing text folder gives the end iterator and the loop is skipped
    // instead of throwing.
    std::error_code ignored;
    ReadAtlases(content / "atlases");
    // The English tables ship in the build; every other language is a translation of them.
    for (auto it = std::filesystem::recursive_directory_iterator(content / "text", ignored);
         it != std::filesystem::recursive_directory_iterator(); ++it) {
        if (it->path().filename() != "English.json") continue;
        try {
            JsonValue table = ParseJson(ReadAll(it->path()));
            for (const auto& entry : table.Items())
                textKeys.insert(entry["localizeKey"].AsString());
        } catch (const std::exception& e) {
            Fault(it->path().lexically_relative(content).string(), 0, e.what());
        }
    }
}

void ContentCheck::ReadAtlases(const std::filesystem::path& folder) {
    std::error_code ignored;
    for (auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        if (entry.path().extension() != ".json" || entry.path().filename() == "catalog.json") continue;
        try {
            JsonValue atlas = ParseJson(ReadAll(entry.path()));
            // Names from all folders land in one set, so a sprite counts as existing whichever
            // atlas holds it.
            for (const auto& name : atlas["sprites"].Keys())
                sprites.insert(name);
        } catch (const std::exception& e) {
            Fault("atlases/" + entry.path().filename().string(), 0, e.what());
        }
    }
}

void ContentCheck::AddServedScenes(std::filesystem::path served) {
    // A path here is also what makes Run look for served scenes.
    servedScenes = served / "cdn" / "scenes";
    // The later kitchens draw the atlases that the content build wrote for the content network.
    ReadAtlases(served / "cdn" / "atlases");
}

bool ContentCheck::SoundExists(const std::string& name) const {
    // The name carries no extension: "click" is found as audio/click.wav or audio/click.ogg.
    return std::filesystem::exists(content / "audio" / (name + ".wav")) ||
           std::filesystem::exists(content / "audio" / (name + ".ogg"));
}

void ContentCheck::Fault(const std::string& file, int line, const std::string& reason) {
    std::string text = file + ":" + std::to_string(line) + ": " + reason;
    // The same fault at the same place, met again while building another scene, is listed once.
    if (std::find(faults.begin(), faults.end(), text) == faults.end()) faults.push_back(text);
}

void ContentCheck::CheckFile(const std::filesystem::path& relative) {
    ++files;
    CheckSink sink(*this);
    SceneLoader::Check(relative, sink);
}

std::vector<std::string> ContentCheck::Run() {
    std::vector<std::filesystem::path> found;
    for (const char* folder : {"scenes", "ui"}) {
        std::error_code ignored;
        for (auto it = std::filesystem::recursive_directory_iterator(content / folder, ignored);
             it != std::filesystem::recursive_directory_iterator(); ++it)
            if (it->path().extension() == ".yaml") found.push_back(it->path().lexically_relative(content));
    }
    // Served scenes are built with the templates of the content folder, as the game builds their downloads.
    if (!servedScenes.empty()) {
        std::error_code ignored;
        // Looks only at the folder itself, not below it. The paths are made absolute because they
        // are not relative to the content folder as those above are.
        for (auto it = std::filesystem::directory_iterator(servedScenes, ignored);
             it != std::filesystem::directory_iterator(); ++it)
            if (it->path().extension() == ".yaml") found.push_back(std::filesystem::absolute(it->path()));
    }
    // Directory order is unspecified, so sorting keeps the order of checking steady between runs.
    std::sort(found.begin(), found.end());
    for (auto& f : found)
        CheckFile(f);
    // In file order, then line order, whichever step found them.
    std::sort(faults.begin(), faults.end(), [](const std::string& a, const std::string& b) {
        auto split = [](const std::string& s) {
            auto colon = s.find(':');
            // The line is compared as a number, so "a.yaml:9:" comes before "a.yaml:10:", which
            // plain text order would reverse. atoi stops at the colon after the digits.
            return std::pair(s.substr(0, colon), std::atoi(s.c_str() + colon + 1));
        };
        auto ka = split(a), kb = split(b);
        // Faults on the same line fall back to their full text, which keeps the order definite.
        return ka != kb ? ka < kb : a < b;
    });
    return faults;
}
