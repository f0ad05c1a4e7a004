/*
 * Owns the achievement list and its saved progress, and carries out claims and the jump to where
 * an achievement can be done. Init picks a downloaded or the built-in list, UseList installs it,
 * and FileChanged rebuilds the saved variables so that variable i belongs to entry i; most other
 * methods work by that index. UpdateAchievement raises counts and CollectAchievementReward pays.
 * CompleteAchievement changes the cuisine if needed and lets a routine open the hub screen once
 * the switch is over. A list downloaded during play waits for the next switch to the hub.
 */
#include "game/meta/achievements/AchievementSystemManager.h"

#include "base/Text.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/diagnostics/Debug2.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/singletons/SingleInstance.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/SaveSystem.h"
#include "game/core/persistence/StorageDataHandler.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/records/RLiveFeatureRecords.h"
#include "game/meta/achievements/ACGameEventManager.h"
#include "game/meta/achievements/AchievementScreenController.h"
#include "game/meta/challenges/GameEventsManager.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/store/rewards/RewardHandler.h"
#include "game/tutorials/ui/TutorialReference.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/loading/TransitionHandler.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/SceneSwitch.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/hub/ResturantScreenController.h"
#include "game/ui/hub/ToastNotification.h"
#include "platform/content/ContentDelivery.h"
#include "platform/files/FileStore.h"

REGISTER(AchievementSystem::AchievementSystemManager)

namespace AchievementSystem {

namespace {

const char* BuiltInListPath = "Achievement/Data/Achievement.txt";

DataProvider* Provider() {
    return DataProvider::instance.TryGet();
}

Ref<ResturantScreenController> Hub() {
    auto link = UILink::instance.TryGet();
    return link ? link->resturant : Ref<ResturantScreenController>();
}

/// Element i of a comma-separated list of integers, or none.
std::optional<int> TierTarget(const AchievementDataRaw& entry, int tier) {
    List<int> targets;
    // One bad element makes the whole list unreadable. With "10,20,30" tier 1 gives 20 and tier 3
    // gives none.
    if (!TryParseIntList(entry.tierTarget, targets) || tier < 0 || tier >= targets.Count()) return std::nullopt;
    return targets[tier];
}

/// The target of an entry at that tier: `Count` for the first, the tier's `TierTarget` element after it.
std::optional<int> TargetAt(const AchievementDataRaw& entry, int tier) {
    // With a Count of 5 and a TierTarget of "5,20,50", tier 0 gives 5 and tier 1 gives 20; element
    // 0 of TierTarget is not read here.
    if (tier < 1) {
        int count = 0;
        if (!TryParseInt(entry.count, count)) return std::nullopt;
        return count;
    }
    return TierTarget(entry, tier);
}

/// True until the flow has finished its switch: the scene is in, the animations have played and the new screen
/// has been told, so that the hub takes the next screen it is asked for.
bool WaitingForSwitch() {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    return flow && (flow->isSwitchPending() || !flow->isScreenSwitched);
}

bool PlayButtonMissing() {
    // No tutorial manager counts as missing too, so the wait lasts through a scene change until
    // RES_PLAY has been registered.
    auto tours = UITutorialManager::instance.TryGet();
    return !tours || !tours->GetTutRef("RES_PLAY");
}

} // namespace

Shared<RACData> AchievementSystemManager::_remoteData() const {
    auto provider = Provider();
    if (!provider || !provider->remoteDataHandler) return nullptr;
    return provider->remoteDataHandler->GetACData();
}

void AchievementSystemManager::Awake() {
    if (!ClaimSingleInstance(instance, *this)) return;
}

void AchievementSystemManager::Start() {
    if (auto provider = Provider())
        provider->onAchFilesLoaded.Add(this, &AchievementSystemManager::StorageLoadCallback);
    com::tarvo::qel::server::core::CloudSaveController::OnGameDataChanged.Add(
        this, [this](com::tarvo::qel::server::core::CloudSaveController::DataState state) {
            CloudSaveCallback(static_cast<int>(state));
        });
    ListenToScreenFlow();
}

void AchievementSystemManager::Update() {
    // Asked every frame because a new interface scene brings a new flow; with the current one
    // already heard it returns at once.
    ListenToScreenFlow();
}

void AchievementSystemManager::OnDestroy() {
    ReleaseSingleInstance(instance, *this);
}

// The screen flow is made again with each interface scene; the switch to the hub is heard on whichever is loaded.
void AchievementSystemManager::ListenToScreenFlow() {
    if (!beforeScreenChangeListening) return;
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    if (!flow || (listenedFlow && listenedFlow.TryGet() == &flow->object())) return;
    listenedFlow = flow->ObjectRef();
    beforeScreenListener = UI::VxScreenFlow::RegisterAnyBeforeScreenChangeCallback([](Screens screen) {
        if (auto manager = instance.TryGet()) manager->BeforeScreenChanged(screen);
    });
}

// ---- Start-up and loading ----

void AchievementSystemManager::StartInitialization() {
    // An exception is reported and does not stop the start; the listening below begins either way,
    // so a later download can still bring in a list.
    try {
        AnalyticsMediator::FireEvent("ach_init_started");
        Init(true);
        FileChanged();
        AnalyticsMediator::FireEvent("ach_init_completed");
    } catch (const std::exception& error) {
        QelDebug::LogToServer(Format("Project Init AC Error - {0}", error.what()), LogType::Error, "");
    }
    beforeScreenChangeListening = true;
    ListenToScreenFlow();
}

void AchievementSystemManager::Init(bool isAnyNewFileDownloaded) {
    auto provider = Provider();
    // Fetched before the list is loaded, because FileChanged merges the list into this data.
    if (provider && provider->acSaveDataHandler) _acSaveData = provider->acSaveDataHandler->GetACVarSaveData();
    // An empty file list of the remote storage record means that no list was downloaded.
    bool downloaded = false;
    if (provider && provider->remoteDataHandler) {
        auto files = provider->remoteDataHandler->GetAchievementStorageData().data;
        downloaded = files.Count() > 0 && provider->saveSystem().IsFileExist(files[0].FileName());
    }
    // With the flag false a downloaded list is not read, and the built-in one does not replace it
    // either: the list in use stays. Without a download the built-in list is loaded whatever the
    // flag.
    bool loaded = downloaded && LoadRawAchievementDataFromStorage(isAnyNewFileDownloaded);
    // A downloaded list that does not parse gives way to the built-in one.
    if (!loaded && !(downloaded && !isAnyNewFileDownloaded)) LoadRawAchievementData();
    QelDebug::Log("#RS - Achievement Init Done !!! ");
}

bool AchievementSystemManager::LoadRawAchievementData() {
    std::optional<std::string> text;
    try {
        if (GameServices::IsInstalled()) text = GameServices::Content().Read(BuiltInListPath);
    } catch (const std::exception& error) {
        QelDebug::LogError(std::string("www error:") + error.what() + " " + BuiltInListPath);
        return false;
    }
    if (!text) {
        QelDebug::LogError(std::string("www error:not found ") + BuiltInListPath);
        return false;
    }
    try {
        // Parsing finishes before UseList runs, so a list that cannot be parsed leaves the one in
        // use alone.
        UseList(AchievementParser::Parse(*text));
    } catch (const std::exception& error) {
        QelDebug::LogError(Format("AchievementSystemManager.LoadRawAchievementData Fails : {0}", error.what()));
        return false;
    }
    FileChanged();
    return true;
}

bool AchievementSystemManager::LoadRawAchievementDataFromStorage(bool isFileEdited) {
    if (!isFileEdited) return false;
    auto provider = Provider();
    std::string text = provider && provider->storageHandler
                           ? provider->storageHandler->GetAchievementFiles("Achievement")
                           : std::string();
    try {
        UseList(AchievementParser::Parse(text));
    } catch (const std::exception& error) {
        QelDebug::LogError(
            Format("AchievementSystemManager.LoadRawAchievementDataFromStorage Fails : {0}", error.what()));
        return false;
    }
    FileChanged();
    return true;
}

void AchievementSystemManager::UseList(List<AchievementDataRaw> list) {
    // Both pointers share one list, so the reached tier target that UpdateAchievement writes
    // through rawData is also seen through activeAchievementRaw. The list is a new object: do not
    // keep a pointer from Entry across this call.
    rawData = MakeShared<List<AchievementDataRaw>>(std::move(list));
    activeAchievementRaw = rawData;
    listLoaded = true;
}

void AchievementSystemManager::FileChanged() {
    // Runs after either a new list or new save data, and needs both.
    if (!listLoaded || !_acSaveData) return;
    // The new variables are built aside and swapped in, so nothing is lost when an entry cannot be read.
    const auto& saved = _acSaveData->acVars;
    List<ACVar> vars;
    // The result follows the order of the list, which keeps index i the same in both. Variables
    // whose names are no longer in the list are dropped, and of equal saved names the first
    // counts.
    for (const auto& entry : *activeAchievementRaw) {
        const ACVar* old = nullptr;
        for (const auto& v : saved)
            if (v.name == entry.name) {
                old = &v;
                break;
            }
        int tier = old ? old->currentTierVal : 0;
        auto target = TargetAt(entry, tier);
        if (!target) {
            // An entry without a readable target keeps what was saved for it; a new one counts nothing.
            QelDebug::LogError("Achievement System : no target for " + entry.name);
            ACVar keep = old ? *old : ACVar(entry.name, entry.name, 0);
            if (!old) keep.status = AchievementStatus::None;
            vars.Add(std::move(keep));
            continue;
        }
        ACVar var(entry.name, entry.name, *target);
        if (old) {
            var.count = old->count;
            var.status = old->status;
            var.currentTierVal = old->currentTierVal;
            var.numberOfStartsActivated = old->numberOfStartsActivated;
        }
        // A new list can change a target. An entry claimed at 10 of 10 becomes Active again at 10
        // of 15 when the target rises to 15; a target lowered to 8 cuts the count to 8 and leaves
        // the status.
        if (var.count < var.target)
            var.status = AchievementStatus::Active;
        else
            var.count = var.target;
        vars.Add(std::move(var));
    }
    _acSaveData->acVars = std::move(vars);
    Save();
}

void AchievementSystemManager::StorageLoadCallback(bool ifSuccess, bool isAnyNewFileDownloaded) {
    QelDebug::Log(Format("#RS - Achievement Storage Result - {0} : new file - {1} ", ifSuccess ? "True" : "False",
                         isAnyNewFileDownloaded ? "True" : "False"));
    // Only marks the download; BeforeScreenChanged loads it at the next switch to the hub. A
    // failed download leaves an earlier mark in place.
    if (ifSuccess) anyNewFileAvailable = isAnyNewFileDownloaded;
}

void AchievementSystemManager::BeforeScreenChanged(Screens screen) {
    if (screen != Screens::Resturant || !anyNewFileAvailable) return;
    Init(true);
    anyNewFileAvailable = false;
    // A second download in the same run waits for the next start.
    beforeScreenChangeListening = false;
    // The cleared flag also stops ListenToScreenFlow, which Update would otherwise use to register
    // again.
    UI::VxScreenFlow::UnRegisterAnyBeforeScreenChangeCallback(beforeScreenListener);
    beforeScreenListener = {};
}

void AchievementSystemManager::CloudSaveCallback(int dataState) {
    using State = com::tarvo::qel::server::core::CloudSaveController::DataState;
    // Only a cloud save that replaced the local one matters: the save data is then fetched again
    // and matched to the list.
    if (dataState != static_cast<int>(State::CloudOverrideLocal)) return;
    Init(true);
    FileChanged();
}

// ---- Progress ----

ACVar* AchievementSystemManager::Var(int index) {
    // The pointer goes into the live list; FileChanged and SetACVars replace its elements, so
    // fetch it again after them.
    if (!_acSaveData || index < 0 || index >= _acSaveData->acVars.Count()) return nullptr;
    return &_acSaveData->acVars[index];
}

const AchievementDataRaw* AchievementSystemManager::Entry(int index) const {
    if (index < 0 || index >= activeAchievementRaw->Count()) return nullptr;
    return &(*activeAchievementRaw)[index];
}

AchievementStatus AchievementSystemManager::GetStatus(int index) const {
    if (!_acSaveData || index < 0 || index >= _acSaveData->acVars.Count()) return AchievementStatus::None;
    return _acSaveData->acVars[index].status;
}

void AchievementSystemManager::RefreshAvailableCount() {
    AnalyticsAvailableAchievementCount = rawData->Count() - TotalCompleted();
}

void AchievementSystemManager::UpdateAchievement(int index, int delta) {
    // With no remote data, achievements count as enabled.
    if (auto remote = _remoteData(); remote && !remote->isAchievementEnabled) return;
    RefreshAvailableCount();
    auto* var = Var(index);
    if (!var) return;
    // With 8 of 10 and a delta of 5, the sum of 13 is capped at 10.
    var->count += delta;
    if (var->count >= var->target) {
        var->count = var->target;
        // Only the step out of Active is a completion, so further events on a full count add
        // nothing to the total and bring no second toast or analytics event.
        if (var->status == AchievementStatus::Active) {
            _acSaveData->totalCompleted += 1;
            // Without a hub no toast is queued. Name and icon index go in as a pair, into two
            // queues.
            if (auto hub = Hub(); hub && hub->toastNotification) {
                hub->toastNotification->AddToQueue(var->name);
                hub->toastNotification->AddToQueueIcons(index);
            }
            AnalyticsMediator::FireAchievementCompleted(var->name, var->currentTierVal + 1);
        }
        var->status = AchievementStatus::ReadyToClaim;
        if (index < rawData->Count() && (*rawData)[index].IsTiered())
            (*rawData)[index].tierTargetRecentlyCompleted = var->target;
    }
    // Many updates in one burst share a single deferred save; without the bus each update queues
    // its own.
    auto bus = GameEventsManager::instance();
    if (!bus || !bus->ifSaveQueued) QueueSave();
}

void AchievementSystemManager::Save() {
    if (auto provider = Provider()) provider->SaveGame(GameDataEnum::ECONOMY_DATA);
    RefreshAvailableCount();
}

// The save runs later and writes the state of that moment, so updates made in between are in it.
// The flag drops before Save, so an update after that queues a new one.
void AchievementSystemManager::QueueSave() {
    if (auto bus = GameEventsManager::instance()) bus->ifSaveQueued = true;
    RunLater([this] {
        if (auto bus = GameEventsManager::instance()) bus->ifSaveQueued = false;
        Save();
    });
}

// ---- Rewards and the go-to action ----

void AchievementSystemManager::CollectAchievementReward(int index, const RewardFramework::RewardCollection& reward) {
    auto* var = Var(index);
    // A second claim finds Claimed and stops here. The status also changes before the reward is
    // given, so a call made while giving it cannot pay twice.
    if (!var || var->status != AchievementStatus::ReadyToClaim) return;
    var->status = AchievementStatus::Claimed;
    RewardFramework::RewardHandler::GiveRewardsReported(reward, "location_achievements", "type_reward",
                                                        "achievement_rewards");
    // Saved at once, not queued, so the claim does not wait for the deferred save.
    Save();
}

void AchievementSystemManager::CompleteAchievement(int index, const std::string& completeIn) {
    const auto* entry = Entry(index);
    auto link = UILink::instance.TryGet();
    if (!entry || !link) return;
    using D = CuisineJumpDestination;
    using M = GameEventsManager;
    // Kitchen unless a rule below says otherwise. An upgrade event goes to an upgrade destination
    // by its tab; spend and reach go to Upgrade, except for SpendTime and the leaderboard.
    D destination = D::Kitchen;
    if (entry->type == M::upgrade)
        destination = entry->param == M::upgradeTabInterior ? D::UpgradeInterior
                      : entry->param == M::upgradeTabDecor  ? D::UpgradeDecor
                                                            : D::Upgrade;
    else if (entry->type == M::spend)
        destination = entry->name == "SpendTime" ? D::Kitchen : D::Upgrade;
    else if (entry->type == M::reach)
        destination = entry->param == M::leaderboard ? D::Kitchen : D::Upgrade;
    link->cuisineJumpDestination = destination;

    auto provider = Provider();
    if (!provider) return;
    std::string target;
    // With the hub open, a fitting cuisine only needs the achievement screen closed, for example
    // when the highest cuisine is asked for and is also the current one.
    if (Hub()) {
        std::string current = provider->GetCurrentCuisineID();
        std::string highest = provider->GetHighestUnlockedCuisineID();
        if (completeIn == M::any || completeIn == current ||
            (completeIn == M::completeInHighest && current == highest)) {
            StartRoutine(SameCuisineComplete());
            return;
        }
        target = completeIn == M::completeInHighest ? highest : completeIn;
    } else {
        // There is no hub here, so "any" means the last played cuisine rather than the current
        // one.
        target = completeIn == M::any                 ? provider->GetLastPlayedCuisineID()
                 : completeIn == M::completeInHighest ? provider->GetHighestUnlockedCuisineID()
                                                      : completeIn;
        Debug2::LogColRed(target);
    }
    int world = 0, cuisine = 0;
    provider->ConvertGivenCuisineIDToNumber(target, world, cuisine);
    provider->ChangeCurrentCuisine(world, cuisine);
    if (provider->transitionHandler) provider->transitionHandler->SetNextScene(SCENETYPE::GAME, world, cuisine);
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
    UI::SceneSwitch::ifSwitchingToGameScene = true;
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet()) flow->SwitchToScreen(flow->assetLoaderScreen);
    StartRoutine(DifferentCuisineComplete());
}

Routine AchievementSystemManager::SameCuisineComplete() {
    // Closing starts the flow back; the shared routine then waits for that switch to end before it
    // opens a screen.
    if (auto link = UILink::instance.TryGet(); link && link->achievement) link->achievement->Close();
    co_await DifferentCuisineComplete();
}

Routine AchievementSystemManager::DifferentCuisineComplete() {
    // Waits first until the hub has its play button, then until the flow is done. The button can
    // be there while the flow is still switching, so both are needed.
    co_await WaitWhile(PlayButtonMissing);
    co_await WaitWhile(WaitingForSwitch);
    // Looked up after the waits, since a scene change may have replaced them.
    auto link = UILink::instance.TryGet();
    auto hub = Hub();
    if (!link || !hub) co_return;
    switch (link->cuisineJumpDestination) {
    case CuisineJumpDestination::Kitchen: hub->OpenKitchenScreen(); break;
    // All three open the same screen; which one was meant stays in cuisineJumpDestination.
    case CuisineJumpDestination::Upgrade:
    case CuisineJumpDestination::UpgradeInterior:
    case CuisineJumpDestination::UpgradeDecor: hub->OpenUpgradeScreen(); break;
    default: break;
    }
}

// ---- Queries ----

std::string AchievementSystemManager::GetName(int index) const {
    if (!_acSaveData || index < 0 || index >= _acSaveData->acVars.Count()) return "";
    return _acSaveData->acVars[index].name;
}

std::string AchievementSystemManager::GetDescriptionFromName(const std::string& name) const {
    for (const auto& entry : *rawData)
        if (entry.name == name) return entry.description;
    return "";
}

int AchievementSystemManager::GetTierTargetFromName(const std::string& name) const {
    // Gives 0 until a tier has been completed since the list was loaded, and 0 for an unknown
    // name.
    for (const auto& entry : *rawData)
        if (entry.name == name) return entry.tierTargetRecentlyCompleted;
    return 0;
}

AchievementUIData AchievementSystemManager::GetUIData(int index) const {
    AchievementUIData ui;
    if (const auto* entry = Entry(index)) {
        ui.name = entry->name;
        ui.completeIn = entry->completeIn;
    }
    ui.status = GetStatus(index);
    if (_acSaveData && index >= 0 && index < _acSaveData->acVars.Count()) {
        const auto& var = _acSaveData->acVars[index];
        // A count of 3 with a target of 12 gives "3/12" and a fill of 0.25; a target of 0 gives a
        // fill of 0 instead of a division by zero.
        ui.countText = ToText(var.count) + "/" + ToText(var.target);
        ui.fill = var.target != 0 ? static_cast<float>(var.count) / static_cast<float>(var.target) : 0.f;
    }
    return ui;
}

bool AchievementSystemManager::isAnyAchievementCompleted() const {
    if (!_acSaveData) return false;
    for (const auto& var : _acSaveData->acVars)
        if (var.status == AchievementStatus::ReadyToClaim) return true;
    return false;
}

bool AchievementSystemManager::filterAchievement(int index) const {
    const auto* entry = Entry(index);
    // An index without an entry counts as locked, and so does any entry while there is no
    // provider.
    return entry && CheckUnlock(entry->unlockKey);
}

bool AchievementSystemManager::CheckUnlock(const std::string& levelId) const {
    auto provider = Provider();
    return provider && provider->CheckUnlockWithLevelID(levelId);
}

std::string AchievementSystemManager::ToString() const {
    std::string text;
    if (_acSaveData)
        for (const auto& var : _acSaveData->acVars)
            text += var.ToString() + "\n";
    return text;
}

void AchievementSystemManager::DebugActiveAchievement() const {
    QelDebug::Log("Active Challenges");
    for (const auto& entry : *activeAchievementRaw)
        QelDebug::Log(entry.name + " " + entry.type + " " + entry.param + " " + entry.count);
}

// ---- Developer operations ----

void AchievementSystemManager::ResetAll() {
    if (_acSaveData)
        for (auto& var : _acSaveData->acVars)
            var.Reset();
    Save();
}

void AchievementSystemManager::ResetAchievements(int index) {
    if (auto* var = Var(index)) var->Reset();
    Save();
}

void AchievementSystemManager::AutoFill(int index) {
    // The bound grows with the count, so the loop ends through the break: from 3 of 5 it goes to
    // 4, then 5, and the next call leaves 5 unchanged. The variable is fetched anew each time.
    for (int i = 0; Var(index) && i < Var(index)->count; ++i) {
        int before = Var(index)->count;
        UpdateAchievement(index, 1);
        // Capped at its target, the count stops growing and the loop ends there.
        if (Var(index) && Var(index)->count == before) break;
    }
}

void AchievementSystemManager::SetACVars() {
    if (!_acSaveData) return;
    // Saved progress, statuses and tiers are dropped here; this method does not write the save
    // itself.
    _acSaveData->acVars.clear();
    // Entry and Var have to speak of the same list, as the new variables follow rawData.
    activeAchievementRaw = rawData;
    for (const auto& entry : *rawData) {
        int target = 0;
        TryParseInt(entry.count, target);
        _acSaveData->acVars.Add(ACVar(entry.name, entry.name, target));
    }
}

} // namespace AchievementSystem
