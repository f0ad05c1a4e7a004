#include "engine/core/Engine.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/PlayerStateFixture.h"
#include "game/events/EventManager.h"
#include "game/events/ui/UIEventRewardsPopup.h"
#include "game/events/ui/UIReward.h"
#include "game/ui/framework/popups/PopupUI.h"

#include <gtest/gtest.h>

namespace {

using namespace Pantrova::EventSystem;
using RewardFramework::RewardItem;
using RewardFramework::RewardType;

RewardItem Item(RewardType type, int amount, int kind = 0) {
    RewardItem item;
    item.type = type;
    item.val1 = amount;
    item.val2 = kind;
    return item;
}

/// A running pass event of five levels: level k pays 10 + k coins, and with the pass 100 + k gems; the player has
/// just won level 2 (its result not yet applied), and the reward popup of that win is shown.
class LevelRewardPopupTest : public player_state_testing::PlayerStateTest {
protected:
    LevelRewardPopupTest() {
        clock.Freeze(DateTime(2026, 6, 3, 12, 0, 0, DateTimeKind::Local).ToUniversalTime());
        auto event = MakeShared<DideziviEventProgression>();
        event->name = "FoodTruck";
        event->CurrencyID = "FoodTruckTokens";
        event->KeyPricing.Add({"event_key", "event_key_full", 0, 30});
        for (int k = 0; k < 5; ++k) {
            CarnivelEventLevel level;
            level.NormalRewards.list.Add(Item(RewardType::Coin, 10 + k));
            level.SpecialRewards.list.Add(Item(RewardType::Gem, 100 + k));
            event->Level.Add(level);
        }
        EventManager::EventProgressionList.Add(event);
        EventSchedule schedule;
        schedule.EventName = "FoodTruck";
        schedule.ProgressionID = "FoodTruck_Run1";
        schedule.StartTime = "2026-06-01 10:00:00";
        schedule.EndTime = "2026-06-08 10:00:00";
        EventManager::EventScheduleList.Schedules.Add(schedule);
        EventManager::EventCurrencies.CurrencyTypes.Add({"FoodTruckTokens", CurrencyType::EventCurrency, "", "", ""});
    }
    ~LevelRewardPopupTest() override {
        if (popupObject) DestroyImmediate(popupObject);
    }

    DideziviPlayerProgression& Record() {
        return *EventManager::EnteredPlayerProgression.As<DideziviPlayerProgression>();
    }
    DataProvider& EnterAfterAWinOfLevel(int level) {
        auto& facade = Launch();
        EventManager::EnterEvent("FoodTruck");
        Record().CurrentLevel = level;
        Record().isLevelWon = true;
        return facade;
    }
    Ref<UIEventRewardsPopup> Show() {
        popupObject = Object::Create("EventLevelRewardsPopupRevamp");
        popupObject->AddComponent<Kelvane::Popup::Popup1Btn>();
        auto popup = popupObject->AddComponent<UIEventRewardsPopup>();
        Engine::RunFrame(0.01f);
        return popup;
    }
    int Coins() { return facade->economy->GetWorldCoins(facade->worldNumber()); }
    int Gems() { return facade->economy->GetGems(); }

    Ref<Object> popupObject;
};

// The pass bought in the popup is recorded, its special rewards of the levels up to the one just won granted and
// the event saved at the purchase; Collect then grants only the free rewards, and the pass is there after a kill.
TEST_F(LevelRewardPopupTest, APassBoughtHereIsSavedAtThePurchaseAndItsRewardsAreGrantedOnce) {
    EnterAfterAWinOfLevel(2);
    int coins = Coins(), gems = Gems();
    auto popup = Show();
    ASSERT_EQ(popup->rc.list.Count(), 1) << "without the pass only the free rewards wait for Collect";

    popup->OnPurchaseSuccess("event_key");
    EXPECT_TRUE(Record().KeyPurchased);
    EXPECT_EQ(Gems(), gems + 100 + 101 + 102) << "levels 0 to 2";
    popup->Collect();
    EXPECT_EQ(Coins(), coins + 12);
    EXPECT_EQ(Gems(), gems + 303) << "Collect does not grant the pass rewards a second time";
    popup->OnPurchaseSuccess("event_key");
    EXPECT_EQ(Gems(), gems + 303) << "a second delivery of the purchase grants nothing";

    // Killed right after: the next run reads the pass from the save alone.
    DestroyImmediate(popupObject);
    EventManager::ResetPlayerProgression();
    Restart();
    auto record = EventManager::FindPlayerProgression("FoodTruck_Run1").As<DideziviPlayerProgression>();
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->KeyPurchased);
    EXPECT_EQ(Gems(), gems + 303);
}

// The back key never closes the popup, and a showing that ends without Collect still grants what it showed.
TEST_F(LevelRewardPopupTest, AShowingThatEndsWithoutCollectGrantsWhatItShowedOnce) {
    EnterAfterAWinOfLevel(3);
    int coins = Coins();
    int told = 0;
    auto listener = UIEventRewardsPopup::OnCollectRewards.Add([&] { ++told; });
    auto popup = Show();
    EXPECT_FALSE(popupObject->GetComponent<Kelvane::Popup::PopupUI>()->isDeviceBackButtonCancel());
    popupObject->SetActive(false);
    EXPECT_EQ(Coins(), coins + 13);
    EXPECT_EQ(told, 1);

    popupObject->SetActive(true);
    Engine::RunFrame(0.01f);
    popup->Collect();
    popupObject->SetActive(false);
    EXPECT_EQ(Coins(), coins + 26) << "collected once, nothing more when it goes";
    EXPECT_EQ(told, 2) << "told once per showing";
    UIEventRewardsPopup::OnCollectRewards.Remove(listener);
}

TEST_F(LevelRewardPopupTest, ThePassColumnTakesTheLayoutOfItsRowsAndBindsWhatFits) {
    struct Case {
        int rows, layout;
    };
    for (auto c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{5, 5}, Case{7, 7}, Case{8, 1}})
        EXPECT_EQ(UIEventRewardsPopup::LayoutFor(c.rows), c.layout) << c.rows;

    // Eight kinds of power-up on the level just won, with the pass: the one-row layout shows the first, all eight
    // are granted with Collect.
    auto event = EventManager::EventProgressionList[0].As<DideziviEventProgression>();
    auto& specials = event->Level[1].SpecialRewards.list;
    specials.clear();
    for (int kind = 1; kind <= 8; ++kind)
        specials.Add(Item(RewardType::Powerup, 1, kind));
    EnterAfterAWinOfLevel(1);
    Record().KeyPurchased = true;

    popupObject = Object::Create("EventLevelRewardsPopupRevamp");
    auto layout = Object::Create("Layout1", popupObject)->AddComponent<UIRewardList>();
    layout->preLayoutChildren.Add(Object::Create("Row1", layout->ObjectRef())->AddComponent<UIReward>());
    auto popup = popupObject->AddComponent<UIEventRewardsPopup>();
    popup->PassRewardList1 = layout;
    popupObject->SetActive(false);
    popupObject->SetActive(true);
    ASSERT_EQ(layout->m_Children.Count(), 1);
    EXPECT_EQ(layout->m_Children[0]->model->val2, 1);
    EXPECT_EQ(popup->rc.list.Count(), 1 + 8);
}

} // namespace
