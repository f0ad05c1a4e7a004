#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "game/core/persistence/records/OfferSaveData.h"
#include "game/core/remote/records/RStoreRecords.h"

#include <string>

namespace Offers {

using GameRemoteData::OffersData;

/// The world and cuisine (both from 0) of a cuisine pack's level id.
struct CuisineOfferPackLevelID {
    int worldNumber = 0;
    int cuisineNumber = 0;
    std::string offerID;
    CuisineOfferPackLevelID(int world, int cuisine, std::string id)
        : worldNumber(world), cuisineNumber(cuisine), offerID(std::move(id)) {}
};

/// Level results counted toward a loss pack: a new result of the same kind adds its goals and counts one more,
/// another kind starts the count again at one.
LevelDataForOfferPack& SetLevelDataForOfferPack(LevelDataForOfferPack& data, const std::string& offerID, bool isWin,
                                                const List<GOALTYPE>& goals, int count);
void CompareAndAdd(LevelDataForOfferPack& data, bool isWin, const List<GOALTYPE>& goals);

/// Activates offers when an offer trigger fires: the offers of that trigger that meet their conditions get a
/// timer and a running entry, and the one of highest priority opens. Owned by the offer manager.
class TriggeredTimedOfferManager {
public:
    static constexpr const char* offerDateTimeFormatString = "dd-MM-yyyy HH:mm:ss";
    static constexpr const char* offerTimerGroup = "OfferGrp";
    static constexpr const char* triggerTimedOfferSuffix = "Trigger";
    static constexpr const char* timedOfferAutoShowSuffix = "Auto";
    static constexpr const char* separator = "-";

    List<OffersData> offersDataList;
    /// The saved lists, read from the save as it is now (a cloud copy may have replaced it since Init).
    List<LevelDataForOfferPack>& levelSavedDataForOfferPack() const;
    List<RunningTimersDetails>& runningTimers() const;
    /// The first offer trigger of this run has been handled.
    bool triggerPackAtLaunch = false;
    /// The candidates of the last re-show at launch.
    List<OffersData> runningOfferPacks;

    void Init(const List<OffersData>& offers);
    void TriggerFired(const std::string& triggerId);
    void AllReferencesFetched();
    void CheckLossPackAfterLevelFinshed(bool isLevelWon);
    void RemoveOfferTimers(const std::string& timerName);

    static std::string GetOfferDataUniqueID(const OffersData& offer);
    static std::string GetAutoShowIDForOffer(const OffersData& offer);
    bool CompareLevelIDWithCurrentPlayerLevel(const std::string& levelId) const;
    bool CheckOfferPackMinimumConditions(const OffersData& offer, std::string& autoShowKey);
    bool CheckForCuisinePackActivation(const OffersData& offer);
    bool CheckForStarterPackActivation(const OffersData&) { return true; }
    bool CheckForLossPackActivation(const OffersData&) { return true; }
    bool CheckForSpecialPackActivation(const OffersData&) { return true; }
    bool CheckForSpecialDayPackActivation(const OffersData&) { return true; }
    void FireOffersPopupAnalytics(const OffersData& offer, float secondsLeft, bool isPurchase);

    /// The running entry of that offer id; null without one.
    RunningTimersDetails* RunningEntryOf(const std::string& offerID) const;
    /// Reads a running time in whole or decimal seconds; false for anything else (an empty text too).
    static bool ReadSeconds(const std::string& text, float& seconds);

private:
    void CheckForAllOffers();
    void RemoveExpiredOfferData() { CheckForAllOffers(); }
    void CheckForOfferPacks(const List<OffersData>& offers, const std::string& triggerId);
    void AddTimerAndRefreshResturantUI(const OffersData& offer, float seconds);
    void RegisterNewTimer(const std::string& name, const std::string& start, const std::string& end, float seconds,
                          const std::string& triggerPosition, const std::string& offerID, OfferPopup kind,
                          const OffersData& offer);
    void TriggerOfferAtEveryLaunch();

    Delegate<bool> lossListener;
};

} // namespace Offers
