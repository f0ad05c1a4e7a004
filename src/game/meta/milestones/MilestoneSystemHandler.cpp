/*
 * Keeps one shared handler that holds the milestone table, the entry of the current cuisine and
 * the milestone picked from it. The pick depends on IsPostLevel: normally it is the next milestone
 * ahead, in post-level mode the one just reached, so the flag has to be set before
 * SetCurrentMilestone and stay set while the popup shows that milestone. A win leaves a note in
 * the save, ShowPendingChest reopens the popup from that note, and paying the chest clears it.
 * Collected marks are kept apart from the note, in the preferences.
 */
#include "game/meta/milestones/MilestoneSystemHandler.h"

#include "base/Json.h"
#include "base/Text.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/records/RUnlockRecords.h"
#include "game/meta/milestones/MilestoneUIHandler.h"
#include "game/ui/framework/popups/PopupHandler.h"
#include "game/ui/framework/popups/PopupUI.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "platform/files/FileStore.h"
#include "platform/prefs/Preferences.h"

#include <filesystem>
#include <fstream>

namespace Scripts::MilestoneSystem {

// Only a remote record sets instance, which makes GetMilestoneSystemInstance return this handler
// without asking again. A handler from the shipped table stays replaceable.
void MilestoneSystemHandler::LoadMilestonesData(const Shared<GameRemoteData::RMilestoneSystemData>& record) {
    if (record) {
        Data = {};
        Data.IsFeatureEnabled = record->IsFeatureEnabled;
        Data.UnlockLevel = record->UnlockLevel;
        Data.MilestonesData = record->MilestonesData;
        instance = true;
        builtIn = false;
    } else {
        LoadMilestonesDataFromResources();
        builtIn = true;
    }
    SetCurrentMilestone();
}

// A missing or unreadable table leaves Data at its defaults, where IsFeatureEnabled is false, so
// IsOnAndUnlocked reports the feature as off.
void MilestoneSystemHandler::LoadMilestonesDataFromResources() {
    Data = {};
    std::optional<std::string> text;
    if (GameServices::IsInstalled()) text = GameServices::Content().Read(BuiltInTable);
    if (!text) {
        QelDebug::LogError("The built-in milestone table is missing");
        return;
    }
    try {
        Data = FromJson<MilestonesDataStructure>(*text);
    } catch (const std::exception& e) {
        QelDebug::LogError(std::string("LoadMilestonesDataFromResources Fails : ") + e.what());
        Data = {};
    }
}

int MilestoneSystemHandler::CompletedLevels() {
    auto provider = DataProvider::instance.TryGet();
    return provider ? provider->GetCompletedLevelsCount(provider->cuisineNumber()) : -1;
}

// Expects the milestones in ascending order. With milestones 5, 10, 15 and 10 completed levels,
// normal mode passes over 10 and stops at 15, while post-level mode stops at 10. Milestones
// already passed are picked on the way, so with 20 completed the last one, 15, stays current. A
// cuisine without milestones leaves the earlier pick in place, which is why callers check
// HasMilestones.
void MilestoneSystemHandler::SetCurrentMilestone() {
    auto provider = DataProvider::instance.TryGet();
    std::string cuisine = provider ? provider->GetCurrentCuisineID() : std::string();
    CurrentCuisineMilestoneData = {};
    for (const auto& entry : Data.MilestonesData)
        if (entry.CuisineId == cuisine) {
            CurrentCuisineMilestoneData = entry;
            break;
        }
    int completed = CompletedLevels();
    const auto& milestones = CurrentCuisineMilestoneData.Milestones;
    for (int i = 0; i < static_cast<int>(milestones.size()); ++i) {
        int value = milestones[i].MilestoneValue;
        bool stop = IsPostLevel ? value >= completed : value > completed;
        if (stop || value < completed) {
            CurrentMilestoneData = milestones[i];
            currentMilestoneIndex = i;
        }
        if (stop) break;
    }
}

bool MilestoneSystemHandler::TakeMilestoneReward() const {
    // A cuisine without milestones pays nothing, whatever was current before.
    if (!HasMilestones()) return false;
    // Holds when the pick was made before the win or in post-level mode: at 9 completed levels the
    // pick is 10, and the win that makes it 10 gives equality. A fresh normal pick would already
    // be the next milestone.
    return CompletedLevels() == CurrentMilestoneData.MilestoneValue;
}

bool MilestoneSystemHandler::IsOnAndUnlocked() const {
    if (!Data.IsFeatureEnabled) return false;
    auto provider = DataProvider::instance.TryGet();
    return provider && provider->CheckUnlockWithLevelID(Data.UnlockLevel);
}

void MilestoneSystemHandler::ShowMilestoneRewardRoutine() {
    if (!IsOnAndUnlocked() || !TakeMilestoneReward()) return;
    // Set before the popup opens, because its meter calls SetCurrentMilestone again and would
    // otherwise pick the next milestone instead of counting up to this one.
    IsPostLevel = true;
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (!popups) return;
    popups->ShowPopup(popups->milestoneStatusPopup);
    // The popup is made at once and is the active one: its meter counts up to the milestone just reached.
    if (auto ui = popups->mActivePopupUIRef())
        if (auto meter = ui->ObjectRef()->GetComponentInChildren<MilestoneUIHandler>(true)) meter->SetMilestoneMeter();
}

void MilestoneSystemHandler::ShowMilestoneRewardPopup() {
    if (!IsOnAndUnlocked()) return;
    auto provider = DataProvider::instance.TryGet();
    if (!provider) return;
    auto key = CollectedKey(provider->GetCurrentCuisineID(), currentMilestoneIndex);
    auto& prefs = GameServices::Preferences();
    int stored = prefs.GetInt(key, -1);
    // A missing mark is stored as 0, meaning not collected; only 0 opens the popup, and
    // SaveMilestoneRewardCollection writes 1.
    if (stored == -1) {
        prefs.SetInt(key, 0);
        stored = 0;
    }
    if (stored != 0) return;
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance()) popups->ShowPopup(popups->milestoneRewardPopup);
}

// Counts back from the end, so the last milestone gets variant 4 whatever the length: three
// milestones give 2, 3, 4. With six, the first gives -1, so users must check the range before
// indexing.
int MilestoneSystemHandler::GetRewardIndex() {
    rewardIndex = currentMilestoneIndex - static_cast<int>(CurrentCuisineMilestoneData.Milestones.size()) + 5;
    return rewardIndex;
}

RewardFramework::RewardCollection MilestoneSystemHandler::GetRewardCollection() const {
    RewardFramework::RewardCollection collection;
    collection.chance = 100;
    for (const auto& item : CurrentMilestoneData.Reward)
        collection.list.Add(item);
    return collection;
}

void MilestoneSystemHandler::ClearMilestonesData() {
    Data = {};
    CurrentMilestoneData = {};
}

bool MilestoneSystemHandler::SaveMilestonesData(const std::string& folder) const {
    std::error_code error;
    auto path = std::filesystem::path(folder) / NewTable;
    // The folder error is not read here; a folder that could not be made shows as a file that does
    // not open.
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << WriteJson(ToJsonValue(Data), 4);
    return static_cast<bool>(out);
}

namespace {

// The data provider's one handler of the run.
Shared<MilestoneSystemHandler>& Held() {
    static Shared<MilestoneSystemHandler> milestonesSystemHandler;
    return milestonesSystemHandler;
}

} // namespace

// Fetch the handler anew instead of keeping it: once a remote record exists, a later call may
// replace the one from the shipped table. In post-level mode the replacement waits.
Shared<MilestoneSystemHandler> GetMilestoneSystemInstance() {
    auto& handler = Held();
    if (handler && handler->instance) return handler;
    auto provider = DataProvider::instance.TryGet();
    Shared<GameRemoteData::RMilestoneSystemData> record;
    if (provider && provider->remoteDataHandler) record = provider->remoteDataHandler->GetMilestoneSystemConfig();
    // A handler of the shipped table keeps its current milestone: a fresh one would already have moved past the
    // milestone the level just reached, and its chest would never pay.
    if (handler && handler->builtIn && (!record || handler->IsPostLevel)) return handler;
    handler = MakeShared<MilestoneSystemHandler>();
    handler->LoadMilestonesData(record);
    return handler;
}

void ResetMilestoneSystemInstance() {
    Held() = nullptr;
}

// The condition is checked against the pick made before the win. There is room for one note, so a
// newer one overwrites the old.
void MilestoneSystemHandler::NoteReachedChest() const {
    auto provider = DataProvider::instance.TryGet();
    if (!provider || !IsOnAndUnlocked() || !TakeMilestoneReward()) return;
    provider->SetPlayer_PrefString(PendingChestKey,
                                   CollectedKey(provider->GetCurrentCuisineID(), currentMilestoneIndex));
}

std::string MilestoneSystemHandler::PendingChest() {
    auto provider = DataProvider::instance.TryGet();
    return provider ? provider->GetPlayer_PrefString(PendingChestKey) : std::string();
}

void MilestoneSystemHandler::ClearPendingChest() {
    auto provider = DataProvider::instance.TryGet();
    // Writes only when there is a note to clear.
    if (provider && !PendingChest().empty()) provider->SetPlayer_PrefString(PendingChestKey, "");
}

bool MilestoneSystemHandler::ShowPendingChest() {
    auto pending = PendingChest();
    auto provider = DataProvider::instance.TryGet();
    if (pending.empty() || !provider || !IsOnAndUnlocked()) return false;
    // Post-level mode picks the milestone the win reached, as the popup after the win does.
    bool wasPostLevel = IsPostLevel;
    IsPostLevel = true;
    SetCurrentMilestone();
    // The note must match cuisine and index. For milestones 5, 10, 15 at 10 completed levels the
    // key ends in "_M1"; a note from another cuisine fails here, and the flag and the pick are
    // both put back.
    if (!TakeMilestoneReward() || CollectedKey(provider->GetCurrentCuisineID(), currentMilestoneIndex) != pending) {
        IsPostLevel = wasPostLevel;
        SetCurrentMilestone();
        return false;
    }
    ShowMilestoneRewardRoutine();
    return true;
}

// The index counts from 0. Stored marks and pending notes are matched by this exact text, so
// another format would no longer find them.
std::string MilestoneSystemHandler::CollectedKey(const std::string& cuisineId, int index) {
    return cuisineId + "_M" + ToText(index);
}

} // namespace Scripts::MilestoneSystem
