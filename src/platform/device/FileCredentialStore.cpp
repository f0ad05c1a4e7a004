#include "platform/device/FileCredentialStore.h"

#include "platform/PlatformError.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileStore.h"

#include <algorithm>
#include <sys/stat.h>

namespace platform {

namespace {

constexpr std::string_view Header = "pantrova credentials 1";
constexpr mode_t OwnerOnly = 0600;

} // namespace

FileCredentialStore::FileCredentialStore(FileStore& store, std::string fileName) : path(store.FullPath(fileName)) {
    auto text = ReadWholeFile(path);
    if (!text) return;
    struct stat info{};
    if (::stat(path.c_str(), &info) == 0 && (info.st_mode & 077) != 0 && ::chmod(path.c_str(), OwnerOnly) != 0)
        throw PlatformError("Cannot restrict the credential file \"" + path + "\": " + LastSystemError());
    // A damaged line loses only that secret; the player signs in again.
    for (auto& entry : KeyValueText::Read(Header, *text).entries)
        if (std::holds_alternative<std::string>(entry.value)) entries.push_back(std::move(entry));
}

std::optional<std::string> FileCredentialStore::Get(std::string_view key) const {
    for (const auto& entry : entries)
        if (entry.key == key) return std::get<std::string>(entry.value);
    return std::nullopt;
}

void FileCredentialStore::Set(std::string_view key, std::string_view secret) {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.key == key; });
    if (it == entries.end())
        entries.push_back({std::string(key), std::string(secret)});
    else
        it->value = std::string(secret);
    Write();
}

void FileCredentialStore::Remove(std::string_view key) {
    if (std::erase_if(entries, [&](const auto& entry) { return entry.key == key; }) > 0) Write();
}

void FileCredentialStore::Write() {
    WriteFileAtomically(path, KeyValueText::Write(Header, entries), OwnerOnly);
}

} // namespace platform
