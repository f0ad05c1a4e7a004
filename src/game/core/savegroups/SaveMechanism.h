#pragma once
#include "base/Containers.h"
#include "game/core/savegroups/GroupData.h"

#include <optional>
#include <string>

namespace Kelvane::SaveMechanismFramework {

/// A store of named groups outside the save (interface only; nothing implements it).
class IServerDatabase {
public:
    virtual ~IServerDatabase() = default;
    virtual void FetchData() = 0;
    virtual void SaveData() = 0;
};

/// Holds a default group and a list of further groups of text values, each saved as a whole in its location.
/// Initialize comes before any operation on listed groups. Groups are stored only by SaveAll, SaveGroup and,
/// when AutoSaveOnQuit is set, at pause and quit.
class SaveMechanism {
public:
    explicit SaveMechanism(GroupStores stores);

    void Initialize();
    /// Creates, loads and keeps the default group, unless there is one.
    void LoadDefaultGroup(const std::string& name, EDataSaveType location, Shared<IDataEncryption> encryption = {});
    /// Creates, loads and lists a group, unless one of that name is listed.
    void LoadGroup(const std::string& name, EDataSaveType location, Shared<IDataEncryption> encryption = {});
    bool IsGroupLoaded(const std::string& name) const;

    std::optional<std::string> GetValue(const std::string& groupName, const std::string& key) const;
    template <class T>
    std::optional<T> GetDataObjectOfType(const std::string& groupName, const std::string& key) const {
        const GroupData* group = Listed(groupName);
        return group ? group->GetObjectOfType<T>(key) : std::nullopt;
    }
    void UpdateData(const std::string& groupName, const std::string& key, const std::string& value);
    void UpdateAndSaveData(const std::string& groupName, const std::string& key, const std::string& value);
    void SaveGroup(const std::string& groupName);
    void SaveGroup(GroupData& group);
    void SaveAll();

    /// The application's pause and quit.
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    /// The default group, or nothing before LoadDefaultGroup.
    GroupData* DefaultGroup() { return _defaultGroup ? &*_defaultGroup : nullptr; }
    bool AutoSaveOnQuit = false;

private:
    void RequireInitialized() const;
    const GroupData* Listed(const std::string& name) const;
    GroupData* Listed(const std::string& name);

    GroupStores stores;
    std::optional<GroupData> _defaultGroup;
    List<GroupData> mGroupData;
    bool mIsInitialized = false;
};

} // namespace Kelvane::SaveMechanismFramework
