/*
 * Sets up a milestone meter from bare objects and reads back its labels, fill and visibility after
 * SetMilestoneMeter. The fixture writes the milestone table before the game launches; the meter
 * test then launches, records the completed levels and builds the meter, in that order. The life
 * reward texts come from a static function and need neither a launch nor a meter.
 */
#include "../../core/persistence/PlayerStateFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/meta/milestones/MilestoneSystemHandler.h"
#include "game/meta/milestones/MilestoneUIHandler.h"

namespace {

using namespace Scripts::MilestoneSystem;

constexpr const char* Table = R"({"IsFeatureEnabled":true,"UnlockLevel":"W01_C01_L001","MilestonesData":[
    {"CuisineId":"W01_C01","Milestones":[{"MilestoneValue":5},{"MilestoneValue":10},{"MilestoneValue":15}]}]})";

/// A meter over bare labels and images, on a cuisine of 31 levels.
class MilestoneMeterTest : public player_state_testing::PlayerStateTest {
protected:
    MilestoneMeterTest() {
        files.Write(MilestoneSystemHandler::BuiltInTable, Table);
        UseLevelCounts({{"W01_C01", 31}});
        // The milestone handler is shared across tests, so one left by an earlier test is dropped
        // here and again in the destructor.
        ResetMilestoneSystemInstance();
    }
    ~MilestoneMeterTest() override {
        // Null in a test that never calls Build.
        if (root) DestroyImmediate(root);
        ResetMilestoneSystemInstance();
    }
    // Parents the label to root, so Build has to create root first.
    Ref<Label> AddLabel(const char* name) {
        auto o = Object::Create(name, root);
        o->AddComponent<RectTransform>();
        return o->AddComponent<Label>();
    }
    void Build() {
        root = Object::Create("Meter");
        root->AddComponent<RectTransform>();
        meter = root->AddComponent<MilestoneUIHandler>();
        meter->MilestoneProgressionUI = Object::Create("Card", root);
        meter->MilestoneStagesProgressText = AddLabel("Stage");
        meter->MilestoneLevelProgressText = AddLabel("Value");
        auto fill = Object::Create("Fill", root);
        fill->AddComponent<RectTransform>();
        meter->MilestoneProgressionFill = fill->AddComponent<Image>();
        meter->IsTooltipsEnabled = false;
    }
    Ref<Object> root;
    Ref<MilestoneUIHandler> meter;
};

TEST_F(MilestoneMeterTest, TheMeterReadsTheStageTheCountAndTheFill) {
    Launch();
    facade->progressionHandler->AddCompletionData(0, 0, 7);
    Build();
    meter->SetMilestoneMeter();
    EXPECT_TRUE(meter->MilestoneProgressionUI->ActiveSelf());
    // Only the last three characters are compared, which leaves the wording before the count free.
    // With 7 levels the milestone at 10 is the second of three.
    EXPECT_EQ(meter->MilestoneStagesProgressText->text.substr(meter->MilestoneStagesProgressText->text.size() - 3),
              "2/3");
    EXPECT_EQ(meter->MilestoneLevelProgressText->text, "7/10");
    // The fill covers the current stage alone: from 5 to 10, 7 levels give (7 - 5) / (10 - 5) =
    // 0.4, not 7 / 10.
    EXPECT_NEAR(meter->MilestoneProgressionFill->fillAmount, 0.4f, 1e-6);

    EventManager::CurrentEvent = "Carnival"; // inside a live event the meter hides
    meter->SetMilestoneMeter();
    EXPECT_FALSE(meter->MilestoneProgressionUI->ActiveSelf());
}

TEST_F(MilestoneMeterTest, LifeRewardsReadAsTheirLargeParts) {
    // 3600 seconds leave no minutes, so the hour part ends in its space; 5400 leave 1800, which is
    // 30m; 40 seconds hold no whole minute and give an empty text.
    EXPECT_EQ(MilestoneUIHandler::LifeTimeText(3600), "1h ");
    EXPECT_EQ(MilestoneUIHandler::LifeTimeText(5400), "1h 30m");
    EXPECT_EQ(MilestoneUIHandler::LifeTimeText(40), "");
}

} // namespace
