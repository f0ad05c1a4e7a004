#pragma once
#include "engine/scene/Object.h"
#include "game/meta/achievements/AchievementSystemManager.h"

#include <string>

namespace AchievementSystem {

/// A test scene's keyboard harness of the achievements and daily challenges: each key fires one canned gameplay
/// event into the event bus, prints the game variables or resets them.
class TestAch : public Component {
public:
    int gameTime = 0;
    std::string cuisineID;
    std::string levelCompleted;
    std::string levelID;
    /// The run's achievement manager as it was when the harness started.
    Ref<AchievementSystemManager> acsm;

    void FireEventUseCombobar();
    void FireEventFillCombobar();
    void FireEventCollectPatience();
    void FireEventCompleteLevel();
    void FireEventServe();
    void FireEventUpgrade();
    void FireEventReach();
    void FireEventBurn();
    void CheckDC();
    void PlayGame();

    AUTHORED(TestAch, gameTime, cuisineID, levelCompleted, levelID)
    OPERATIONS(TestAch, FireEventUseCombobar, FireEventFillCombobar, FireEventCollectPatience, FireEventCompleteLevel,
               FireEventServe, FireEventUpgrade, FireEventReach, FireEventBurn, CheckDC, PlayGame)

protected:
    void Start() override;
    void Update() override;
};

} // namespace AchievementSystem
