/*
 * Moves content texts between memory and files of the data folder, and keeps the directory that
 * lists stored level tables. Names and paths are checked first, then texts pass through
 * EncodePartFile on the way out and DecodePartFile on the way in. Failed saves are logged and
 * reported as events, while failed loads are logged and give an empty text or an empty record. The
 * directory functions share the storage member, which loading replaces, saving turns into JSON and
 * deleting walks through.
 */
#include "base/Json.h"
#include "game/core/persistence/PartFile.h"
#include "game/core/persistence/SaveEnvironment.h"
#include "game/core/persistence/SaveSystem.h"
#include "platform/files/FileStore.h"
#include "platform/files/RelativePath.h"

#include <exception>

namespace {

// Content names come from remote lists; only a plain name of the data folder itself is accepted, so that no name
// can reach another folder.
bool IsPlainFileName(std::string_view name) {
    // Both slash kinds are refused, so "a/b.stg" and "a\b.stg" fail alike on every platform. An
    // embedded NUL is refused because C file calls would end the name there and open a different
    // file from the one checked.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

// Turns the exception of CheckRelativePath into a plain answer. Unlike IsPlainFileName this lets
// subfolders through, but a backslash is still refused.
bool IsRelativePath(std::string_view path) {
    try {
        platform::CheckRelativePath(path);
        return path.find('\\') == std::string_view::npos;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

// Lets exceptions from encoding or writing pass through; each caller here catches them and adds
// its own log line and event.
void SaveSystem::WriteContent(std::string_view content, const std::string& path) {
    files.Write(path, EncodePartFile(content));
}

std::optional<std::string> SaveSystem::SaveFileByName(std::string_view content, std::string_view fileName) {
    std::string name(fileName);
    try {
        // Thrown inside the try so that a refused name takes the same route as a failed write:
        // log, event, no path.
        if (!IsPlainFileName(name)) throw std::invalid_argument("not a plain file name");
        WriteContent(content, name);
        return files.FullPath(name);
    } catch (const std::exception& error) {
        environment.LogError("SaveFileByName Fails " + name);
        environment.FireEvent("SaveFileByName", std::string(error.what()) + " " + name);
        return std::nullopt;
    }
}

bool SaveSystem::SaveFile(std::string_view content, std::string_view path) {
    std::string where(path);
    try {
        if (!IsRelativePath(where)) throw std::invalid_argument("not a path inside the data folder");
        WriteContent(content, where);
        return true;
    } catch (const std::exception& error) {
        environment.LogError("SaveFile Fails " + std::string(error.what()) + " " + where);
        environment.FireEvent("SaveDataLocallyFails", std::string(error.what()) + " " + where);
        return false;
    }
}

void SaveSystem::SaveDataLocally(std::string_view text, GameDataEnum part) {
    const std::string path = GameDataKeyName(part) + LegacyExtension;
    try {
        std::string bytes = EncodePartFile(text);
        // With the marker present, 10 new bytes over an old file of 14 give 14 bytes: the new 10,
        // then the old bytes 10 to 13. An old file of 10 bytes or fewer adds nothing.
        if (files.Exists(LegacySaveFile))
            if (auto old = files.Read(path); old && old->size() > bytes.size()) bytes += old->substr(bytes.size());
        files.Write(path, bytes);
    } catch (const std::exception& error) {
        environment.LogError("SaveDataLocally Fails " + std::string(error.what()));
        environment.FireEvent("SaveDataLocallyFails", error.what());
    }
}

std::optional<std::string> SaveSystem::SaveLevelFile(std::string_view content, std::string_view name) {
    std::string fileName = std::string(name) + LevelFileExtension;
    try {
        // Checks the name before the extension is added, since an empty name would become ".stg"
        // and pass.
        if (!IsPlainFileName(name)) throw std::invalid_argument("not a plain file name");
        WriteContent(content, fileName);
        return files.FullPath(fileName);
    } catch (const std::exception& error) {
        environment.LogError("SaveLevelFile Fails " + std::string(error.what()) + " " + std::string(name));
        environment.FireEvent("SaveLevelFile", std::string(error.what()) + " " + std::string(name));
        return std::nullopt;
    }
}

// Answers "" both for a missing file and for one that does not decode; only the log tells them
// apart.
std::string SaveSystem::ReadContent(const std::string& path, std::string_view shownName) {
    auto bytes = files.Read(path);
    if (!bytes) {
        environment.Log("Cannot open a file that dont exist " + std::string(shownName));
        return "";
    }
    try {
        return DecodePartFile(*bytes);
    } catch (const std::exception& error) {
        environment.LogWarning(std::string("Error Loading saved file, Corrupted file or mismatched structure ") +
                               error.what());
        environment.Log("loaded desirealized object is null");
        return "";
    }
}

std::string SaveSystem::LoadFileByName(std::string_view fileName) {
    if (!IsPlainFileName(fileName)) {
        environment.Log("Cannot open a file that dont exist " + std::string(fileName));
        return "";
    }
    return ReadContent(std::string(fileName), fileName);
}

std::string SaveSystem::LoadFileAtPath(std::string_view path) {
    if (!IsRelativePath(path)) {
        environment.Log("Cannot open a file that dont exist " + std::string(path));
        return "";
    }
    return ReadContent(std::string(path), path);
}

bool SaveSystem::IsFileExist(std::string_view fileName) const {
    try {
        // A refused name and a failing existence check share the handler below, so both log an
        // error and answer false.
        if (!IsPlainFileName(fileName)) throw std::invalid_argument("not a plain file name");
        return files.Exists(fileName);
    } catch (const std::exception&) {
        environment.LogError("Fail To Check File Exist : " + std::string(fileName));
        return false;
    }
}

std::string SaveSystem::GetRemoteLevelDirectoryJson() const {
    return ToJson(storage->directoryData);
}

std::string SaveSystem::GetRemoteNarrativeJson() const {
    return ToJson(storage->narrativeDirectory);
}

Shared<SaveSpace::StorageData> SaveSystem::LoadStorageDirectory() {
    environment.Log("Loading Directory");
    if (!files.Exists(StorageFileName)) {
        environment.Log("Storage DB dont exist creating empty");
        // This catches its own write failure; the read below then finds no file, throws, and ends
        // in the empty record.
        SaveStorageDirectory();
    }
    try {
        auto bytes = files.Read(StorageFileName);
        if (!bytes) throw std::runtime_error("the storage directory is missing");
        auto record = FromJson<SaveSpace::Storage>(DecodePartFile(*bytes));
        auto loaded = MakeShared<SaveSpace::StorageData>();
        // The file holds JSON inside JSON: the outer record gives two strings, and each is parsed
        // again into its own directory. The member is replaced only after both succeed, so a
        // half-filled record is never kept.
        FromJsonOverlay(loaded->directoryData, record.directoryJson);
        FromJsonOverlay(loaded->narrativeDirectory, record.narrativeJson);
        storage = loaded;
    } catch (const std::exception& error) {
        environment.LogWarning(std::string("Error Loading saved file, Corrupted file or mismatched structure ") +
                               error.what());
        storage = MakeShared<SaveSpace::StorageData>();
        environment.Log("New Storage Created");
    }
    return storage;
}

void SaveSystem::SaveStorageDirectory() {
    SaveSpace::Storage record{GetRemoteLevelDirectoryJson(), GetRemoteNarrativeJson()};
    try {
        WriteContent(ToJson(record), StorageFileName);
    } catch (const std::exception& error) {
        environment.LogError(std::string("SaveStorageDirectory Fails ") + error.what());
        environment.FireEvent("SaveStorageDirectory", error.what());
    }
}

void SaveSystem::DeleteStorage() {
    environment.LogWarning("Deleting Storage Data");
    // Reloads from disk first, so the entries walked are those of the directory file and not
    // unsaved ones in memory.
    LoadStorageDirectory();
    // Stored paths are full paths of this data folder; any other path is left alone.
    std::string prefix = files.FullPath("");
    // The closing slash keeps a sibling folder from matching: with "/data/", the path
    // "/data2/a.stg" is skipped, while "/data/a.stg" gives "a.stg". A path in a subfolder leaves
    // "sub/a.stg", which the plain name check skips.
    if (prefix.empty() || prefix.back() != '/') prefix += '/';
    for (const auto& entry : storage->directoryData.directory) {
        const std::string& path = entry.savePath;
        if (path.rfind(prefix, 0) != 0) continue;
        std::string name = path.substr(prefix.size());
        if (!IsPlainFileName(name)) continue;
        // Caught per entry, so one file that cannot be deleted does not keep the rest from being
        // tried.
        try {
            files.Delete(name);
        } catch (const std::exception& error) {
            environment.LogError(error.what());
        }
    }
    // Goes last because the entries above are read from this file.
    files.Delete(StorageFileName);
}
