/*
 * Turns the end of an offer, by purchase or by its timer, into a saved entry plus a running timer,
 * and turns the end of that timer into reset preferences. All these endings arrive at
 * CheckCoolDownTimerExists, which tells them apart by the suffix in the name. Saved entries and
 * timers are paired by name. Init loads the offers that later lookups need and ties timers that
 * still exist to their callbacks again, so it has to run before the other calls.
 */
#include "game/store/offers/CooldownTimerOfferManager.h"
#include "game/store/offers/OfferManager.h"
#include "game/store/offers/TriggeredTimedOfferManager.h"

#include "base/Text.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/ui/framework/popups/PopupLink.h"

namespace Offers {

namespace {
List<RunningTimersDetails>& Cooldowns() {
    return OfferManager::Instance().SaveData().coolDownTimers;
}

// The suffix keeps the rest apart from the offer's own timer in the same group: "Hub-7-Timed"
// becomes "Hub-7-Timed-CoolDownTimer".
std::string Suffixed(const std::string& key) {
    return key + CooldownTimerOfferManager::separator + CooldownTimerOfferManager::cooldownTimerSufix;
}
} // namespace

void CooldownTimerOfferManager::Init(const List<OffersData>& offers) {
    offersDataList = offers;
    CheckForRunningCooldownTimers();
}

void CooldownTimerOfferManager::CheckForRunningCooldownTimers() {
    auto* timers = OfferManager::timerManager();
    List<std::string> missing;
    // The loop walks a copy and only collects names, because RemoveOfferTimers erases from the
    // saved list itself.
    for (const auto& entry : List<RunningTimersDetails>(Cooldowns())) {
        if (timers && timers->CheckTimerExists(entry.timerName, offerTimerGroup))
            timers->SetTimerUpdateCallback(entry.timerName, offerTimerGroup,
                                           OfferManager::Instance().TimerUpdateFor(entry.timerName));
        else
            missing.Add(entry.timerName);
    }
    for (const auto& name : missing)
        RemoveOfferTimers(name);
}

void CooldownTimerOfferManager::RemoveOfferTimers(const std::string& timerName) {
    if (auto* timers = OfferManager::timerManager()) timers->RemoveTimer(timerName, offerTimerGroup);
    auto& list = Cooldowns();
    for (int i = 0; i < list.Count(); ++i)
        if (list[i].timerName == timerName) {
            // Erasing shifts the later entries, so the loop ends here; the game is saved only when
            // an entry was removed.
            list.RemoveAt(i);
            OfferManager::SaveGame();
            return;
        }
}

// Takes the second part of a "trigger-offer-suffix" key, so "Hub-7-Timed" gives "7". This holds
// only while the trigger name and the offer id contain no dash; a key without a dash gives an
// empty id.
std::string CooldownTimerOfferManager::DecodeOfferUniqueID(const std::string& key) {
    auto parts = Split(key, '-');
    return parts.size() > 1 ? parts[1] : std::string();
}

const OffersData* CooldownTimerOfferManager::OfferWithId(const std::string& offerID) const {
    for (const auto& offer : offersDataList)
        if (offer.offerID == offerID) return &offer;
    return nullptr;
}

void CooldownTimerOfferManager::TimerCompleteCallback(const std::string& timerName, float deltaTime) {
    CheckCoolDownTimerExists(timerName, true, deltaTime);
}

void CooldownTimerOfferManager::RegisterPopupCallbacks() {
    if (auto* link = PopupLink::instance.TryGet())
        link->RegisterPurchaseStatusCallback(
            PopupLink::PurchaseStatusListener(this, &CooldownTimerOfferManager::PurchaseStatus));
}

void CooldownTimerOfferManager::UnRegisterPopupCallbacks() {
    if (auto* link = PopupLink::instance.TryGet())
        link->UnRegisterPurchaseStatusCallback(
            PopupLink::PurchaseStatusListener(this, &CooldownTimerOfferManager::PurchaseStatus));
}

void CooldownTimerOfferManager::PurchaseStatus(bool purchased, OfferPopup, const std::string& offerKey) {
    // A delta of 0 gives a bought offer its full rest.
    if (purchased) CheckCoolDownTimerExists(offerKey, false, 0);
}

void CooldownTimerOfferManager::CheckCoolDownTimerExists(const std::string& name, bool offerTimerExpires,
                                                         float deltaTime) {
    auto& list = Cooldowns();
    if (name.find(cooldownTimerSufix) != std::string::npos) {
        for (const auto& entry : list)
            if (entry.timerName == name) {
                // Suffixed("") is the 14 characters of "-CoolDownTimer", so cutting that many off
                // the end gives back the offer key.
                auto key = name.substr(0, name.size() - std::string(Suffixed("")).size());
                std::string offerID = entry.offerID;
                if (const auto* offer = OfferWithId(offerID)) ResetOfferPack(key, OffersData(*offer));
                // This erases the element entry refers to, so the loop must not go on afterwards.
                RemoveOfferTimers(name);
                return;
            }
        return;
    }
    auto offerID = DecodeOfferUniqueID(name);
    // An offer that already rests keeps its first rest: a purchase followed by the expiry of the
    // same offer's timer starts no second one.
    for (const auto& entry : list)
        if (entry.offerID == offerID) return;
    AddCooldownTimerForOfferPack(name, offerTimerExpires, deltaTime);
}

void CooldownTimerOfferManager::AddCooldownTimerForOfferPack(const std::string& offerKey, bool offerTimerExpires,
                                                             float deltaTime) {
    const auto* found = OfferWithId(DecodeOfferUniqueID(offerKey));
    if (!found || !found->coolDownTimerOfferPack.enabledCoolDownTimer) return;
    OffersData offer = *found;
    const auto& rules = offer.coolDownTimerOfferPack.coolDownTimerData;
    auto entryOf = [&rules](CoolDownTimerType type) -> const GameRemoteData::CoolDownTimerData* {
        for (const auto& rule : rules)
            if (rule.coolDownTimer_Type == type) return &rule;
        return nullptr;
    };
    // An entry for both cases wins over the separate ones. With just an after-purchase entry, an
    // expiry matches no branch, logs the error and rests for the fallback 36000 seconds.
    float length = 0;
    if (const auto* either = entryOf(CoolDownTimerType::CoolDownTimer_AfterPurchaseOrExpire))
        length = either->cooldownTime_InSeconds;
    else if (const auto* expires = entryOf(CoolDownTimerType::CoolDownTimer_AfterExpires); offerTimerExpires && expires)
        length = expires->cooldownTime_InSeconds;
    else if (const auto* bought = entryOf(CoolDownTimerType::CoolDownTimer_AfterPurchase); !offerTimerExpires && bought)
        length = bought->cooldownTime_InSeconds;
    else {
        QelDebug::LogError("Remote Data for CoolDown Timer is Invalid");
        length = fallbackCooldownSeconds;
    }
    // A negative delta shortens the rest: 3600 with -600 leaves 3000, while 3600 with -4000 leaves
    // -400 and frees the offer at once. A positive delta is ignored.
    float left = deltaTime <= 0 ? length + deltaTime : length;
    OfferManager::Log(Format("delta time - {0} cooldown timer left now - {1}", deltaTime, left));
    if (left > 0)
        RegisterNewCoolDownTimer(offer, left, offerKey);
    else
        ResetOfferPack(offerKey, offer);
}

void CooldownTimerOfferManager::RegisterNewCoolDownTimer(const OffersData& offer, float seconds,
                                                         const std::string& offerKey) {
    auto name = Suffixed(offerKey);
    OfferManager::Log("Creating New Timer - " + name);
    RunningTimersDetails entry;
    entry.triggerName = offer.triggerPositionID;
    entry.timerName = name;
    entry.startTime = offer.startTime;
    entry.endTime = offer.endTime;
    entry.offerID = offer.offerID;
    entry.isRunning = true;
    entry.isDateInRange = true;
    entry.offerPopupPosition = offer.offerPopup;
    entry.levelIDList = offer.levelToUnlock;
    entry.usedBundleId = offer.offerBundleId;
    entry.levelDataForOfferPack._OfferID = offer.offerID;
    // The entry must carry the timer's exact name, since CheckForRunningCooldownTimers and
    // RemoveOfferTimers match the two by it.
    Cooldowns().Add(entry);
    if (auto* timers = OfferManager::timerManager()) {
        timers->CreateNewTimer(name, offerTimerGroup, seconds, OfferManager::Instance().TimerUpdateFor(name));
        timers->StartOfferTimers();
    }
    OfferManager::SaveGame();
}

void CooldownTimerOfferManager::ResetOfferPack(const std::string& offerKey, const OffersData& offer) {
    OfferManager::Log("Cooldowntimer finish => " + offer.offerID);
    if (auto* provider = DataProvider::instance.TryGet()) {
        provider->SetPlayer_PrefNew(offerKey + separator + timedOfferAutoShowSuffix + separator + offer.levelToUnlock,
                                    -1);
        // LegacyOfferManager counts only 1 under the offer key as taken, so 0 opens it again.
        provider->SetPlayer_PrefNew(offerKey, 0);
    }
    OfferManager::SaveGame();
}

} // namespace Offers
