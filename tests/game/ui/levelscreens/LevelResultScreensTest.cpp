/*
 * Checks the two screens that end a level, the won one with its rewards and the lost one with its
 * counters, replay and warnings. Most of the work happens when a screen is activated, so each test
 * sets remote data, preferences and difficulty first, then activates it and compares balances or
 * saved values. Payments are measured as differences from balances read beforehand. Some tests
 * switch the screen off and on again to get a fresh opening.
 */
#include "LevelScreensFixture.h"
#include "RewardRows.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/foundation/widgets/SmallComponents.h"
#include "game/core/persistence/lives/UnlimitedLifeManager.h"
#include "game/core/remote/records/RServiceRecords.h"
#include "game/core/remote/records/RSettingsRecords.h"
#include "game/meta/challenges/daily/DailyChallengeSystemManager.h"
#include "game/meta/story/Helper.h"
#include "game/ui/levelscreens/LevelCompletedScreen.h"
#include "game/ui/levelscreens/LevelFailedScreenController.h"

namespace {

/// The level-complete screen over a won level of 125 coins.
class LevelCompletedScreenTest : public LevelScreensTest {
protected:
    LevelCompletedScreenTest() {
        facade->levelCompletedData.totalCoins = 125;
        facade->levelCompletedData.happyCustomerCount = 4;
        screen = NewScreen<LevelCompletedScreen>("LevelCompletedScreen", screenObject);
        screen->totalText = NewLabel(screenObject, "Total");
        screen->doubleRewardMultiplier = NewLabel(screenObject, "Multiplier");
        screen->totalBankNotesText = NewLabel(screenObject, "Notes");
        screen->continueButton = Object::Create("Continue", screenObject);
        // Starts without rows. The object must exist before Rewards is called, because that writes
        // through it.
        remote->levelCompletedRewardsData = MakeShared<GameRemoteData::RLevelCompletedRewardsData>();
    }
    ~LevelCompletedScreenTest() override { DestroyImmediate(screenObject); }

    // The difficulty has to be set before the activation, since the opening uses it to choose the
    // reward rows and pays at once.
    void Win(LEVEL_DIFFICULTY difficulty) {
        manager->lastLoadedLevelDifficulty = difficulty;
        screenObject->SetActive(true);
        Frames(1);
    }
    // Currency 0 is the balance that WorldCoin rewards are paid into.
    int Coins() const { return facade->economy->GetCurrency(0); }
    int Notes() const { return facade->economy->GetWorldBankNotes(); }
    void Rewards(List<LevelCompleteRewardStructure> rows) {
        remote->levelCompletedRewardsData->levelCompleteRewards = rows;
    }

    Ref<Object> screenObject;
    Ref<LevelCompletedScreen> screen;
};

} // namespace

TEST_F(LevelCompletedScreenTest, EveryRowOfTheDifficultyPaysAndTheOthersDoNot) {
    Rewards({Row(LEVEL_DIFFICULTY::NORMAL, {Pay(CurrencyType::WorldCoin, 50)}),
             Row(LEVEL_DIFFICULTY::EASY, {Pay(CurrencyType::WorldCoin, 1000)}),
             Row(LEVEL_DIFFICULTY::NORMAL, {Pay(CurrencyType::Gems, 2), Pay(CurrencyType::BankNotes, 5)})});
    // Read before Win, because the opening already pays. The 1000 coins of the EASY row must not
    // appear in the differences.
    int coins = Coins(), gems = Gems(), notes = Notes();
    Win(LEVEL_DIFFICULTY::NORMAL);
    EXPECT_EQ(Coins() - coins, 50);
    EXPECT_EQ(Gems() - gems, 2);
    EXPECT_EQ(Notes() - notes, 5);
    EXPECT_EQ(screen->Data().totalBankNotes, 5);
    EXPECT_TRUE(screen->totalBankNotesText->object().ActiveSelf());
}

TEST_F(LevelCompletedScreenTest, AHardLevelPaysItsCoinsTwiceAtOnce) {
    // The row pays gems only, so the 125 coins gained below can only come from the doubling: 125 *
    // 2 = 250 on the label, of which 125 are extra.
    Rewards({Row(LEVEL_DIFFICULTY::HARD, {Pay(CurrencyType::Gems, 5)})});
    int coins = Coins(), gems = Gems();
    Win(LEVEL_DIFFICULTY::HARD);
    EXPECT_EQ(Coins() - coins, 125);
    EXPECT_EQ(Gems() - gems, 5);
    EXPECT_EQ(screen->doubleRewardMultiplier->text, "x2");
    // The count-up that follows the opening ends on the doubled total beside x2.
    for (int i = 0; i < 12; ++i) {
        Frames(10);
        // Sampled on the way up too, so a count that overshoots 250 and then comes back is caught.
        EXPECT_LE(std::stoi(screen->totalText->text), 250);
    }
    EXPECT_EQ(screen->totalText->text, "250");
}

TEST_F(LevelCompletedScreenTest, AnEmptyListOrAnEmptyRowPaysTheFallbackAndAnUnlistedDifficultyNothing) {
    struct Case {
        List<LevelCompleteRewardStructure> rows;
        int coins;
    };
    // An empty list and an empty matching row both pay the fallback of 10 coins. A list that has
    // rows, but none for this difficulty, pays nothing.
    for (const auto& c : {Case{{}, 10}, Case{{Row(LEVEL_DIFFICULTY::NORMAL, {})}, 10},
                          Case{{Row(LEVEL_DIFFICULTY::EASY, {Pay(CurrencyType::WorldCoin, 7)})}, 0}}) {
        Rewards(c.rows);
        int coins = Coins();
        Win(LEVEL_DIFFICULTY::NORMAL);
        EXPECT_EQ(Coins() - coins, c.coins) << c.rows.Count();
        // Switched off so that the next Win activates the screen again and pays for the next case.
        screenObject->SetActive(false);
    }
}

TEST_F(LevelCompletedScreenTest, AVideoMultipliesANormalLevelOnceItsVideoCompletes) {
    Rewards({Row(LEVEL_DIFFICULTY::NORMAL, {Pay(CurrencyType::Gems, 1)})});
    Win(LEVEL_DIFFICULTY::NORMAL);
    // Read after the opening, so the difference holds the video's share alone: 188 - 125 = 63.
    int coins = Coins();
    screen->UpdateRewardAfterAds(1.5f);
    EXPECT_EQ(Coins() - coins, 63); // 187.5 rounds to the even 188
    EXPECT_EQ(screen->doubleRewardMultiplier->text, "x1.5");
}

TEST_F(LevelCompletedScreenTest, ContinueGrowsInAndGoesBackToTheHub) {
    Win(LEVEL_DIFFICULTY::NORMAL);
    // Gives the button time to grow to full size before Continue is called.
    Frames(20);
    EXPECT_FLOAT_EQ(screen->continueButton->transform().localScale.x, 1);
    screen->Continue();
    Frames(20);
    EXPECT_EQ(Current(), "ResturantScreen");
    EXPECT_FALSE(manager->postLevelStarTransition); // without a star target the star lands at once
}

namespace {

/// The level-failed screen after a lost level with fail counters set.
class LevelFailedScreenTest : public LevelScreensTest {
protected:
    LevelFailedScreenTest() {
        // Both counters start above zero, so the test can tell that entering the screen cleared
        // them.
        facade->SetPlayerPref("MAINGOALFAILEDATTEMPT", 2);
        facade->SetPlayerPref("SUBGOALFAILEDATTEMPT", 1);
        facade->levelNotCompletedData.goalType = GOALTYPE::SERVECUSTOMERS;
        facade->levelNotCompletedData.subGoalType = GOALTYPE::TRASH;
        screen = NewScreen<LevelFailedScreenController>("LevelFailedScreen", screenObject);
    }
    ~LevelFailedScreenTest() override { DestroyImmediate(screenObject); }

    Ref<Object> screenObject;
    Ref<LevelFailedScreenController> screen;
};

} // namespace

TEST_F(LevelFailedScreenTest, EnteringClearsTheContinueCountersAndShowsTheRowsOfTheGoals) {
    screenObject->SetActive(true);
    EXPECT_EQ(facade->GetPlayerPref("MAINGOALFAILEDATTEMPT"), 0);
    EXPECT_EQ(facade->GetPlayerPref("SUBGOALFAILEDATTEMPT"), 0);
    EXPECT_EQ(facade->GetPlayerPref("First_Time_Level_Fail"), 1);
    // A main goal and a sub-goal are set, so the layout with two rows is chosen.
    EXPECT_TRUE(screen->twoGO->ActiveSelf());
    EXPECT_FALSE(screen->oneGO->ActiveSelf());
}

TEST_F(LevelFailedScreenTest, ReplayWithoutLivesGoesOnWhileUnlimitedLivesAreOn) {
    // Adding the negative of the current lives leaves exactly none, so only the unlimited flag can
    // let the replay through.
    facade->economy->AddLife(-facade->economy->GetLife(), "");
    auto timers = Object::Create("Timers");
    auto unlimited = timers->AddComponent<UnlimitedLifeManager>();
    TimerFramework::TimerManager::instance = timers->AddComponent<TimerFramework::TimerManager>();
    screenObject->SetActive(true);
    Frames(2);
    unlimited->_isUnlimitedLifeOn = true;
    screen->Replay();
    Frames(10);
    EXPECT_EQ(Current(), "PowerupSelectScreen");
    // No popup about missing lives may be left open on the way.
    EXPECT_TRUE(OpenNames().empty());
    // These objects are not children of the screen, so the fixture's destructor would not remove
    // them.
    DestroyImmediate(timers);
}

TEST_F(LevelFailedScreenTest, EveryThirdLossSinceLaunchSuggestsTheShopInsteadOfTheWarning) {
    remote->levelData->levelFailUpgradePopupFrequency = 3;
    screen->toShopPopup = Object::Create("Shop", screenObject);
    screen->toShopPopup->SetActive(false);
    // Only the loss whose count equals the frequency suggests it; the cuisine here has no market to be complete.
    for (bool suggested : {false, false, true, false, false}) {
        screenObject->SetActive(true);
        EXPECT_EQ(screen->toShopPopup->ActiveSelf(), suggested) << StoryModule::Helper::levelFailedCount;
        EXPECT_EQ(screen->warningPopup->ActiveSelf(), !suggested) << StoryModule::Helper::levelFailedCount;
        // Each new activation counts as one more loss, so the screen has to be switched off in
        // between.
        screenObject->SetActive(false);
    }
    EXPECT_EQ(StoryModule::Helper::GetLevelFailedCount(), 5);
}

TEST_F(LevelFailedScreenTest, LeaveEndsTheLevelAsLost) {
    screenObject->SetActive(true);
    bool quitHeard = false;
    // The flag turns true only when the listener is called with a loss; a win or no call at all
    // leaves it false.
    rules->RegisterResultListener([&](bool won) { quitHeard = !won; });
    screen->Leave();
    EXPECT_TRUE(quitHeard);
}

TEST_F(LevelCompletedScreenTest, TheSocialLoginCountersCountAndWrapAtTheirLimits) {
    remote->socialLoginConfig = MakeShared<GameRemoteData::RSocialLoginConfig>();
    remote->socialLoginConfig->socialUnlockLvl = "W01_C01_L001";
    remote->socialLoginConfig->socialPromoFreq = 3;
    remote->socialLoginConfig->socialTooltipFreq = 2;
    // The promo counter already stands at its limit of 3 and wraps to 0. The tooltip counter is
    // one below its limit of 2 and just moves up to it.
    facade->SetPlayerPref("socialPromoFreq", 3);
    facade->SetPlayerPref("socialTTFreq", 1);
    Win(LEVEL_DIFFICULTY::NORMAL);
    EXPECT_EQ(facade->GetPlayerPref("socialPromoFreq"), 0);
    EXPECT_EQ(facade->GetPlayerPref("socialTTFreq"), 2);
    EXPECT_EQ(facade->GetPlayerPref("socialPromoShown"), 0);
}

TEST_F(LevelCompletedScreenTest, EachChallengeUpdateIsWrittenToTheSlotOfItsOwnChallenge) {
    auto holder = Object::Create("Challenges");
    auto challenges = holder->AddComponent<DailyChallengeSystem::DailyChallengeSystemManager>();
    Win(LEVEL_DIFFICULTY::NORMAL);
    // A reference to the saved slots, so the checks below see what the screen writes. The slots
    // are filled after the opening, which leaves GenerateMiscProgItems to produce the result.
    auto& vars = challenges->_dcSaveData->dcVars;
    using DailyChallengeSystem::DCVar;
    vars = {DCVar("Soups", 4, "SOUPS"), DCVar("Drinks", 4, "DRINKS"), DCVar("Desserts", 4, "DESSERTS")};
    // The level advanced the third slot's challenge only: it is the first update of the list.
    challenges->dailyChallengeStatuses = {{"Desserts", "DESSERTS", 3}};
    auto slot = Object::Create("Slot", screenObject)->AddComponent<MiscProgressionItem>();
    screen->itemsList = {slot};
    screen->GenerateMiscProgItems();
    Frames(2);
    // The update is at index 0 of its list but belongs to slot 2. Matching by position would have
    // put the 3 here.
    EXPECT_EQ(vars[0].currentCompleteCount, 0);
    EXPECT_EQ(vars[2].currentCompleteCount, 3);
    EXPECT_EQ(slot->count, 3);
    DestroyImmediate(holder);
}
