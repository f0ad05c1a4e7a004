/*
 * Checks the level-not-completed screen: its progress bar, the offered grace and price, and the
 * single outcome of a showing. The level row and the fail counts are set before activation, since
 * the screen fills its labels as it opens.
 */
#include "game/ui/levelscreens/LevelNotCompletedScreen.h"
#include "LevelScreensFixture.h"
#include "base/Json.h"
#include "engine/ui/RectTransform.h"
#include "game/kitchen/level/LevelData.h"

namespace {

/// The level-not-completed screen after the second main-goal fail of a run, 30 of 60 customers served.
class LevelNotCompletedScreenTest : public LevelScreensTest {
protected:
    LevelNotCompletedScreenTest() {
        Lose(GOALTYPE::SERVECUSTOMERS, 60, 30, 2, 1);
        facade->levelNotCompletedData.remainTime = 12;
        auto row = MakeShared<LevelData>();
        row->levelTime = 60;
        rules->currentLoadedLevel = row;
        // The loaded row and its JSON form are kept in step, both with a level time of 60.
        rules->loadedlevelJson = ToJson(*row);
        screen = NewScreen<LevelNotCompletedScreen>("LevelNotCompletedScreen", screenObject);
        screen->goalFillRectTrans = Object::Create("Fill", screenObject)->AddComponent<RectTransform>();
        screen->addedCustomers = NewLabel(screenObject, "Customers");
        screen->addedTime = NewLabel(screenObject, "Time");
    }
    ~LevelNotCompletedScreenTest() override { DestroyImmediate(screenObject); }

    Ref<Object> screenObject;
    Ref<LevelNotCompletedScreen> screen;
};

} // namespace

TEST_F(LevelNotCompletedScreenTest, TheBarAndTheOfferFollowTheMainGoalFails) {
    screenObject->SetActive(true);
    // Half of the goal is reached, 30 of 60, which gives a width of 181.
    EXPECT_EQ(screen->goalFillRectTrans->sizeDelta, (Vec2{181, 40}));
    EXPECT_EQ(screen->addedCustomers->text, "+4 LevelFail_Customers"); // the second main-goal entry
    // The label ends in the localisation key itself because no text for it is loaded.
    EXPECT_EQ(screen->addedTime->text, "+25 LevelFail_Seconds");
    EXPECT_EQ(screen->RetryCost(), 60);
}

TEST_F(LevelNotCompletedScreenTest, AContinueChargesOnceAndAGiveUpAfterItDoesNothing) {
    SetGems(100);
    screenObject->SetActive(true);
    screen->Continue();
    screen->Continue();
    screen->Close();
    screen->Close();
    Frames(10);
    // One charge of 60 leaves 40 of the 100 gems. The second continue and both closes change
    // nothing, and no warning opens.
    EXPECT_EQ(Gems(), 40);
    EXPECT_EQ(Current(), "KitchenScreen");
    EXPECT_FALSE(screen->warningPopup->object().ActiveSelf());
}
