/*
 * Keeps the timed offer packs in step with the remote record, the timer service and the saved
 * offer lists. Setup waits for two signals, remote data and timer readiness, which may come in
 * either order; CheckForAllOffers then cleans the saved lists, starts the two workers, attaches
 * the timers and queues the bundle downloads. From then on timer ticks and completions pass
 * through the manager's two events to their listeners, while screen triggers go to the
 * triggered-offer worker once a screen switch has ended. Preference keys record whether a pack was
 * taken (1) or may be shown by itself again (-1). Init has to run for any of these signals to
 * arrive.
 */
#include "game/store/offers/OfferManager.h"
#include "game/store/offers/CooldownTimerOfferManager.h"
#include "game/store/offers/OffersPopupController.h"
#include "game/store/offers/TriggeredTimedOfferManager.h"

#include "base/Text.h"
#include "base/time/DateTime.h"
#include "base/time/TimerUtility.h"
#include "base/time/WallClock.h"
#include "base/time/general/GeneralDateTime.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/SaveHandlers.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/addressables/AddressableService.h"
#include "game/core/remote/config/RemoteConfigController.h"
#include "game/kitchen/level/GameManager.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/store/iap/IapService.h"
#include "game/tutorials/triggers/TriggerManager.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/hub/ResturantScreenController.h"

namespace Offers {

namespace {
// The pointer sits in a function-local static, so it is built on first use and ResetInstance can
// empty it without ending the program.
std::unique_ptr<OfferManager>& Slot() {
    static std::unique_ptr<OfferManager> slot;
    return slot;
}

DataProvider* Provider() {
    return DataProvider::instance.TryGet();
}

// Gives the index of the first match or -1, so callers must test the sign before indexing. With
// offers a, b, b a search for b gives 1.
template <class Entry>
int IndexOfOffer(const List<Entry>& list, const std::string& offerID) {
    for (int i = 0; i < list.Count(); ++i)
        if (list[i].offerID == offerID) return i;
    return -1;
}

/// Parses a window bound exactly; falls back to the ISO form for a device whose own format that is.
std::optional<DateTime> ParseBound(const std::string& text, bool& usedFallback) {
    usedFallback = false;
    // The exact form puts the day first: a text starting with 05-03 means the fifth of March,
    // whatever the device's own order is.
    if (auto exact = DateTime::TryParseExact(text, OfferManager::OfferDateTimeFormatString)) return exact;
    usedFallback = true;
    // Failing the exact form, the date is read as the device writes dates.
    return GeneralDateTime::TryParse(text, DateCulture::Device());
}
} // namespace

OfferManager& OfferManager::Instance() {
    // Making the manager does not subscribe it to anything. After ResetInstance the next call
    // builds a fresh one, which needs its own Init.
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<OfferManager>();
    return *slot;
}

void OfferManager::ResetInstance() {
    Slot().reset();
}

OfferManager::OfferManager()
    : cooldownTimerManager(std::make_unique<CooldownTimerOfferManager>()),
      triggerTimedOfferManager(std::make_unique<TriggeredTimedOfferManager>()) {}

OfferManager::~OfferManager() {
    // The id is 0 until StartOfferTimers has subscribed, so a manager that never got that far has
    // nothing to remove. The timer service may also be gone by now, hence the null test.
    if (timerCompleteListener)
        if (auto* timers = timerManager()) timers->onTimerComplete.Remove(timerCompleteListener);
    // The hook is static and outlives the manager. Left in place, it would call Instance() and so
    // build a new manager just to handle the grant.
    iap::IapService::offerGrantedFromNote = nullptr;
}

void OfferManager::Log(const std::string& text) {
    QelDebug::Log(std::string_view(text), "OFFERPACK");
}

void OfferManager::LogError(const std::string& text) {
    QelDebug::LogError("OFFERPACK : " + text);
}

TimerFramework::TimerManager* OfferManager::timerManager() {
    return TimerFramework::TimerManager::instance.TryGet();
}

void OfferManager::Init() {
    // A second call must not add the listeners again, or each trigger and data change would be
    // handled twice. The flag is raised before the services are looked up, so those services have
    // to exist when Init first runs.
    if (subscribed) return;
    subscribed = true;
    RemoteConfigController::RegisterRemoteDataFetchedCallback(
        Delegate<bool>(this, &OfferManager::RemoteConfigDataFetched));
    if (auto* triggers = TriggerManager::instance.TryGet())
        triggers->onTriggerFired.Add(this, [this](const std::string& id, const std::string& group, float delay) {
            TriggerListener(id, group, delay);
        });
    com::tarvo::qel::server::core::CloudSaveController::OnGameDataChanged.Add(
        this, [this](com::tarvo::qel::server::core::CloudSaveController::DataState state) {
            // The state travels as a plain number because ResetAfterLogOut reacts to the value 0
            // and ignores the rest.
            ResetAfterLogOut(static_cast<int>(state));
        });
    RegisterTimerCompleteCallback(
        TimerCompleteListener(cooldownTimerManager.get(), &CooldownTimerOfferManager::TimerCompleteCallback));
    if (auto* manager = GameManager::instance.TryGet())
        manager->RegisterAllReferenceFetchedCallback(
            Delegate<>(*this, [this] { triggerTimedOfferManager->AllReferencesFetched(); }));
    if (auto* timers = timerManager())
        timers->RegisterTimerInitialisedCallback(Delegate<>(this, &OfferManager::OnTimerInitDone));
    // The hook captures no pointer and looks the manager up at each call, so it holds nothing that
    // could go stale.
    iap::IapService::offerGrantedFromNote = [](const std::string& offerID) {
        Instance().OnOfferGrantedWithoutPopup(offerID);
    };
}

void OfferManager::RegisterTimerUpdateCallback(TimerUpdateListener listener) {
    _timerUpdateCallback.Add(std::move(listener));
}
void OfferManager::UnRegisterTimerUpdateCallback(const TimerUpdateListener& listener) {
    _timerUpdateCallback.Remove(listener);
}
void OfferManager::RegisterTimerCompleteCallback(TimerCompleteListener listener) {
    _timerCompleteCallback.Add(std::move(listener));
}
void OfferManager::UnRegisterTimerCompleteCallback(const TimerCompleteListener& listener) {
    _timerCompleteCallback.Remove(listener);
}

List<OffersData> OfferManager::offersDataList() const {
    auto* provider = Provider();
    if (provider && provider->remoteDataHandler)
        if (auto record = provider->remoteDataHandler->GetOffersData()) return record->offersData;
    return {};
}

List<OfferBundleData> OfferManager::offerBundleDataList() const {
    auto* provider = Provider();
    if (provider && provider->remoteDataHandler)
        if (auto record = provider->remoteDataHandler->GetOffersData()) return record->offerBundleData;
    return {};
}

// The player's stored lists win whenever they are there. Entries written to ownSave beforehand are
// not carried over, so fetch the reference anew rather than keep it across a change of player
// data.
SaveSpace::OfferSaveData& OfferManager::SaveData() {
    auto* provider = Provider();
    if (provider && provider->offerSaveDataHandler && provider->offerSaveDataHandler->data)
        return *provider->offerSaveDataHandler->data;
    if (!ownSave) ownSave = MakeShared<SaveSpace::OfferSaveData>();
    return *ownSave;
}

void OfferManager::SaveGame() {
    // Both parts are written together because one offer's state is spread over them: its timers
    // are in the offer lists, its taken and auto-show marks in the preferences. Without a data
    // provider nothing is written.
    if (auto* provider = Provider())
        provider->SaveGameAsyncList({GameDataEnum::OFFERSAVE_DATA, GameDataEnum::PREF_STORAGE});
}

std::optional<OfferBundleData> OfferManager::CheckIfBundleDataExists(const std::string& bundleId) const {
    for (const auto& bundle : offerBundleDataList())
        if (bundle.bundleId == bundleId) return bundle;
    return std::nullopt;
}

bool OfferManager::CheckIfBundleCanLoad(const OfferBundleData& bundle) const {
    return bundlesAvailableToLoad.Contains(bundle.bundleId);
}

bool OfferManager::CheckIfBundlePackOfferIsAlreadyRunning(const std::string& bundleId) const {
    // SaveData may have to create ownSave, so it is not const. The cast lets this read-only query
    // use it.
    for (const auto& entry : const_cast<OfferManager*>(this)->SaveData().runningTimers)
        if (entry.usedBundleId == bundleId) return true;
    return false;
}

// Each flag picks one list, and a missing entry is simply passed over. One call takes at most one
// entry from each chosen list, so an offer saved twice in a list needs two calls.
void OfferManager::RemoveOfferPackData(const std::string& offerID, bool removeFromRunningTimer,
                                       bool removeFromCooldownTimer, bool removeFromLevelData) {
    auto& save = SaveData();
    if (removeFromLevelData) {
        for (int i = 0; i < save.levelDataForOfferPacks.Count(); ++i)
            if (save.levelDataForOfferPacks[i]._OfferID == offerID) {
                save.levelDataForOfferPacks.RemoveAt(i);
                Log("Level Data Offer pack Removed " + offerID);
                break;
            }
    }
    auto removeFrom = [&](List<RunningTimersDetails>& list, const char* line) {
        int at = IndexOfOffer(list, offerID);
        if (at < 0) return;
        // The timer goes first because its name is read from the entry that the next line removes.
        if (auto* timers = timerManager()) timers->RemoveTimer(list[at].timerName, offerTimerGroup);
        list.RemoveAt(at);
        Log(line + offerID);
    };
    if (removeFromRunningTimer) removeFrom(save.runningTimers, "Running Timer Removed ");
    if (removeFromCooldownTimer) removeFrom(save.coolDownTimers, "Cooldown Timer Removed ");
}

// Answers through the reference parameters; the returned true says nothing about the offer. Each
// flag is worked out on its own, so an offer can be both in range and already taken. Without a
// data provider it counts as neither taken nor shown.
bool OfferManager::ValidateOfferPack(const OffersData& offer, bool& isDataInRange, bool& isOfferTaken,
                                     bool& isPreviouslyShown, bool& isOn, bool& isLevelIdInList) {
    auto* provider = Provider();
    isOn = offer.visibility;
    isOfferTaken =
        provider && provider->GetPlayer_PrefNew(TriggeredTimedOfferManager::GetOfferDataUniqueID(offer)) == 1;
    isDataInRange = IsCurrentDateInRange(offer.startTime, offer.endTime);
    // Any value but -1 counts as shown. RefreshAllTimerData and
    // CleanRunningOfferPackWithNoBundleData write -1 to let a pack open by itself again.
    isPreviouslyShown =
        provider && provider->GetPlayer_PrefNew(TriggeredTimedOfferManager::GetAutoShowIDForOffer(offer)) != -1;
    isLevelIdInList = triggerTimedOfferManager->CompareLevelIDWithCurrentPlayerLevel(offer.levelToUnlock);
    return true;
}

// The start belongs to the window and the end does not: from 10:00:00 to 12:00:00, a clock at
// 10:00:00 is inside and one at 12:00:00 is outside. A bound that cannot be read at all puts the
// offer out of range.
bool OfferManager::IsCurrentDateInRange(const std::string& start, const std::string& end) {
    bool fallbackStart = false, fallbackEnd = false;
    auto from = ParseBound(start, fallbackStart);
    auto to = ParseBound(end, fallbackEnd);
    // Missing the exact form is only logged here. If the fallback could read the bound, the window
    // still counts.
    if (fallbackStart || fallbackEnd)
        LogError("DateTimeException: Error in IsCurrentDateInRange=" +
                 Format("the window \"{0}\" to \"{1}\" is not in the form {2}", start, end, OfferDateTimeFormatString));
    if (!from || !to) return false;
    // The bound texts name no time zone, so the clock and both bounds are given the same
    // Unspecified kind and compared by their face values.
    auto now = GameServices::Clock().Now().WithKind(DateTimeKind::Unspecified);
    return now >= from->WithKind(DateTimeKind::Unspecified) && now < to->WithKind(DateTimeKind::Unspecified);
}

// Seconds until the end, or 0 outside the window. With a window from 10:00:00 to 12:00:00 and the
// clock at 11:59:30 the result is 30; the start matters only for the range test.
float OfferManager::TimerDuration(const std::string& start, const std::string& end) {
    if (!IsCurrentDateInRange(start, end)) return 0;
    bool fallback = false;
    auto to = ParseBound(end, fallback);
    if (!to) return 0;
    auto now = GameServices::Clock().Now().WithKind(DateTimeKind::Unspecified);
    return static_cast<float>((to->WithKind(DateTimeKind::Unspecified) - now).TotalSeconds());
}

void OfferManager::CheckForPopupToShow(const std::string& triggerName) {
    triggerTimedOfferManager->TriggerFired(triggerName);
}

// A bundle id of "summer" gives "summer/OfferPackPrefab.prefab". DownloadBundles checks and
// downloads under this key, and OfferPackPannel builds the same one, so a change to the pattern
// must reach both.
std::string OfferManager::GetAssetNameInsideBundle(const std::string& bundleId) {
    return bundleId + "/" + offerPackMainPrefab + ".prefab";
}

// Only fills in the entry. Adding it to the saved list, starting the timer and checking the date
// range are the caller's part, since both flags are set to true without a test.
RunningTimersDetails OfferManager::NewRunningTimer(const std::string& timerName, const std::string& start,
                                                   const std::string& end, const std::string& triggerPosition,
                                                   const std::string& offerID, OfferPopup kind,
                                                   const OffersData& offer) {
    Log("Creating New Timer - " + timerName);
    RunningTimersDetails entry;
    entry.triggerName = triggerPosition;
    entry.timerName = timerName;
    entry.startTime = start;
    entry.endTime = end;
    entry.offerID = offerID;
    entry.isRunning = true;
    entry.isDateInRange = true;
    entry.offerPopupPosition = kind;
    entry.levelIDList = offer.levelToUnlock;
    entry.usedBundleId = offer.offerBundleId;
    return entry;
}

// The bundle, name and completion are taken by value because the routine goes on after the caller
// has returned.
Routine OfferManager::LoadBundle(OfferBundleData bundle, std::string contentName,
                                 std::function<void(Ref<Object>)> completion) {
    if (!CheckIfBundleCanLoad(bundle)) co_return;
    // These two live in the routine's frame. The load callback writes to them by reference while
    // the routine is suspended, and the wait below ends once done is set.
    bool done = false;
    Ref<Object> loaded;
    AddressableService::InstantiateAddressable(bundle.bundleId + "/" + contentName + ".prefab", {},
                                               [&done, &loaded](Ref<Object> made) {
                                                   loaded = made;
                                                   done = true;
                                               });
    co_await WaitWhile([&done] { return !done; });
    // The completion receives what the load delivered, so it has to cope with an empty reference.
    if (completion) completion(loaded);
}

void OfferManager::RemoteConfigDataFetched(bool isLatestRCFetched) {
    // The reset must come before the next line, since it clears isRemoteFetched too. It also
    // clears isTimerInitDone, so after a latest fetch the setup waits for the next
    // OnTimerInitDone. With isLatestRCFetched false the flags stay, and setup can run at once if
    // the timers are ready.
    if (isLatestRCFetched) ResetAfterLogOut(0);
    isRemoteFetched = true;
    CheckForAllOffers();
}

// Only state 0 reopens the setup. The saved lists and running timers are left as they are; the
// next CheckForAllOffers reconciles them.
void OfferManager::ResetAfterLogOut(int dataState) {
    if (dataState != 0) return;
    isInitialize = false;
    isRemoteFetched = false;
    isTimerInitDone = false;
}

void OfferManager::OnTimerInitDone() {
    isTimerInitDone = true;
    CheckForAllOffers();
}

void OfferManager::CheckForAllOffers() {
    // Both signal handlers call this, and whichever comes second gets through. isInitialize then
    // blocks repeats until ResetAfterLogOut clears it.
    if (!isRemoteFetched || !isTimerInitDone || isInitialize) return;
    // An error while cleaning old entries is logged and swallowed, so the offers are still set up
    // for this session.
    try {
        RefreshAllTimerData();
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("Offer Manager Refresh Issue - {0}", e.what()));
    }
    // The workers start only after the clean-up, so they meet saved lists without entries for
    // dropped offers. The timers start after the workers have had their Init.
    cooldownTimerManager->Init(offersDataList());
    triggerTimedOfferManager->Init(offersDataList());
    StartOfferTimers();
    AddAllOfferBundleToDownloadQueue();
    // Set last, so an exception from one of the steps above leaves the setup open for the next
    // signal.
    isInitialize = true;
}

// Picks the running offers whose bundle is absent from the record or not yet confirmed as
// downloaded. It sets their auto-show marks back and returns the ids; the entries themselves are
// removed by RefreshAllTimerData.
List<std::string> OfferManager::CleanRunningOfferPackWithNoBundleData() {
    List<std::string> ids;
    for (const auto& entry : SaveData().runningTimers) {
        auto bundle = CheckIfBundleDataExists(entry.usedBundleId);
        if (!bundle || !CheckIfBundleCanLoad(*bundle)) ids.Add(entry.offerID);
    }
    try {
        auto* provider = Provider();
        for (const auto& id : ids)
            for (const auto& offer : offersDataList())
                if (offer.offerID == id && provider) {
                    auto key = TriggeredTimedOfferManager::GetAutoShowIDForOffer(offer);
                    // Only a mark that already exists is set to -1, so no keys appear for offers
                    // that never had one.
                    if (provider->KeyExists(key)) provider->SetPlayer_PrefNew(key, -1);
                    break;
                }
    } catch (const std::exception& e) {
        QelDebug::LogError(std::string("Erorr while bundle offer data resetting - ") + e.what());
    }
    return ids;
}

// Works in two passes. The first drops entries whose offer or bundle is no longer usable, the
// second applies the current state of each offer still in the record. The lists are saved once at
// the end.
void OfferManager::RefreshAllTimerData() {
    auto& save = SaveData();
    auto offers = offersDataList();
    auto known = [&offers](const std::string& id) { return IndexOfOffer(offers, id) >= 0; };
    // Ids are gathered first because RemoveOfferPackData changes the very lists these loops walk
    // through.
    List<std::string> removal;
    for (const auto& entry : save.runningTimers)
        if (!known(entry.offerID)) removal.Add(entry.offerID);
    for (const auto& entry : save.coolDownTimers)
        if (!known(entry.offerID)) removal.Add(entry.offerID);
    for (const auto& entry : save.levelDataForOfferPacks)
        if (!known(entry._OfferID)) removal.Add(entry._OfferID);
    for (auto& id : CleanRunningOfferPackWithNoBundleData())
        removal.Add(id);
    // An id can be listed more than once, for example from both the running and the cooldown list.
    // That does no harm: a repeated call finds nothing or takes a further entry with the same id.
    for (const auto& id : removal)
        RemoveOfferPackData(id, true, true, true);

    auto* provider = Provider();
    for (const auto& offer : offers) {
        bool inRange = false, taken = false, shown = false, on = false, unlocked = false;
        ValidateOfferPack(offer, inRange, taken, shown, on, unlocked);
        // An offer switched off loses its running timer and gets its auto-show mark back, so it
        // can open by itself when it is switched on again. Its cooldown entry is not touched by
        // this branch.
        if (!on) {
            int at = IndexOfOffer(save.runningTimers, offer.offerID);
            if (at >= 0) {
                if (provider) provider->SetPlayer_PrefNew(TriggeredTimedOfferManager::GetAutoShowIDForOffer(offer), -1);
                if (auto* timers = timerManager())
                    timers->RemoveTimer(save.runningTimers[at].timerName, offerTimerGroup);
                save.runningTimers.RemoveAt(at);
            } else {
                RemoveOfferPackData(offer.offerID, true, false, true);
            }
        }
        // The conditions add up rather than exclude each other. A visible pack in range that was
        // taken loses its running entry and level data but keeps its cooldown, unless cooldowns
        // are disabled for it in the line after next.
        if (!inRange) RemoveOfferPackData(offer.offerID, true, true, true);
        if (taken) RemoveOfferPackData(offer.offerID, true, false, true);
        if (!offer.coolDownTimerOfferPack.enabledCoolDownTimer) RemoveOfferPackData(offer.offerID, false, true, false);
    }
    SaveGame();
}

void OfferManager::AddAllOfferBundleToDownloadQueue() {
    List<std::string> queued;
    for (const auto& bundle : offerBundleDataList()) {
        // RefreshAllTimerData keeps only running entries with a confirmed bundle, so a bundle in
        // use is not queued again. The second test lets a bundle that is listed twice in the
        // record download once.
        if (CheckIfBundlePackOfferIsAlreadyRunning(bundle.bundleId) || queued.Contains(bundle.bundleId)) continue;
        queued.Add(bundle.bundleId);
    }
    // The subscription is stored with the manager; TriggerListener later clears out those that
    // have finished.
    routines.push_back(RunRoutine(DownloadBundles(std::move(queued))));
}

Routine OfferManager::DownloadBundles(List<std::string> queued) {
    // The content keys are known once the content network's catalog is in.
    co_await WaitWhile([] { return !AddressableService::IsCatalogLoaded(); });
    for (const auto& id : queued) {
        Log("Bundle Added to Queue - " + id);
        auto key = GetAssetNameInsideBundle(id);
        try {
            bool known = false;
            // The answer is read straight after the call, so this relies on the callback having
            // run before the call returns.
            AddressableService::IsLocationKeyValid(key, [&known](bool valid) { known = valid; });
            // A content network whose catalog lacks the bundle serves no offer of it in this launch.
            if (!known) {
                Log("Bundle load failed - " + id + ": the catalog does not list it");
                continue;
            }
            // The download can finish much later, so the callback holds its own copy of the id and
            // asks Instance() for the manager instead of keeping a pointer to this one.
            AddressableService::DownlaodAddressable(key, nullptr, [id](AsyncOperationStatus status) {
                auto& manager = Instance();
                if (status == AsyncOperationStatus::Succeeded) {
                    // The setup can run several times in a launch and queue the same bundle again;
                    // the test keeps the list free of duplicates.
                    if (!manager.bundlesAvailableToLoad.Contains(id)) manager.bundlesAvailableToLoad.Add(id);
                } else {
                    Log("Bundle load failed - " + id);
                }
            });
        } catch (const std::exception& e) {
            // No content delivery installed (a tool or test without the content network): nothing downloads.
            Log("Bundle load failed - " + id + " " + e.what());
        }
    }
}

void OfferManager::StartOfferTimers() {
    auto* timers = timerManager();
    if (!timers) return;
    // This method runs again after each reset, but the completion listener must be added once
    // only, or each completion would be handled twice.
    if (!timerCompleteListener)
        timerCompleteListener =
            timers->onTimerComplete.Add(*this, [this](const std::string& name, const std::string& group, float delta) {
                TimerCompleteCallback(name, group, delta);
            });
    // The update callbacks are attached before the timers are started, so that the first ticks
    // already reach the listeners.
    for (const auto& name : timers->GetAllTimerNamesInGroup(offerTimerGroup))
        timers->SetTimerUpdateCallback(name, offerTimerGroup, TimerUpdateFor(name));
    timers->StartOfferTimers();
}

// A tick brings only its text and seconds. The delegate keeps a copy of the timer's name, so
// listeners can tell the offers apart.
Delegate<const std::string&, float> OfferManager::TimerUpdateFor(const std::string& name) {
    return Delegate<const std::string&, float>(
        *this, [this, name](const std::string& timeText, float seconds) { TimerUpdate(name, timeText, seconds); });
}

void OfferManager::TimerUpdate(const std::string& name, const std::string& timeText, float secondsLeft) {
    // Spares the formatting when nobody listens.
    if (_timerUpdateCallback.Count() == 0) return;
    _timerUpdateCallback(name, timeText, TimerUtility::GetFormattedTime(secondsLeft, false), secondsLeft);
}

void OfferManager::TimerCompleteCallback(const std::string& name, const std::string& groupName, float deltaTime) {
    if (groupName != offerTimerGroup) return;
    // Listeners are told first, while the running entry is still in the saved list and can be
    // looked up there.
    _timerCompleteCallback(name, deltaTime);
    // A listener may already have removed the timer, so its existence is checked after the event
    // and not before.
    if (auto* timers = timerManager(); timers && timers->CheckTimerExists(name, offerTimerGroup))
        timers->RemoveTimer(name, offerTimerGroup);
    auto& running = SaveData().runningTimers;
    for (int i = 0; i < running.Count(); ++i)
        if (running[i].timerName == name) {
            running.RemoveAt(i);
            break;
        }
    SaveGame();
}

bool OfferManager::TriggerListener(const std::string& triggerID, const std::string&, float) {
    // A routine is added for each trigger fired. Clearing out the finished ones here keeps the
    // vector from growing through the session.
    std::erase_if(routines, [](const RoutineSubscription& routine) { return !routine.IsRunning(); });
    routines.push_back(RunRoutine(WaitingScreenChange(triggerID)));
    return false;
}

Routine OfferManager::WaitingScreenChange(std::string triggerID) {
    // Waits out a screen switch, so a popup is not opened in the middle of the animation. Without
    // a screen flow there is nothing to wait for.
    co_await WaitWhile([] {
        auto flow = UI::VxScreenFlow::_sMyscreenFlow;
        return flow && flow->isSwitchAnimPending;
    });
    // A routine runs for any trigger id, but these three alone go on to the offer check.
    if (triggerID == "IAPScreenClosedTrigger" || triggerID == "UpgradeScreenClosedTrigger" ||
        triggerID == "ResturantEnterTrigger")
        CheckForPopupToShow(triggerID);
}

void OfferManager::OnOfferGrantedWithoutPopup(const std::string& offerID) {
    auto offers = offersDataList();
    const OffersData* offer = nullptr;
    for (const auto& candidate : offers)
        if (candidate.offerID == offerID) {
            offer = &candidate;
            break;
        }
    if (!offer) {
        LogError("OFFER IAP REWARD ERROR!!! no offer " + offerID);
        return;
    }
    OffersData bought = *offer;
    // A grant can arrive before CheckForAllOffers has run, so an empty list in the cooldown worker
    // is filled before the worker is asked about the offer.
    if (cooldownTimerManager->offersDataList.empty()) cooldownTimerManager->offersDataList = offersDataList();
    auto key = TriggeredTimedOfferManager::GetOfferDataUniqueID(bought);
    // The cooldown worker is called before the pack is marked taken. The same key serves as the
    // preference key here and as the timer name for the worker and the hub below.
    cooldownTimerManager->CheckCoolDownTimerExists(key, false, 0);
    if (auto* provider = Provider()) provider->SetPlayer_PrefNew(key, 1);
    SaveGame();
    if (bought.triggerTimeOffer) triggerTimedOfferManager->RemoveOfferTimers(key);
    if (auto* hub = ResturantScreenController::resturant.TryGet()) hub->DestroyCountDownTimer(key);
    // A popup that shows the pack meanwhile closes: the pack is bought.
    if (auto* popup = OffersPopupController::Instance.TryGet(); popup && popup->currentOffer.offerID == offerID)
        popup->Hide();
}

} // namespace Offers
