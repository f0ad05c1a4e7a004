#include "game/core/savegroups/SaveMechanism.h"

#include "base/Errors.h"

namespace Kelvane::SaveMechanismFramework {

// TODO(singletons): make this a scene singleton over the generic singleton base component, so that the scene's
// pause and quit reach OnApplicationPause and OnApplicationQuit.
SaveMechanism::SaveMechanism(GroupStores stores) : stores(std::move(stores)) {}

void SaveMechanism::Initialize() {
    if (mIsInitialized) return;
    mGroupData.clear();
    mIsInitialized = true;
}

void SaveMechanism::RequireInitialized() const {
    if (!mIsInitialized) throw InvalidOperationError("the save mechanism is not initialized");
}

void SaveMechanism::LoadDefaultGroup(const std::string& name, EDataSaveType location,
                                     Shared<IDataEncryption> encryption) {
    if (_defaultGroup) return;
    GroupData group(name, location, encryption);
    group.Load(stores);
    _defaultGroup = std::move(group);
}

void SaveMechanism::LoadGroup(const std::string& name, EDataSaveType location, Shared<IDataEncryption> encryption) {
    if (IsGroupLoaded(name)) return;
    GroupData group(name, location, encryption);
    group.Load(stores);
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
    return const_cast<GroupData*>(static_cast<const SaveMechanism*>(this)->Listed(name));
}

std::optional<std::string> SaveMechanism::GetValue(const std::string& groupName, const std::string& key) const {
    const GroupData* group = Listed(groupName);
    return group ? group->GetValue(key) : std::nullopt;
}

void SaveMechanism::UpdateData(const std::string& groupName, const std::string& key, const std::string& value) {
    if (GroupData* group = Listed(groupName)) group->UpdateValue(key, value, stores.log);
}

void SaveMechanism::UpdateAndSaveData(const std::string& groupName, const std::string& key, const std::string& value) {
    UpdateData(groupName, key, value);
    SaveGroup(groupName);
}

void SaveMechanism::SaveGroup(const std::string& groupName) {
    if (GroupData* group = Listed(groupName)) group->Save(stores);
}

void SaveMechanism::SaveGroup(GroupData& group) {
    group.Save(stores);
}

void SaveMechanism::SaveAll() {
    if (_defaultGroup) _defaultGroup->Save(stores);
    RequireInitialized();
    for (auto& group : mGroupData)
        group.Save(stores);
}

void SaveMechanism::OnApplicationPause(bool paused) {
    if (paused && AutoSaveOnQuit) SaveAll();
}

void SaveMechanism::OnApplicationQuit() {
    if (AutoSaveOnQuit && _defaultGroup) _defaultGroup->Save(stores);
}

} // namespace Kelvane::SaveMechanismFramework
