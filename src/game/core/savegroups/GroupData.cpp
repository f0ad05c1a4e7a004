/*
 * Keeps a named map of text values in memory and moves it to and from one storage place as a
 * single JSON text. The location decides the file extension and the layer round the JSON: none, a
 * compressed binary string or the cipher. Loading fetches the stored text, undoes that layer and
 * parses the rest; text that fails on the way is copied aside and the map is cleared. A file's
 * extension has to be set from the location before its path is built, which loading and saving
 * each do for themselves.
 */
#include "game/core/savegroups/GroupData.h"

#include "base/Errors.h"
#include "base/Json.h"
#include "game/core/persistence/PartFileSet.h"
#include "game/core/persistence/SaveSystem.h"
#include "platform/files/FileStore.h"
#include "platform/prefs/Preferences.h"

#include <exception>

namespace Kelvane::SaveMechanismFramework {

namespace {

// Null marks a location that has no file, and CheckDataExists turns it into false. Save asks only
// for the three file locations, so it can assign the result to a string without a null test.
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
    // Has to come before FilePath: with the JSON location a group "Framework" is looked for as
    // "Framework.jgd", not under the default ".gd".
    mFileExtension = extension;
    try {
        return stores.files.Exists(FilePath());
    } catch (const std::exception&) {
        // A failing check counts as a missing file, so Load then keeps the map it has and answers
        // true.
        return false;
    }
}

void GroupData::ReadText(const std::string& text) {
    JsonValue parsed = ParseJson(text);
    if (!parsed.IsObject()) throw FormatError("the group's text is not an object");
    // Filled apart from the member, so text that parses but does not convert throws before the
    // group's map is touched.
    DictionaryPlusSS map;
    FromJsonValue(map, parsed);
    _data = map;
}

void GroupData::ReadStored(const GroupStores& stores, const std::string& stored) {
    switch (_dataLocation) {
    case EDataSaveType::PersistentBinaryData:
        ReadText(Kelvane::Utility::ObjectConverter::ToObject(Bytes(stored)));
        return;
    case EDataSaveType::PersistentEncryptedJsonData:
    // Both encrypted locations go through the stores' converter, not through the cipher attached
    // to the group.
    case EDataSaveType::EncryptedPlayerPrefs: ReadText(stores.converter.Decrypt(stored)); return;
    default: ReadText(stored); return;
    }
}

// Answers false in every case, so that Load can pass the result straight on as its own.
bool GroupData::KeepUnreadable(const GroupStores& stores, const std::string& stored, const std::string& why) {
    // The next store of the group writes its empty map over what was there: the bytes are kept first, for the
    // player and for whoever helps them.
    std::string kept;
    try {
        // The copy is named by the current extension. Load sets none for a preferences location,
        // so such a group's copy goes by the default, as in "Framework.gd".
        kept = PartFileSet::KeepUnreadableIn(stores.files, SaveSystem::SaveFolder, GetFilename(), stored);
    } catch (const std::exception& error) {
        // A copy that cannot be made does not stop the load: the reason takes the place of the
        // path in the log line below.
        kept = std::string("nowhere (") + error.what() + ")";
    }
    _data.Clear();
    stores.log.Error("The saved group " + _groupName + " could not be read (" + why +
                     ") and starts anew; what it held is kept at " + kept);
    return false;
}

// True means that no stored content had to be given up, not that something was read: a missing
// file, a failing file read and an empty preferences entry answer true as well and leave the map
// alone.
bool GroupData::Load(const GroupStores& stores) {
    std::string stored;
    switch (_dataLocation) {
    case EDataSaveType::PersistentBinaryData:
    case EDataSaveType::PersistentJsonData:
    case EDataSaveType::PersistentEncryptedJsonData: {
        if (!CheckDataExists(stores)) return true;
        std::optional<std::string> bytes;
        try {
            bytes = stores.files.Read(FilePath());
        } catch (const std::exception& error) {
            stores.log.Error(std::string("File load exception with error : ") + error.what());
            return true;
        }
        if (!bytes) {
            stores.log.Error("File not find exception with error : " + FilePath());
            return true;
        }
        stored = std::move(*bytes);
        break;
    }
    case EDataSaveType::PlayerPrefs:
    case EDataSaveType::EncryptedPlayerPrefs:
        stored = stores.preferences.GetString(_groupName, "");
        // A missing entry and an entry without text look the same here; both count as nothing
        // stored.
        if (stored.empty()) return true;
        break;
    case EDataSaveType::CustomServer: return true;
    }
    try {
        // Only decoding is guarded here. A failure to fetch the file has already returned above,
        // since there would be no bytes to keep.
        ReadStored(stores, stored);
    } catch (const std::exception& error) {
        return KeepUnreadable(stores, stored, error.what());
    }
    return true;
}

void GroupData::Save(const GroupStores& stores) {
    // Built before the location is looked at and outside the try below, so a failure to write the
    // map as JSON reaches the caller for every location.
    std::string json = ToJson(_data);
    switch (_dataLocation) {
    case EDataSaveType::PersistentBinaryData:
    case EDataSaveType::PersistentJsonData:
    case EDataSaveType::PersistentEncryptedJsonData: {
        // Set here too, so that a group saved without a load before it still goes to the file a
        // later Load looks for.
        mFileExtension = ExtensionOf(_dataLocation);
        try {
            std::string content = json;
            if (_dataLocation == EDataSaveType::PersistentBinaryData) {
                auto bytes = Kelvane::Utility::ObjectConverter::ToByteArray(json);
                // The string only carries the raw bytes to the file store; its length counts, and
                // zero bytes inside it are kept.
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
    // A key set to an empty text therefore reads like a key that was never set, and
    // GetObjectOfType does not try to parse it.
    if (!_data.TryGetValue(key, value) || value.empty()) return std::nullopt;
    return value;
}

void GroupData::UpdateValue(const std::string& key, const std::string& value, const GroupLog& log) {
    _data.UpdateValue(key, value, log);
}

} // namespace Kelvane::SaveMechanismFramework
