#pragma once
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

/// Builds every scene and template of a built data folder (scenes/ and ui/) and lists what
/// is wrong with them, one "file:line: reason" each, without stopping at the first.
class ContentCheck {
public:
    explicit ContentCheck(std::filesystem::path content);
    /// Also checks the scenes of a served folder's content network (`served`/cdn/scenes): the kitchens that do
    /// not ship in the build, with the sprites of its atlases (`served`/cdn/atlases).
    void AddServedScenes(std::filesystem::path served);

    /// Checks every file; answers the faults found, in file order.
    std::vector<std::string> Run();
    /// Checks one file, relative to the content folder.
    void CheckFile(const std::filesystem::path& relative);
    const std::vector<std::string>& Faults() const { return faults; }
    int FilesChecked() const { return files; }

private:
    /// Adds the sprite names of every atlas page description of a folder.
    void ReadAtlases(const std::filesystem::path& folder);
    friend class CheckSink;
    void Fault(const std::string& file, int line, const std::string& reason);
    bool SpriteExists(const std::string& name) const { return sprites.contains(name); }
    bool SoundExists(const std::string& name) const;
    /// Whether an English text table holds the key (any set: a marked field does not say which set it reads).
    bool TextKeyExists(const std::string& key) const { return textKeys.contains(key); }

    std::filesystem::path content;
    std::filesystem::path servedScenes;
    std::set<std::string, std::less<>> sprites;
    std::set<std::string, std::less<>> textKeys;
    std::vector<std::string> faults;
    int files = 0;
};
