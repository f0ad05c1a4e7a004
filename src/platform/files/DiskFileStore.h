/*
 * Declares the disk-backed store: a root folder and an access mode, both set at construction, with
 * FullPath turning relative paths into disk paths for the other operations.
 */
#pragma once
#include "platform/files/FileStore.h"

namespace platform {

/// A FileStore on a folder of the local disk. A read-only store refuses writes and deletes.
class DiskFileStore : public FileStore {
public:
    enum class Access { ReadOnly, Writable };

    DiskFileStore(std::string root, Access access);

    std::optional<std::string> Read(std::string_view path) const override;
    void Write(std::string_view path, std::string_view bytes) override;
    void WriteUnflushed(std::string_view path, std::string_view bytes) override;
    // Does not consult the access mode, since it changes no content.
    void Flush(const std::vector<std::string>& paths) override;
    bool Exists(std::string_view path) const override;
    bool Delete(std::string_view path) override;
    std::vector<std::string> ListFiles(std::string_view folder = {}) const override;
    std::vector<std::string> ListFolders(std::string_view folder = {}) const override;
    std::string FullPath(std::string_view path) const override;
    bool IsWritable() const override { return access == Access::Writable; }

    const std::string& Root() const { return root; }

private:
    void RequireWritable(std::string_view path) const;
    // Shared by ListFiles and ListFolders; the flag selects which kind of entry is returned.
    std::vector<std::string> List(std::string_view folder, bool folders) const;

    // Used as given, without the checks applied to relative paths.
    std::string root;
    Access access;
};

} // namespace platform
