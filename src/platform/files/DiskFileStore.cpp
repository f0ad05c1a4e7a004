/*
 * Carries out file operations below one root folder. Each public operation first has its relative
 * path checked, then joined to the root, and only then touches the disk; changes to single files
 * also require a writable store. Reading, replacing and flushing are handed to the AtomicFile
 * functions, while deleting, testing and listing are done here.
 */
#include "platform/files/DiskFileStore.h"

#include "platform/PlatformError.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/RelativePath.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

DiskFileStore::DiskFileStore(std::string root, Access access) : root(std::move(root)), access(access) {}

// Accepts the empty path as the root itself, which listing relies on.
std::string DiskFileStore::FullPath(std::string_view path) const {
    CheckRelativePath(path, true);
    return JoinPath(root, path);
}

std::optional<std::string> DiskFileStore::Read(std::string_view path) const {
    // Not redundant with FullPath: this stricter check refuses the empty path, which FullPath lets
    // through.
    CheckRelativePath(path);
    return ReadWholeFile(FullPath(path));
}

void DiskFileStore::Write(std::string_view path, std::string_view bytes) {
    CheckRelativePath(path);
    RequireWritable(path);
    std::string full = FullPath(path);
    // For root "/data" and "Logs/a.log" this creates "/data/Logs", which the temporary file needs
    // as well.
    MakeFolders(fs::path(full).parent_path().string());
    WriteFileAtomically(full, bytes);
}

void DiskFileStore::WriteUnflushed(std::string_view path, std::string_view bytes) {
    CheckRelativePath(path);
    RequireWritable(path);
    std::string full = FullPath(path);
    MakeFolders(fs::path(full).parent_path().string());
    // 0644 is the default mode, spelled out only to reach the flushing argument.
    WriteFileAtomically(full, bytes, 0644, Flushing::Later);
}

void DiskFileStore::Flush(const std::vector<std::string>& paths) {
    // The whole list is checked before anything is flushed, so one refused path stops the call
    // without partial work.
    std::vector<std::string> full;
    for (const auto& path : paths) {
        CheckRelativePath(path);
        full.push_back(FullPath(path));
    }
    FlushFiles(full);
}

bool DiskFileStore::Exists(std::string_view path) const {
    struct stat info{};
    // Follows symbolic links, and any failure of stat, not just a missing entry, gives false.
    return ::stat(FullPath(path).c_str(), &info) == 0;
}

bool DiskFileStore::Delete(std::string_view path) {
    CheckRelativePath(path);
    RequireWritable(path);
    std::string full = FullPath(path);
    // unlink does not remove folders, so naming one ends in the exception below.
    if (::unlink(full.c_str()) == 0) return true;
    if (errno == ENOENT) return false;
    throw PlatformError("Cannot delete the file \"" + full + "\": " + LastSystemError());
}

std::vector<std::string> DiskFileStore::ListFiles(std::string_view folder) const {
    return List(folder, false);
}

std::vector<std::string> DiskFileStore::ListFolders(std::string_view folder) const {
    return List(folder, true);
}

std::vector<std::string> DiskFileStore::List(std::string_view folder, bool folders) const {
    std::string full = FullPath(folder);
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator it(full, error);
    if (error) {
        if (error == std::errc::no_such_file_or_directory) return names;
        throw PlatformError("Cannot list the folder \"" + full + "\": " + error.message());
    }
    for (const auto& entry : it) {
        // An entry whose type cannot be determined, such as one deleted during the scan, counts as
        // neither file nor folder and is left out instead of failing the listing.
        std::error_code typeError;
        bool isFolder = entry.is_directory(typeError);
        bool isFile = entry.is_regular_file(typeError);
        if ((folders && isFolder) || (!folders && isFile)) names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified; sorting gives callers a stable result.
    std::sort(names.begin(), names.end());
    return names;
}

// Called before the disk is touched, so a refused change leaves no new folders or temporaries
// behind.
void DiskFileStore::RequireWritable(std::string_view path) const {
    if (access != Access::Writable)
        throw PlatformError("The folder \"" + root + "\" is read-only; cannot change \"" + std::string(path) + "\"");
}

} // namespace platform
