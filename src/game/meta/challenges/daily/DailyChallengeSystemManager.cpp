/*
 * Runs the day's challenge slots: it fills a pool of challenges from downloaded or built-in files,
 * draws one per slot, tracks progress and answers what a card shows. rawData is the pool,
 * activeChallengesRaw the definitions now in the slots, and dcVars in the save their progress; the
 * last two are paired by index and have to change together. Loading comes first, since the draws
 * do nothing while the pool is empty. Once loaded, PickOrLoadChallenges restores the saved slots
 * or draws new ones. The completed list, which lives in the save too, keeps drawn challenges from
 * coming back until a draw finds nothing eligible.
 */
#include "game/meta/challenges/daily/DailyChallengeSystemManager.h"

#include "base/Random.h"
#include "base/Text.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/singletons/SingleInstance.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/SaveSystem.h"
#include "game/core/persistence/StorageDataHandler.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/kitchen/level/CuisineTables.h"
#include "game/meta/challenges/GameEventsManager.h"
#include "game/meta/challenges/daily/DCGameEventsManager.h"
#include "game/meta/challenges/daily/DailyChallengeMilestones.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

#include <fstream>
#include <sstream>

namespace DailyChallengeSystem {

REGISTER(DailyChallengeSystemManager)

namespace {

DataProvider* Provider() {
    return DataProvider::instance.TryGet();
}

bool Contains(const List<std::string>& names, const std::string& name) {
    for (const auto& n : names)
        if (n == name) return true;
    return false;
}

/// A built-in challenge file, read from the read-only data folder; `error` names why it could not be read.
bool ReadBuiltIn(const std::string& path, std::string& text, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "Cannot open file";
        return false;
    }
    std::stringstream content;
    content << file.rdbuf();
    text = content.str();
    return true;
}

} // namespace

void DailyChallengeSystemManager::Awake() {
    // A component that does not win the single instance leaves here, so it never links itself to
    // the events manager. An events manager that already has a manager keeps it.
    if (!ClaimSingleInstance(instance, *this)) return;
    if (!eventsManager) eventsManager = GetComponent<DCGameEventsManager>();
    if (eventsManager && !eventsManager->manager) eventsManager->manager = Ref<DailyChallengeSystemManager>(this);
}

void DailyChallengeSystemManager::Start() {
    // A duplicate must not subscribe, or one download or cloud change would be handled twice.
    if (instance.TryGet() != this) return;
    if (auto provider = Provider())
        provider->onDCFilesLoaded.Add(this, [this](bool success, bool newFile) {
            QelDebug::Log(Format("#RS - DailyChallenge Storage Result - {0} : new file - {1} ", ToText(success),
                                 ToText(newFile)));
            // A finished download raises a flag and nothing more. The pool is read again in
            // OnBeforeScreenChange, so new files do not replace challenges in the middle of
            // whatever screen is showing.
            if (success) refreshFileDataRequired = true;
        });
    using Cloud = com::tarvo::qel::server::core::CloudSaveController;
    Cloud::OnGameDataChanged.Add(*this, [this](Cloud::DataState state) {
        if (state != Cloud::DataState::CloudOverrideLocal) return;
        // Init has to come first because it points _dcSaveData at the provider's current save
        // data, from which the slots are then restored. If Init takes the built-in route, the pool
        // used on the next line is still the earlier one, and the routine runs
        // PickOrLoadChallenges again when it has filled the new one.
        Init();
        PickOrLoadChallenges();
    });
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow)
        flow->beforeScreenChanged.Add(this, &DailyChallengeSystemManager::OnBeforeScreenChange);
}

void DailyChallengeSystemManager::OnDestroy() {
    ReleaseSingleInstance(instance, *this);
}

void DailyChallengeSystemManager::OnBeforeScreenChange(Screens target) {
    if (target != Screens::Resturant || !refreshFileDataRequired) return;
    // Cleared before loading, so one download causes one reload however often this screen is
    // entered afterwards.
    refreshFileDataRequired = false;
    Init();
}

Shared<RDCData> DailyChallengeSystemManager::_remoteData() const {
    auto provider = Provider();
    auto remote = provider && provider->remoteDataHandler ? provider->remoteDataHandler->GetDCData() : nullptr;
    if (!remote) {
        // Built-in defaults stand in while no remote data is available, so callers can use the
        // result without a null check. The object is static and therefore shared by all those
        // calls.
        static Shared<RDCData> defaults = MakeShared<RDCData>();
        return defaults;
    }
    return remote;
}

// ---- Loading ----

void DailyChallengeSystemManager::Init() {
    // Points _dcSaveData at the save, then chooses where the pool comes from. If the provider has
    // no challenge save data, _dcSaveData keeps what it held. Both routes end in
    // PickOrLoadChallenges, but the built-in one is a routine that waits a frame, so the pool may
    // not be filled yet when Init returns.
    auto provider = Provider();
    if (provider && provider->dcSaveDataHandler && provider->dcSaveDataHandler->GetDCVarSaveData())
        _dcSaveData = provider->dcSaveDataHandler->GetDCVarSaveData();
    try {
        std::string names[3];
        const char* keys[3] = {"easy", "medium", "hard"};
        auto storage =
            provider && provider->remoteDataHandler ? provider->remoteDataHandler->GetRemoteStorageData() : nullptr;
        // For each difficulty, takes the first stored entry whose cuisineID contains the key. A
        // key without a match leaves its name empty, which rules out the downloaded set below.
        if (storage)
            for (int k = 0; k < 3; ++k)
                for (const auto& info : storage->dcStorageData.data)
                    if (info.cuisineID.find(keys[k]) != std::string::npos) {
                        names[k] = info.FileName();
                        break;
                    }
        // The downloaded set counts only as a whole: with the easy and medium files present and
        // the hard one missing, all three lists come from the built-in files. Starting from the
        // provider test also keeps the loop from using a null provider, as a false value ends the
        // && chain.
        bool downloaded = provider;
        for (const auto& name : names)
            downloaded = downloaded && !name.empty() && provider->saveSystem().IsFileExist(name);
        if (downloaded)
            LoadRawChallengeDataFromStorage();
        else {
            // An earlier load may still be waiting for its frame. It is stopped so that it cannot
            // refill the pool and pick again alongside the new one.
            if (loading.IsRunning()) StopRoutine(loading);
            loading = StartRoutine(LoadRawChallengeData());
        }
        QelDebug::Log("#RS - DailyChallenge Init Done !!! ");
    } catch (const std::exception& e) {
        QelDebug::LogToServer(Format("Project Init DC Error - {0}", e.what()), LogType::Error, "");
    }
}

void DailyChallengeSystemManager::LoadRawChallengeDataFromStorage() {
    auto provider = Provider();
    auto storage = provider ? provider->LoadStorage() : nullptr;
    List<DailyChallengeDataRaw> lists[3];
    const char* keys[3] = {"easy", "medium", "hard"};
    try {
        // All three lists are parsed before rawData is touched, so a failure here leaves the
        // current pool in place until the built-in load replaces it.
        for (int k = 0; k < 3; ++k)
            lists[k] = DailyChallengeParser::Parse(storage ? storage->GetDailyChallengeFiles(keys[k]) : "");
    } catch (const std::exception& e) {
        // A downloaded file that does not parse must not leave the game without challenges: the built-in files
        // stand in for all three.
        QelDebug::LogToServer(Format("Project Init DC Error - {0}", e.what()), LogType::Error, "");
        if (loading.IsRunning()) StopRoutine(loading);
        loading = StartRoutine(LoadRawChallengeData());
        return;
    }
    AddRawDataToList(lists[0], lists[1], lists[2]);
    PickOrLoadChallenges();
}

Routine DailyChallengeSystemManager::LoadRawChallengeData() {
    const char* files[3] = {"easy.txt", "medium.txt", "hard.txt"};
    List<DailyChallengeDataRaw> lists[3];
    for (int k = 0; k < 3; ++k) {
        std::string path = CuisineTables::ContentFolder() + "/DailyChallenge/Data/" + files[k];
        std::string text, error;
        // A file that cannot be read or parsed leaves its own list empty and the loop goes on, so
        // the other difficulties still reach the pool.
        if (!ReadBuiltIn(path, text, error)) {
            QelDebug::LogError("www error:" + error + " " + path);
            continue;
        }
        try {
            lists[k] = DailyChallengeParser::Parse(text);
        } catch (const std::exception& e) {
            QelDebug::LogError("www error:" + std::string(e.what()) + " " + path);
        }
    }
    co_await WaitFrame();
    AddRawDataToList(lists[0], lists[1], lists[2]);
    PickOrLoadChallenges();
}

void DailyChallengeSystemManager::AddRawDataToList(const List<DailyChallengeDataRaw>& easy,
                                                   const List<DailyChallengeDataRaw>& medium,
                                                   const List<DailyChallengeDataRaw>& hard) {
    // Rebuilds the pool from scratch. Names must be unique because saved progress, the completed
    // list and the reward lookup all find a challenge by name. On a clash the first one stays, in
    // the order easy, medium, hard.
    rawData.clear();
    for (const auto* list : {&easy, &medium, &hard})
        for (const auto& challenge : *list) {
            bool taken = false;
            for (const auto& held : rawData)
                taken = taken || held.name == challenge.name;
            if (taken) {
                QelDebug::LogWarning("Challenges with same name not allowed. Name: " + challenge.name);
                continue;
            }
            rawData.Add(challenge);
        }
}

void DailyChallengeSystemManager::PickOrLoadChallenges() {
    // Saved slots win over a new draw, so a restart or reload keeps the day's challenges. In the
    // draw below, failOld has no effect because there are no saved slots to count as failed.
    if (!_dcSaveData->dcVars.empty()) {
        LoadFromSaveActiveChallenges();
        return;
    }
    auto remote = _remoteData();
    PickNewChallenges({remote->slotOne, remote->slotTwo, remote->slotThree}, true);
}

void DailyChallengeSystemManager::LoadFromSaveActiveChallenges() {
    if (rawData.empty()) return; // nothing to restore from; the slots stay as saved
    // Rebuilds activeChallengesRaw in the order of dcVars, matching by name, so index i means the
    // same slot in both lists. The save holds progress but not the definition, which is why the
    // pool is needed here.
    activeChallengesRaw.clear();
    auto& vars = _dcSaveData->dcVars;
    for (int i = 0; i < vars.Count(); ++i) {
        const DailyChallengeDataRaw* found = nullptr;
        for (const auto& challenge : rawData)
            if (challenge.name == vars[i].name) {
                found = &challenge;
                break;
            }
        if (found) {
            activeChallengesRaw.Add(*found);
            continue;
        }
        // The saved challenge is no longer in the pool. The slot gets one of the difficulty tied
        // to its index, its progress starts over, and the old name leaves the completed list since
        // nothing in the pool answers to it.
        auto replacement = FetchNewChallenge(i);
        auto& completed = _dcSaveData->completed;
        for (int c = 0; c < completed.Count(); ++c)
            if (completed[c] == vars[i].name) {
                completed.RemoveAt(c);
                break;
            }
        vars[i] = NewVar(replacement);
        activeChallengesRaw.Add(replacement);
    }
    Save();
}

DailyChallengeDataRaw DailyChallengeSystemManager::FetchNewChallenge(int slot) {
    // Maps the slot to a difficulty: 0 easy, 1 medium, 2 hard. Any other index is logged and
    // treated as 0. If the pool has nothing of that difficulty, the first challenge of the pool is
    // returned, or an empty one if the pool is empty.
    if (slot < 0 || slot > 2) {
        QelDebug::LogError("!@# data currupted for saved challenges, index is:" + ToText(slot));
        slot = 0;
    }
    const char* names[3] = {GameEventsManager::diffEasy, GameEventsManager::diffMedium, GameEventsManager::diffHard};
    std::string difficulty = names[slot];
    List<DailyChallengeDataRaw> candidates;
    for (const auto& challenge : rawData)
        if (challenge.difficulty == difficulty) candidates.Add(challenge);
    if (candidates.empty()) {
        QelDebug::LogError("!@# assigning default data as something wrong in daily challenge data");
        return rawData.empty() ? DailyChallengeDataRaw{} : rawData[0];
    }
    return candidates[draws.Range(0, candidates.Count())];
}

// ---- Drawing ----

void DailyChallengeSystemManager::CheckFirstScreenOpen() {
    if (_dcSaveData->ifLaunchedBefore) return;
    _dcSaveData->ifLaunchedBefore = true;
    auto remote = _remoteData();
    // Passing false means the challenges replaced by this first draw are not counted or reported
    // as failed.
    PickNewChallenges({remote->slotOne, remote->slotTwo, remote->slotThree}, false);
}

void DailyChallengeSystemManager::PickNewChallenges(const List<std::string>& difficulties, bool failOld) {
    if (rawData.empty()) return; // no challenge can be drawn: the slots stay as they are
    // Has to run before activeChallengesRaw is cleared, since the difficulty reported comes from
    // it. Challenges that are ready or already collected are not failures. The share reported is
    // count over target, so 3 of 12 gives 0.25, and a target of 0 gives 0.
    if (failOld)
        for (int i = 0; i < _dcSaveData->dcVars.Count() && i < activeChallengesRaw.Count(); ++i) {
            const auto& var = _dcSaveData->dcVars[i];
            if (var.status != DailyChallengeStatus::Active) continue;
            ++_dcSaveData->totalFailed;
            AnalyticsMediator::Fire_Daily_Challenge_Fail(var.name, activeChallengesRaw[i].difficulty,
                                                         var.target > 0 ? static_cast<double>(var.count) / var.target
                                                                        : 0.0);
        }
    // The outgoing names are kept so that CheckIfChallengeDone can refuse them, and the new day
    // does not open with the challenges it has just replaced.
    _lastChallengeNames.clear();
    for (const auto& challenge : activeChallengesRaw)
        _lastChallengeNames.Add(challenge.name);
    activeChallengesRaw.clear();
    // The list's length sets how many slots are filled; PickChallenge takes no difficulty. Each
    // draw is added to activeChallengesRaw before the next one, which is how a later slot sees
    // that a challenge is taken.
    for (int i = 0; i < difficulties.Count(); ++i) {
        auto challenge = PickChallenge();
        activeChallengesRaw.Add(challenge);
        _dcSaveData->completed.Add(challenge.name);
    }
    SetDCVars();
    Save();
    // GetName returns an empty string for a slot that does not exist, so this holds with fewer
    // than three slots.
    AnalyticsMediator::Fire_Daily_Challenge_Activate(GetName(0), GetName(1), GetName(2));
}

void DailyChallengeSystemManager::PickNewSingleChallenge(const std::string&, int slot) {
    if (rawData.empty() || slot < 0 || slot >= activeChallengesRaw.Count()) return;
    // The old challenge is still in its slot during the draw, so it counts as active and is not
    // eligible to follow itself.
    auto challenge = PickChallenge();
    activeChallengesRaw[slot] = challenge;
    _dcSaveData->completed.Add(challenge.name);
    SetSingleDCVars(slot);
    Save();
}

DailyChallengeDataRaw DailyChallengeSystemManager::PickChallenge() {
    auto provider = Provider();
    std::string cuisine = provider ? provider->GetCurrentCuisineID() : "";
    List<DailyChallengeDataRaw> bound, any;
    for (const auto& challenge : rawData) {
        if (challenge.completeIn == cuisine) bound.Add(challenge);
        if (challenge.completeIn == GameEventsManager::any) any.Add(challenge);
    }
    // One roll decides which list is tried first: below CommonQuestProbability the challenges
    // bound to the current cuisine, otherwise those that can be completed anywhere. DrawFrom turns
    // to the other list if the first has nothing eligible.
    float r = draws.Value();
    return r < CommonQuestProbability ? DrawFrom(bound, any) : DrawFrom(any, bound);
}

DailyChallengeDataRaw DailyChallengeSystemManager::FindChallenge(const List<DailyChallengeDataRaw>& list) {
    DailyChallengeDataRaw found;
    return FindEligible(list, found) ? found : FallbackChallenge();
}

bool DailyChallengeSystemManager::FindEligible(const List<DailyChallengeDataRaw>& list, DailyChallengeDataRaw& out) {
    // Tries one random entry, then scans from the front, so an eligible challenge is found
    // whenever the list has one. After a failed random try the earliest eligible entry wins. `out`
    // is left untouched when the result is false.
    if (list.empty()) return false;
    const auto& pick = list[draws.Range(0, list.Count())];
    if (CheckIfChallengeDone(pick)) {
        out = pick;
        return true;
    }
    for (const auto& candidate : list)
        if (CheckIfChallengeDone(candidate)) {
            out = candidate;
            return true;
        }
    return false;
}

DailyChallengeDataRaw DailyChallengeSystemManager::DrawFrom(const List<DailyChallengeDataRaw>& first,
                                                            const List<DailyChallengeDataRaw>& second) {
    // An empty or used-up list yields to the other one, so that one challenge never fills two slots and a
    // locked one is never drawn while another can be.
    DailyChallengeDataRaw found;
    if (FindEligible(first, found) || FindEligible(second, found)) return found;
    return FallbackChallenge();
}

DailyChallengeDataRaw DailyChallengeSystemManager::FallbackChallenge() {
    // Reached when no candidate passed the checks. Emptying the completed list lets challenges
    // come round again. The choice then widens in steps: unlocked and not in a slot, then
    // unlocked, then anything in the pool, and an empty challenge if there is no pool. The
    // previous set's names are not checked here.
    _dcSaveData->completed.clear();
    QelDebug::Log("Completed all challenges , restting list", "DailyChallenge");
    List<DailyChallengeDataRaw> free, unlocked;
    for (const auto& challenge : rawData) {
        if (!CheckUnlock(challenge.unlockKey)) continue;
        unlocked.Add(challenge);
        bool active = false;
        for (const auto& held : activeChallengesRaw)
            active = active || held.name == challenge.name;
        if (!active) free.Add(challenge);
    }
    if (!free.empty()) return free[draws.Range(0, free.Count())];
    if (!unlocked.empty()) return unlocked[draws.Range(0, unlocked.Count())];
    return rawData.empty() ? DailyChallengeDataRaw{} : rawData[draws.Range(0, rawData.Count())];
}

bool DailyChallengeSystemManager::CheckIfChallengeDone(const DailyChallengeDataRaw& challenge) const {
    // True means the challenge may be drawn: it is not in the completed list, not in the previous
    // set, not in a slot now, and its level is unlocked.
    if (Contains(_dcSaveData->completed, challenge.name)) return false;
    if (Contains(_lastChallengeNames, challenge.name)) return false;
    for (const auto& held : activeChallengesRaw)
        if (held.name == challenge.name) return false;
    return CheckUnlock(challenge.unlockKey);
}

bool DailyChallengeSystemManager::CheckUnlock(const std::string& levelId) const {
    auto provider = Provider();
    // Without a provider everything counts as locked, so draws fall through to the last step of
    // FallbackChallenge.
    return provider && provider->CheckUnlockWithLevelID(levelId);
}

bool DailyChallengeSystemManager::ResetCompletedList(const std::string& difficulty) {
    // Takes the challenges of one difficulty off the completed list so they can be drawn again,
    // and reports whether any entry went. Those now in a slot stay listed.
    bool removed = false;
    auto& completed = _dcSaveData->completed;
    for (const auto& challenge : rawData) {
        if (challenge.difficulty != difficulty) continue;
        bool active = false;
        for (const auto& held : activeChallengesRaw)
            active = active || held.name == challenge.name;
        if (active) continue;
        // Walks backwards because RemoveAt shifts the entries behind it, and goes on to the front
        // so that repeated names are removed too.
        for (int c = completed.Count() - 1; c >= 0; --c)
            if (completed[c] == challenge.name) {
                completed.RemoveAt(c);
                removed = true;
            }
    }
    return removed;
}

DCVar DailyChallengeSystemManager::NewVar(const DailyChallengeDataRaw& challenge) const {
    return DCVar(challenge.name, challenge.Target(), challenge.category);
}

void DailyChallengeSystemManager::SetDCVars() {
    // Replaces all progress with fresh entries in the order of activeChallengesRaw, which keeps
    // the two lists paired by index.
    _dcSaveData->dcVars.clear();
    for (const auto& challenge : activeChallengesRaw)
        _dcSaveData->dcVars.Add(NewVar(challenge));
}

void DailyChallengeSystemManager::SetSingleDCVars(int slot) {
    // The slot must exist in both lists. Only this slot's progress is replaced; the others keep
    // their counts.
    if (slot < 0 || slot >= _dcSaveData->dcVars.Count() || slot >= activeChallengesRaw.Count()) return;
    _dcSaveData->dcVars[slot] = NewVar(activeChallengesRaw[slot]);
}

// ---- Progress ----

void DailyChallengeSystemManager::UpdateChallenge(int slot, int delta) {
    if (slot < 0 || slot >= _dcSaveData->dcVars.Count()) return;
    auto& var = _dcSaveData->dcVars[slot];
    var.count += delta;
    if (var.count >= var.target) {
        // Progress stops at the target: 8 of 10 with a delta of 5 becomes 10, not 13.
        var.count = var.target;
        // The total and the analytics event belong to the step out of Active, so more progress on
        // a challenge that is already ready does not count it twice.
        if (var.status == DailyChallengeStatus::Active) {
            ++_dcSaveData->totalCompleted;
            if (slot < activeChallengesRaw.Count())
                AnalyticsMediator::Fire_Daily_Challenges_Completed(var.name, activeChallengesRaw[slot].difficulty,
                                                                   activeChallengesRaw[slot].rewardKey);
        }
        var.status = DailyChallengeStatus::ReadyToClaim;
    }
    bool listed = false;
    // Keeps one entry per challenge name. Its count is the number of updates, not the sum of their
    // deltas.
    for (auto& update : dailyChallengeStatuses)
        if (update.identifier == var.name) {
            ++update.count;
            listed = true;
            break;
        }
    if (!listed) dailyChallengeStatuses.Add({var.name, var.category, 1});
    auto bus = GameEventsManager::instance();
    // If a save is already queued it will include this change, so a burst of updates ends in one
    // save. Without the events bus there is nowhere to keep the flag, and each update queues its
    // own.
    if (!bus || !bus->ifSaveQueued) QueueSave();
}

void DailyChallengeSystemManager::QueueSave() {
    if (auto bus = GameEventsManager::instance()) bus->ifSaveQueued = true;
    RunLater([this] {
        // The flag drops before the save, so an update that arrives later queues a new one.
        if (auto now = GameEventsManager::instance()) now->ifSaveQueued = false;
        Save();
    });
}

void DailyChallengeSystemManager::ResetChallenge(int slot) {
    if (slot < 0 || slot >= _dcSaveData->dcVars.Count()) return;
    _dcSaveData->dcVars[slot].Reset();
    Save();
}

void DailyChallengeSystemManager::ResetAll() {
    for (auto& var : _dcSaveData->dcVars)
        var.Reset();
    Save();
}

void DailyChallengeSystemManager::UpdatedCurrentChallenge(int index, int count) {
    if (index < 0 || index >= _dcSaveData->dcVars.Count()) return;
    // Stores the count that GetUIData hands to the card as Previouscount, the point from which new
    // progress can be shown. Nothing is saved here; the value reaches the disk with the next save.
    _dcSaveData->dcVars[index].currentCompleteCount = count;
}

int DailyChallengeSystemManager::SlotOf(const std::string& name) const {
    const auto& vars = _dcSaveData->dcVars;
    for (int i = 0; i < vars.Count(); ++i)
        if (vars[i].name == name) return i;
    return -1;
}

bool DailyChallengeSystemManager::IsAnyDailyChallengeCompleted() const {
    for (const auto& var : _dcSaveData->dcVars)
        if (var.status == DailyChallengeStatus::ReadyToClaim) return true;
    return false;
}

// ---- What the screen shows ----

DailyChallengeUIData DailyChallengeSystemManager::GetUIData(int slot) const {
    DailyChallengeUIData ui;
    // The slot needs both a definition and progress. Otherwise the default data is returned, which
    // the caller gets without an error.
    if (slot < 0 || slot >= activeChallengesRaw.Count() || slot >= _dcSaveData->dcVars.Count()) return ui;
    const auto& challenge = activeChallengesRaw[slot];
    const auto& var = _dcSaveData->dcVars[slot];
    ui.name = challenge.name;
    ui.difficulty = challenge.difficulty;
    ui.rewardKey = challenge.rewardKey;
    ui.completeIn = challenge.completeIn;
    ui.status = var.status;
    // A count of 3 and a target of 12 give the text "3/12" and a fill of 0.25. A target of 0 gives
    // a fill of 0 instead of a division by zero.
    ui.countText = ToText(var.count) + "/" + ToText(var.target);
    ui.count = var.count;
    ui.Previouscount = var.currentCompleteCount;
    ui.target = var.target;
    ui.fill = var.target > 0 ? static_cast<float>(var.count) / static_cast<float>(var.target) : 0.f;
    // Reroll price and reward are filled in for the three known difficulties; for any other they
    // keep their defaults.
    if (ui.difficulty == GameEventsManager::diffEasy || ui.difficulty == GameEventsManager::diffMedium ||
        ui.difficulty == GameEventsManager::diffHard) {
        ui.rerollCost = GetRerollCost(slot);
        ui.freeRerollCount = _dcSaveData->freeRerolls;
        ui.reward = GetRewardCollection(challenge.name);
    }
    return ui;
}

std::string DailyChallengeSystemManager::GetDifficulty(int slot) const {
    return slot >= 0 && slot < activeChallengesRaw.Count() ? activeChallengesRaw[slot].difficulty : "";
}

std::string DailyChallengeSystemManager::GetName(int slot) const {
    return slot >= 0 && slot < activeChallengesRaw.Count() ? activeChallengesRaw[slot].name : "";
}

DailyChallengeStatus DailyChallengeSystemManager::GetStatus(int slot) const {
    return slot >= 0 && slot < _dcSaveData->dcVars.Count() ? _dcSaveData->dcVars[slot].status
                                                           : DailyChallengeStatus::None;
}

RerollCost DailyChallengeSystemManager::GetRerollCost(int slot) const {
    auto remote = _remoteData();
    std::string difficulty = GetDifficulty(slot);
    // While free rerolls remain the price is one ad, whatever the difficulty. After that it comes
    // from the remote data by difficulty. The test is "below 1" because RerollChallenge goes on
    // decreasing the count past zero. An unknown difficulty also falls through to the ad price.
    if (_dcSaveData->freeRerolls < 1) {
        if (difficulty == GameEventsManager::diffEasy) return remote->easyRerollCost;
        if (difficulty == GameEventsManager::diffMedium) return remote->mediumRerollCost;
        if (difficulty == GameEventsManager::diffHard) return remote->hardRerollCost;
    }
    return RerollCost{RerollCostType::Ad, 1};
}

RewardFramework::DailyQuestRewardCollection
DailyChallengeSystemManager::GetRewardCollection(const std::string& id) const {
    const auto& map = _remoteData()->RewardCollectionMap;
    // The names are the outer loop, so a collection under the challenge's own name wins wherever
    // it stands in the map. "test" and then "default" are tried after it, and an empty collection
    // is returned if none exists.
    for (const char* name : {id.c_str(), "test", "default"})
        for (const auto& collection : map)
            if (collection.name == name) return collection;
    return {};
}

void DailyChallengeSystemManager::RerollChallenge(int slot) {
    if (slot < 0 || slot >= activeChallengesRaw.Count() || rawData.empty()) return;
    for (const auto& challenge : activeChallengesRaw)
        if (challenge.name.empty()) QelDebug::LogError("Challenge not found");
    // The old name and the price are read before anything changes: the slot is about to be
    // overwritten, and decreasing freeRerolls can change the price. With one free reroll left this
    // call is priced as an ad, and the next one by difficulty.
    std::string oldName = activeChallengesRaw[slot].name;
    auto price = GetRerollCost(slot);
    // These amounts go to analytics only. No currency is taken in this method, so the payment is
    // up to the caller.
    int coins = price.rerollCostType == RerollCostType::Coin ? price.value : 0;
    int gems = price.rerollCostType == RerollCostType::Gem ? price.value : 0;
    auto challenge = PickChallenge();
    activeChallengesRaw[slot] = challenge;
    SetSingleDCVars(slot);
    _dcSaveData->completed.Add(challenge.name);
    --_dcSaveData->freeRerolls;
    Save();
    AnalyticsMediator::Fire_Daily_Challenge_Reroll(oldName, challenge.difficulty,
                                                   price.rerollCostType == RerollCostType::Ad, gems, coins, GetName(0),
                                                   GetName(1), GetName(2));
}

void DailyChallengeSystemManager::CollectChallengeRewardAnylatic(
    int slot, const RewardFramework::DailyQuestRewardCollection& reward) {
    // Name and difficulty are read from the slot as it is now, so this has to be called before the
    // slot gets its next challenge.
    AnalyticsMediator::Fire_Daily_Challenges_Reward(GetName(slot), GetDifficulty(slot), reward.list);
}

std::string DailyChallengeSystemManager::DecreaseDifficulty(const std::string& difficulty) {
    // Hard steps down to medium; everything else, easy included, gives easy.
    return difficulty == GameEventsManager::diffHard ? GameEventsManager::diffMedium : GameEventsManager::diffEasy;
}

std::string DailyChallengeSystemManager::ToString() const {
    std::string text;
    for (const auto& var : _dcSaveData->dcVars)
        text += var.ToString() + "\n";
    return text;
}

void DailyChallengeSystemManager::DebugActiveChallenges() const {
    QelDebug::Log("Active Challenges");
    for (const auto& challenge : activeChallengesRaw)
        QelDebug::Log(challenge.name);
}

void DailyChallengeSystemManager::Save() {
    if (auto provider = Provider()) provider->SaveAllGame();
}

bool DailyChallengeSystemManager::BeginFirstDay() {
    auto timers = TimerFramework::TimerManager::instance.TryGet();
    auto provider = Provider();
    auto player = provider ? provider->GetPlayerData() : nullptr;
    auto remote = _remoteData();
    const std::string group(TimerFramework::TimerManager::DC_GROUP);
    // An existing day timer means the first day has already begun, so nothing is reset and the
    // result is false. The same result comes back while the timers or the player data are not
    // available, which lets a later call try again.
    if (!timers || !player || !remote || timers->CheckTimerExists(DayTimerName, group)) return false;
    player->dcm_Progression.timerChangeTime = DcmDataProvider::TimeText(DcmDataProvider::Now());
    DcmDataProvider milestones;
    auto progress = milestones.GetSavedProgression();
    // Set one second behind the clock, while timerChangeTime above takes the clock as it is, so
    // the milestone completion is dated before the day's start.
    progress.previousMilestoneCompletionTime = DcmDataProvider::TimeText(DcmDataProvider::Now().AddSeconds(-1));
    progress.currentMilestoneProgression = 0;
    milestones.SetSavedProgression(progress);
    QelDebug::Log(Format("T{0} M{1}", player->dcm_Progression.timerChangeTime,
                         player->dcm_Progression.previousMilestoneCompletionTime));
    player->dcm_Progression.completedQuestToday = 0;
    _dcSaveData->freeRerolls = remote->freeRerollCount;
    // The timer is what makes later calls return early, so it is created after the day's values
    // are set, and the save follows once everything is in place.
    timers->CreateNewTimer(DayTimerName, group, static_cast<float>(remote->resetTime));
    Save();
    return true;
}

} // namespace DailyChallengeSystem
