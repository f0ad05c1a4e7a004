#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Handle.h"
#include "base/Lifetime.h"
#include "engine/routines/Routine.h"
#include "game/core/persistence/records/OfferSaveData.h"
#include "game/core/remote/records/RStoreRecords.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class Object;
namespace TimerFramework {
class TimerManager;
}
namespace SaveSpace {
class OfferSaveData;
}

namespace Offers {

class CooldownTimerOfferManager;
class TriggeredTimedOfferManager;

using GameRemoteData::OfferBundleData;
using GameRemoteData::OffersData;

/// Owner of the timed offer packs. A plain object made on first use: it initialises the feature once both the
/// remote configuration and the timer service are ready (and again after a data reset), reconciles the saved
/// offer state with the remote record, queues each offer's content bundle for download, relays the ticks and
/// completions of the offer timer group to whoever listens (the offer popup, the hub, the cooldown worker) and
/// hands the three offer triggers to the activation worker. Main thread only.
class OfferManager : public Lifetime {
public:
    /// (timer name, time text, formatted time, seconds left)
    using TimerUpdateListener = Delegate<const std::string&, const std::string&, const std::string&, float>;
    /// (timer name, delta time: zero or less, minus the time since the timer ran out)
    using TimerCompleteListener = Delegate<const std::string&, float>;

    static constexpr const char* offerTimerGroup = "OfferGrp";
    static constexpr const char* OfferDateTimeFormatString = "dd-MM-yyyy HH:mm:ss";
    static inline const std::string offerPackMainPrefab = "OfferPackPrefab";
    static inline const std::string offerPackTimerPrefab = "OfferPackTimerPrefab";

    static OfferManager& Instance();
    /// Forgets the instance and makes a new one at the next use: for programs that start the game more than once.
    static void ResetInstance();

    OfferManager();
    ~OfferManager() override;

    std::unique_ptr<CooldownTimerOfferManager> cooldownTimerManager;
    std::unique_ptr<TriggeredTimedOfferManager> triggerTimedOfferManager;
    bool isRemoteFetched = false;
    bool isTimerInitDone = false;
    /// An offer popup is on screen; written by the popup.
    bool isOfferPopupOn = false;
    bool isInitialize = false;
    /// Bundles whose download succeeded in this launch; survives resets.
    List<std::string> bundlesAvailableToLoad;

    /// Subscribes the manager to the services it waits for; called once at game start.
    void Init();

    void RegisterTimerUpdateCallback(TimerUpdateListener listener);
    void UnRegisterTimerUpdateCallback(const TimerUpdateListener& listener);
    void RegisterTimerCompleteCallback(TimerCompleteListener listener);
    void UnRegisterTimerCompleteCallback(const TimerCompleteListener& listener);

    /// Copies of the remote record's lists, or empty lists without one: a newer record may replace the old one
    /// while a caller still reads.
    List<OffersData> offersDataList() const;
    List<OfferBundleData> offerBundleDataList() const;

    /// The first bundle record with that id; none without one.
    std::optional<OfferBundleData> CheckIfBundleDataExists(const std::string& bundleId) const;
    bool CheckIfBundleCanLoad(const OfferBundleData& bundle) const;
    bool CheckIfBundlePackOfferIsAlreadyRunning(const std::string& bundleId) const;
    /// Removes the offer's first level-data, running and cooldown entries as asked, with their timers. Saves
    /// nothing and leaves the preferences alone.
    void RemoveOfferPackData(const std::string& offerID, bool removeFromRunningTimer, bool removeFromCooldownTimer,
                             bool removeFromLevelData);
    bool ValidateOfferPack(const OffersData& offer, bool& isDataInRange, bool& isOfferTaken, bool& isPreviouslyShown,
                           bool& isOn, bool& isLevelIdInList);
    bool IsCurrentDateInRange(const std::string& start, const std::string& end);
    float TimerDuration(const std::string& start, const std::string& end);
    void CheckForPopupToShow(const std::string& triggerName);
    /// Loads `<bundle>/<content>.prefab` of a confirmed bundle; an unconfirmed one ends without the completion.
    Routine LoadBundle(OfferBundleData bundle, std::string contentName, std::function<void(Ref<Object>)> completion);
    static std::string GetAssetNameInsideBundle(const std::string& bundleId);
    /// A new running entry for the offer's timer, in date range and running, logged as it is made.
    static RunningTimersDetails NewRunningTimer(const std::string& timerName, const std::string& start,
                                                const std::string& end, const std::string& triggerPosition,
                                                const std::string& offerID, OfferPopup kind, const OffersData& offer);

    static void Log(const std::string& text);
    static void LogError(const std::string& text);
    static TimerFramework::TimerManager* timerManager();

    /// The saved offer lists; a list of its own when the player state is not there.
    SaveSpace::OfferSaveData& SaveData();
    /// Writes the offer lists and the preferences that hold the offer keys.
    static void SaveGame();

    // Handlers subscribed by Init and at timer start.
    void RemoteConfigDataFetched(bool isLatestRCFetched);
    void ResetAfterLogOut(int dataState);
    void OnTimerInitDone();
    bool TriggerListener(const std::string& triggerID, const std::string& groupID, float delay);
    void TimerCompleteCallback(const std::string& name, const std::string& groupName, float deltaTime);
    void TimerUpdate(const std::string& name, const std::string& timeText, float secondsLeft);
    /// The tick callback of an offer timer of that name.
    Delegate<const std::string&, float> TimerUpdateFor(const std::string& name);

    void CheckForAllOffers();
    void RefreshAllTimerData();
    List<std::string> CleanRunningOfferPackWithNoBundleData();
    void AddAllOfferBundleToDownloadQueue();
    void StartOfferTimers();

    /// A purchase of that offer granted from its purchase note, its popup being gone: the cooldown worker hears
    /// of it, the offer is marked taken, its timer and running entry go and the hub drops its badge.
    void OnOfferGrantedWithoutPopup(const std::string& offerID);

private:
    Routine WaitingScreenChange(std::string triggerID);
    Routine DownloadBundles(List<std::string> queued);

    Event<const std::string&, const std::string&, const std::string&, float> _timerUpdateCallback;
    Event<const std::string&, float> _timerCompleteCallback;
    Shared<SaveSpace::OfferSaveData> ownSave;
    bool subscribed = false;
    ListenerId timerCompleteListener = 0;
    std::vector<RoutineSubscription> routines;
};

} // namespace Offers
