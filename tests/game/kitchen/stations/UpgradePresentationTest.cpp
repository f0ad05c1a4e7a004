#include "KitchenFixture.h"

#include "game/events/EventManager.h"

namespace {

TEST_F(KitchenTest, EveryKitchenUpgradePresentationCompletesExactlyOnce) {
    auto grill = AddStation(StationType::ProcessStation, Stations::Station02, 4, 0);
    auto second = AddStation(StationType::ProcessStation, Stations::Station02, 4, 0);
    second->stationData.stationName = "W01_C01_Station02b";
    struct Case {
        std::string ids;
        bool subStation;
        bool insideEvent;
    };
    const Case cases[] = {
        {"W01_C01_Station02", false, false},
        {"W01_C01_Station02,W01_C01_Station02b", false, false},
        {"W01_C01_Nothing", false, false},
        {"W01_C01_Station02", true, true},
    };
    for (const auto& c : cases) {
        EventManager::CurrentEvent = c.insideEvent ? "TestEvent" : "";
        int completed = 0;
        registry->OnKitchenItemUpgraded(c.ids, c.subStation, [&] { ++completed; });
        RunSeconds(1);
        EXPECT_EQ(completed, 1) << c.ids;
    }
    EventManager::CurrentEvent.clear();
    (void)grill;
}

TEST_F(KitchenTest, AStorageUpgradeOpensTheNextSlotAndCompletesOnce) {
    auto slot = Object::Create("Slot", kitchen)->AddComponent<ContainerControl>();
    slot->isStorage = true;
    slot->isLocked = true;
    slot->storageID = 0;
    registry->containerControls.Add(slot);
    int completed = 0;
    registry->OnKitchenItemUpgraded("W01_C01_Storage_Tray", false, [&] { ++completed; });
    RunSeconds(1);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(slot->isUpgraded);
    EXPECT_FALSE(slot->isLocked);
}

} // namespace
