/*
 * Checks two kitchen rules that hang on the player's progress: whether food can burn and whether
 * the mentor is present. PlayAt moves the player, and the rule is then asked again on the same
 * component, so its answer has to follow the current progress and remote data.
 */
#include "game/core/persistence/PlayerStateFixture.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/events/EventManager.h"
#include "game/kitchen/customers/ChefController.h"
#include "game/kitchen/stations/BurnProcess.h"

namespace {

class KitchenUnlockTest : public player_state_testing::PlayerStateTest {
protected:
    void PlayAt(DataProvider& provider, int world, int cuisine, int completed) {
        auto progression = provider.GetProgressionHandler();
        progression->SetWorld(world);
        progression->SetCuisine(cuisine);
        progression->AddCompletionData(world, cuisine, completed);
    }
};

TEST_F(KitchenUnlockTest, FoodBurnsOnlyOutsideTheNoBurnWindowOfItsCuisine) {
    struct Case {
        std::string recordCuisine;
        int recordLevel;
        int cuisine, completed;
        bool inEvent;
        bool burns;
    };
    // With the record at W01_C01 and 8, seven levels done is still inside the window and eight is
    // outside. Another cuisine, a running event, an empty cuisine name or a level of -1 each leave
    // burning on.
    const Case cases[] = {
        {"W01_C01", 8, 0, 0, false, false}, {"W01_C01", 8, 0, 7, false, false}, {"W01_C01", 8, 0, 8, false, true},
        {"W01_C01", 8, 1, 0, false, true},  {"W01_C01", 8, 0, 3, true, true},   {"", 8, 0, 0, false, true},
        {"W01_C01", -1, 0, 0, false, true},
    };
    remote->ftueGlobalData = MakeShared<GameRemoteData::RFTUEGlobalData>();
    UseLevelCounts({{"W01_C01", 20}, {"W01_C02", 20}});
    auto& provider = Launch();
    auto grill = Object::Create("Grill");
    auto burn = grill->AddComponent<BurnProcess>();
    for (const auto& c : cases) {
        // The record is replaced after Launch, so the burn check has to read it anew for each
        // case.
        remote->ftueGlobalData->noBurnItemParams = {c.recordCuisine, c.recordLevel, false};
        PlayAt(provider, 0, c.cuisine, c.completed);
        EventManager::CurrentEvent = c.inEvent ? "W01_E01" : "";
        EXPECT_EQ(burn->IsBurnEnabled(), c.burns)
            << c.recordCuisine << " " << c.recordLevel << " at cuisine " << c.cuisine << " with " << c.completed;
    }
    // The current event is static and would carry over into later tests.
    EventManager::CurrentEvent = "";
    DestroyImmediate(grill);
}

TEST_F(KitchenUnlockTest, TheMentorStandsInTheKitchenFromItsUnlockLevel) {
    UseLevelCounts({{"W01_C01", 20}});
    auto& provider = Launch();
    remote->globalGameData->chefUnlockLevelID = "W01_C01_L004";
    auto mentor = Object::Create("Mentor");
    auto chef = mentor->AddComponent<ChefController>();
    // Two levels done open level 3, one short of the unlock; three done open level 4, and the
    // mentor appears.
    PlayAt(provider, 0, 0, 2);
    EXPECT_FALSE(chef->ShowWhenUnlocked());
    EXPECT_FALSE(mentor->ActiveSelf());
    PlayAt(provider, 0, 0, 3);
    EXPECT_TRUE(chef->ShowWhenUnlocked());
    EXPECT_TRUE(mentor->ActiveSelf());
    // An empty id sets no condition, so the chef counts as unlocked with no level done.
    remote->globalGameData->chefUnlockLevelID = "";
    PlayAt(provider, 0, 0, 0);
    EXPECT_TRUE(ChefController::IsUnlocked());
    DestroyImmediate(mentor);
}

} // namespace
