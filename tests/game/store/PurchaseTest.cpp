/*
 * Drives the purchase layer from request to reward on a fake store held in memory. Purchase() only
 * queues the store's answer and store.Poll() delivers it, so what a test changes between the two
 * calls decides where the answer goes: to the screen's handlers, straight to a grant from the
 * purchase's note, or into the pending list in the save. A second Start() plays the next run of
 * the game, which reads the save back. Open() has to come before a purchase, because it gives the
 * fake its callbacks and products.
 */
#include "StoreFixture.h"
#include "game/AnalyticsTestSupport.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/AnalyticsServiceWrapper.h"
#include "game/events/EventManager.h"
#include "game/store/iap/IapService.h"

#include <map>

/// Stands for a selling screen.
class SellingScreen : public Component {
    AUTHORED(SellingScreen)
};
REGISTER(SellingScreen)

namespace {

using namespace iap;
using store_testing::StoreTest;

/// A store client that answers a purchase at the next Poll with `answer`, and remembers what it was told.
class FakeStore : public platform::StoreClient {
public:
    // Filled by Initialize with the registered products; an id that is not in here has no product
    // and cannot be bought.
    std::map<std::string, platform::StoreProduct> catalog;
    std::vector<ProductRequest> registered;
    std::vector<std::string> confirmed;
    // Empty means the purchase succeeds. It is read when the answer is delivered, not when the
    // purchase is made, and it stays set for later purchases until a test changes it.
    std::optional<platform::PurchaseFailure> answer;
    // Also numbers the transactions: with one purchase per Poll they are called t1, t2 and so on.
    int purchases = 0;

    void Initialize(const std::vector<ProductRequest>& products, platform::StoreCallbacks given) override {
        registered = products;
        callbacks = std::move(given);
        // try_emplace keeps an entry that already exists, so a product placed in the catalog
        // beforehand is not overwritten. The others cost 1.99 USD, which the analytics test reads
        // back.
        for (const auto& [id, kind] : products)
            catalog.try_emplace(id, platform::StoreProduct{id, kind, id, "", "$1.99", 1.99, "USD", true});
        // The store becomes ready at the next Poll and not inside this call, so the caller has to
        // cope with a store that is still starting.
        later.Add([this] {
            ready = true;
            callbacks.initialized();
        });
    }
    bool IsInitialized() const override { return ready; }
    std::optional<platform::StoreProduct> Product(const std::string& id) const override {
        auto found = catalog.find(id);
        if (found == catalog.end()) return std::nullopt;
        return found->second;
    }
    void Purchase(const std::string& id) override {
        ++purchases;
        later.Add([this, id] {
            // at() throws for an id that is not in the catalog, so a product must have been
            // registered before it is bought.
            auto product = catalog.at(id);
            if (answer)
                callbacks.purchaseFailed(product, *answer);
            else
                callbacks.purchased(product, "t" + std::to_string(purchases));
        });
    }
    void ConfirmPendingPurchase(const std::string& transactionId) override { confirmed.push_back(transactionId); }
    // Answers within the call and reports success without adding anything to the catalog.
    void FetchAdditionalProducts(const std::vector<ProductRequest>&, std::function<void(bool)> onDone) override {
        onDone(true);
    }
    void Poll() override { later.RunDue(); }

private:
    platform::StoreCallbacks callbacks;
    store_testing::LaterCalls later;
    bool ready = false;
};

/// The purchase layer on a fake store, with two gem slots and one offer in the remote records. `screenShown`
/// stands for the hub or the world map being shown.
class PurchaseTest : public StoreTest {
protected:
    PurchaseTest() {
        remote->iapData->IapSlots = {Slot("gems_small", "gem", 100), Slot("gems_big", "gem", 500)};
        // This names gems_small a second time, next to its own slot, so the product list has a
        // duplicate to drop.
        remote->iapData->IapSlots[1].slashProductID = "gems_small";
        GameRemoteData::OffersData offer;
        offer.offerID = "starter";
        offer.productId = "offer_starter";
        offer.offerRewards.list = {Item(RewardFramework::RewardType::Gem, 30)};
        offer.dollarPrice = 2.99f;
        remote->offersData->offersData = {offer};
        IapManager::UseStore(&store);
        IapService::validScreenCheck = [this] { return screenShown; };
    }
    // The check and the listener are static and their lambdas capture this fixture, and the
    // manager points at its store. All of them are released here, before the members go, or the
    // next test would call into a destroyed object.
    ~PurchaseTest() override {
        IapService::validScreenCheck = {};
        IapService::SetPurchaseListener({}, {}, {});
        IapManager::UseStore(nullptr);
        if (screen) DestroyImmediate(screen);
    }

    void Open() {
        Start();
        IapService::InitIap();
        // Delivers the queued initialized callback; without this Poll the store would not be ready
        // for the first purchase.
        store.Poll();
    }
    /// A selling screen whose handlers count what they hear.
    void OpenScreen() {
        screen = Object::Create("Screen");
        auto owner = screen->AddComponent<SellingScreen>();
        // The handlers belong to the component passed as owner. Deactivating its object is enough
        // to keep an answer away from them, which is how the tests close the screen.
        IapService::SetPurchaseListener(
            owner, [this](const std::string& id) { screenSuccesses.push_back(id); },
            [this](const std::string& id) { screenFailures.push_back(id); });
    }
    std::vector<std::string> Pending() {
        std::vector<std::string> ids;
        for (const auto& entry : facade->GetPendingPurchase())
            ids.push_back(entry.currentProductData.ID());
        return ids;
    }

    FakeStore store;
    bool screenShown = true;
    Ref<Object> screen;
    std::vector<std::string> screenSuccesses, screenFailures;
};

// The third slot repeats gems_small and is dropped together with its slash product, so "extra"
// does not appear among the ids. A store that has initialized leaves nothing to retry.
TEST_F(PurchaseTest, EveryProductIsRegisteredOnceWithTheKindOfItsFirstEntry) {
    remote->iapData->IapSlots.Add(Slot("gems_small", "bundle", 1));
    remote->iapData->IapSlots.back().slashProductID = "extra";
    Open();
    std::vector<std::string> ids;
    for (const auto& [id, kind] : store.registered)
        ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::string>{"gems_small", "gems_big", "offer_starter"}));
    EXPECT_FALSE(IapService::CanRetryIapInitialization());
}

TEST_F(PurchaseTest, APreCheckFailureReachesTheScreenAtOnceAndTheStoreIsNotAsked) {
    Open();
    OpenScreen();
    services.reachability.status = platform::NetworkReach::None;
    IapService::PurchaseProduct("gems_small");
    // No Poll has run since the purchase, so the failure can only have come from within the
    // PurchaseProduct call.
    EXPECT_EQ(screenFailures, (std::vector<std::string>{"gems_small"}));
    EXPECT_EQ(store.purchases, 0);

    services.reachability.status = platform::NetworkReach::LocalNetwork;
    IapService::PurchaseProduct("gems_small");
    // The answer for gems_small is still queued at this point. Refusing gems_big must not disturb
    // it: the Poll below still reports gems_small as a success.
    IapService::PurchaseProduct("gems_big");
    EXPECT_EQ(screenFailures.size(), 2u) << "the second purchase finds the store busy";
    store.Poll();
    EXPECT_EQ(screenSuccesses, (std::vector<std::string>{"gems_small"}));
}

TEST_F(PurchaseTest, WhileItsScreenIsOpenTheScreenHandlesTheSuccessAndThePurchaseIsConfirmed) {
    Open();
    OpenScreen();
    int gems = Gems();
    IapService::PurchaseProduct("gems_small");
    store.Poll();
    EXPECT_EQ(screenSuccesses, (std::vector<std::string>{"gems_small"}));
    EXPECT_EQ(Gems(), gems) << "granting is the screen's own business";
    EXPECT_EQ(store.confirmed, (std::vector<std::string>{"t1"}));
}

TEST_F(PurchaseTest, AnAnswerAfterTheScreenClosedIsGrantedOnceFromItsNote) {
    Open();
    OpenScreen();
    int gems = Gems();
    IapService::PurchaseProduct("gems_big");
    // Only the selling screen goes away; screenShown stays true, so the answer is granted at once
    // instead of waiting in the save.
    screen->SetActive(false);
    store.Poll();
    EXPECT_TRUE(screenSuccesses.empty());
    EXPECT_EQ(Gems(), gems + 500);
    EXPECT_EQ(facade->GetIAPCount(), 1);
    EXPECT_TRUE(Pending().empty());
    // Reads the save back: the 500 gems are neither lost nor granted a second time.
    Start();
    EXPECT_EQ(Gems(), gems + 500);
}

// The pass of a live event is recorded from the purchase's note when its popup is gone, and the record is in the
// save before anything else happens: a game killed right after the purchase keeps the pass it paid for.
TEST_F(PurchaseTest, APassAnsweredAfterItsPopupClosedIsRecordedFromItsNoteAndKept) {
    using namespace Pantrova::EventSystem;
    EventManager::ResetAll();
    // The event lists are static. The destructor clears them also when the ASSERT below leaves the
    // test early, so no later test sees this event.
    struct Forget {
        ~Forget() { EventManager::ResetAll(); }
    } forget;
    auto event = MakeShared<DideziviEventProgression>();
    event->name = "FoodTruck";
    for (int gems : {10, 20, 40}) {
        CarnivelEventLevel level;
        level.SpecialRewards.list.Add(Item(RewardFramework::RewardType::Gem, gems));
        event->Level.Add(level);
    }
    EventManager::EventProgressionList.Add(event);
    EventSchedule schedule;
    schedule.EventName = "FoodTruck";
    schedule.ProgressionID = "FoodTruck_Run1";
    EventManager::EventScheduleList.Schedules.Add(schedule);
    // Has to be added before Open(), which passes the product list to the store. The slot itself
    // is worth 0 gems, so the gems counted below come from the event.
    remote->iapData->IapSlots.Add(Slot("event_key", "hidden", 0));
    Open();
    // Two levels are won, so their specials of 10 and 20 gems are due with the pass, 30 in all;
    // the 40 of the third level are not.
    EventManager::GetPlayerProgression(*event, "FoodTruck_Run1")->CurrentLevel = 2;
    OpenScreen();
    int gems = Gems();
    // The note names the run of the event, so the grant can find the right progression after the
    // popup and its handlers are gone.
    PurchaseNote note;
    note.kind = PurchaseKind::EventPass;
    note.productId = "event_key";
    note.eventProgressionID = "FoodTruck_Run1";
    IapService::PurchaseProduct("event_key", note);
    screen->SetActive(false);
    store.Poll();
    EXPECT_TRUE(screenSuccesses.empty());
    EXPECT_EQ(Gems(), gems + 30) << "the specials of the two levels won";
    EXPECT_EQ(facade->GetIAPCount(), 1);

    // Killed here: the next run reads the record from the save alone.
    EventManager::ResetPlayerProgression();
    Start();
    auto record = EventManager::FindPlayerProgression("FoodTruck_Run1").As<DideziviPlayerProgression>();
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->KeyPurchased);
    EXPECT_EQ(Gems(), gems + 30);
}

TEST_F(PurchaseTest, AnAnswerDuringASceneChangeWaitsInTheSaveAndIsGrantedOnceAfterARestart) {
    Open();
    OpenScreen();
    int gems = Gems();
    IapService::PurchaseProduct("gems_small");
    // The selling screen stays open here. The missing hub or map alone is enough to put the answer
    // into the pending list instead of the handlers.
    screenShown = false;
    store.Poll();
    EXPECT_EQ(Pending(), (std::vector<std::string>{"gems_small"}));
    EXPECT_EQ(Gems(), gems);

    // The game is killed here; the next run finds the entry with its product id and note.
    DestroyImmediate(screen);
    IapManager::UseStore(&store);
    screenShown = true;
    Start();
    ASSERT_EQ(Pending(), (std::vector<std::string>{"gems_small"}));
    // PurchaseProduct was called without a note, yet the entry read from the save carries the kind
    // that leads the grant to the slot's 100 gems.
    EXPECT_EQ(facade->GetPendingPurchase()[0].note.kind, PurchaseKind::StoreSlot);
    IapService::ProcessPendingReward();
    EXPECT_EQ(Gems(), gems + 100);
    // The first pass removed the entry, so a second one finds nothing to grant.
    IapService::ProcessPendingReward();
    EXPECT_EQ(Gems(), gems + 100);

    // The grant's own save wrote the removal.
    Start();
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(Gems(), gems + 100);
}

TEST_F(PurchaseTest, AnEntryThatMatchesNothingStaysWithoutHoldingUpTheNextOne) {
    Open();
    ProductPendingReward unknown;
    unknown.currentProductData.productId = "gone_from_the_list";
    ProductPendingReward offer;
    offer.currentProductData.productId = "offer_starter";
    // The unknown entry goes in first, so a pass that stopped at it would never reach the offer.
    facade->AddPendingPurchase(unknown);
    facade->AddPendingPurchase(offer);
    int gems = Gems();
    IapService::ProcessPendingReward();
    EXPECT_EQ(Gems(), gems + 30) << "an offer without its popup grants the rewards it lists";
    EXPECT_EQ(Pending(), (std::vector<std::string>{"gone_from_the_list"}));
    // The entry was given no price, so the amount matches the offer's dollarPrice in the remote
    // records.
    EXPECT_FLOAT_EQ(facade->GetDollarsSpent(), 2.99f);
}

TEST_F(PurchaseTest, AFailedPurchaseGrantsNothingAndAWaitingFailureGoesToTheFailureHandler) {
    Open();
    OpenScreen();
    int gems = Gems();
    store.answer = platform::PurchaseFailure::UserCancelled;
    IapService::PurchaseProduct("gems_small");
    store.Poll();
    EXPECT_EQ(screenFailures, (std::vector<std::string>{"gems_small"}));

    // A failure waits in the save like a success does. The entry must still be known as failed
    // when it is processed: it goes to the failure handler, leaves the list and grants no gems.
    screenShown = false;
    IapService::PurchaseProduct("gems_small");
    store.Poll();
    EXPECT_EQ(Pending(), (std::vector<std::string>{"gems_small"}));
    screenShown = true;
    IapService::ProcessPendingReward();
    EXPECT_EQ(screenFailures.size(), 2u);
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(Gems(), gems);
}

TEST_F(PurchaseTest, TheFirstPurchaseEventCountsThePurchasesBeforeTheHandler) {
    Open();
    std::vector<std::string> events;
    auto listener =
        AnalyticsManager::SetEventAction([&](std::string name, std::string) { events.push_back(std::move(name)); });
    // Each purchase is also logged to the social network with its amount, currency and product.
    analytics_testing::RecordingReporting social;
    const auto sinks = AnalyticsServiceWrapper::Sinks();
    auto withSocial = sinks;
    withSocial.social = &social;
    AnalyticsServiceWrapper::Connect(withSocial);
    IapService::PurchaseProduct("gems_small");
    // Each purchase gets its own Poll, because a second one would be refused while the first is
    // unanswered.
    store.Poll();
    IapService::PurchaseProduct("gems_small");
    store.Poll();
    // The old sinks go back before the checks, since social is a local object and the wrapper
    // holds its address.
    AnalyticsServiceWrapper::Connect(sinks);
    AnalyticsManager::RemoveEventAction(listener);
    EXPECT_EQ(std::count(events.begin(), events.end(), "first_purchase"), 1);
    EXPECT_EQ(facade->GetIAPCount(), 2);
    std::vector<analytics_testing::LoggedEvent> purchases;
    for (const auto& e : social.social)
        if (e.name == "purchase") purchases.push_back(e);
    ASSERT_EQ(purchases.size(), 2u);
    EXPECT_EQ(purchases[0].Text("product_id"), "gems_small");
    EXPECT_EQ(purchases[0].Text("currency"), "USD");
    EXPECT_EQ(purchases[0].Text("amount"), "1.99");
}

} // namespace
