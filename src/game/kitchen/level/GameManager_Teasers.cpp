// The game manager's answers about features that open later (their teasers and the player's way towards them)
#include "game/events/EventManager.h"
// and about the look the screens take for the current level.
#include "base/Maths.h"
#include "base/Text.h"
#include "engine/animation/tween/TweenSequence.h"
#include "engine/ui/RectTransform.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/FacadeLevelProgress.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/meta/streak/ChefStreakManager.h"
#include "game/tutorials/triggers/TriggerList.h"

namespace {

using FeatureName = GameRemoteData::FeatureName;

/// The trigger system's condition kind that compares the player's level id.
constexpr auto LevelIDComparison = static_cast<Trigger::ConditionType>(7);

/// The teaser of a feature opened by a first-time trigger: the level of the trigger's level condition, or
/// `fallbackId` when the condition names none. Without the trigger or the condition the remote status decides.
bool TriggerTeaser(const DataProvider& facade, const char* triggerId, const char* fallbackId, bool status,
                   std::string& unlockLevelId) {
    // The search needs the remote global data. Without it the caller gets the plain status, and
    // unlockLevelId stays as it was passed in, which is empty when CheckAnticipation calls.
    auto global = facade.remoteDataHandler->GetGlobalGameData();
    if (!global) return status;
    for (const auto& trigger : global->FTUETriggerJson.triggers) {
        // The first trigger with this id decides, as both returns further down leave the loop.
        if (trigger.triggerID != triggerId) continue;
        for (const auto& condition : trigger.conditions) {
            if (condition.conditionType != LevelIDComparison) continue;
            // The id is stored before the unlock check, so the caller learns the level even when
            // the answer is false. With an empty target string the daily challenge gets
            // "W01_C02_L005".
            unlockLevelId = condition.targetStringValue.empty() ? fallbackId : condition.targetStringValue;
            return facade.CheckUnlockWithLevelID(unlockLevelId) ? false : status;
        }
        // The trigger exists but has no level condition, so the status stands and no unlock level
        // is named.
        return status;
    }
    return status;
}

} // namespace

// Reads the remote teaser status first and then lets the feature's own case narrow it; no case
// turns a false status into true. A false result can still come with a filled unlockLevelId, and
// features in the default case leave it empty.
bool GameManager::CheckAnticipation(FeatureName featureName, std::string& unlockLevelId) {
    // Cleared before the first early return, so a string reused by the caller can't carry the
    // level of an earlier query.
    unlockLevelId.clear();
    auto* facade = DataProvider::instance.TryGet();
    if (!facade || !facade->remoteDataHandler) return false;
    FacadeLevelProgress progress(*facade);
    auto teasers = facade->remoteDataHandler->GetAnticipationData();
    bool status = teasers && teasers->GetFeatureAnticipationStatus(featureName, progress);
    switch (featureName) {
    case FeatureName::Achievement:
        return TriggerTeaser(*facade, "AchievementUnlockedTutorialTrigger", "W01_C01_C017", status, unlockLevelId);
    case FeatureName::DailyChallenge:
        return TriggerTeaser(*facade, "DailyChallengeTutorialV2_Trigger", "W01_C02_L005", status, unlockLevelId);
    case FeatureName::ChefStreak: {
        auto streak = facade->remoteDataHandler->GetChefStreakData();
        // Stored ahead of the active check, so the level is known even while the streak is
        // switched off.
        if (streak) unlockLevelId = streak->unlockedAtLevelID;
        if (!streak || !streak->isChefStreakActive) return false;
        // Once the manager reports the streak as unlocked there is nothing left to tease. A
        // missing manager doesn't block the teaser.
        if (auto manager = ChefStreakManager::_instance.TryGet(); manager && manager->isEventUnlockedAndLatest)
            return false;
        return status;
    }
    case FeatureName::DideziviEvent: {
        auto schedules = facade->remoteDataHandler->GetEventSchedulesListData();
        if (!schedules) return false;
        for (const auto& schedule : schedules->Schedules) {
            // The first schedule with this name settles the answer; later ones with the same name
            // aren't looked at.
            if (schedule.EventName != "FoodTruck") continue;
            unlockLevelId = facade->ConvertLevelNumberToLevelID(schedule.District, schedule.Cusine, schedule.Level);
            bool running = schedule.isActive();
            // A running event that the player has already unlocked needs no teaser. One that isn't
            // running falls through to the next line, which gives false.
            if (running && schedule.isUnlocked()) return false;
            return status && running;
        }
        return false;
    }
    default: return status;
    }
}

// Turns the player's position and the unlock level into counts of levels from the first world on,
// and returns their ratio between 0 and 1. A result of 1 also covers the cases with nothing to
// count towards: no teaser, no unlock level, or a level already unlocked.
float GameManager::GetFeatureAnticipationProgress(FeatureName featureName, int& levelLeft, int& cuisineLeft,
                                                  int& worldLeft, int& completedLevels, int& totalTargetLevels) {
    // The early returns below rely on these zeros, so callers don't read stale numbers.
    levelLeft = cuisineLeft = worldLeft = completedLevels = totalTargetLevels = 0;
    std::string unlockId;
    // A teaser whose remote data names no unlock level has no way to count towards.
    if (!CheckAnticipation(featureName, unlockId) || unlockId.empty()) return 1;
    // Dereferenced without a check because CheckAnticipation returns true only when the instance
    // exists.
    auto& facade = *DataProvider::instance;
    int targetWorld = 0, targetCuisine = 0, targetLevel = 0;
    facade.ConvertLevelIDToNumber(unlockId, targetWorld, targetCuisine, targetLevel);
    if (facade.CheckUnlockWithLevelID(unlockId)) return 1;

    auto progression = facade.GetProgressionHandler();
    int world = 0, cuisine = 0, level = 0;
    facade.ConvertLevelIDToNumber(progression->GetLastPlayerLevelID(), world, cuisine, level);

    // Levels before a world or cuisine: the finished levels of each earlier world, the levels of each earlier
    // cuisine of the same world.
    auto levelsBefore = [&](int w, int c) {
        int count = 0;
        for (int before = 0; before < w; ++before)
            count += progression->GetTotalPlayedLevelWithoutEndless(before);
        for (int before = 0; before < c; ++before)
            count += facade.GetNumberOfLevelsInCuisne(w, before);
        return count;
    };
    // Take 40 levels before both positions, a target level of 4 and a player level of 2: done is
    // 42, total is 45, levelLeft is 3 and the result is about 0.93.
    int done = levelsBefore(world, cuisine) + Clamp(level, 0, facade.GetNumberOfLevelsInCuisne(world, cuisine) + 1);
    int total = levelsBefore(targetWorld, targetCuisine) + targetLevel + 1;
    levelLeft = total - done;
    QelDebug::Log(Format("T - {0} :: TP - {1}", total, done));
    completedLevels = done;
    totalTargetLevels = total;
    // Guards the division below.
    if (total == 0) return 1;
    return Clamp(static_cast<float>(done) / static_cast<float>(total), 0.0f, 1.0f);
}

// Relies on the order of the LEVEL_DIFFICULTY members: whatever ranks above NORMAL gets the hard
// look. Without a level data handler the look is Normal.
UI::LevelDifficulty::EventName GameManager::GetLevelDifficultyToSwitchUI() const {
    bool hard = levelDataHandler && levelDataHandler->GetCurrentLevelDifficulty() > LEVEL_DIFFICULTY::NORMAL;
    return hard ? UI::LevelDifficulty::EventName::Hard : UI::LevelDifficulty::EventName::Normal;
}

void GameManager::AniamtionBounceSequence(const Ref<RectTransform>& item) {
    if (!item) return;
    // Position and scale are put back first, so a repeated call starts from the same pose.
    item->anchoredPosition = {0, 0};
    item->object().transform().localScale = Vec3::One();
    struct Step {
        Vec3 scale;
        Vec2 position;
        float seconds;
    };
    static const Step steps[] = {{{1.13f, 0.8f, 1}, {0.14f, -16.9f}, 0.7f},
                                 {{1, 1, 1}, {0, 62}, -0.39999998f},
                                 {{1, 1, 1}, {0, 69}, -0.39999998f},
                                 {{1.13f, 0.8f, 1}, {0.05f, -3}, 0.14999998f},
                                 {{1, 1, 1}, {0, 0}, 0.55f}};
    auto scale = TweenSequence::Create(*item);
    auto move = TweenSequence::Create(*item);
    // Each step feeds both sequences with the same duration, which keeps the squash and the
    // movement aligned. The equal delays set after the loop serve the same end.
    for (const auto& step : steps) {
        scale.Append(Tween::Scale(item->ObjectRef(), step.scale, step.seconds));
        move.Append(Tween::AnchorPos(item, step.position, step.seconds));
    }
    scale.SetDelay(0.7f);
    move.SetDelay(0.7f);
}
