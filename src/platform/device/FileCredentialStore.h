#pragma once
#include "platform/device/Device.h"
#include "platform/prefs/KeyValueText.h"

#include <vector>

namespace platform {

class FileStore;

/// A CredentialStore in one file that only its owner can read or write (mode 0600), replaced atomically.
class FileCredentialStore : public CredentialStore {
public:
    /// Reads the file now and narrows its permissions if they were wider. Throws PlatformError when it cannot.
    FileCredentialStore(FileStore& store, std::string fileName);

    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, std::string_view secret) override;
    void Remove(std::string_view key) override;

private:
    void Write();

    std::string path;
    std::vector<KeyValueText::Entry> entries;
};

} // namespace platform
