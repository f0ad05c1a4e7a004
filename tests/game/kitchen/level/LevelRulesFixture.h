/*
 * Lets a test drive the level rules by hand. Play puts a row in place without reading a table,
 * RunSeconds moves the engine on frame by frame, and Pref reads the counters saved in the player
 * state.
 */
#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/core/persistence/PlayerStateFixture.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"

#include <gtest/gtest.h>

/// A kitchen with a game manager and level rules over a launched player state, and a level row to play.
class LevelRulesTest : public player_state_testing::PlayerStateTest {
protected:
    // The player state is launched before the components that work on it, and the closing frame
    // lets them start before the test body.
    LevelRulesTest() {
        Launch();
        kitchen = Object::Create("Kitchen");
        manager = kitchen->AddComponent<GameManager>();
        rules = kitchen->AddComponent<LevelDataHandler>();
        manager->levelDataHandler = rules;
        Engine::RunFrame(0.01f);
    }
    // Time scale and manager instance are static: a level that ended paused would freeze the next
    // test, and the instance would still refer to the destroyed kitchen.
    ~LevelRulesTest() override {
        Time::SetTimeScale(1);
        DestroyImmediate(kitchen);
        GameManager::instance = {};
    }

    /// Plays `row` as the loaded level, as a load would.
    void Play(GOALTYPE goal, float target, GOALTYPE sub = GOALTYPE::NA, float subTarget = 0,
              GOALTYPE tertiary = GOALTYPE::NA, float tertiaryTarget = 0) {
        row = MakeShared<LevelData>();
        row->levelTime = 60;
        row->goalType = goal;
        row->goalTarget = target;
        row->subTarget = sub;
        row->subTargetGoal = subTarget;
        row->tertiaryTarget = tertiary;
        row->tertiaryTargetGoal = tertiaryTarget;
        row->customerGroup.Add(MakeShared<CustomerLevelData>());
        rules->currentLoadedLevel = row;
        // Clears the counts of the row before, but not isLevelEndSequenceBegan, which a test
        // playing on after an end has to reset itself.
        rules->levelData = RunTimeLevelData{};
        rules->levelData.subGoalMet = sub == GOALTYPE::NA;
        rules->loadedlevelJson = ToJson(*row);
    }

    // Part steps round up: 0.25 seconds at a step of 0.1 runs three frames.
    void RunSeconds(float seconds, float step = 0.1f) {
        for (float t = 0; t < seconds; t += step)
            Engine::RunFrame(step);
    }

    int Pref(GameManager::LevelPrefs pref) { return facade->GetPlayerPref(GameManager::PrefKey(pref)); }

    Ref<Object> kitchen;
    Ref<GameManager> manager;
    Ref<LevelDataHandler> rules;
    Shared<LevelData> row;
};
