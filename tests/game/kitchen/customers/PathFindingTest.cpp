/*
 * Checks the path search and the step-by-step walk on bare geometry, without a kitchen or a frame
 * loop. Three squares around one centre serve as obstacle, ring of corners and outer boundary.
 * MoveTransform plans pathPoints across them, and Step, called by hand, moves the chef along that
 * path until isPathPending drops. Arrival comes through the callback given with the move, while
 * the events list records what the mover reports about its remaining path.
 */
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "game/kitchen/customers/CharacterTransform.h"

#include <gtest/gtest.h>

namespace {

// The argument is half the side, so 1.5 gives a square of 3 by 3 around the origin. The points run
// counter-clockwise from the lower left.
Ref<PolygonCollider2D> Square(const Ref<Object>& root, const char* name, float half) {
    auto object = Object::Create(name, root);
    auto polygon = object->AddComponent<PolygonCollider2D>();
    polygon->points = List<Vec2>{{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    return polygon;
}

/// A floor of 20 by 20 with a 2 by 2 counter in the middle and corners 0.5 off it.
class PathFindingTest : public ::testing::Test {
protected:
    PathFindingTest() {
        root = Object::Create("Floor");
        chef = Object::Create("Chef", root);
        mover.player = chef;
        mover.obstacleArea = Square(root, "Counter", 1);
        mover.walkableArea = Square(root, "Corners", 1.5f);
        mover.boundaryArea = Square(root, "Floor", 10);
        // At speed 10 a step of 0.02 s covers 0.2 units, so a straight line of 10 units takes
        // about 50 steps.
        mover._speed = 10;
        mover.RemainingPath = [this](float, bool pending) { events.Add(pending ? "pending" : "idle"); };
    }
    ~PathFindingTest() override { DestroyImmediate(root); }

    // The depth of 0.5 differs from the 0 of the targets, so a walk that copied the target's depth
    // would show.
    void Place(float x, float y) { chef->transform().SetPosition({x, y, 0.5f}); }
    Vec3 At() const { return chef->transform().Position(); }
    /// Steps until the walk ends; the number of steps taken.
    int Walk(int limit = 1000) {
        // The limit ends the loop if a walk never completes; the caller's position checks then
        // fail instead of the test hanging.
        int steps = 0;
        while (mover.isPathPending && steps < limit) {
            mover.Step(0.02f);
            ++steps;
        }
        return steps;
    }

    Ref<Object> root, chef;
    CharacterTransform mover;
    List<std::string> events;
};

TEST_F(PathFindingTest, AClearLineIsAPathOfTwoPointsAndTheWalkEndsOnTheTargetKeepingDepth) {
    Place(-5, 3);
    int reached = 0;
    EXPECT_FALSE(mover.MoveTransform(Vec3{5, 3, 0}, [&] { ++reached; }));
    ASSERT_EQ(mover.pathPoints.Count(), 2);
    Walk();
    EXPECT_EQ(reached, 1);
    EXPECT_FLOAT_EQ(At().x, 5);
    EXPECT_FLOAT_EQ(At().y, 3);
    EXPECT_FLOAT_EQ(At().z, 0.5f);
    EXPECT_EQ(mover.movingDirection, (Vec2{-1, 0})) << "a finished walk turns the character left";
}

TEST_F(PathFindingTest, AWalkBehindTheCounterGoesRoundTheCornersTheSearchReachesFirst) {
    Place(-5, 0);
    bool reached = false;
    mover.MoveTransform(Vec3{5, 0, 0}, [&] { reached = true; });
    // The straight line crosses the counter, so the path is start, two corners, target. The way
    // over the upper corners is just as long, and the checks below pin which of the two the search
    // settles on.
    ASSERT_EQ(mover.pathPoints.Count(), 4);
    EXPECT_EQ(mover.pathPoints[1], (Vec3{-1.5f, -1.5f, 0}));
    EXPECT_EQ(mover.pathPoints[2], (Vec3{1.5f, -1.5f, 0}));
    EXPECT_EQ(mover.pathPoints[3], (Vec3{5, 0, 0}));
    Walk();
    EXPECT_TRUE(reached);
    EXPECT_NEAR(At().x, 5, 1e-4);
}

TEST_F(PathFindingTest, ATargetInsideTheCornersIsPushedOntoTheNearestEdge) {
    Place(-5, 0);
    // The point lies 0.3 from the right edge of the ring and 1.3 from the top edge, so x moves to
    // 1.5 and y stays. The second point, outside the floor, is brought back to the edge at x = 10
    // in the same way.
    Vec2 pushed = mover.NormalizedThepointInsideObstacle({1.2f, 0.2f});
    EXPECT_NEAR(pushed.x, 1.5f, 1e-5);
    EXPECT_NEAR(pushed.y, 0.2f, 1e-5);
    Vec2 outside = mover.NormalizedThepointOutsideBoundary({14, 3});
    EXPECT_NEAR(outside.x, 10, 1e-5);
    EXPECT_NEAR(outside.y, 3, 1e-5);
}

TEST_F(PathFindingTest, ATargetWithinTheStoppingDistanceCompletesAtOnceAfterReportingNoPath) {
    Place(2, 2);
    // The target is about 0.14 away. The order of the events matters: the idle report has to come
    // before the arrival callback.
    mover.MoveTransform(Vec3{2.1f, 2.1f, 0}, [&] { events.Add("reached"); });
    EXPECT_EQ(events, (List<std::string>{"idle", "reached"}));
}

TEST_F(PathFindingTest, TheCheapestCandidateIsChosenAndAnEmptyListReportsAnError) {
    Place(-5, 0);
    // The first target needs the way round the counter, about 10.6 units, while the other two are
    // 4 units away in a clear line.
    mover.MoveTransform(List<Vec3>{{5, 0, 0}, {-5, 4, 0}, {-5, -4, 0}}, [] {});
    EXPECT_EQ(mover.pathPoints.back(), (Vec3{-5, 4, 0})) << "equal lengths: the first of them";
    mover.ResetData();
    int errors = 0;
    mover.onErrorCallback = [&] { ++errors; };
    EXPECT_TRUE(mover.MoveTransform(List<Vec3>{}, [] {}));
    EXPECT_EQ(errors, 1);
}

TEST_F(PathFindingTest, AMoveMadeDuringAWalkStartsTheNewPathAtItsFirstTarget) {
    Place(-5, 0);
    mover.MoveTransform(Vec3{5, 0, 0}, [] {});
    // Thirty steps cover 6 units. The first leg is about 3.8 long and the second 3, so the walk is
    // interrupted between the two corners.
    for (int i = 0; i < 30; ++i)
        mover.Step(0.02f); // on the second leg of four points
    ASSERT_TRUE(mover.isPathPending);
    bool reached = false;
    mover.MoveTransform(Vec3{-8, 8, 0}, [&] { reached = true; });
    // Point 0 is the start of the new path, so the walk has to aim at point 1. An index kept from
    // the old walk would skip part of the new path.
    EXPECT_EQ(mover.currentPathPoint, 1);
    EXPECT_EQ(mover._nextTarget, mover.pathPoints[1]);
    Walk();
    EXPECT_TRUE(reached);
    EXPECT_NEAR(At().x, -8, 1e-4);
    EXPECT_NEAR(At().y, 8, 1e-4);
}

TEST_F(PathFindingTest, ASpeedMultiplierOfZeroHoldsTheCharacterWithThePathPending) {
    Place(-5, 3);
    mover.speedMultipler = 0;
    mover.MoveTransform(Vec3{5, 3, 0}, [] {});
    for (int i = 0; i < 50; ++i)
        mover.Step(0.02f);
    EXPECT_TRUE(mover.isPathPending);
    EXPECT_FLOAT_EQ(At().x, -5);
}

} // namespace
