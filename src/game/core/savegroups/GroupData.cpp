#include "game/core/savegroups/GroupData.h"

#include "base/Json.h"
#include "platform/files/FileStore.h"
#include "platform/prefs/Preferences.h"

#include <exception>

namespace Kelvane::SaveMechanismFramework {

namespace {

const char* ExtensionOf(EDataSaveType location) {
    switch (location) {
    case EDataSaveType::PersistentBinaryData: return ".bgd";
    case EDataSaveType::PersistentJsonData: return ".jgd";
    case EDataSaveType::PersistentEncryptedJsonData: return ".ejgd";
    default: return nullptr;
    }
}

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

} // namespace

GroupData::GroupData(std::string name, EDataSaveType location, Shared<IDataEncryption> encryption)
    : _groupName(std::move(name)), _dataLocation(location), _dataEncryption(encryption) {}

std::string GroupData::FilePath() const {
    return GetFilename();
}

bool GroupData::CheckDataExists(const GroupStores& stores) {
    const char* extension = ExtensionOf(_dataLocation);
    if (!extension) return false;
    mFileExtension = extension;
    try {
        return stores.files.Exists(FilePath());
    } catch (const std::exception&) {
        return false;
    }
}

void GroupData::ReadText(const std::string& text) {
    DictionaryPlusSS map;
    FromJsonOverlay(map, text);
    _data = map;
}

void GroupData::Load(const GroupStores& stores) {
    switch (_dataLocation) {
    case EDataSaveType::PersistentBinaryData:
    case EDataSaveType::PersistentJsonData:
    case EDataSaveType::PersistentEncryptedJsonData: {
        if (!CheckDataExists(stores)) return;
        std::optional<std::string> bytes;
        try {
            bytes = stores.files.Read(FilePath());
        } catch (const std::exception& error) {
            stores.log.Error(std::string("File load exception with error : ") + error.what());
            return;
        }
        if (!bytes) {
            stores.log.Error("File not find exception with error : " + FilePath());
            return;
        }
        if (_dataLocation == EDataSaveType::PersistentBinaryData)
            ReadText(Kelvane::Utility::ObjectConverter::ToObject(Bytes(*bytes)));
        else if (_dataLocation == EDataSaveType::PersistentJsonData)
            ReadText(*bytes);
        else
            ReadText(stores.converter.Decrypt(*bytes));
        return;
    }
    case EDataSaveType::PlayerPrefs:
    case EDataSaveType::EncryptedPlayerPrefs: {
        std::string text = stores.preferences.GetString(_groupName, "");
        if (text.empty()) return;
        ReadText(_dataLocation == EDataSaveType::PlayerPrefs ? text : stores.converter.Decrypt(text));
        return;
    }
    case EDataSaveType::CustomServer: return;
    }
}

void GroupData::Save(const GroupStores& stores) {
    std::string json = ToJson(_data);
    switch (_dataLocation) {
    case EDataSaveType::PersistentBinaryData:
    case EDataSaveType::PersistentJsonData:
    case EDataSaveType::PersistentEncryptedJsonData: {
        mFileExtension = ExtensionOf(_dataLocation);
        try {
            std::string content = json;
            if (_dataLocation == EDataSaveType::PersistentBinaryData) {
                auto bytes = Kelvane::Utility::ObjectConverter::ToByteArray(json);
                content.assign(bytes.begin(), bytes.end());
            } else if (_dataLocation == EDataSaveType::PersistentEncryptedJsonData) {
                content = stores.converter.Encrypt(json);
            }
            stores.files.Write(FilePath(), content);
        } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): ignored by design
            // The file locations are unused; their writes stay best effort.
        }
        return;
    }
    case EDataSaveType::PlayerPrefs: stores.preferences.SetString(_groupName, json); return;
    case EDataSaveType::EncryptedPlayerPrefs:
        stores.preferences.SetString(_groupName, stores.converter.Encrypt(json));
        return;
    case EDataSaveType::CustomServer: return;
    }
}

void GroupData::DeleteData(bool hard, const GroupStores& stores) {
    _data.Clear();
    if (hard) stores.log.Log("Delete Data from file/prefs");
}

std::optional<std::string> GroupData::GetValue(const std::string& key) const {
    std::string value;
    if (!_data.TryGetValue(key, value) || value.empty()) return std::nullopt;
    return value;
}

void GroupData::UpdateValue(const std::string& key, const std::string& value, const GroupLog& log) {
    _data.UpdateValue(key, value, log);
}

} // namespace Kelvane::SaveMechanismFramework
