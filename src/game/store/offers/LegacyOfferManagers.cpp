/*
 * Decides from stored preferences whether an offer may pop up by itself, and keeps the timers of
 * timed offers in step with their date windows. The checks read 1 under the offer key as taken,
 * and anything but -1 under the auto-show key as already shown. The timed manager names both its
 * saved entries and its timers by the offer key, and TimerOfferCalculations picks whether to add,
 * adjust or remove them. Its Init must come first, as no timer is made without the pointer fetched
 * there.
 */
#include "game/store/offers/LegacyOfferManagers.h"
#include "game/store/offers/OfferManager.h"

#include "base/Text.h"
#include "base/time/DateTime.h"
#include "game/analytics/QelTechEvents.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"

REGISTER(Offers::LegacyOfferManager)
REGISTER(Offers::OneTimeOfferManager)
REGISTER(Offers::RepeatOfferManager)
REGISTER(Offers::EveryLaunchSingleAppearPopupManager)
REGISTER(Offers::TimedOfferManager)

namespace Offers {

namespace {
// Without a provider this gives -1, the value that also means not shown; the auto-show checks
// still refuse then, as CurrentLevelID is empty.
int Pref(const std::string& key) {
    auto* provider = DataProvider::instance.TryGet();
    return provider ? provider->GetPlayer_PrefNew(key) : -1;
}
} // namespace

void LegacyOfferManager::Init(const Shared<GameRemoteData::ROffersData>& data) {
    if (_ifInitialized || !data) return;
    offersData = data;
    offersDataList = data->offersData;
}

std::string LegacyOfferManager::CurrentLevelID() {
    auto* provider = DataProvider::instance.TryGet();
    return provider ? provider->GetCurrentLevelID() : std::string();
}

// Trigger "Hub", offer "7" and suffix "Timed" give "Hub-7-Timed"; DecodeOfferUniqueID relies on
// the id being the second part.
std::string LegacyOfferManager::OfferKey(const GameRemoteData::OffersData& offer) const {
    return offer.triggerPositionID + separator + offer.offerID + separator + Suffix();
}

// The current level is part of the key, so an offer shown on one level can be shown again on
// another of its unlock levels.
std::string LegacyOfferManager::GetAutoShowIndexName(const GameRemoteData::OffersData& offer) const {
    return OfferKey(offer) + separator + "Auto" + separator + CurrentLevelID();
}

bool LegacyOfferManager::CanShowAutoPopup(const GameRemoteData::OffersData& offer) {
    auto level = CurrentLevelID();
    // An empty level has to be ruled out before the search, because find with an empty string
    // matches every list.
    return offer.visibility && Pref(OfferKey(offer)) != 1 && !level.empty() &&
           offer.levelToUnlock.find(level) != std::string::npos && Pref(GetAutoShowIndexName(offer)) == -1;
}

bool EveryLaunchSingleAppearPopupManager::CanShowAutoPopup(const GameRemoteData::OffersData& offer) {
    return LegacyOfferManager::CanShowAutoPopup(offer) && !isOfferShown;
}

void TimedOfferManager::Init(const Shared<GameRemoteData::ROffersData>& data) {
    if (_ifInitialized || !data) return;
    // The base Init returns early once _ifInitialized is set, so the flag may be set only after
    // it. From then on later records are ignored here, whereas the base class alone takes each new
    // one.
    LegacyOfferManager::Init(data);
    _ifInitialized = true;
    _tm = TimerFramework::TimerManager::instance.TryGet();
}

bool TimedOfferManager::CanShowAutoPopup(const GameRemoteData::OffersData& offer) {
    auto key = GetAutoShowIndexName(offer);
    bool shown = Pref(key) != -1;
    auto level = CurrentLevelID();
    bool inList = !level.empty() && offer.levelToUnlock.find(level) != std::string::npos;
    QelDebug::Log("autoShowSaveID = " + key);
    QelDebug::Log(Format("isPreviouslyShown = {0}", shown));
    QelDebug::Log(Format("isLevelIdInList = {0}", inList));
    return offer.visibility && Pref(OfferKey(offer)) != 1 && inList && !shown &&
           OfferManager::Instance().IsCurrentDateInRange(offer.startTime, offer.endTime);
}

void TimedOfferManager::TimerOfferCalculations(const GameRemoteData::OffersData& offer) {
    auto key = OfferKey(offer);
    auto& manager = OfferManager::Instance();
    bool exists = _tm && _tm->CheckTimerExists(key, offerTimerGroup);
    // An offer in its window gets a timer or has the existing one adjusted; outside the window
    // both the timer and the saved entry go.
    if (offer.visibility) {
        bool inRange = manager.IsCurrentDateInRange(offer.startTime, offer.endTime);
        if (exists && inRange)
            ModifyOfferTimers(key, offer.endTime, offer);
        else if (!exists && inRange)
            RegisterNewTimer(key, offer.startTime, offer.endTime, manager.TimerDuration(offer.startTime, offer.endTime),
                             offer.triggerPositionID, offer.offerID, offer.offerPopup, offer);
        else
            RemoveOfferTimers(key);
        // This runs after the branches so that a taken offer loses even a timer registered a
        // moment ago.
        if (Pref(key) == 1) RemoveOfferTimers(key);
    } else if (exists) {
        RemoveOfferTimers(key);
    }
}

void TimedOfferManager::ModifyOfferTimers(const std::string& timerName, const std::string& newEnd,
                                          const GameRemoteData::OffersData& offer) {
    auto& running = OfferManager::Instance().SaveData().runningTimers;
    for (auto& entry : running) {
        if (entry.timerName != timerName) continue;
        auto to = DateTime::TryParseExact(newEnd, OfferDateTimeFormatString);
        auto from = DateTime::TryParseExact(entry.endTime, OfferDateTimeFormatString);
        if (!to || !from) {
            LogError("DateTimeException: Error in ModifyOfferTimers=" + newEnd + " / " + entry.endTime);
            return;
        }
        entry.levelIDList = offer.levelToUnlock;
        // The change is relative: an end moved from 12:00 to 14:00 on the same day adds 7200
        // seconds, and an earlier end gives a negative number.
        float change = static_cast<float>((*to - *from).TotalSeconds());
        if (change != 0) {
            // Storing the new end makes the next comparison 0; otherwise each call would add the
            // same change again.
            entry.endTime = newEnd;
            if (_tm) _tm->ModifyTimer(timerName, offerTimerGroup, change);
            OfferManager::SaveGame();
        }
        return;
    }
}

void TimedOfferManager::RegisterNewTimer(const std::string& timerName, const std::string& start, const std::string& end,
                                         float seconds, const std::string& triggerPosition, const std::string& offerID,
                                         OfferPopup kind, const GameRemoteData::OffersData& offer) {
    OfferManager::Instance().SaveData().runningTimers.Add(
        OfferManager::NewRunningTimer(timerName, start, end, triggerPosition, offerID, kind, offer));
    OfferManager::SaveGame();
    if (!_tm) return;
    _tm->CreateNewTimer(timerName, offerTimerGroup, seconds, OfferManager::Instance().TimerUpdateFor(timerName));
    _tm->ToggleOfferTimers(true);
}

// Either half may be missing: the timer and the saved entry are removed independently, and the
// game is saved in both cases.
void TimedOfferManager::RemoveOfferTimers(const std::string& timerName) {
    if (_tm) _tm->RemoveTimer(timerName, offerTimerGroup);
    auto& running = OfferManager::Instance().SaveData().runningTimers;
    for (int i = 0; i < running.Count(); ++i)
        if (running[i].timerName == timerName) {
            running.RemoveAt(i);
            break;
        }
    OfferManager::SaveGame();
}

void TimedOfferManager::RemoveAllOfferTimers() {
    if (!_tm) return;
    for (const auto& name : _tm->GetAllTimerNamesInGroup(offerTimerGroup))
        RemoveOfferTimers(name);
}

void TimedOfferManager::LogError(const std::string& message) {
    QelDebug::LogError(message);
    QelTechEvents::FireEvent("Date Time Parse Error", message);
}

} // namespace Offers
