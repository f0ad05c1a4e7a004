/*
 * Takes timed offers through their life: a trigger starts a running timer, its end or a purchase
 * starts a cooldown, and the end of that makes the offer available again. Play puts offers in the
 * remote data, starts the services and readies the manager, after which tests call triggers and
 * timer callbacks directly. The outcome is read from the saved timer lists, the live timers and
 * the player preferences, which are tied together by names built from the trigger and the offer
 * id.
 */
#include "StoreFixture.h"
#include "base/time/general/GeneralDateTime.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/core/persistence/SaveHandlers.h"
#include "game/store/iap/IapService.h"
#include "game/store/offers/CooldownTimerOfferManager.h"
#include "game/store/offers/OfferCountDownItem.h"
#include "game/store/offers/OfferManager.h"
#include "game/store/offers/OffersPopupController.h"
#include "game/store/offers/TriggeredTimedOfferManager.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/PopupLink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/hub/ResturantScreenController.h"

#include <gtest/gtest.h>

namespace {

using namespace Offers;
using GameRemoteData::CoolDownTimerType;
using store_testing::StoreTest;

class OfferTest : public StoreTest {
protected:
    OfferTest() {
        UseLevelCounts({{"W01_C01", 31}, {"W01_C02", 51}, {"W02_C01", 41}});
        // Time stands still at local noon on 20 December 2026. The windows in these tests are
        // written in local time around that moment, and the conversion to UTC keeps them right in
        // any time zone.
        clock.Freeze(DateTime(2026, 12, 20, 12, 0, 0, DateTimeKind::Local).ToUniversalTime());
        OfferManager::ResetInstance();
    }
    ~OfferTest() override { OfferManager::ResetInstance(); }

    // Gives an offer that meets the start conditions at the first level, so a test changes just
    // the fields it is about. Its rests are 600 s after a purchase and 300 s after an expiry.
    static OffersData Offer(std::string id, OfferPopup kind, int priority = 1) {
        OffersData offer;
        offer.offerID = std::move(id);
        offer.offerPopup = kind;
        offer.offerPriority = priority;
        offer.triggerPositionID = "ResturantEnterTrigger";
        offer.visibility = true;
        offer.triggerTimeOffer = true;
        offer.offerBundleId = "offers/test";
        offer.activeOfferTimer = "3600";
        offer.startTime = "01-12-2026 00:00:00";
        offer.endTime = "31-12-2030 23:59:59";
        offer.levelToUnlock = "W01_C01_L001";
        offer.productId = "offer_" + offer.offerID;
        offer.coolDownTimerOfferPack.enabledCoolDownTimer = true;
        offer.coolDownTimerOfferPack.coolDownTimerData = {{CoolDownTimerType::CoolDownTimer_AfterPurchase, 600},
                                                          {CoolDownTimerType::CoolDownTimer_AfterExpires, 300}};
        offer.offerRewards.list.Add(Item(RewardFramework::RewardType::Coin, 500));
        return offer;
    }

    /// Launches with these offers at that level (0-based numbers), the manager initialised and the bundle ready.
    OfferManager& Play(List<OffersData> offers, CompletionData at = {0, 0, 0}) {
        // Readies what a trigger depends on: the offers and the level come first, then the bundle
        // is marked as downloaded, and the last two calls tell the manager that the remote config
        // and the timers are there.
        remote->offersData->offerBundleData = {{"offers/test"}};
        remote->offersData->offersData = std::move(offers);
        Start();
        At(at);
        auto& manager = OfferManager::Instance();
        manager.Init();
        manager.bundlesAvailableToLoad.Add("offers/test");
        manager.RemoteConfigDataFetched(false);
        manager.OnTimerInitDone();
        return manager;
    }
    void At(CompletionData at) {
        auto progress = facade->progressionHandler->GetProgressionData();
        progress->completion = at;
        progress->completionData = {at};
    }

    SaveSpace::OfferSaveData& Save() { return OfferManager::Instance().SaveData(); }
    // A preference that was never set reads as -1. For a purchase key, 1 means taken and 0
    // available again; for an Auto key, 1 means already activated.
    int Pref(const std::string& key) { return facade->GetPlayer_PrefNew(key); }
    float Timer(const std::string& name) { return timers->GetTimer(name, OfferManager::offerTimerGroup); }
    bool HasTimer(const std::string& name) { return timers->CheckTimerExists(name, OfferManager::offerTimerGroup); }
    // The same name serves as timer name and as purchase preference, for example
    // ResturantEnterTrigger-pack-Trigger; a cooldown timer adds -CoolDownTimer to it. The trigger
    // is fixed here, so an offer with another trigger needs its name written out.
    static std::string Key(const std::string& id) { return "ResturantEnterTrigger-" + id + "-Trigger"; }
    // The unlock level is part of the key, so an offer with another level, such as "later", has to
    // pass it here.
    static std::string AutoKey(const std::string& id, const std::string& level = "W01_C01_L001") {
        return Key(id) + "-Auto-" + level;
    }
};

TEST_F(OfferTest, ATriggerActivatesEveryOfferThatMeetsItsConditions) {
    auto later = Offer("later", OfferPopup::SPECIAL_PACK);
    later.levelToUnlock = "W01_C01_L006";
    auto closed = Offer("closed", OfferPopup::SPECIAL_PACK);
    closed.endTime = "01-12-2026 00:00:00";
    auto other = Offer("other", OfferPopup::SPECIAL_PACK);
    other.triggerPositionID = "IAPScreenClosedTrigger";
    auto notTimed = Offer("notTimed", OfferPopup::LOSS_PACK);
    notTimed.triggerTimeOffer = false;
    auto& manager = Play({Offer("starter", OfferPopup::STARTER_PACK), Offer("special", OfferPopup::SPECIAL_PACK, 3),
                          later, closed, other, notTimed});

    manager.CheckForPopupToShow("ResturantEnterTrigger");

    ASSERT_EQ(Save().runningTimers.Count(), 2);
    EXPECT_EQ(Save().runningTimers[0].timerName, Key("starter"));
    EXPECT_EQ(Save().runningTimers[1].offerID, "special");
    EXPECT_FLOAT_EQ(Timer(Key("starter")), 3600);
    EXPECT_EQ(Pref(AutoKey("starter")), 1);
    EXPECT_EQ(Pref(AutoKey("later", "W01_C01_L006")), -1);
    EXPECT_FALSE(HasTimer(Key("closed")));
    EXPECT_FALSE(HasTimer("IAPScreenClosedTrigger-other-Trigger"));
    EXPECT_FALSE(HasTimer(Key("notTimed")));
    // Activated once for its unlock level: the next trigger starts nothing new.
    manager.CheckForPopupToShow("ResturantEnterTrigger");
    EXPECT_EQ(Save().runningTimers.Count(), 2);
}

TEST_F(OfferTest, APackActivatedWhileAnOfferPopupIsOpenOpensNone) {
    auto popupFlow = Object::Create("PopupFlow")->AddComponent<Kelvane::Popup::VxPopupFlow>();
    popupFlow->_globalPopups = popupFlow->ObjectRef()->AddComponent<Kelvane::Popup::GlobalPopupController>();
    auto link = Object::Create("Link")->AddComponent<PopupLink>();
    // A reference to the popup's own pointer, so assigning a new list below replaces the one the
    // flow holds, and a further request would show up there.
    auto& requested = popupFlow->offerPackPannelPopup->popupParamsData;
    auto later = Offer("later", OfferPopup::SPECIAL_PACK, 5);
    later.levelToUnlock = "W01_C01_L006";
    auto& manager = Play({Offer("starter", OfferPopup::STARTER_PACK), later});

    manager.CheckForPopupToShow("ResturantEnterTrigger");
    ASSERT_EQ(requested->size(), 1u);
    auto details = std::any_cast<CurrentOfferDetails>(requested->front());
    EXPECT_EQ(details.currentOffer.offerID, "starter");
    auto object = Object::Create("OfferPack");
    auto popup = object->AddComponent<OffersPopupController>();
    // Showing the popup raises isOfferPopupOn. While it is up, a trigger still starts timers but
    // requests no second popup.
    popup->Init(details);
    popup->ConstructOfferScreen();
    ASSERT_TRUE(manager.isOfferPopupOn);

    // The next level's pack starts its timer, but no second popup opens over the one shown.
    requested = MakeShared<List<std::any>>();
    At({0, 0, 5});
    manager.CheckForPopupToShow("ResturantEnterTrigger");
    EXPECT_TRUE(HasTimer(Key("later")));
    EXPECT_TRUE(requested->empty());
    DestroyImmediate(object);
    DestroyImmediate(link->ObjectRef());
    DestroyImmediate(popupFlow->ObjectRef());
}

TEST_F(OfferTest, ARunningTimeThatIsNoNumberSkipsOnlyThatOffer) {
    // activeOfferTimer is text that holds a number of seconds, so neither an empty text nor a
    // clock form can be used. The broken offer must leave no preference and no timer, and the one
    // after it still has to start.
    for (const char* time : {"", "48:00:00"}) {
        SCOPED_TRACE(time);
        auto broken = Offer("broken", OfferPopup::STARTER_PACK, 5);
        broken.activeOfferTimer = time;
        auto& manager = Play({broken, Offer("fine", OfferPopup::SPECIAL_PACK)});
        manager.CheckForPopupToShow("ResturantEnterTrigger");
        EXPECT_EQ(Pref(AutoKey("broken")), -1);
        EXPECT_FALSE(HasTimer(Key("broken")));
        EXPECT_TRUE(HasTimer(Key("fine")));
        OfferManager::ResetInstance();
        // The Auto preference outlives the manager; left at 1, it would keep "fine" from starting
        // in the second pass.
        facade->SetPlayer_PrefNew(AutoKey("fine"), -1);
    }
}

TEST_F(OfferTest, AnOfferNeedsItsBundleDownloadedInThisLaunch) {
    // Set up by hand rather than through Play, which would mark the bundle as available. Without
    // that mark the trigger leaves the offer untouched, its Auto preference included.
    remote->offersData->offerBundleData = {{"offers/test"}};
    remote->offersData->offersData = {Offer("starter", OfferPopup::STARTER_PACK)};
    Start();
    auto& manager = OfferManager::Instance();
    manager.RemoteConfigDataFetched(false);
    manager.OnTimerInitDone();
    manager.CheckForPopupToShow("ResturantEnterTrigger");
    EXPECT_TRUE(Save().runningTimers.empty());
    EXPECT_EQ(Pref(AutoKey("starter")), -1);
}

TEST_F(OfferTest, EachLaunchClearsTheRunningOffersOfItsFirstInitialisation) {
    auto& manager = Play({Offer("starter", OfferPopup::STARTER_PACK)});
    manager.CheckForPopupToShow("ResturantEnterTrigger");
    ASSERT_EQ(Save().runningTimers.Count(), 1);
    // A reset without a new Start stands for a relaunch: save, preferences and timers are as the
    // first manager left them. The setup of the new one then clears the list, the live timer and
    // the Auto preference, so the offer may start afresh.
    OfferManager::ResetInstance();
    auto& again = OfferManager::Instance();
    again.RemoteConfigDataFetched(false);
    again.OnTimerInitDone();
    EXPECT_TRUE(Save().runningTimers.empty());
    EXPECT_FALSE(HasTimer(Key("starter")));
    EXPECT_EQ(Pref(AutoKey("starter")), -1);
}

TEST_F(OfferTest, ReconciliationDropsWhatTheRecordNoLongerHolds) {
    auto& manager = Play({Offer("kept", OfferPopup::SPECIAL_PACK), Offer("switchedOff", OfferPopup::SPECIAL_PACK)});
    manager.CheckForPopupToShow("ResturantEnterTrigger");
    // A cooldown for an offer unknown to the record, made by hand as a save entry and a live
    // timer, because the reconciliation has to remove both.
    RunningTimersDetails gone;
    gone.offerID = "gone";
    gone.timerName = Key("gone") + "-CoolDownTimer";
    Save().coolDownTimers.Add(gone);
    timers->CreateNewTimer(gone.timerName, OfferManager::offerTimerGroup, 100);
    remote->offersData->offersData[1].visibility = false;
    manager.bundlesAvailableToLoad.Add("offers/test");
    manager.RefreshAllTimerData();
    ASSERT_EQ(Save().runningTimers.Count(), 1);
    EXPECT_EQ(Save().runningTimers[0].offerID, "kept");
    EXPECT_EQ(Pref(AutoKey("switchedOff")), -1);
    EXPECT_TRUE(Save().coolDownTimers.empty());
    EXPECT_FALSE(HasTimer(gone.timerName));
}

TEST_F(OfferTest, TheDateWindowHoldsItsStartAndNotItsEnd) {
    auto& manager = Play({});
    // The clock shows 12:00:00 on the 20th: a start equal to it counts as inside, an end equal to
    // it as outside, and empty dates give no window at all. The duration counts from now and not
    // from the start, so an end at 13:00 leaves 3600 s.
    EXPECT_TRUE(manager.IsCurrentDateInRange("20-12-2026 12:00:00", "21-12-2026 12:00:00"));
    EXPECT_FALSE(manager.IsCurrentDateInRange("19-12-2026 12:00:00", "20-12-2026 12:00:00"));
    EXPECT_FALSE(manager.IsCurrentDateInRange("", ""));
    EXPECT_FLOAT_EQ(manager.TimerDuration("19-12-2026 00:00:00", "20-12-2026 13:00:00"), 3600);
}

// A window not in the exact form is read as the device writes dates: day first on a device that writes the day
// first, the month first on one that writes the month first.
TEST_F(OfferTest, AWindowInTheDevicesOwnFormStillReads) {
    auto& manager = Play({});
    const DateCulture before = DateCulture::Device();
    DateCulture dayFirst;
    dayFirst.order = DateCulture::Order::DayMonthYear;
    DateCulture::SetDevice(dayFirst);
    EXPECT_TRUE(manager.IsCurrentDateInRange("20/12/2026 11:00", "21/12/2026 11:00"));
    // Day first, this runs from 1 December 2026 to 2 January 2027; the pair below runs from 12
    // January to 12 February and is past.
    EXPECT_TRUE(manager.IsCurrentDateInRange("01/12/2026 11:00", "02/01/2027 11:00"));
    EXPECT_FALSE(manager.IsCurrentDateInRange("12/01/2026 11:00", "12/02/2026 11:00"));
    DateCulture monthFirst;
    monthFirst.order = DateCulture::Order::MonthDayYear;
    DateCulture::SetDevice(monthFirst);
    EXPECT_TRUE(manager.IsCurrentDateInRange("12/20/2026 11:00 AM", "12/20/2026 1:00 PM"));
    EXPECT_FLOAT_EQ(manager.TimerDuration("12/20/2026 11:00 AM", "12/20/2026 1:00 PM"), 3600);
    DateCulture::SetDevice(before);
}

TEST_F(OfferTest, TheUnlockLevelIsReachedFromTheCurrentLevel) {
    auto& manager = Play({});
    struct Case {
        CompletionData at;
        const char* level;
        bool reached;
    };
    // Positions count from 0 and ids from 1, so {0, 0, 4} is L005: that level counts as reached
    // and L006 does not. Being in a later cuisine or world reaches the levels of the earlier one,
    // even its last, and an id that cannot be read is not reached.
    for (auto [at, level, reached] : {Case{{0, 0, 4}, "W01_C01_L005", true}, Case{{0, 0, 4}, "W01_C01_L006", false},
                                      Case{{0, 1, 0}, "W01_C01_L031", true}, Case{{1, 0, 0}, "W01_C02_L051", true},
                                      Case{{0, 1, 0}, "W01_C02_L002", false}, Case{{0, 0, 0}, "nonsense", false}}) {
        At(at);
        EXPECT_EQ(manager.triggerTimedOfferManager->CompareLevelIDWithCurrentPlayerLevel(level), reached) << level;
    }
}

TEST_F(OfferTest, ACooldownFollowsTheCaseOfItsRule) {
    auto either = Offer("either", OfferPopup::SPECIAL_PACK);
    either.coolDownTimerOfferPack.coolDownTimerData.Add({CoolDownTimerType::CoolDownTimer_AfterPurchaseOrExpire, 50});
    auto expiresOnly = Offer("expiresOnly", OfferPopup::SPECIAL_PACK);
    expiresOnly.coolDownTimerOfferPack.coolDownTimerData = {{CoolDownTimerType::CoolDownTimer_AfterExpires, 300}};
    auto& manager = Play({Offer("pack", OfferPopup::SPECIAL_PACK), either, expiresOnly});
    auto& cooldown = *manager.cooldownTimerManager;
    struct Case {
        const char* id;
        bool expired;
        float delta;
        float rest;
    };
    // A purchase of "pack" takes the AfterPurchase rest of 600. "either" also holds rests of 600
    // and 300, yet its combined rule of 50 wins, and the overshoot of 5 leaves 45. "expiresOnly"
    // has no rule for a purchase and gets the fallback of 36000.
    for (auto [id, expired, delta, rest] :
         {Case{"pack", false, 0, 600}, Case{"either", true, -5, 45}, Case{"expiresOnly", false, 0, 36000}}) {
        cooldown.CheckCoolDownTimerExists(Key(id), expired, delta);
        EXPECT_FLOAT_EQ(Timer(Key(id) + "-CoolDownTimer"), rest) << id;
    }
    // Already resting: neither a purchase nor an expiry starts another.
    cooldown.CheckCoolDownTimerExists(Key("pack"), true, -1);
    EXPECT_EQ(Save().coolDownTimers.Count(), 3);
}

TEST_F(OfferTest, AnExpiryRestsLessItsOvershootAndTheEndOfTheRestMakesThePackAvailable) {
    auto& manager = Play({Offer("pack", OfferPopup::SPECIAL_PACK)});
    manager.CheckForPopupToShow("ResturantEnterTrigger");
    facade->SetPlayer_PrefNew(Key("pack"), 1);
    // A negative delta says how far past its end the timer was noticed, so the rest of 300 s
    // shrinks by 40 to 260. An expiry uses the 300, not the 600 of a purchase.
    manager.TimerCompleteCallback(Key("pack"), OfferManager::offerTimerGroup, -40);
    EXPECT_TRUE(Save().runningTimers.empty());
    EXPECT_FLOAT_EQ(Timer(Key("pack") + "-CoolDownTimer"), 260);
    // The suffix marks this as the end of a rest and not of an offer. It resets both preferences,
    // so the pack can be bought and activated again.
    manager.TimerCompleteCallback(Key("pack") + "-CoolDownTimer", OfferManager::offerTimerGroup, 0);
    EXPECT_EQ(Pref(Key("pack")), 0);
    EXPECT_EQ(Pref(AutoKey("pack")), -1);
    EXPECT_TRUE(Save().coolDownTimers.empty());
    // An overshoot past the whole rest resets at once.
    manager.CheckForPopupToShow("ResturantEnterTrigger");
    // 300 - 400 is below zero, so no cooldown timer is made and the Auto preference is cleared
    // right away.
    manager.TimerCompleteCallback(Key("pack"), OfferManager::offerTimerGroup, -400);
    EXPECT_FALSE(HasTimer(Key("pack") + "-CoolDownTimer"));
    EXPECT_EQ(Pref(AutoKey("pack")), -1);
    // A timer of another group is not the offers'.
    manager.TimerCompleteCallback(Key("pack"), "IdleGrp", 0);
    EXPECT_TRUE(Save().coolDownTimers.empty());
}

TEST_F(OfferTest, APurchaseWithARestOfNothingStaysTaken) {
    auto pack = Offer("pack", OfferPopup::SPECIAL_PACK);
    // A rest of 0 s starts no cooldown timer. It is the end of a cooldown that sets the purchase
    // preference back to 0, so here the pack keeps its 1.
    pack.coolDownTimerOfferPack.coolDownTimerData = {{CoolDownTimerType::CoolDownTimer_AfterPurchase, 0}};
    auto& manager = Play({pack});
    manager.cooldownTimerManager->PurchaseStatus(true, OfferPopup::SPECIAL_PACK, Key("pack"));
    facade->SetPlayer_PrefNew(Key("pack"), 1);
    EXPECT_TRUE(Save().coolDownTimers.empty());
    EXPECT_EQ(Pref(Key("pack")), 1);
}

TEST_F(OfferTest, TheLossPackOpensAfterThreeLossesInARow) {
    auto loss = Offer("loss", OfferPopup::LOSS_PACK);
    loss.levelDataForOfferPack.levelResult = LevelResult::LOSE;
    loss.levelDataForOfferPack.levelRepeatCount = 3;
    auto& manager = Play({loss});
    auto& worker = *manager.triggerTimedOfferManager;
    // The win in the middle breaks the run, so the count is 2 and not 4, and the trigger starts
    // nothing.
    for (bool won : {false, false, true, false, false})
        worker.CheckLossPackAfterLevelFinshed(won);
    manager.CheckForPopupToShow("ResturantEnterTrigger");
    EXPECT_TRUE(Save().runningTimers.empty());
    ASSERT_EQ(Save().levelDataForOfferPacks.Count(), 1);
    EXPECT_EQ(Save().levelDataForOfferPacks[0]._count, 2);
    // The third loss in a row meets levelRepeatCount. The next trigger starts the pack and moves
    // its tally from the list in the save into the running entry.
    worker.CheckLossPackAfterLevelFinshed(false);
    manager.CheckForPopupToShow("ResturantEnterTrigger");
    ASSERT_EQ(Save().runningTimers.Count(), 1);
    EXPECT_EQ(Save().runningTimers[0].levelDataForOfferPack._count, 3);
    EXPECT_EQ(Save().runningTimers[0].levelDataForOfferPack._levelResult, LevelResult::LOSE);
    EXPECT_TRUE(Save().levelDataForOfferPacks.empty());
}

TEST_F(OfferTest, LevelResultsCollectTheirGoalsUntilTheResultChanges) {
    LevelDataForOfferPack data;
    SetLevelDataForOfferPack(data, "loss", false, {GOALTYPE::COINS}, 1);
    // The result is the same, so the count rises and the goals are merged without duplicates:
    // COINS stays first and SERVECUSTOMERS is added. The win below starts over with a count of 1
    // and its own goals.
    CompareAndAdd(data, false, {GOALTYPE::SERVECUSTOMERS, GOALTYPE::COINS});
    EXPECT_EQ(data._count, 2);
    EXPECT_EQ(data._goalsFailed, (List<GOALTYPE>{GOALTYPE::COINS, GOALTYPE::SERVECUSTOMERS}));
    CompareAndAdd(data, true, {GOALTYPE::SERVECUSTOMERS});
    EXPECT_EQ(data._levelResult, LevelResult::WIN);
    EXPECT_EQ(data._count, 1);
    EXPECT_EQ(data._goalsFailed, (List<GOALTYPE>{GOALTYPE::SERVECUSTOMERS}));
}

TEST_F(OfferTest, ALaterCuisinesPackBlocksEarlierOnesAndReplacesThemWhenItOpens) {
    auto first = Offer("cuisine1", OfferPopup::CUISINE_PACK);
    auto second = Offer("cuisine2", OfferPopup::CUISINE_PACK);
    second.levelToUnlock = "W01_C02_L001";
    auto& manager = Play({first, second});
    manager.CheckForPopupToShow("ResturantEnterTrigger");
    ASSERT_EQ(Save().runningTimers.Count(), 1);
    // This position is W01_C02_L001, which unlocks the second pack. The two cuisine packs do not
    // run side by side: the later one ends the timer of the earlier one and takes its place.
    At({0, 1, 0});
    manager.CheckForPopupToShow("ResturantEnterTrigger");
    ASSERT_EQ(Save().runningTimers.Count(), 1);
    EXPECT_EQ(Save().runningTimers[0].offerID, "cuisine2");
    EXPECT_FALSE(HasTimer(Key("cuisine1")));
    // Back in the first cuisine after its rest, the later cuisine's pack still blocks it.
    At({0, 0, 5});
    // With the Auto preference cleared, the later pack that is still running is what holds
    // "cuisine1" back.
    facade->SetPlayer_PrefNew(AutoKey("cuisine1"), -1);
    manager.CheckForPopupToShow("ResturantEnterTrigger");
    EXPECT_EQ(Save().runningTimers.Count(), 1);
}

TEST_F(OfferTest, AnOfferGrantedFromItsNoteEndsAsABoughtOne) {
    auto& manager = Play({Offer("pack", OfferPopup::SPECIAL_PACK)});
    manager.CheckForPopupToShow("ResturantEnterTrigger");
    ASSERT_TRUE(HasTimer(Key("pack")));
    // A static hook that takes the offer id and not the product id. Calling it has to leave the
    // same state as a purchase: the pack is taken, its timer has ended and the rest of 600 s has
    // begun.
    ASSERT_TRUE(iap::IapService::offerGrantedFromNote);
    iap::IapService::offerGrantedFromNote("pack");
    EXPECT_EQ(Pref(Key("pack")), 1);
    EXPECT_FALSE(HasTimer(Key("pack")));
    EXPECT_TRUE(Save().runningTimers.empty());
    EXPECT_FLOAT_EQ(Timer(Key("pack") + "-CoolDownTimer"), 600);
    // Still taken after a new launch: the pack cannot be bought again at once.
    OfferManager::ResetInstance();
    auto& again = OfferManager::Instance();
    // The bundle is ready again and the relaunch clears Auto preferences, so it is the purchase
    // that keeps the pack from starting.
    again.bundlesAvailableToLoad.Add("offers/test");
    again.RemoteConfigDataFetched(false);
    again.OnTimerInitDone();
    again.CheckForPopupToShow("ResturantEnterTrigger");
    EXPECT_TRUE(Save().runningTimers.empty());
}

TEST_F(OfferTest, APurchaseGrantsThePopupsOwnOfferWhenTheRecordDroppedItMeanwhile) {
    auto pack = Offer("pack", OfferPopup::SPECIAL_PACK);
    auto& manager = Play({pack});
    manager.CheckForPopupToShow("ResturantEnterTrigger");
    ASSERT_EQ(Save().runningTimers.Count(), 1);
    auto object = Object::Create("OfferPack");
    auto popup = object->AddComponent<OffersPopupController>();
    // These details carry the offer itself, its bundle and its running timer, so the popup can
    // still pay out the 500 coins and end the timer after the record is emptied.
    CurrentOfferDetails details;
    details.currentOffer = pack;
    details.currentBundleData.bundleId = "offers/test";
    details.currentOfferTimer = Save().runningTimers[0];
    popup->Init(details);
    popup->ConstructOfferScreen();
    // Newer remote data, applied during the purchase, no longer holds the pack.
    remote->offersData->offersData.clear();
    int coins = Coins();
    popup->OnPurchaseSuccessful("offer_pack");
    EXPECT_EQ(Coins(), coins + 500);
    EXPECT_EQ(Pref(Key("pack")), 1);
    EXPECT_TRUE(Save().runningTimers.empty());
    EXPECT_FALSE(HasTimer(Key("pack")));
    DestroyImmediate(object);
}

TEST_F(OfferTest, ACuisineTakesItsOwnIconsOrTheDefaultOnes) {
    Play({});
    CuisineIconsData icons;
    icons.cuisineIconsData = {{{"Default", "icon_star"}, {}},
                              {{"W01_C02", "map_building_bakery"}, {{"W01_C02", "donut"}}},
                              {{"W01_C01", "map_building_grill"}, {}}};
    struct Case {
        const char* level;
        const char* icon;
    };
    for (auto [level, icon] : {Case{"W01_C02_L001", "map_building_bakery"}, Case{"W01_C01_L020", "map_building_grill"},
                               Case{"W02_C01_L001", "icon_star"}}) {
        // The lookup goes by the cuisine part of the level id, so W01_C02_L001 finds W01_C02.
        // W02_C01 has no entry and takes "Default"; an empty list has no default either and gives
        // null.
        const auto* entry = icons.EntryFor(level);
        ASSERT_TRUE(entry) << level;
        EXPECT_EQ(entry->spriteData.itemIcon, icon) << level;
    }
    CuisineIconsData none;
    EXPECT_EQ(none.EntryFor("W01_C01_L001"), nullptr);
}

TEST_F(OfferTest, TheHubKeepsTheHighestCuisinePackOfTheWorldAndAtMostTwo) {
    Play({});
    At({1, 0, 0});
    List<RunningTimersDetails> packs;
    for (auto [id, level] :
         {std::pair{"a", "W02_C01_L010"}, std::pair{"b", "W02_C03_L010"}, std::pair{"c", "W02_C02_L010"},
          std::pair{"d", "W01_C02_L010"}, std::pair{"e", "W01_C03_L010"}}) {
        RunningTimersDetails entry;
        entry.offerID = id;
        entry.timerName = Key(id);
        entry.levelIDList = level;
        entry.offerPopupPosition = OfferPopup::CUISINE_PACK;
        packs.Add(entry);
        // Entered in the save and as live timers too, so that the test can see which packs the
        // sort ends.
        Save().runningTimers.Add(entry);
        timers->CreateNewTimer(entry.timerName, OfferManager::offerTimerGroup, 100);
    }
    auto object = Object::Create("Hub");
    object->SetActive(false);
    auto hub = object->AddComponent<ResturantScreenController>();
    // The player is in W02, where "b" in C03 is the highest pack; "a" and "c" lose to it and are
    // ended. The second place goes to "d", the first pack of the other world in list order. "e" is
    // not among the two kept, yet it goes on running, as the sort ends just the beaten packs of
    // the current world.
    auto kept = hub->SortCuisineOfferPacks(packs);
    ASSERT_EQ(kept.Count(), 2);
    EXPECT_EQ(kept[0].offerID, "b");
    EXPECT_EQ(kept[1].offerID, "d");
    List<std::string> left;
    for (const auto& entry : Save().runningTimers)
        left.Add(entry.offerID);
    EXPECT_EQ(left, (List<std::string>{"b", "d", "e"}));
    EXPECT_FALSE(HasTimer(Key("a")));
    EXPECT_FALSE(HasTimer(Key("c")));
    DestroyImmediate(object);
}

} // namespace
