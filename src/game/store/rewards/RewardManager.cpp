/*
 * Keeps the chest and spin-wheel reward tables and draws reward collections from them by name. The
 * tables are parsed at the first lookup, and again on the way to the restaurant screen once new
 * chest files have arrived. Lookups return pointers into these tables, so a pointer must not be
 * kept across a new parse, which replaces what it points to.
 */
#include "game/store/rewards/RewardManager.h"

#include "base/Json.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/diagnostics/Debug2.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/singletons/SingleInstance.h"
#include "game/core/persistence/DataProvider.h"
#include "game/store/rewards/ChanceTable.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/screens/Screens.h"
#include "platform/files/FileStore.h"

REGISTER(RewardFramework::RewardManager)

namespace RewardFramework {

namespace {
std::string BuiltIn(const char* path) {
    if (!GameServices::IsInstalled()) return {};
    // A file that can't be read gives an empty text, the same as when the services are not
    // installed.
    return GameServices::Content().Read(path).value_or(std::string());
}

/// A table of the facade's reward storage; the built-in one without a facade or with an empty text.
std::string Stored(std::string (DataProvider::*table)() const, const char* builtInPath) {
    auto* provider = DataProvider::instance.TryGet();
    std::string text = provider ? (provider->*table)() : std::string();
    return text.empty() ? BuiltIn(builtInPath) : text;
}

/// Parses `text` into `table`; a text that fails leaves the table as it was and parses the built-in one instead
/// when nothing was parsed yet.
template <class Table>
void ParseTable(Table& table, bool& parsed, const std::string& text, const char* builtInPath, const char* what) {
    try {
        // The assignment happens only after FromJson has returned, so an exception leaves the old
        // table whole.
        table = FromJson<Table>(text);
        parsed = true;
        return;
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("#RS - The {0} table does not parse and stays as it was: {1}", what, e.what()));
    }
    if (parsed) return;
    try {
        table = FromJson<Table>(BuiltIn(builtInPath));
        parsed = true;
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("#RS - The built-in {0} table does not parse: {1}", what, e.what()));
    }
}
} // namespace

void RewardManager::Awake() {
    if (!ClaimSingleInstance(instance, *this)) return;
    // The tables of the reward storage: the built-in ones until the server's files replace them.
    if (!chestTableText)
        chestTableText = [] { return Stored(&DataProvider::GetRewardStorageDataForChestRewards, BuiltInChestTable); };
    if (!wheelTableText)
        wheelTableText = [] {
            return Stored(&DataProvider::GetRewardStorageDataForSpinWheelRewardCollection, BuiltInWheelTable);
        };
}

void RewardManager::Start() {
    if (auto provider = DataProvider::instance.TryGet())
        provider->onChestFilesLoaded.Add(this, &RewardManager::OnChestFilesLoaded);
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow)
        flow->beforeScreenChanged.Add(this, &RewardManager::OnBeforeScreenChange);
}

void RewardManager::OnDestroy() {
    ReleaseSingleInstance(instance, *this);
}

void RewardManager::InitFill() {
    ParseTable(chestRewardCollection, parsedChests, chestTableText(), BuiltInChestTable, "chest");
    ParseTable(spinWheelRewardCollection, parsedWheels, wheelTableText(), BuiltInWheelTable, "spin-wheel");
    // Set even when a table failed to parse, so later lookups don't try again; the next parse
    // comes with a refresh.
    ifInit = true;
    QelDebug::Log("#RS - Reward Storage Init Done !!! ");
}

void RewardManager::OnChestFilesLoaded() {
    QelDebug::Log("#RS - Reward Manager Storage Result - true ");
    // Only raises a flag, so collections already handed out stay valid while the current screen
    // runs. Several loads before the next change to the restaurant lead to one parse.
    refreshRequired = true;
}

void RewardManager::OnBeforeScreenChange(Screens target) {
    // A change to another screen leaves the flag up for a later one.
    if (target != Screens::Resturant || !refreshRequired) return;
    refreshRequired = false;
    InitFill();
}

RewardCollection* RewardManager::Draw(RewardCollectionList& chest) {
    if (chest.list.empty()) return nullptr;
    // A lone collection is returned whatever its chance, even 0.
    if (chest.list.Count() == 1) return &chest.list[0];
    List<float> chances;
    // The chances are added in list order, so the index drawn from them is also the position of
    // the collection.
    for (const auto& collection : chest.list)
        chances.Add(collection.chance);
    return &chest.list[ChanceTable(chances).Get()];
}

// The first chest with the name wins. The default stands in only for an unknown name: a chest that
// is found but empty gives null even with sendDefaultValue set.
RewardCollection* RewardManager::GetRewardCollection(const std::string& chestRewardName, bool sendDefaultValue) {
    if (!ifInit) InitFill();
    for (auto& chest : chestRewards())
        if (chest.name == chestRewardName) return Draw(chest);
    Debug2::LogColRed("Can't find chest reward with given name");
    return sendDefaultValue ? &defaultReward : nullptr;
}

SpinWheelData* RewardManager::GetSpinWheelData(const std::string& name) {
    if (!ifInit) InitFill();
    for (auto& wheel : spinWheelRewards())
        if (wheel.dataName == name) return &wheel;
    Debug2::LogColRed("Can't find spin wheel reward with given name");
    return nullptr;
}

// Null means either an unknown wheel or one without rewards; only the unknown one is logged.
RewardCollection* RewardManager::GetSpinWheelRewardCollection(const std::string& name) {
    auto* wheel = GetSpinWheelData(name);
    return wheel ? Draw(wheel->spinRewards) : nullptr;
}

} // namespace RewardFramework
