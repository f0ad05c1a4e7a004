/*
 * Owns a default group and a list of named groups, and passes each load, change and save to the
 * group concerned with the shared stores. The stores must be set before a group is loaded or
 * saved, and the list must be initialized before a lookup by name. Lookups by name search the list
 * alone, so the default group is reached through its own accessor. Groups whose stored content did
 * not decode still join, empty, and their file names are collected for the caller.
 */
#include "game/core/savegroups/SaveMechanism.h"

#include "base/Errors.h"

REGISTER(Kelvane::SaveMechanismFramework::SaveMechanism)

namespace Kelvane::SaveMechanismFramework {

void SaveMechanism::UseStores(platform::FileStore& files, platform::Preferences& preferences,
                              const Kelvane::Utility::ObjectConverter& cipher, GroupLog log) {
    // The stores hold a reference to the converter kept here, so they are dropped before it is
    // replaced and built again on the new one.
    stores.reset();
    converter.emplace(cipher);
    stores.emplace(GroupStores{files, preferences, *converter, std::move(log)});
}

const GroupStores& SaveMechanism::Stores() const {
    if (!stores) throw InvalidOperationError("the save mechanism has no stores");
    return *stores;
}

void SaveMechanism::Initialize() {
    // A second call changes nothing, so groups already listed are not lost.
    if (mIsInitialized) return;
    mGroupData.clear();
    mIsInitialized = true;
}

void SaveMechanism::RequireInitialized() const {
    if (!mIsInitialized) throw InvalidOperationError("the save mechanism is not initialized");
}

void SaveMechanism::LoadDefaultGroup(const std::string& name, EDataSaveType location,
                                     Shared<IDataEncryption> encryption) {
    // The name is not compared: once a default group exists, a call with another name or location
    // is ignored too.
    if (_defaultGroup) return;
    GroupData group(name, location, encryption);
    // The file name is taken after Load, which has by then set the extension for a file location.
    if (!group.Load(Stores())) unreadable.push_back(group.GetFilename());
    _defaultGroup = std::move(group);
}

void SaveMechanism::LoadGroup(const std::string& name, EDataSaveType location, Shared<IDataEncryption> encryption) {
    if (IsGroupLoaded(name)) return;
    GroupData group(name, location, encryption);
    if (!group.Load(Stores())) unreadable.push_back(group.GetFilename());
    mGroupData.Add(std::move(group));
}

bool SaveMechanism::IsGroupLoaded(const std::string& name) const {
    return Listed(name) != nullptr;
}

const GroupData* SaveMechanism::Listed(const std::string& name) const {
    RequireInitialized();
    for (const auto& group : mGroupData)
        if (group.Name() == name) return &group;
    return nullptr;
}

GroupData* SaveMechanism::Listed(const std::string& name) {
    // Casting the const away is allowed because this overload runs on a non-const object, whose
    // list is not const either.
    return const_cast<GroupData*>(static_cast<const SaveMechanism*>(this)->Listed(name));
}

std::optional<std::string> SaveMechanism::GetValue(const std::string& groupName, const std::string& key) const {
    const GroupData* group = Listed(groupName);
    return group ? group->GetValue(key) : std::nullopt;
}

void SaveMechanism::UpdateData(const std::string& groupName, const std::string& key, const std::string& value) {
    // An unknown group is skipped silently. The change stays in memory until the group is saved.
    if (GroupData* group = Listed(groupName)) group->UpdateValue(key, value, Stores().log);
}

void SaveMechanism::UpdateAndSaveData(const std::string& groupName, const std::string& key, const std::string& value) {
    UpdateData(groupName, key, value);
    SaveGroup(groupName);
}

void SaveMechanism::SaveGroup(const std::string& groupName) {
    if (GroupData* group = Listed(groupName)) group->Save(Stores());
}

void SaveMechanism::SaveGroup(GroupData& group) {
    group.Save(Stores());
}

void SaveMechanism::SaveAll() {
    // Saved ahead of the check, so the default group is written even when the list was never
    // initialized and the next line throws.
    if (_defaultGroup) _defaultGroup->Save(Stores());
    RequireInitialized();
    for (auto& group : mGroupData)
        group.Save(Stores());
}

void SaveMechanism::OnApplicationPause(bool paused) {
    if (paused && AutoSaveOnQuit) SaveAll();
}

void SaveMechanism::OnApplicationQuit() {
    // Quitting writes the default group only; changes in listed groups need a pause or an explicit
    // save before it.
    if (AutoSaveOnQuit && _defaultGroup) _defaultGroup->Save(Stores());
}

} // namespace Kelvane::SaveMechanismFramework
