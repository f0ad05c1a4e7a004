#pragma once
#include <functional>
#include <optional>
#include <string>

namespace Customization {

/// The avatar's files on the device: the cache folder of the catalogue documents and local records in the
/// writable data folder, and the built-in copies in the read-only data folder.
class CustomizationAPIService {
public:
    /// The cache folder, inside the writable data folder.
    static inline const std::string LOCALDATAPATH = "data";
    /// The built-in copies of the catalogue documents, inside the read-only data folder.
    static inline const std::string streamingAssetFolderPath = "PlayerCustomization/data_Live";

    static bool IsCached(const std::string& localName);
    /// Writes a document into the cache folder, replacing what it held; a failure is logged.
    static void WriteDataOnFile(const std::string& data, const std::string& localFileName);
    static std::optional<std::string> ReadDataOnLocal(const std::string& localName);
    /// Deletes every file directly in the cache folder; subfolders stay. A missing folder is no error.
    static void DeleteDataOnLocal();
    /// Deletes the player's avatar data on the server: what it owns and wears. `done` hears whether the server
    /// confirmed it, with its answer; a request withheld for want of an access token fails at once.
    static void DeleteDataOnServer(std::function<void(bool success, const std::string& answer)> done = {});
    /// A built-in copy, or none when the build lacks it.
    static std::optional<std::string> LoadDataFromStreamingPath(const std::string& path);
};

} // namespace Customization
