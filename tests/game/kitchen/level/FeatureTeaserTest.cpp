/*
 * Checks what GameManager says about a feature that is teased ahead of its unlock: whether the
 * teaser is on, which level unlocks the feature and how far away that level is, and whether the
 * feature's badge shows meanwhile. Each test fills the fixture's remote data with teaser entries
 * and tutorial triggers, calls Launch, and then moves the player by writing completion data. The
 * teaser entry names the level from which the teaser may show, and the trigger's condition names
 * the level that ends it.
 */
#include "game/core/persistence/PlayerStateFixture.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/core/remote/records/REventRecords.h"
#include "game/core/remote/records/RLiveFeatureRecords.h"
#include "game/core/remote/records/RUnlockRecords.h"
#include "game/kitchen/level/GameManager.h"
#include "game/tutorials/triggers/TriggerList.h"
#include "game/upgrades/cta/CTAManager.h"
#include "game/upgrades/cta/CTAReference.h"

namespace {

using Feature = GameRemoteData::FeatureName;

class FeatureTeaserTest : public player_state_testing::PlayerStateTest {
protected:
    FeatureTeaserTest() {
        UseLevelCounts({{"W01_C01", 20}, {"W01_C02", 20}});
        // Tease writes into this record, so it has to exist before a test body runs.
        remote->anticipationData = MakeShared<GameRemoteData::RAnticipationData>();
    }
    // Must be called before the checks that depend on it; a feature without an entry is expected
    // to count as not teased.
    void Tease(Feature feature, const std::string& fromLevel) {
        remote->anticipationData->featureAnticipationInfo.Add({feature, true, fromLevel});
    }
    /// A first-time trigger with a level condition naming `levelId`.
    void UseTrigger(const std::string& triggerId, const std::string& levelId) {
        Trigger::Condition condition;
        condition.conditionType = static_cast<Trigger::ConditionType>(7);
        // The unlock ids the tests expect come from this string. An empty one makes the manager
        // use its built-in level for the feature.
        condition.targetStringValue = levelId;
        Trigger::Trigger trigger;
        trigger.triggerID = triggerId;
        trigger.conditions.Add(condition);
        remote->globalGameData->FTUETriggerJson.triggers.Add(trigger);
    }
    // Sets how many levels of a cuisine are done and makes that cuisine the current one. The count
    // replaces the earlier one: the first test goes from 3 to 0 and expects the state of a new
    // player.
    void Completed(DataProvider& provider, int cuisine, int levels) {
        auto progression = provider.GetProgressionHandler();
        progression->SetCuisine(cuisine);
        progression->AddCompletionData(0, cuisine, levels);
    }
};

TEST_F(FeatureTeaserTest, ATeaserNamesItsUnlockLevelAndEndsOnceThatLevelIsOpen) {
    Tease(Feature::Achievement, "W01_C01_L002");
    Tease(Feature::DailyChallenge, "W01_C01_L002");
    UseTrigger("AchievementUnlockedTutorialTrigger", "");
    UseTrigger("DailyChallengeTutorialV2_Trigger", "W01_C01_L008");
    auto& provider = Launch();
    struct Case {
        Feature feature;
        int completed;
        bool teased;
        std::string unlockId;
    };
    const Case cases[] = {
        // The achievement trigger's condition names no level: the built-in one.
        {Feature::Achievement, 3, true, "W01_C01_C017"},
        // Before the teaser's own level the remote status is off.
        {Feature::DailyChallenge, 0, false, "W01_C01_L008"},
        {Feature::DailyChallenge, 3, true, "W01_C01_L008"},
        {Feature::DailyChallenge, 7, false, "W01_C01_L008"},
        // No teaser entry, and no chef-streak record or carnival schedule: nothing is teased.
        {Feature::ChefStreak, 3, false, ""},
        {Feature::DideziviEvent, 3, false, ""},
        {Feature::None, 3, false, ""},
    };
    // With n levels done, level n + 1 is the open one. For DailyChallenge, teased from level 2 and
    // unlocked at level 8: 0 done opens level 1, too early; 3 done opens level 4, teased; 7 done
    // opens level 8, so the teaser is over.
    for (const auto& c : cases) {
        Completed(provider, 0, c.completed);
        // A value no case expects, so the check below fails if the call leaves the id unwritten,
        // even when it returns false.
        std::string unlockId = "stale";
        EXPECT_EQ(GameManager::CheckAnticipation(c.feature, unlockId), c.teased)
            << EnumName(c.feature) << " after " << c.completed;
        EXPECT_EQ(unlockId, c.unlockId) << EnumName(c.feature) << " after " << c.completed;
    }
}

TEST_F(FeatureTeaserTest, ATeasedFeaturesBadgeStaysOffWhateverItsTreeHolds) {
    Tease(Feature::Achievement, "W01_C01_L002");
    UseTrigger("AchievementUnlockedTutorialTrigger", "W01_C01_L010");
    auto& provider = Launch();
    auto& badges = CTA::CTAManager::Instance();
    badges.LoadSavedData();
    badges.CreateTree(CTA::TreeType::Achievement, "", "", "", CTA::UpgradeType::None, "");
    auto button = Object::Create("Achievements");
    auto ref = button->AddComponent<CTA::CTAReference>();
    ref->type = CTA::CTARefType::Achievement;
    ref->CTAIcon = Object::Create("Badge", button);
    // The tree stays the same in both rounds and only the progress differs: 3 done opens level 4,
    // before the unlock at level 10, and 12 done is past it.
    for (auto [completed, shown] : {std::pair{3, false}, std::pair{12, true}}) {
        Completed(provider, 0, completed);
        // Init runs again after each change of progress, and the badge is read straight after it.
        ref->Init("W01", "W01_C01", "", "");
        EXPECT_EQ(ref->CTAIcon->ActiveSelf(), shown) << "after " << completed;
    }
    DestroyImmediate(button);
}

TEST_F(FeatureTeaserTest, TheWayToTheUnlockLevelCountsTheCuisinesBefore) {
    Tease(Feature::DailyChallenge, "W01_C01_L002");
    UseTrigger("DailyChallengeTutorialV2_Trigger", "W01_C02_L005");
    auto& provider = Launch();
    // Starting at -1 makes a count that was never written differ from the expected 0.
    int left = -1, cuisines = -1, worlds = -1, done = -1, total = -1;

    Completed(provider, 0, 3);
    float way =
        GameManager::GetFeatureAnticipationProgress(Feature::DailyChallenge, left, cuisines, worlds, done, total);
    EXPECT_EQ(done, 3);
    EXPECT_EQ(total, 25) << "twenty levels of the first cuisine and five of the second";
    EXPECT_EQ(left, 22);
    EXPECT_EQ(cuisines, 0);
    EXPECT_EQ(worlds, 0);
    EXPECT_FLOAT_EQ(way, 3.0f / 25.0f);

    // The player now stands in the second cuisine, so the first counts with all its twenty levels,
    // although just 3 were recorded there: 20 + 2 = 22 done, and 25 - 22 = 3 left.
    Completed(provider, 1, 2);
    way = GameManager::GetFeatureAnticipationProgress(Feature::DailyChallenge, left, cuisines, worlds, done, total);
    EXPECT_EQ(done, 22);
    EXPECT_EQ(left, 3);
    EXPECT_FLOAT_EQ(way, 22.0f / 25.0f);

    // Reached, or not teased at all: the whole way, with every count 0.
    Completed(provider, 1, 4);
    // Four levels done open the fifth, which is the unlock level, so the total falls from 25 to 0
    // instead of staying at 25 with nothing left.
    EXPECT_EQ(GameManager::GetFeatureAnticipationProgress(Feature::DailyChallenge, left, cuisines, worlds, done, total),
              1.0f);
    EXPECT_EQ(left + done + total, 0);
    EXPECT_EQ(GameManager::GetFeatureAnticipationProgress(Feature::Achievement, left, cuisines, worlds, done, total),
              1.0f);
    EXPECT_EQ(left + done + total, 0);
}

} // namespace
