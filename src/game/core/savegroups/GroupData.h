#pragma once
#include "base/Handle.h"
#include "base/Reflect.h"
#include "game/core/savegroups/DictionaryPlus.h"
#include "game/core/savegroups/ObjectConverter.h"

#include <optional>
#include <string>

namespace platform {
class FileStore;
class Preferences;
} // namespace platform

namespace Kelvane::SaveMechanismFramework {

/// Where a group is stored.
enum class EDataSaveType : std::int32_t {
    PersistentBinaryData = 0,
    PersistentJsonData = 1,
    PersistentEncryptedJsonData = 2,
    PlayerPrefs = 3,
    EncryptedPlayerPrefs = 4,
    CustomServer = 5,
};
ENUM_NAMES(EDataSaveType, PersistentBinaryData, PersistentJsonData, PersistentEncryptedJsonData, PlayerPrefs,
           EncryptedPlayerPrefs, CustomServer)

/// A text cipher a caller may attach to a group; no group operation uses it.
class IDataEncryption {
public:
    virtual ~IDataEncryption() = default;
    virtual std::string EncryptData(const std::string& text) = 0;
    virtual std::string DecryptData(const std::string& text) = 0;
};

/// What a group is stored with: the data folder, the platform preferences, the converter and the log. They must
/// outlive the group.
struct GroupStores {
    platform::FileStore& files;
    platform::Preferences& preferences;
    const Kelvane::Utility::ObjectConverter& converter;
    GroupLog log;
};

/// One named group of text values, stored as a whole in its location: a file "<name>.bgd" (binary), ".jgd"
/// (JSON) or ".ejgd" (encrypted JSON) in the data folder, or the preferences entry named by the group (JSON or
/// encrypted JSON).
class GroupData {
public:
    GroupData(std::string name, EDataSaveType location, Shared<IDataEncryption> encryption = {});

    /// For a file location sets the extension and tells whether the file exists; false for other locations.
    bool CheckDataExists(const GroupStores& stores);
    std::string GetFilename() const { return _groupName + mFileExtension; }

    /// Replaces the map by the stored one; nothing stored leaves it as it was. A file that cannot be read is
    /// logged and leaves the map. What was stored but does not read (not the location's layout, text that does not
    /// decrypt, not the map's JSON) is kept as a copy in the save folder's "unreadable" folder, named after the
    /// group, logged as an error, and the group starts empty; answers false then.
    bool Load(const GroupStores& stores);
    /// Writes the map to its location. A failing file write is ignored.
    void Save(const GroupStores& stores);
    /// Clears the map; nothing stored is deleted.
    void DeleteData(bool hard, const GroupStores& stores);

    /// The value, or nothing when the key is missing or its value is empty.
    std::optional<std::string> GetValue(const std::string& key) const;
    void UpdateValue(const std::string& key, const std::string& value, const GroupLog& log = {});
    /// The record read from the key's JSON value; nothing for no value.
    template <class T>
    std::optional<T> GetObjectOfType(const std::string& key) const;

    const std::string& Name() const { return _groupName; }
    EDataSaveType Location() const { return _dataLocation; }

    std::string _groupName;
    EDataSaveType _dataLocation = EDataSaveType::PlayerPrefs;
    Shared<IDataEncryption> _dataEncryption;
    DictionaryPlusSS _data;

private:
    std::string FilePath() const;
    void ReadText(const std::string& text);
    void ReadStored(const GroupStores& stores, const std::string& stored);
    bool KeepUnreadable(const GroupStores& stores, const std::string& stored, const std::string& why);
    std::string mFileExtension = ".gd";
};

} // namespace Kelvane::SaveMechanismFramework

#include "base/Json.h"

namespace Kelvane::SaveMechanismFramework {

template <class T>
std::optional<T> GroupData::GetObjectOfType(const std::string& key) const {
    auto text = GetValue(key);
    if (!text) return std::nullopt;
    return FromJson<T>(*text);
}

} // namespace Kelvane::SaveMechanismFramework
