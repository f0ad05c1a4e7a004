#include "LevelRulesFixture.h"
#include "engine/core/Application.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/DisplayFixture.h"
#include "game/kitchen/level/CuisineTables.h"
#include "game/kitchen/level/ui/KitchenScreenController.h"
#include "game/kitchen/level/ui/PauseScreenController.h"

#include <filesystem>
#include <fstream>

/// The road of whole levels: the game manager starts the shipped first level, the level rules end it, and the
/// manager books the result.
class LevelFlowTest : public LevelRulesTest {
protected:
    LevelFlowTest() { CuisineTables::SetContentFolder(std::string(PANTROVA_SOURCE_DIR) + "/content"); }
    ~LevelFlowTest() override { CuisineTables::SetContentFolder({}); }

    void StartLevel() {
        manager->LoadCuisine();
        manager->OnStartGameTriggered();
        row = rules->currentLoadedLevel;
    }
    void ServeEveryone() {
        for (int i = 0; i < row->goalTarget; ++i)
            rules->ServeCustomers();
    }
};

TEST_F(LevelFlowTest, AMetGoalWinsBanksTheCoinsAndMovesToTheNextLevel) {
    StartLevel();
    ASSERT_EQ(row->goalType, GOALTYPE::SERVECUSTOMERS);
    // The goals screen notes the played level's difficulty; loading the next level after the win keeps it for the
    // result screen (a hard level pays double).
    manager->lastLoadedLevelDifficulty = LEVEL_DIFFICULTY::HARD;
    EXPECT_TRUE(manager->isGameStart);
    EXPECT_TRUE(rules->IsTimerRunning());
    int coinsBefore = facade->GetCurrency();
    rules->CoinCollected(25);
    ServeEveryone();
    rules->OnAllCustomersLeft();
    RunSeconds(4);
    EXPECT_EQ(facade->GetCurrency(), coinsBefore + 25);
    EXPECT_EQ(facade->levelNumber(), 1);
    EXPECT_EQ(manager->lastLoadedLevelDifficulty, LEVEL_DIFFICULTY::HARD);
    EXPECT_FALSE(manager->isGameStart);
    EXPECT_EQ(Pref(GameManager::LevelPrefs::WINSTREAK), 1);
    EXPECT_EQ(rules->levelCompletedData.totalCoins, 25);
}

TEST_F(LevelFlowTest, ATimeOutCanBeContinuedAndThenWon) {
    StartLevel();
    List<bool> results;
    rules->RegisterLevelResultCallback(Delegate<bool>([&](bool won) { results.Add(won); }));
    rules->InstantExpireTimer();
    RunSeconds(3);
    ASSERT_EQ(rules->levelNotCompletedData.goalFailType, GOALFAILTYPE::PRIMARY);
    EXPECT_EQ(Time::TimeScale(), 0) << "the continue offer waits with the level paused";
    EXPECT_TRUE(results.empty()) << "the result stays pending during the offer";

    manager->SetGameForGraceLevel();
    EXPECT_EQ(Time::TimeScale(), 1);
    RunSeconds(1);
    EXPECT_GT(rules->currentCountingTime, 40) << "the continue counts its extra seconds";
    ServeEveryone();
    rules->OnAllCustomersLeft();
    RunSeconds(4);
    EXPECT_EQ(results, (List<bool>{true}));
    EXPECT_EQ(facade->levelNumber(), 1);
}

TEST_F(LevelFlowTest, GivingUpAfterAFailBanksTheRoundedFailReward) {
    StartLevel();
    int coinsBefore = facade->GetCurrency();
    rules->CoinCollected(25);
    rules->InstantExpireTimer();
    RunSeconds(3);
    manager->OnLevelQuitConfirmed();
    RunSeconds(1);
    EXPECT_EQ(facade->GetCurrency(), coinsBefore + 12) << "12.5 goes to the even neighbour";
    EXPECT_EQ(facade->levelNumber(), 0);
    EXPECT_EQ(Pref(GameManager::LevelPrefs::LOSESTREAK), 1);
}

TEST_F(LevelFlowTest, PausingByButtonOrLostFocusFreezesTheTimerUntilResumed) {
    auto hudObject = Object::Create("Hud");
    hudObject->SetActive(false);
    auto hud = hudObject->AddComponent<KitchenScreenController>();
    auto pauseObject = Object::Create("Pause");
    pauseObject->SetActive(false);
    auto pause = pauseObject->AddComponent<PauseScreenController>();
    manager->LoadCuisine();
    hudObject->SetActive(true); // opening the HUD starts the level
    ASSERT_TRUE(manager->isGameStart);
    RunSeconds(1);
    float left = rules->currentCountingTime;

    // The screen flow answers the pause button by showing the pause screen, and Resume by going back.
    hud->Pause();
    pauseObject->SetActive(true);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(rules->currentCountingTime, left);
    EXPECT_FALSE(manager->isGameRunning);
    pause->Resume();
    pauseObject->SetActive(false);
    RunSeconds(1);
    EXPECT_LT(rules->currentCountingTime, left);
    EXPECT_TRUE(manager->isGameRunning);

    left = rules->currentCountingTime;
    manager->OnApplicationPauseByEditor(true);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(rules->currentCountingTime, left);
    DestroyImmediate(pauseObject);
    DestroyImmediate(hudObject);
}

// The first kitchen's manager is kept for the run; a kitchen scene loaded later (the next cuisine from the map, or
// the same one again) removes its own copy, and the kept one makes foods from the later scene's template.
TEST_F(LevelFlowTest, AKitchenLoadedLaterHandsItsFoodTemplateToTheKeptManager) {
    auto oldFood = Object::Create("FirstKitchenFood");
    manager->foodPref = oldFood;
    auto newFood = Object::Create("LaterKitchenFood");
    auto later = Object::CreateTemplate("LaterKitchen");
    later->AddComponent<GameManager>()->foodPref = newFood;
    auto copy = Instantiate(later);
    Engine::RunFrame(0.01f);
    EXPECT_TRUE(GameManager::instance.SameAs(manager));
    EXPECT_TRUE(manager->foodPref.SameAs(newFood));
    EXPECT_EQ(copy.TryGet(), nullptr);
    DestroyImmediate(later);
    DestroyImmediate(oldFood);
    DestroyImmediate(newFood);
}

// The manager answers the system's low-memory notice by giving back every atlas page the last frame did not draw;
// what is on screen stays, and a page given back is read again when next drawn.
TEST_F(LevelFlowTest, LowMemoryGivesBackTheAtlasPagesTheLastFrameDidNotDraw) {
    const auto content = std::filesystem::path(PANTROVA_SOURCE_DIR) / "build" / "content";
    if (!std::filesystem::exists(content / "atlases")) GTEST_SKIP() << "the content build has not run";
    Display display(HeadlessDisplayOptions(content));
    auto scene = Object::Create("Scene");
    Object::Create("Camera", scene)->AddComponent<Camera>();
    auto shown = Object::Create("Shown", scene)->AddComponent<SpriteRenderer>();
    shown->sprite = "panel";
    auto gone = Object::Create("Gone", scene)->AddComponent<SpriteRenderer>();
    gone->sprite = "hud_alert";
    ASSERT_TRUE(display.FindSprite("panel") && display.FindSprite("hud_alert"));
    display.DrawToImage(64, 64);
    const int drawn = display.Sprites().LoadedPages();
    ASSERT_GE(drawn, 1);

    gone->object().SetActive(false);
    display.DrawToImage(64, 64);
    Application::RaiseLowMemory();
    const int kept = display.Sprites().LoadedPages();
    EXPECT_GE(kept, 1) << "the page on screen stays";
    EXPECT_LT(kept, drawn) << "the page drawn no more goes";
    display.DrawToImage(64, 64);
    EXPECT_EQ(display.Sprites().LoadedPages(), kept);
    shown->object().SetActive(false);
    display.DrawToImage(64, 64);
    Application::RaiseLowMemory();
    EXPECT_EQ(display.Sprites().LoadedPages(), 0);
    shown->object().SetActive(true);
    display.DrawToImage(64, 64);
    EXPECT_EQ(display.Sprites().LoadedPages(), kept) << "a page given back is read again when drawn";
    DestroyImmediate(scene);
}

// The win saves its streak and its life; a lesson that listens to the level's end records the result and saves too.
// A kill between the two used to leave the win saved without what the lesson made of it.
TEST_F(LevelFlowTest, AWinAndWhatTheLessonsRecordOfItReachTheDiskAsOneSave) {
    StartLevel();
    ServeEveryone();
    rules->RegisterLevelFinishedCallback(Delegate<bool>([&](bool won) {
        if (!won) return;
        facade->tutorialhandler->SetTutorialCompleted(TUTORIALID::COIN_TUTORIAL);
        facade->SaveAllGame();
    }));
    facade->SaveAllGame();
    {
        player_state_testing::DiskStates states(*facade, files);
        rules->CalculateGameResult();
        EXPECT_EQ(states.Changes(), 1);
    }
    EXPECT_EQ(Pref(GameManager::LevelPrefs::WINSTREAK), 1);
    EXPECT_TRUE(facade->tutorialhandler->IsTutorialCompleted(TUTORIALID::COIN_TUTORIAL));
}
