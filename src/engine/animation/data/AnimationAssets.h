#pragma once
#include "base/Handle.h"
#include "base/Json.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

/// Animation data (controllers, rigs, particle looks, timelines) read once from the content
/// folder by name and shared. A name is a path below the content folder, such as
/// "anim/popup.controller.yaml"; ".yaml" is added when the name does not end in it.
class AnimationAssets {
public:
    /// The folder names are relative to; "content" until set.
    static void SetContentFolder(std::filesystem::path folder);
    static const std::filesystem::path& ContentFolder();

    /// The asset, read through `T::FromJson(json, name)` on first use. Throws when the file is
    /// missing or malformed; a failed read is not kept, so a fixed file loads next time.
    template <class T>
    static Shared<const T> Load(std::string_view name) {
        auto made = Find(typeid(T), name, [](const JsonValue& json, std::string_view source) {
            return std::static_pointer_cast<const void>(std::make_shared<const T>(T::FromJson(json, source)));
        });
        return Shared<const T>(std::static_pointer_cast<const T>(made));
    }
    /// Puts an asset under a name, in place of a file (tools and tests), or one made from others (a rig with
    /// further clips) to be shared as a read one is.
    template <class T>
    static void Put(std::string_view name, Shared<const T> asset) {
        Store(typeid(T), name, asset.Std());
    }
    /// The asset read or put under `name`, or none; nothing is read.
    template <class T>
    static Shared<const T> Kept(std::string_view name) {
        return Shared<const T>(std::static_pointer_cast<const T>(Stored(typeid(T), name)));
    }
    /// Forgets everything read, so that changed files are read again.
    static void Clear();

private:
    using Maker = std::function<std::shared_ptr<const void>(const JsonValue&, std::string_view)>;
    static std::shared_ptr<const void> Find(std::type_index type, std::string_view name, const Maker& make);
    static void Store(std::type_index type, std::string_view name, std::shared_ptr<const void> asset);
    static std::shared_ptr<const void> Stored(std::type_index type, std::string_view name);
};
