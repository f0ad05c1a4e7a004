/*
 * Checks the goals screen shown before a level: its rows, its power-up strip and the single
 * hand-over to the kitchen. Goals stores a level row in the rules, and the screen reads it when it
 * is activated or when ShowInitLevelGoals is called, so the goals must be set first. The hand-over
 * can come from a tap or from the end of the intro, and the switch list shows that just one of
 * them took effect.
 */
#include "LevelScreensFixture.h"
#include "game/kitchen/level/LevelData.h"
#include "game/ui/levelscreens/LevelGoalsScreenController.h"

namespace {

/// A goals screen with three rows over a loaded level row whose goals each test sets.
class LevelGoalsScreenTest : public LevelScreensTest {
protected:
    LevelGoalsScreenTest() {
        screen = NewScreen<LevelGoalsScreenController>("LevelGoalsScreen", screenObject);
        // Pointers are used so that the loop fills the screen's own rows and not copies of them.
        for (auto* row : {&screen->mainGoal, &screen->secondaryGoal, &screen->tertiaryGoal}) {
            row->holder = Object::Create("Row", screenObject);
            row->goalIcon = NewImage(row->holder, "Icon");
            row->goalTitle = NewLabel(row->holder, "Title");
            row->goalCount = NewLabel(row->holder, "Count");
        }
        screen->goalsDesc = {{GOALTYPE::SERVECUSTOMERS, "Goal_ServeCustomers"}};
        // An empty last key means the goal has no failed text of its own; the fail banner then
        // uses the plain key.
        screen->subGoalDes = {{GOALTYPE::TRASH, "SubGoal_Trash", "SubGoal_Trash_Failed"},
                              {GOALTYPE::BURNEDITEMS, "SubGoal_BurnedItems", ""},
                              {GOALTYPE::HAPPYCUSTOMERS, "Goal_HappyCustomers", ""}};
        // Short enough for the intro to end within the 60 frames that the tests give it.
        screen->time = 1;
    }
    ~LevelGoalsScreenTest() override {
        // One test destroys the screen itself, so it may already be gone here.
        if (screenObject) DestroyImmediate(screenObject);
    }

    void Goals(GOALTYPE sub, GOALTYPE tertiary) {
        auto row = MakeShared<LevelData>();
        row->goalType = GOALTYPE::SERVECUSTOMERS;
        row->goalTarget = 12;
        row->subTarget = sub;
        row->subTargetGoal = 3;
        row->tertiaryTarget = tertiary;
        row->tertiaryTargetGoal = 5;
        rules->currentLoadedLevel = row;
    }

    // Searches the whole list of switches, because a second switch to the same screen would not
    // show in the current screen's name.
    int KitchenSwitches() const {
        int count = 0;
        for (const auto& name : vx->screenSwitchList)
            if (name.find("KitchenScreen") != std::string::npos) ++count;
        return count;
    }

    Ref<Object> screenObject;
    Ref<LevelGoalsScreenController> screen;
};

} // namespace

TEST_F(LevelGoalsScreenTest, RowsFollowTheGoalTypes) {
    struct Case {
        GOALTYPE sub, tertiary;
        bool subShown, tertiaryShown, subCountShown, tertiaryCountShown;
    };
    // The first case has a tertiary goal but no sub-goal, and both rows stay hidden: the third row
    // depends on the second. BURNEDITEMS shows its row without a count, while TRASH shows one.
    for (auto c : {Case{GOALTYPE::NA, GOALTYPE::HAPPYCUSTOMERS, false, false, false, false},
                   Case{GOALTYPE::TRASH, GOALTYPE::NA, true, false, true, false},
                   Case{GOALTYPE::BURNEDITEMS, GOALTYPE::HAPPYCUSTOMERS, true, true, false, true}}) {
        Goals(c.sub, c.tertiary);
        screen->ShowInitLevelGoals();
        SCOPED_TRACE(std::string(EnumName(c.sub)) + " " + std::string(EnumName(c.tertiary)));
        EXPECT_TRUE(screen->mainGoal.holder->ActiveSelf());
        EXPECT_EQ(screen->mainGoal.goalCount->text, "12");
        EXPECT_EQ(screen->secondaryGoal.holder->ActiveSelf(), c.subShown);
        EXPECT_EQ(screen->tertiaryGoal.holder->ActiveSelf(), c.tertiaryShown);
        // The count is checked only for a visible row, as a hidden row makes no promise about it.
        if (c.subShown) EXPECT_EQ(screen->secondaryGoal.goalCount->object().ActiveSelf(), c.subCountShown);
        if (c.tertiaryShown) EXPECT_EQ(screen->tertiaryGoal.goalCount->object().ActiveSelf(), c.tertiaryCountShown);
    }
}

TEST_F(LevelGoalsScreenTest, ATapHandsOverOnceAndTheIntroThenEndsWithoutASecondSwitch) {
    Goals(GOALTYPE::TRASH, GOALTYPE::NA);
    screenObject->SetActive(true);
    Frames(2);
    screen->OnScreenTap();
    screen->OnScreenTap();
    // Long enough for the intro to reach its own end, which must not add a second switch after the
    // tap.
    Frames(60);
    EXPECT_TRUE(screen->IsTapped());
    EXPECT_EQ(KitchenSwitches(), 1);
    EXPECT_EQ(Current(), "KitchenScreen");
}

TEST_F(LevelGoalsScreenTest, TheIntroHandsOverByItselfAndALateTapDoesNothing) {
    Goals(GOALTYPE::NA, GOALTYPE::NA);
    screenObject->SetActive(true);
    Frames(60);
    // The intro has already handed over, so this tap is not even recorded as one.
    screen->OnScreenTap();
    Frames(10);
    EXPECT_FALSE(screen->IsTapped());
    EXPECT_EQ(KitchenSwitches(), 1);
}

TEST_F(LevelGoalsScreenTest, TheFailBannerTextOutlivesTheScreen) {
    Goals(GOALTYPE::TRASH, GOALTYPE::NA);
    screenObject->SetActive(true);
    Frames(1);
    // The texts were kept while the screen was active, and the static lookups below must work
    // without it.
    DestroyImmediate(screenObject);
    EXPECT_EQ(LevelGoalsScreenController::GetSubGoalDescription(GOALTYPE::TRASH), "SubGoal_Trash_Failed");
    EXPECT_EQ(LevelGoalsScreenController::GetSubGoalDescription(GOALTYPE::BURNEDITEMS), "SubGoal_BurnedItems");
    EXPECT_EQ(LevelGoalsScreenController::GetSubGoalDescription(GOALTYPE::ANGRYCUSTOMERS), "");
}

TEST_F(LevelGoalsScreenTest, ThePowerupStripShowsTheChosenPowerupsOnlyAndHidesWithoutAny) {
    Goals(GOALTYPE::NA, GOALTYPE::NA);
    screen->powerupInfoGO = Object::Create("Powerups", screenObject);
    for (auto name : {"Slot1", "Slot2"}) {
        auto slot = Object::Create(name, screen->powerupInfoGO);
        // Slots start hidden, so an active first slot proves that the screen switched it on.
        slot->SetActive(false);
        screen->powerUpIcons.Add(NewImage(slot, "Icon"));
    }
    manager->currentPowerUpList = {POWERUP::NOBURN};
    screenObject->SetActive(true);
    Frames(8);
    EXPECT_TRUE(screen->powerupInfoGO->ActiveSelf());
    EXPECT_TRUE(screen->powerUpIcons[0]->object().Parent()->ActiveSelf());
    EXPECT_FALSE(screen->powerUpIcons[1]->object().Parent()->ActiveSelf());

    manager->currentPowerUpList = {};
    // Refreshes the open screen directly, and the empty list must now hide the whole strip.
    screen->ShowInitLevelGoals();
    EXPECT_FALSE(screen->powerupInfoGO->ActiveSelf());
}
