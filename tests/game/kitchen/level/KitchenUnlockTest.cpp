#include "engine/animation/particles/ParticleSystem.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/core/Engine.h"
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
        remote->ftueGlobalData->noBurnItemParams = {c.recordCuisine, c.recordLevel, false};
        PlayAt(provider, 0, c.cuisine, c.completed);
        EventManager::CurrentEvent = c.inEvent ? "W01_E01" : "";
        EXPECT_EQ(burn->IsBurnEnabled(), c.burns)
            << c.recordCuisine << " " << c.recordLevel << " at cuisine " << c.cuisine << " with " << c.completed;
    }
    EventManager::CurrentEvent = "";
    DestroyImmediate(grill);
}

TEST_F(KitchenUnlockTest, TheMentorStandsInTheKitchenFromItsUnlockLevel) {
    UseLevelCounts({{"W01_C01", 20}});
    auto& provider = Launch();
    remote->globalGameData->chefUnlockLevelID = "W01_C01_L004";
    auto mentor = Object::Create("Mentor");
    auto chef = mentor->AddComponent<ChefController>();
    PlayAt(provider, 0, 0, 2);
    EXPECT_FALSE(chef->ShowWhenUnlocked());
    EXPECT_FALSE(mentor->ActiveSelf());
    PlayAt(provider, 0, 0, 3);
    EXPECT_TRUE(chef->ShowWhenUnlocked());
    EXPECT_TRUE(mentor->ActiveSelf());
    remote->globalGameData->chefUnlockLevelID = "";
    PlayAt(provider, 0, 0, 0);
    EXPECT_TRUE(ChefController::IsUnlocked());
    DestroyImmediate(mentor);
}

TEST_F(KitchenUnlockTest, StagingTheChefMovesItsRenderersAndShowsTheTapHintOnlyInTheFirstLevel) {
    auto& provider = Launch();
    remote->globalGameData->chefUnlockLevelID = "";
    auto mentor = Object::Create("Mentor");
    auto chef = mentor->AddComponent<ChefController>();
    chef->anim = Object::Create("Skeleton", mentor)->AddComponent<SkeletonAnimation>();
    auto hat = Object::Create("Hat", chef->anim->ObjectRef())->AddComponent<SkeletonAnimation>();
    chef->zMask = Object::Create("Mask", mentor);
    chef->animatedHand = Object::Create("Hand", mentor);
    struct Case {
        int order;
        std::string layer;
        bool staged;
        std::string layerAfter;
    };
    for (const auto& c : {Case{3, "Default", true, "Tutorial"}, Case{5, "UITutorial", true, "UITutorial"},
                          Case{0, "Default", false, "Default"}}) {
        chef->SetChefObjectLayer(c.order, ChefAnimPoses::Welcome, 2, true, c.layer, false);
        EXPECT_EQ(chef->isTutPlay, c.staged) << c.layer << c.order;
        EXPECT_EQ(chef->zMask->ActiveSelf(), c.staged) << c.layer << c.order;
        for (auto& skeleton : {chef->anim, hat}) {
            EXPECT_EQ(skeleton->sortingLayerName, c.layerAfter) << c.layer << c.order;
            EXPECT_EQ(skeleton->sortingOrder, c.order) << c.layer << c.order;
        }
        EXPECT_FLOAT_EQ(chef->animSpeed, 2);
        EXPECT_TRUE(chef->isAnimLoopPlay);
    }

    chef->chefTrailVfxObj = Object::Create("Trail", mentor);
    chef->chefTrailVFX_1 = Object::Create("Spark", mentor)->AddComponent<ParticleSystem>();
    chef->chefTrailVfxObj->SetActive(false);
    chef->ShowTrailVFX();
    chef->HideTrailVFX();
    EXPECT_TRUE(chef->chefTrailVfxObj->ActiveSelf());
    EXPECT_FALSE(chef->chefTrailVFX_1->object().ActiveSelf());

    auto handAfter = [&](bool tapToContinue, float seconds) {
        chef->ShowAnimatedHand(tapToContinue);
        EXPECT_FALSE(chef->animatedHand->ActiveSelf());
        for (float t = 0; t < seconds; t += 0.1f)
            Engine::RunFrame(0.1f);
        return chef->animatedHand->ActiveSelf();
    };
    PlayAt(provider, 0, 0, 0);
    EXPECT_FALSE(handAfter(true, 2.8f)) << "the hint waits 3 s";
    EXPECT_TRUE(handAfter(true, 3.3f));
    EXPECT_FALSE(handAfter(false, 3.3f)) << "a step that does not wait for a tap";
    PlayAt(provider, 0, 0, 3);
    EXPECT_FALSE(handAfter(true, 3.3f)) << "only in the very first level";
    DestroyImmediate(mentor);
}

} // namespace
