/*
 * Decides which timed offers start when a trigger fires, and keeps their running entries and
 * level-result counts in the offer manager's save data. A trigger collects its offers, tests each
 * against the shared minimum conditions and then the rule of its pack kind, and gives those that
 * pass a saved mark, a running entry and a timer; only the highest-priority one may open a popup.
 * Level results come in separately through a callback and are counted per offer, for the minimum
 * conditions to read at a later trigger. Init has to supply the offer list first, because triggers
 * and level results both work by walking it.
 */
#include "game/store/offers/TriggeredTimedOfferManager.h"
#include "game/store/offers/OfferManager.h"

#include "base/Text.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/QelTechEvents.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/events/EventManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/popups/PopupLink.h"
#include "game/ui/hub/ResturantScreenController.h"

#include <algorithm>
#include <charconv>

namespace Offers {

namespace {
DataProvider* Provider() {
    return DataProvider::instance.TryGet();
}

// Gives -1 when there is no data provider, the same value the callers here read as "never shown",
// so a missing provider alone doesn't count as shown or taken.
int Pref(const std::string& key) {
    auto* provider = Provider();
    return provider ? provider->GetPlayer_PrefNew(key) : -1;
}

void SetPref(const std::string& key, int value) {
    if (auto* provider = Provider()) provider->SetPlayer_PrefNew(key, value);
}

OfferManager& Manager() {
    return OfferManager::Instance();
}

/// Sorted by priority, highest first; equal priorities keep their order.
void SortByPriority(List<OffersData>& offers) {
    // The comparison has to stay strict: with >= two offers of equal priority would each come
    // before the other, which a sort's ordering doesn't permit.
    StableSort(offers.begin(), offers.end(),
               [](const OffersData& a, const OffersData& b) { return a.offerPriority > b.offerPriority; });
}
} // namespace

// Overwrites the whole record, including the goals, and returns the same object that was passed
// in, so the call can be used directly as an argument.
LevelDataForOfferPack& SetLevelDataForOfferPack(LevelDataForOfferPack& data, const std::string& offerID, bool isWin,
                                                const List<GOALTYPE>& goals, int count) {
    data._levelResult = isWin ? LevelResult::WIN : LevelResult::LOSE;
    data._count = count;
    data._OfferID = offerID;
    data._goalsFailed = goals;
    return data;
}

// Counts a streak of equal results, not a total. After two losses the record is LOSE with count 2;
// a win then turns it into WIN with count 1, and the next loss starts again at LOSE with count 1.
// Within a streak the goals are merged without duplicates.
void CompareAndAdd(LevelDataForOfferPack& data, bool isWin, const List<GOALTYPE>& goals) {
    if (data._levelResult == (isWin ? LevelResult::WIN : LevelResult::LOSE)) {
        for (auto goal : goals)
            if (!data._goalsFailed.Contains(goal)) data._goalsFailed.Add(goal);
        ++data._count;
    } else {
        // The record's own _OfferID is passed by reference and assigned back to itself, which
        // leaves it unchanged; result, count and goals start over.
        SetLevelDataForOfferPack(data, data._OfferID, isWin, goals, 1);
    }
}

// This one string is the timer's name, the timerName of the running entry and the saved key whose
// value 1 means the offer is taken. A change to its format would cut existing saves off from their
// offers.
std::string TriggeredTimedOfferManager::GetOfferDataUniqueID(const OffersData& offer) {
    return offer.triggerPositionID + separator + offer.offerID + separator + triggerTimedOfferSuffix;
}

// The unlock level is part of the key, so an offer whose levelToUnlock changes gets a new key and
// counts as not yet shown.
std::string TriggeredTimedOfferManager::GetAutoShowIDForOffer(const OffersData& offer) {
    return GetOfferDataUniqueID(offer) + separator + timedOfferAutoShowSuffix + separator + offer.levelToUnlock;
}

// Accepts the text only if all of it, apart from spaces at the ends, is one number: " 3600 " gives
// 3600, while "3600s", "" and "   " return false. On failure the caller's seconds stay untouched.
bool TriggeredTimedOfferManager::ReadSeconds(const std::string& text, float& seconds) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin < end && *begin == ' ')
        ++begin;
    while (end > begin && end[-1] == ' ')
        --end;
    if (begin == end) return false;
    double value = 0;
    // from_chars ignores the locale, so the decimal separator is a point on every device. The
    // check of stop against end is what rejects trailing characters.
    auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end) return false;
    seconds = static_cast<float>(value);
    return true;
}

List<LevelDataForOfferPack>& TriggeredTimedOfferManager::levelSavedDataForOfferPack() const {
    return Manager().SaveData().levelDataForOfferPacks;
}

List<RunningTimersDetails>& TriggeredTimedOfferManager::runningTimers() const {
    return Manager().SaveData().runningTimers;
}

// Returns a pointer into the saved list, or null if the offer isn't running. Use it before entries
// are added or removed, as either can move the elements.
RunningTimersDetails* TriggeredTimedOfferManager::RunningEntryOf(const std::string& offerID) const {
    for (auto& entry : runningTimers())
        if (entry.offerID == offerID) return &entry;
    return nullptr;
}

void TriggeredTimedOfferManager::Init(const List<OffersData>& offers) {
    offersDataList = offers;
    CheckForAllOffers();
}

// Clears timers of timed offers that are taken, switched off or outside their date window. It
// walks the offer list, not the running entries, so RemoveOfferTimers can delete entries
// meanwhile.
void TriggeredTimedOfferManager::CheckForAllOffers() {
    for (const auto& offer : offersDataList) {
        if (!offer.triggerTimeOffer) continue;
        if (Pref(GetOfferDataUniqueID(offer)) == 1 || !offer.visibility ||
            !Manager().IsCurrentDateInRange(offer.startTime, offer.endTime))
            RemoveOfferTimers(GetOfferDataUniqueID(offer));
    }
}

void TriggeredTimedOfferManager::RemoveOfferTimers(const std::string& timerName) {
    if (auto* timers = OfferManager::timerManager()) timers->RemoveTimer(timerName, offerTimerGroup);
    for (int i = 0; i < runningTimers().Count(); ++i)
        if ((runningTimers())[i].timerName == timerName) {
            // The removal shifts the later entries down, so the loop ends here instead of going on
            // with a stale index. The game is saved only when an entry was really removed.
            runningTimers().RemoveAt(i);
            OfferManager::SaveGame();
            return;
        }
}

// True when the player has reached the level, comparing world first, then cuisine, then level. For
// a player at world 2, cuisine 1, level 5, an offer at 1/3/9 passes on the world alone, 2/1/5
// passes as equal, and 2/1/6 fails.
bool TriggeredTimedOfferManager::CompareLevelIDWithCurrentPlayerLevel(const std::string& levelId) const {
    auto* provider = Provider();
    if (!provider) return false;
    int world = 0, cuisine = 0, level = 0;
    try {
        provider->ConvertLevelIDToNumber(levelId, world, cuisine, level);
    } catch (const std::exception&) {
        // An ID that can't be converted counts as not reached, so its offer stays locked and the
        // other offers are still checked.
        return false;
    }
    int currentWorld = provider->worldNumber(), currentCuisine = provider->cuisineNumber();
    int currentLevel = provider->levelNumber();
    return world < currentWorld || (world == currentWorld &&
                                    (cuisine < currentCuisine || (cuisine == currentCuisine && currentLevel >= level)));
}

// Evaluates the conditions separately so that the log can show which one failed. autoShowKey is
// filled in even when the result is false; the caller uses it to mark the offer as shown.
bool TriggeredTimedOfferManager::CheckOfferPackMinimumConditions(const OffersData& offer, std::string& autoShowKey) {
    autoShowKey = GetAutoShowIDForOffer(offer);
    bool unlocked = CompareLevelIDWithCurrentPlayerLevel(offer.levelToUnlock);
    bool on = offer.visibility;
    bool taken = Pref(GetOfferDataUniqueID(offer)) == 1;
    bool shown = Pref(autoShowKey) != -1;
    bool inWindow = Manager().IsCurrentDateInRange(offer.startTime, offer.endTime);
    bool levelRule = false;
    const auto& rule = offer.levelDataForOfferPack;
    // NA means the offer has no level rule and passes. WIN or LOSE needs a saved streak of that
    // result: with LOSE and a repeat count of 3, a record of two losses fails and one of three
    // passes. Any other value leaves levelRule false.
    if (rule.levelResult == LevelResult::NA) {
        levelRule = true;
    } else if (rule.levelResult == LevelResult::WIN || rule.levelResult == LevelResult::LOSE) {
        for (const auto& entry : levelSavedDataForOfferPack())
            if (entry._OfferID == offer.offerID && entry._levelResult == rule.levelResult &&
                entry._count >= rule.levelRepeatCount) {
                levelRule = true;
                break;
            }
    }
    auto bundle = Manager().CheckIfBundleDataExists(offer.offerBundleId);
    // The existence test has to come first, since the bundle is dereferenced for the second one.
    bool bundleReady = bundle && Manager().CheckIfBundleCanLoad(*bundle);
    bool minimum = unlocked && on && !taken && !shown && inWindow && levelRule;
    if (minimum) OfferManager::Log(Format("OfferPack {0} is Minimum Satisfy", offer.offerID));
    OfferManager::Log("Unique Auto Id => " + autoShowKey);
    QelDebug::Log(Format("isOn = {0} OfferTaken = {1} LevelID Exceed = {2} ", on, taken, unlocked) +
                  Format("AlreadyShown = {0} Date Expiry {1} isLevelDatasatify = {2} :: BundleExists - {3}", shown,
                         inWindow, levelRule, bundleReady));
    return minimum && bundleReady;
}

// Allows a cuisine pack only in the player's current world and cuisine, and only if no pack of a
// later cuisine in that world has been shown. It is more than a query: when it passes, running
// packs of earlier cuisines are removed. For cuisine 3, a shown pack of cuisine 4 blocks it, while
// a running pack of cuisine 2 is dropped.
bool TriggeredTimedOfferManager::CheckForCuisinePackActivation(const OffersData& offer) {
    auto* provider = Provider();
    if (!provider) return false;
    int world = 0, cuisine = 0, level = 0;
    provider->ConvertLevelIDToNumber(offer.levelToUnlock, world, cuisine, level);
    OfferManager::Log(Format("Current Cuisine {1} :::: Offer Cuisine {0}", cuisine, provider->cuisineNumber()));
    if (world != provider->worldNumber() || cuisine != provider->cuisineNumber()) return false;
    bool result = true;
    List<CuisineOfferPackLevelID> sameWorld;
    for (const auto& other : offersDataList) {
        if (other.offerPopup != OfferPopup::CUISINE_PACK) continue;
        int w = 0, c = 0, l = 0;
        provider->ConvertLevelIDToNumber(other.levelToUnlock, w, c, l);
        if (w == world) sameWorld.Add(CuisineOfferPackLevelID(w, c, other.offerID));
    }
    for (const auto& later : sameWorld) {
        if (later.cuisineNumber <= cuisine) continue;
        for (const auto& other : offersDataList)
            if (other.offerID == later.offerID && Pref(GetAutoShowIDForOffer(other)) != -1) {
                result = false;
                // Leaves only the inner loop; the outer one goes on, but nothing sets result back
                // to true.
                break;
            }
    }
    if (result) {
        // The IDs are gathered first and removed afterwards, so the running list isn't changed
        // while it is being walked.
        List<std::string> lower;
        for (const auto& entry : runningTimers()) {
            if (entry.offerPopupPosition != OfferPopup::CUISINE_PACK) continue;
            int w = 0, c = 0, l = 0;
            provider->ConvertLevelIDToNumber(entry.levelIDList, w, c, l);
            if (w == world && c < cuisine) lower.Add(entry.offerID);
        }
        for (const auto& id : lower) {
            OfferManager::Log("Found Low Cuisine Pack running-- Delete the Running Data");
            Manager().RemoveOfferPackData(id, true, true, true);
        }
    }
    return result;
}

void TriggeredTimedOfferManager::TriggerFired(const std::string& triggerId) {
    List<OffersData> offers;
    for (const auto& offer : offersDataList)
        if (offer.triggerPositionID == triggerId && offer.triggerTimeOffer) offers.Add(offer);
    // Level IDs converted in the cuisine check can throw, and that is caught only here. An
    // exception therefore ends the pass for all remaining offers of this trigger, not just for the
    // one that caused it.
    try {
        CheckForOfferPacks(offers, triggerId);
    } catch (const std::exception& e) {
        QelTechEvents::FireEvent("Offer Triggered null",
                                 "TriggerId - " + triggerId + " " + Format(": Total Offer - {0}", offers.Count()));
        QelDebug::LogError(Format("Offer error - {0}", e.what()));
    }
}

void TriggeredTimedOfferManager::CheckForOfferPacks(const List<OffersData>& offers, const std::string& triggerId) {
    // The first trigger of a run is used up whatever happens below.
    struct MarkHandled {
        bool& flag;
        // Being a destructor, this also runs on an early return or an exception. It runs after the
        // body has read the flag, so the launch fallback further down still sees false during the
        // first trigger.
        ~MarkHandled() { flag = true; }
    } handled{triggerPackAtLaunch};
    List<OffersData> activated;
    for (const auto& offer : offers) {
        std::string key;
        if (!CheckOfferPackMinimumConditions(offer, key)) {
            QelDebug::Log(Format("Offer Pack {0} {1} Does not Satifisy MINIMUM Condition", offer.offerID,
                                 EnumName(offer.offerPopup)));
            continue;
        }
        bool activate = false;
        switch (offer.offerPopup) {
        case OfferPopup::STARTER_PACK: activate = CheckForStarterPackActivation(offer); break;
        case OfferPopup::LOSS_PACK: activate = CheckForLossPackActivation(offer); break;
        case OfferPopup::SPECIAL_PACK: activate = CheckForSpecialPackActivation(offer); break;
        case OfferPopup::SPECIALDAY_PACK: activate = CheckForSpecialDayPackActivation(offer); break;
        case OfferPopup::CUISINE_PACK: activate = CheckForCuisinePackActivation(offer); break;
        default:
            OfferManager::Log(
                Format("OfferPack {0} Type {1} does not exsits", offer.offerID, static_cast<int>(offer.offerPopup)));
            // Inside the switch, continue applies to the loop over the offers, so an unknown kind
            // is skipped altogether.
            continue;
        }
        if (!activate) continue;
        // The running time is read before anything changes: an offer whose time is no number is left as it was.
        float seconds = 0;
        if (!ReadSeconds(offer.activeOfferTimer, seconds)) {
            OfferManager::LogError("the running time \"" + offer.activeOfferTimer + "\" of " + offer.offerID +
                                   " is no number of seconds; the offer is skipped");
            continue;
        }
        // From here on the minimum conditions reject this offer as already shown. Every activated
        // offer is marked, including those whose popup loses out to a higher priority below.
        SetPref(key, 1);
        AddTimerAndRefreshResturantUI(offer, seconds);
        activated.Add(offer);
        QelDebug::Log(Format("Activated Offer {0} = Type {1}", offer.offerID, EnumName(offer.offerPopup)));
        FireOffersPopupAnalytics(offer, seconds, false);
    }
    if (activated.empty()) {
        QelDebug::Log("No Active Offer Pack Available");
        // Only the first trigger falls back to reopening a pack that is already running; later
        // triggers without a new offer show nothing.
        if (!triggerPackAtLaunch) TriggerOfferAtEveryLaunch();
        return;
    }
    SortByPriority(activated);
    // Only the first offer after sorting gets a popup: of priorities 5, 9 and 9 it is the earlier
    // 9. The others just run their timers, and if a popup is already open, none is shown.
    if (!Manager().isOfferPopupOn)
        if (auto* popups = PopupLink::instance.TryGet())
            popups->ShowOfferPopup(activated[0].offerPopup, activated[0], triggerId);
    // RegisterNewTimer changes the save data without saving, so this call is what stores the new
    // entries.
    OfferManager::SaveGame();
    QelDebug::Log(Format("Activated Packs => {0} Highest Priority => {1} ::: Pack_ID => {2}", activated.Count(),
                         activated[0].offerPriority, activated[0].offerID));
}

// An offer that already has a running entry keeps it and gets no second timer; the hub's countdown
// is refreshed either way, if the hub exists.
void TriggeredTimedOfferManager::AddTimerAndRefreshResturantUI(const OffersData& offer, float seconds) {
    bool exists = RunningEntryOf(offer.offerID) != nullptr;
    OfferManager::Log(Format("Check Before Register Timer => {0}", exists));
    if (!exists)
        RegisterNewTimer(GetOfferDataUniqueID(offer), offer.startTime, offer.endTime, seconds, offer.triggerPositionID,
                         offer.offerID, offer.offerPopup, offer);
    if (auto* hub = ResturantScreenController::resturant.TryGet()) hub->InitOfferPackCountDownTimer();
}

void TriggeredTimedOfferManager::RegisterNewTimer(const std::string& name, const std::string& start,
                                                  const std::string& end, float seconds,
                                                  const std::string& triggerPosition, const std::string& offerID,
                                                  OfferPopup kind, const OffersData& offer) {
    auto entry = OfferManager::NewRunningTimer(name, start, end, triggerPosition, offerID, kind, offer);
    entry.levelDataForOfferPack._OfferID = offerID;
    for (int i = 0; i < levelSavedDataForOfferPack().Count(); ++i)
        if ((levelSavedDataForOfferPack())[i]._OfferID == offerID) {
            // The level record moves from the saved list into the running entry, so the offer's
            // streak is no longer counted while it runs. The loop stops right after the removal
            // because the indexes have shifted.
            entry.levelDataForOfferPack = (levelSavedDataForOfferPack())[i];
            levelSavedDataForOfferPack().RemoveAt(i);
            break;
        }
    runningTimers().Add(entry);
    if (auto* timers = OfferManager::timerManager()) {
        timers->CreateNewTimer(name, offerTimerGroup, seconds, Manager().TimerUpdateFor(name));
        timers->StartOfferTimers();
    }
}

// Considers offers that ask to be shown at every launch and still have a running entry. Only the
// one with the highest priority is tried: if its timer is gone, the method returns without turning
// to the next.
void TriggeredTimedOfferManager::TriggerOfferAtEveryLaunch() {
    runningOfferPacks.clear();
    for (const auto& offer : offersDataList)
        if (offer.showPackAtEveryAppLaunch && RunningEntryOf(offer.offerID)) runningOfferPacks.Add(offer);
    SortByPriority(runningOfferPacks);
    if (runningOfferPacks.empty()) return;
    const auto& first = runningOfferPacks[0];
    auto* timers = OfferManager::timerManager();
    if (!timers || !timers->CheckTimerExists(GetOfferDataUniqueID(first), offerTimerGroup)) {
        OfferManager::Log(" Offer pack Trigger at every launch is ended - " + GetOfferDataUniqueID(first));
        return;
    }
    if (!Manager().isOfferPopupOn)
        if (auto* popups = PopupLink::instance.TryGet())
            popups->ShowOfferPopup(first.offerPopup, first, first.triggerPositionID);
}

void TriggeredTimedOfferManager::FireOffersPopupAnalytics(const OffersData& offer, float secondsLeft, bool) {
    auto id = offer.triggerPositionID + separator + offer.offerID;
    // Timed offers report whole minutes, rounded down: 150 seconds give 2 and 59 give 0. Other
    // offers report 0.
    if (offer.triggerTimeOffer)
        AnalyticsMediator::FireOffersShown(offer.triggerPositionID, "TriggertimedOffer", id,
                                           static_cast<int>(secondsLeft / 60));
    else
        AnalyticsMediator::FireOffersShown(offer.triggerPositionID, "", id, 0);
}

void TriggeredTimedOfferManager::AllReferencesFetched() {
    if (EventManager::IsInsideEvent()) return;
    auto* manager = GameManager::instance.TryGet();
    if (!manager || !manager->levelDataHandler) return;
    // The delegate is created once and kept, because unregistering needs the same one that was
    // registered. Removing it before adding it keeps repeated calls from counting each level
    // twice.
    if (!lossListener)
        lossListener = Delegate<bool>(Manager(), [this](bool won) { CheckLossPackAfterLevelFinshed(won); });
    manager->levelDataHandler->UnRegisterLevelFinishedCallback(lossListener);
    manager->levelDataHandler->RegisterLevelFinishedCallback(lossListener);
}

// Records wins as well as losses, since a win has to break a losing streak and some rules count
// wins. A win contributes each goal that isn't NA, a loss only the goal that failed. Without a
// game link the goals stay empty, but the result is still counted.
void TriggeredTimedOfferManager::CheckLossPackAfterLevelFinshed(bool isLevelWon) {
    List<GOALTYPE> goals;
    auto* link = GameLink::instance.TryGet();
    if (link) {
        if (isLevelWon) {
            auto done = link->GetLevelCompletedData();
            for (auto goal : {done.goalType, done.subGoalType, done.tertiaryGoalType})
                if (goal != GOALTYPE::NA) goals.Add(goal);
        } else {
            auto failed = link->GetLevelNotCompletedData();
            switch (failed.goalFailType) {
            case GOALFAILTYPE::NA: break;
            case GOALFAILTYPE::PRIMARY: goals.Add(failed.goalType); break;
            case GOALFAILTYPE::SECONDARY: goals.Add(failed.subGoalType); break;
            default: goals.Add(failed.tertiaryGoalType); break;
            }
        }
    }
    for (const auto& offer : offersDataList) {
        if (offer.levelDataForOfferPack.levelResult == LevelResult::NA) continue;
        // A running offer has already taken its record along, so counting on would start a second
        // one.
        if (RunningEntryOf(offer.offerID)) continue;
        bool inRange = false, taken = false, shown = false, on = false, unlocked = false;
        // Fills the five flags. Results count only while the offer could still start, so levels
        // played before it is unlocked don't add to its streak.
        Manager().ValidateOfferPack(offer, inRange, taken, shown, on, unlocked);
        if (!inRange || taken || shown || !on || !unlocked) continue;
        bool found = false;
        for (auto& entry : levelSavedDataForOfferPack())
            if (entry._OfferID == offer.offerID) {
                CompareAndAdd(entry, isLevelWon, goals);
                found = true;
                break;
            }
        if (!found) {
            LevelDataForOfferPack entry;
            levelSavedDataForOfferPack().Add(SetLevelDataForOfferPack(entry, offer.offerID, isLevelWon, goals, 1));
        }
    }
}

} // namespace Offers
