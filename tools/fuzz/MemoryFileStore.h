/*
 * Keeps the files in one map from path to bytes, with no folder entries: a folder is there only as
 * the front part of some file's path. Exists and ListFiles work that out on each call, while Read,
 * Write and Delete go by the exact path.
 */
#pragma once
#include "platform/files/FileStore.h"

#include <map>
#include <string>

namespace fuzz {

/// A writable folder held in memory: a save can be read and written many thousand times a second.
class MemoryFileStore : public platform::FileStore {
public:
    std::optional<std::string> Read(std::string_view path) const override {
        auto it = files.find(std::string(path));
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    void Write(std::string_view path, std::string_view bytes) override { files[std::string(path)] = bytes; }
    bool Exists(std::string_view path) const override {
        // The added slash keeps "save" from matching "saves/a", yet lets "save/a" make the folder
        // "save" exist.
        std::string p(path);
        for (const auto& [name, bytes] : files)
            if (name == p || name.starts_with(p + "/")) return true;
        return false;
    }
    bool Delete(std::string_view path) override { return files.erase(std::string(path)) > 0; }
    std::vector<std::string> ListFiles(std::string_view folder) const override {
        std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
        std::vector<std::string> names;
        // Only files directly in the folder: for "a", "a/x" is listed as "x" and "a/b/y" is left
        // out for its further slash.
        for (const auto& [name, bytes] : files)
            if (name.starts_with(prefix) && name.find('/', prefix.size()) == std::string::npos)
                names.push_back(name.substr(prefix.size()));
        return names;
    }
    std::vector<std::string> ListFolders(std::string_view) const override { return {}; }
    std::string FullPath(std::string_view path) const override { return "/memory/" + std::string(path); }
    bool IsWritable() const override { return true; }

    std::map<std::string, std::string> files;
};

} // namespace fuzz
