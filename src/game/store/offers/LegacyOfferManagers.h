#pragma once
#include "base/Containers.h"
#include "engine/scene/Object.h"
#include "game/core/remote/records/RStoreRecords.h"

#include <cstdint>
#include <string>

namespace TimerFramework {
class TimerManager;
}

namespace Offers {

/// The older offer kinds that came before the triggered timed offers. No record carries it.
enum class OfferType : std::int32_t { None = 0, Timed = 1, OneTime = 2, SingleAppearOnLaunch = 3, Repeat = 4 };
ENUM_NAMES(OfferType, None, Timed, OneTime, SingleAppearOnLaunch, Repeat)

/// What the older offer managers share: the offers of the remote record and the keys each forms with its suffix.
/// None of them acts by itself: their start and their trigger handling do nothing.
class LegacyOfferManager : public Component {
public:
    static constexpr const char* separator = "-";

    bool _ifInitialized = false;
    Shared<GameRemoteData::ROffersData> offersData;
    List<GameRemoteData::OffersData> offersDataList;

    virtual void Init(const Shared<GameRemoteData::ROffersData>& data);
    void TriggerFired(const std::string&) {}
    /// Visible, not taken, its unlock levels hold the current level and not yet shown for it.
    virtual bool CanShowAutoPopup(const GameRemoteData::OffersData& offer);
    std::string OfferKey(const GameRemoteData::OffersData& offer) const;
    virtual std::string GetAutoShowIndexName(const GameRemoteData::OffersData& offer) const;

    AUTHORED(LegacyOfferManager)

protected:
    /// The suffix of this kind's keys.
    virtual std::string Suffix() const { return {}; }
    static std::string CurrentLevelID();
};

class OneTimeOfferManager : public LegacyOfferManager {
public:
    static constexpr const char* oneTimeOfferSuffix = "OneTime";
    std::string GetAutoShowIndexName(const GameRemoteData::OffersData& offer) const override { return OfferKey(offer); }
    AUTHORED(OneTimeOfferManager)

protected:
    std::string Suffix() const override { return oneTimeOfferSuffix; }
};

class RepeatOfferManager : public LegacyOfferManager {
public:
    static constexpr const char* repeatTimeOfferSuffix = "Repeat";
    static constexpr const char* repeatOfferAutoShowSuffix = "Auto";
    AUTHORED(RepeatOfferManager)

protected:
    std::string Suffix() const override { return repeatTimeOfferSuffix; }
};

class EveryLaunchSingleAppearPopupManager : public LegacyOfferManager {
public:
    static constexpr const char* everyLaunchSingleAppearOfferSuffix = "EveryLaunchSingleAppear";
    static constexpr const char* everyLaunchSingleAppearAutoShowSuffix = "Auto";
    /// Nothing sets it.
    bool isOfferShown = false;
    bool CanShowAutoPopup(const GameRemoteData::OffersData& offer) override;
    AUTHORED(EveryLaunchSingleAppearPopupManager)

protected:
    std::string Suffix() const override { return everyLaunchSingleAppearOfferSuffix; }
};

/// Timed offers: one timer per offer in the offer group, following the offer's date window.
class TimedOfferManager : public LegacyOfferManager {
public:
    static constexpr const char* timedOfferSuffix = "Timed";
    static constexpr const char* timedOfferAutoShowSuffix = "Auto";
    static constexpr const char* offerTimerGroup = "OfferGrp";
    static constexpr const char* OfferDateTimeFormatString = "dd-MM-yyyy HH:mm:ss";

    TimerFramework::TimerManager* _tm = nullptr;

    void Init(const Shared<GameRemoteData::ROffersData>& data) override;
    void CheckForAllOffers() {}
    bool CanShowAutoPopup(const GameRemoteData::OffersData& offer) override;
    void TimerOfferCalculations(const GameRemoteData::OffersData& offer);
    void ModifyOfferTimers(const std::string& timerName, const std::string& newEnd,
                           const GameRemoteData::OffersData& offer);
    void RegisterNewTimer(const std::string& timerName, const std::string& start, const std::string& end, float seconds,
                          const std::string& triggerPosition, const std::string& offerID, OfferPopup kind,
                          const GameRemoteData::OffersData& offer);
    void RemoveOfferTimers(const std::string& timerName);
    void RemoveAllOfferTimers();
    static void LogError(const std::string& message);

    AUTHORED(TimedOfferManager)

protected:
    std::string Suffix() const override { return timedOfferSuffix; }
};

} // namespace Offers
