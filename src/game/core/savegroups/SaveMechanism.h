#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "game/core/foundation/singletons/SingletonComponent.h"
#include "game/core/savegroups/GroupData.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Kelvane::SaveMechanismFramework {

/// A store of named groups outside the save (interface only; nothing implements it).
class IServerDatabase {
public:
    virtual ~IServerDatabase() = default;
    virtual void FetchData() = 0;
    virtual void SaveData() = 0;
};

/// Holds a default group and a list of further groups of text values, each saved as a whole in its location.
/// A scene singleton (`SharedInstance()`), kept across scene loads. UseStores and Initialize come before any
/// operation on listed groups. Groups are stored only by SaveAll, SaveGroup and, when AutoSaveOnQuit is set, at
/// the application's pause and quit.
class SaveMechanism : public SingletonComponent<SaveMechanism> {
public:
    /// Where the groups are kept: the data folder, the platform preferences, the cipher (kept here) and the log.
    void UseStores(platform::FileStore& files, platform::Preferences& preferences,
                   const Kelvane::Utility::ObjectConverter& converter, GroupLog log = {});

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

    /// The files of the groups that did not read since the last call ("Framework.gd"), in the order met: each was
    /// kept in the save folder's "unreadable" folder and started empty. For telling the player.
    std::vector<std::string> TakeUnreadable() { return std::exchange(unreadable, {}); }
    bool HasUnreadable() const { return !unreadable.empty(); }

    /// The default group, or nothing before LoadDefaultGroup.
    GroupData* DefaultGroup() { return _defaultGroup ? &*_defaultGroup : nullptr; }
    bool AutoSaveOnQuit = false;

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void RequireInitialized() const;
    const GroupData* Listed(const std::string& name) const;
    GroupData* Listed(const std::string& name);

    /// The stores; throws InvalidOperationError before UseStores.
    const GroupStores& Stores() const;

    std::optional<Kelvane::Utility::ObjectConverter> converter;
    std::optional<GroupStores> stores;
    std::optional<GroupData> _defaultGroup;
    List<GroupData> mGroupData;
    bool mIsInitialized = false;
    std::vector<std::string> unreadable;

public:
    AUTHORED(SaveMechanism)
};

} // namespace Kelvane::SaveMechanismFramework
