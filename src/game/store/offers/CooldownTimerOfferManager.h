#pragma once
#include "base/Containers.h"
#include "base/Lifetime.h"
#include "game/core/persistence/records/OfferSaveData.h"
#include "game/core/remote/records/RStoreRecords.h"

#include <string>

namespace Offers {

using GameRemoteData::CoolDownTimerType;
using GameRemoteData::OffersData;

/// Rests an offer after a purchase or when its timer runs out, as its remote cooldown rule says, and makes it
/// available again when the rest ends. Owned by the offer manager.
class CooldownTimerOfferManager : public Lifetime {
public:
    static constexpr const char* offerTimerGroup = "OfferGrp";
    static constexpr const char* cooldownTimerSufix = "CoolDownTimer";
    static constexpr const char* separator = "-";
    static constexpr const char* timedOfferAutoShowSuffix = "Auto";
    /// The rest when an enabled rule has no entry for the case.
    static constexpr float fallbackCooldownSeconds = 36000;

    List<OffersData> offersDataList;

    void Init(const List<OffersData>& offers);
    void TimerCompleteCallback(const std::string& timerName, float deltaTime);
    void RegisterPopupCallbacks();
    void UnRegisterPopupCallbacks();
    void PurchaseStatus(bool purchased, OfferPopup kind, const std::string& offerKey);
    void CheckCoolDownTimerExists(const std::string& name, bool offerTimerExpires, float deltaTime);
    void AddCooldownTimerForOfferPack(const std::string& offerKey, bool offerTimerExpires, float deltaTime);
    void RegisterNewCoolDownTimer(const OffersData& offer, float seconds, const std::string& offerKey);
    void ResetOfferPack(const std::string& offerKey, const OffersData& offer);
    void RemoveOfferTimers(const std::string& timerName);
    static std::string DecodeOfferUniqueID(const std::string& key);

private:
    void CheckForRunningCooldownTimers();
    const OffersData* OfferWithId(const std::string& offerID) const;
};

} // namespace Offers
