/*
 * Checks how the store screen lays out its cards and grants a purchase made while it is open. Each
 * test fills the remote slots, calls Start and then Open, because the screen builds its cards from
 * the records present at that time. Open assembles the object tree in code, and Ids turns a card
 * list into strings that can be compared in one step. Purchases are driven by calling the
 * service's success entry directly.
 */
#include "StoreFixture.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/store/iap/IAPUiController.h"
#include "game/store/iap/IapService.h"
#include "game/store/iap/StoreCards.h"

namespace {

using store_testing::StoreTest;
using UI::IAPUiController;

/// A store built in code over card templates that carry only their card component.
class StoreScreenTest : public StoreTest {
protected:
    // The screen check and the purchase listener are static on the service and would outlive this
    // test, so they are cleared before the screen they may refer to is destroyed.
    ~StoreScreenTest() override {
        iap::IapService::validScreenCheck = {};
        iap::IapService::SetPurchaseListener({}, {}, {});
        if (root) DestroyImmediate(root);
    }
    IAPUiController& Open() {
        root = Object::Create("GemStore");
        // Stays inactive while the component is added and its fields are set. Switching it on last
        // lets the store wake with its parents and templates already in place.
        root->SetActive(false);
        auto bundles = Object::Create("Bundles", root);
        auto gems = Object::Create("Gems", root);
        // Each template is hidden, so only the cards made from it can show up as active.
        auto templateOf = [&](const char* name) {
            auto card = Object::Create(name, root);
            card->AddComponent<InAppTab>();
            card->SetActive(false);
            return card;
        };
        store = root->AddComponent<IAPUiController>();
        store->FirstPageBundleSlotParent = bundles;
        store->FirstPageGemSlotParent = gems;
        store->bundleIAP = templateOf("BundleCard");
        store->gemIAP = templateOf("GemCard");
        store->spinWheelIAP = templateOf("WheelCard");
        root->SetActive(true);
        return *store;
    }
    // A trailing star marks a hidden card: "D*" is in the list but not active, "D" is visible.
    std::vector<std::string> Ids(const List<Ref<InAppTab>>& cards) {
        std::vector<std::string> ids;
        for (const auto& card : cards)
            ids.push_back(card->_productID + (card->ObjectRef()->ActiveSelf() ? "" : "*"));
        return ids;
    }
    Ref<Object> root;
    Ref<IAPUiController> store;
};

TEST_F(StoreScreenTest, CardsFollowTheirPriorityAndTheFirstPageKeepsTwoBundlesBesideTheWheel) {
    // Lower priority comes first: B and C share 1 and keep their slot order, then D with 2, A with
    // 3 and E with 5. X has the section "Gems", which is not "gem", and appears in neither list.
    remote->iapData->IapSlots = {Slot("A", "bundle", 1, 3), Slot("B", "bundle", 1, 1), Slot("C", "bundle", 1, 1),
                                 Slot("D", "bundle", 1, 2), Slot("E", "bundle", 1, 5), Slot("X", "Gems", 1, 0),
                                 Slot("G", "gem", 100, 0)};
    Start();
    auto& shop = Open();
    EXPECT_EQ(Ids(shop._bundleLIst), (std::vector<std::string>{"B", "C", "D*", "A*", "E*"}));
    EXPECT_EQ(Ids(shop._gemList), (std::vector<std::string>{"G"}));
    // With a single gem slot the animations and the scroll page skip the card that is not there.
    for (int i = 0; i < 60; ++i)
        Engine::RunFrame(0.02f);
    // Opening the scroll page reveals the three bundles that were hidden; the order stays as it
    // was.
    shop.openScrollPage();
    for (int i = 0; i < 60; ++i)
        Engine::RunFrame(0.02f);
    EXPECT_EQ(Ids(shop._bundleLIst), (std::vector<std::string>{"B", "C", "D", "A", "E"}));
}

TEST_F(StoreScreenTest, AStoreSlotBoughtWhileTheStoreIsOpenIsGrantedThereOnce) {
    auto bundle = Slot("bundle_chef", "bundle", 300);
    bundle.unlimitedLifeInSeconds = 5400;
    bundle.unlimitedLifePostfix = "h";
    // Each entry names one kind of power-up and leaves the other as NA, so the two counts below
    // come from separate entries.
    bundle.bundlePowerUp = {{POWERUP::NOBURN, BOOSTER::NA, 2}, {POWERUP::NA, BOOSTER::PAUSEPATIENCE, 3}};
    remote->iapData->IapSlots = {bundle, Slot("G", "gem", 100)};
    Start();
    auto& shop = Open();
    int gems = Gems();
    iap::IapService::PurchaseSuccess("bundle_chef");
    // The exact sum is what proves a single grant: a second one would give 600 gems and double the
    // power-ups.
    EXPECT_EQ(Gems(), gems + 300);
    EXPECT_EQ(facade->progressionHandler->GetPowerUpCount(POWERUP::NOBURN), 2);
    EXPECT_EQ(facade->progressionHandler->GetInGamePowerUpCount(BOOSTER::PAUSEPATIENCE), 3);
    EXPECT_EQ(facade->GetIAPCount(), 1);
    EXPECT_TRUE(shop.canClick);
    // The text holds whole units, rounded down: 5400 seconds are 1.5 hours and read "1 h", 3599
    // seconds are 59.98 minutes and read "59 m".
    EXPECT_EQ(IAPUiController::LifeText(5400, "h"), "1 h");
    EXPECT_EQ(IAPUiController::LifeText(3599, "m"), "59 m");
    EXPECT_EQ(IAPUiController::LifeText(1800, "m"), "30 m");
}

} // namespace
