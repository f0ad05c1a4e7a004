/*
 * Checks the event's screens piece by piece: level cards, the step after a win or loss, list
 * insets, decorations, the saga map's path and the driving car. The screen tests write the entered
 * event and player record straight into the static event manager, then build inactive objects and
 * call their operations directly. Enter therefore has to come before a card is made, and the
 * fixture clears the manager on both sides of a test. The map and car tests need no player state.
 */
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/LayoutGroup.h"
#include "game/core/persistence/PlayerStateFixture.h"
#include "game/events/EventManager.h"
#include "game/events/ui/EventDecoration.h"
#include "game/events/ui/EventScreenController.h"
#include "game/events/ui/levels/UICarnivelEventLevel.h"
#include "game/events/ui/map/CarTransform.h"
#include "game/events/ui/map/SagaMapViews.h"

#include <gtest/gtest.h>

namespace {

using namespace Pantrova::EventSystem;
using RewardFramework::RewardItem;
using RewardFramework::RewardType;

// Level k pays k + 1 coins and has no pass rewards. The checkpoint is the length of a block of
// levels, and 0 means no blocks.
Shared<DideziviEventProgression> PassEvent(int levels, int checkpoint) {
    auto event = MakeShared<DideziviEventProgression>();
    event->name = "FoodTruck";
    event->Checkpoint = checkpoint;
    for (int k = 0; k < levels; ++k) {
        CarnivelEventLevel level;
        RewardItem coins;
        coins.type = RewardType::Coin;
        coins.val1 = k + 1;
        level.NormalRewards.list.Add(coins);
        event->Level.Add(level);
    }
    return event;
}

/// A pass event entered with its player record, over a launched player state.
class EventScreenTest : public player_state_testing::PlayerStateTest {
protected:
    EventScreenTest() {
        // The manager's state is static, so what an earlier test left is cleared before the
        // launch.
        EventManager::ResetAll();
        Launch();
    }
    // Objects go first, while the manager still holds the event they were bound to. The screen
    // size is static too and is put back because the list test changes it.
    ~EventScreenTest() override {
        for (auto& object : made)
            if (object) DestroyImmediate(object);
        EventManager::ResetAll();
        Screen::SetSize(1920, 1080);
    }

    // Sets the entered state directly, so no schedule or currency is needed. The returned
    // reference is the manager's own record: what a test writes through it is what the cards read.
    // It ends with the next Enter or reset, which drops that record.
    DideziviPlayerProgression& Enter(int levels, int checkpoint, int current, bool pass = false) {
        EventManager::EnteredEventProgression = PassEvent(levels, checkpoint);
        auto player = MakeShared<DideziviPlayerProgression>();
        player->name = "FoodTruck_Run1";
        player->CurrentLevel = current;
        player->KeyPurchased = pass;
        EventManager::EnteredPlayerProgression = player;
        EventManager::CurrentEvent = "FoodTruck";
        return *player;
    }

    // Records parentless objects alone for the destructor; a child is destroyed with its parent.
    Ref<Object> Make(const std::string& name, const Ref<Object>& parent = {}) {
        auto object = Object::Create(name, parent);
        if (!parent) made.Add(object);
        return object;
    }

    /// A level card with the parts whose state it sets, bound to level `index`; made inactive, so that the test
    /// drives it.
    Ref<UICarnivelEventLevel> Card(int index) {
        auto root = Make("Level");
        root->SetActive(false);
        auto card = root->AddComponent<UICarnivelEventLevel>();
        card->headerGroup = Make("Header", root);
        card->headerGroupGrey = Make("HeaderGrey", root);
        card->completedGreenTick = Make("Won", root);
        card->unlockedIcon = Make("Current", root);
        card->CompletedIcon = Make("Done", root);
        card->NormalRewardCompletedIcon = Make("FreeTick", root);
        card->SpecialRewardCompletedIcon = Make("PassTick", root);
        // These parts start hidden, so one found active afterwards was turned on by the card
        // itself.
        for (const auto& part : {card->completedGreenTick, card->unlockedIcon, card->CompletedIcon})
            part->SetActive(false);
        auto model = MakeShared<CarnivelEventLevelModel>();
        model->index = index;
        // Reads the level from the event that Enter stored; the index must lie within that event's
        // levels.
        model->level = EventManager::CurrentEventProgression().As<DideziviEventProgression>()->Level[index];
        card->Initialize(model);
        return card;
    }

    /// The event screen's component on an inactive object: its operations are called by the test.
    Ref<UI::EventScreenController> Screen_() {
        auto root = Make("EventScreen");
        root->SetActive(false);
        return root->AddComponent<UI::EventScreenController>();
    }

    List<Ref<Object>> made;
};

// Each row enters a fresh event, binds one card and compares seven parts. With blocks of five and
// the player at 3, card 1 is won but its block 0 to 4 is unfinished, so it gets the green tick
// alone. At 7 that block is complete, and card 4 shows its reward ticks as well.
TEST_F(EventScreenTest, CardsShowWonCurrentAndLockedLevelsAndTicksFollowTheCheckpoint) {
    struct Case {
        int checkpoint, current;
        bool pass;
        int index;
        bool header, grey, won, current_, done, freeTick, passTick;
    };
    const Case cases[] = {
        // Three levels won, no checkpoints: the won levels show every tick, the current one its header.
        {0, 3, false, 0, false, false, true, false, true, true, false},
        {0, 3, true, 2, false, false, true, false, true, true, true},
        {0, 3, false, 3, true, false, false, true, false, false, false},
        {0, 3, false, 4, false, true, false, false, false, false, false},
        // With blocks of five the rewards of the block are not the player's yet: a green tick and no reward ticks.
        {5, 3, true, 1, false, false, true, false, false, false, false},
        {5, 7, true, 4, false, false, true, false, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "checkpoint " << c.checkpoint << " current " << c.current << " card "
                                        << c.index);
        Enter(10, c.checkpoint, c.current, c.pass);
        auto card = Card(c.index);
        EXPECT_EQ(card->headerGroup->ActiveSelf(), c.header);
        EXPECT_EQ(card->headerGroupGrey->ActiveSelf(), c.grey);
        EXPECT_EQ(card->completedGreenTick->ActiveSelf(), c.won);
        EXPECT_EQ(card->unlockedIcon->ActiveSelf(), c.current_);
        EXPECT_EQ(card->CompletedIcon->ActiveSelf(), c.done);
        EXPECT_EQ(card->NormalRewardCompletedIcon->ActiveSelf(), c.freeTick);
        EXPECT_EQ(card->SpecialRewardCompletedIcon->ActiveSelf(), c.passTick);
    }
    // A checkpoint reset moves the current level back below a won card: its green tick stays.
    auto& player = Enter(10, 5, 7);
    // Card 6 is won while the player stands at 7. After the fall to 5 it lies ahead of the player
    // again, and Refresh must not take the tick away.
    auto card = Card(6);
    player.CurrentLevel = 5;
    card->Refresh();
    EXPECT_TRUE(card->completedGreenTick->ActiveSelf());
}

TEST_F(EventScreenTest, AWinMovesOnAndALossGoesBackToTheStartOfItsBlock) {
    struct Case {
        int checkpoint, current;
        bool won, lost;
        int after;
    };
    // With blocks of five a loss at 7 falls back to 5. With blocks of three, 6 already starts a
    // block and stays. Without checkpoints a loss at 7 costs nothing, and with neither result the
    // level stands.
    for (const auto& c : {Case{0, 2, true, false, 3}, Case{3, 6, false, true, 6}, Case{5, 7, false, true, 5},
                          Case{0, 7, false, true, 7}, Case{5, 7, false, false, 7}}) {
        SCOPED_TRACE(testing::Message() << "checkpoint " << c.checkpoint << " at " << c.current);
        auto& player = Enter(10, c.checkpoint, c.current);
        // The win is kept on the player's record but the loss on the manager, so both are set anew
        // in each round.
        player.isLevelWon = c.won;
        EventManager::IsLevelLost = c.lost;
        auto screen = Screen_();
        screen->UpdateProgression(*EventManager::CurrentEventProgression().As<DideziviEventProgression>(), player);
        EXPECT_EQ(player.CurrentLevel, c.after);
        EXPECT_FALSE(player.isLevelWon) << "the result is applied once";
        EXPECT_FALSE(EventManager::IsLevelLost);
    }
}

// The cards start at the list's own inset and scroll at every shape; a wide screen once pushed them mid-screen.
TEST_F(EventScreenTest, TheListKeepsItsInsetsAtEveryShapeAndTicksNeedAWonLevel) {
    Enter(10, 0, 0);
    auto screen = Screen_();
    auto content = Make("Content");
    screen->LvlHorizontalLayoutGroup = content->AddComponent<HorizontalLayoutGroup>();
    screen->LvlHorizontalLayoutGroup->padding.left = 120;
    screen->LvlHorizontalLayoutGroup->padding.right = 90;
    // One screen and one layout group serve all three sizes, so an inset changed at one shape
    // would also show at the next.
    for (auto [width, height] : {std::pair{1900, 1000}, std::pair{2160, 1080}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Screen::SetSize(width, height);
        screen->scrollFirstLevel();
        EXPECT_EQ(screen->LvlHorizontalLayoutGroup->padding.left, 120);
        EXPECT_EQ(screen->LvlHorizontalLayoutGroup->padding.right, 90);
    }

    // With nothing won there is no card to tick.
    EXPECT_NO_THROW(screen->disableTickIcons(false, false));
    EXPECT_NO_THROW(screen->playTickAnimation());
}

// A level screen is made once and shown again for every level, inside the event and out of it: its holder keeps
// one copy of the event's decoration and loses it when the screen shows outside the event.
TEST_F(EventScreenTest, ALevelScreenShowsTheEventsDecorationOnlyInsideTheEvent) {
    // The decorations are made from the content in the source tree, so the folder has to be set
    // before the first one is loaded.
    SceneLoader::SetContentFolder(std::string(PANTROVA_SOURCE_DIR) + "/content");
    auto holder = Make("EventDecoration");
    // Stands for a decoration left from an earlier showing; assigning outside the event has to
    // clear it although nothing new is made.
    Object::Create("Stale", holder);

    EXPECT_FALSE(EventDecoration::Assign(holder, "foodtruck_goal")) << "outside the event";
    EXPECT_EQ(holder->ChildCount(), 0);

    Enter(3, 0, 0);
    auto shown = EventDecoration::Assign(holder, "foodtruck_goal");
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->FindChild("Badge/Truck"));
    // Compares the objects themselves: a second copy with the same look would fail here.
    EXPECT_EQ(EventDecoration::Assign(holder, "foodtruck_goal"), shown) << "shown again, not made again";
    EXPECT_EQ(holder->ChildCount(), 1);
    auto other = EventDecoration::Assign(holder, "foodtruck_powerups");
    ASSERT_TRUE(other);
    EXPECT_EQ(holder->ChildCount(), 1) << "another decoration takes the place of the first";

    EXPECT_FALSE(EventDecoration::Assign(holder, "")) << "an event without a decoration for the screen";
    EXPECT_EQ(holder->ChildCount(), 0);

    // Clearing the current event's name is enough to be outside, even with both entered records
    // still set.
    EventManager::CurrentEvent.clear();
    EventDecoration::Assign(holder, "foodtruck_goal");
    EXPECT_EQ(holder->ChildCount(), 0) << "left the event";
}

TEST(SagaMapTest, ThePathRunsOverTheStagesBetweenTwoLevels) {
    SagaMapTransitionHandler handler;
    // Six stages with indices 0 to 5. The level numbers start at 100, so a path that looked stages
    // up by them would not give the counts below.
    for (int s = 0; s < 6; ++s) {
        SagaMapLevelStage stage;
        stage.levelNumber = 100 + s;
        // Null references are enough, because the test counts the pieces and does not touch them.
        for (int piece = 0; piece < 2; ++piece)
            stage.traversalObjects.Add(Ref<Object>());
        handler.mapStagesListObj.mapStagesList.Add(stage);
    }
    // Levels count from 1 here and both ends are left out: between 2 and 5 lie levels 3 and 4, at
    // indices 2 and 3. Neighbours such as 3 and 4 have nothing between them.
    EXPECT_EQ(handler.GetTraversalPath(2, 5).Count(), 4) << "stages 2 and 3, two pieces each";
    EXPECT_EQ(handler.GetTraversalPath(3, 4).Count(), 0);
    EXPECT_EQ(handler.GetTraversalPath(4, 40).Count(), 4) << "stages past the table are none";
}

// Car and waypoints are children of one map object, so destroying it removes them all.
class CarTest : public testing::Test {
protected:
    ~CarTest() override { DestroyImmediate(world); }
    Ref<Object> world = Object::Create("Map");
};

TEST_F(CarTest, TheCarDrivesRoundItsWaypointsWithEachLegsLook) {
    auto car = Object::Create("Car", world);
    // The car stays inactive until its sprite, looks and waypoints are filled in; activating it
    // starts the drive.
    car->SetActive(false);
    auto sprite = car->AddComponent<SpriteRenderer>();
    auto drive = car->AddComponent<CarTransform>();
    drive->carSprite = sprite;
    drive->up = "car_up";
    drive->down = "car_down";
    drive->right = "car_right";
    drive->left = "car_left";
    const Vec3 points[] = {{0, 0, 0}, {8, 0, 0}, {8, 8, 0}};
    const CarTransform::Direction looks[] = {CarTransform::Direction::RIGHT, CarTransform::Direction::UP,
                                             CarTransform::Direction::LEFT};
    // The points are A, B and C in order. Each carries the look and sorting order of the leg that
    // leaves it: right with 10, up with 11, left with 12.
    for (int i = 0; i < 3; ++i) {
        auto point = Object::Create("Point", world);
        point->transform().SetPosition(points[i]);
        drive->wayPointList.Add({point, looks[i], 10 + i});
    }
    car->SetActive(true);
    Engine::RunFrame(0.02f);
    Engine::RunFrame(0.02f);
    EXPECT_EQ(sprite->sprite, "car_right") << "the first leg has no length: A's look at once";
    EXPECT_EQ(sprite->sortingOrder, 10);
    EXPECT_FLOAT_EQ(drive->moveTime, 2) << "8 units at 4 a second";
    // These frames last 2.2 seconds: longer than the 2 seconds to B, shorter than the 4 it takes
    // to reach C.
    for (int i = 0; i < 110; ++i)
        Engine::RunFrame(0.02f);
    EXPECT_EQ(sprite->sprite, "car_up") << "on the leg from B";
    EXPECT_EQ(sprite->sortingOrder, 11);
    car->SetActive(false);
    const Vec3 stopped = car->transform().Position();
    // One more second would carry a moving car 4 units up. The leg from B runs along y, so that is
    // the axis compared.
    for (int i = 0; i < 50; ++i)
        Engine::RunFrame(0.02f);
    EXPECT_EQ(car->transform().Position().y, stopped.y) << "disabled, it stands";
}

} // namespace
