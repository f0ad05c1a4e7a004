/*
 * Checks point and ray queries against colliders placed in the running scene. The fixture creates
 * one object per collider, sets its transform before adding the component, and remembers it so
 * that teardown can destroy it. The queries are static and take no scene argument, so a collider
 * left behind by one test could be found by the next.
 */
#include "engine/physics/Physics2D.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

namespace {

class Physics2DTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Runs after a failed ASSERT too, so an early return leaves no colliders behind. Empty
        // references are skipped.
        for (auto& o : made)
            if (o) DestroyImmediate(o);
    }
    template <class C>
    Ref<C> Make(const char* name, Vec3 at, float rotation = 0, Vec3 scale = Vec3::One()) {
        auto o = Object::Create(name);
        o->transform().localPosition = at;
        o->transform().localRotation = rotation;
        o->transform().localScale = scale;
        made.push_back(o);
        return o->AddComponent<C>();
    }
    std::vector<Ref<Object>> made;
};

TEST_F(Physics2DTest, OverlapPointFollowsShapeScaleAndRotation) {
    // The box reaches 1 along its long axis and 0.5 across it. Both (0.6, 0.6) and (0.6, -0.6) lie
    // about 0.85 from the centre, so the 45 degree turn alone decides which one hits.
    auto box = Make<BoxCollider2D>("Box", {0, 0}, 45, {2, 1, 1});
    auto circle = Make<CircleCollider2D>("Circle", {10, 0});
    circle->radius = 1;
    circle->offset = {0, 1};
    auto triangle = Make<PolygonCollider2D>("Triangle", {0, 10}, 0, {-1, 1, 1});
    triangle->points = List<Vec2>(std::vector<Vec2>{{0, 0}, {2, 0}, {0, 2}});
    struct Case {
        Vec2 point;
        const char* hit;
    } cases[] = {
        {{0.6f, 0.6f}, "Box"},                                  // along the long, rotated axis
        {{0.6f, -0.6f}, nullptr},                               // across it, outside the short side
        {{10, 1.9f}, "Circle"},                                 // the offset moves the circle up
        {{10, -0.5f}, nullptr},   {{-0.5f, 10.5f}, "Triangle"}, // mirrored to the left
        {{0.5f, 10.5f}, nullptr},
    };
    for (const Case& c : cases) {
        auto found = Physics2D::OverlapPoint(c.point);
        EXPECT_EQ(found ? found->object().Name() : std::string(), c.hit ? c.hit : "") << c.point.x << "," << c.point.y;
    }
    // The same point hit the box above, so the miss comes from disabling it.
    box->SetEnabled(false);
    EXPECT_FALSE(Physics2D::OverlapPoint({0.6f, 0.6f}));
}

TEST_F(Physics2DTest, RaycastFindsTheNearestAndHonoursLayersAndDistance) {
    auto near = Make<BoxCollider2D>("Near", {3, 0});
    auto far = Make<BoxCollider2D>("Far", {6, 0});
    far->object().SetLayer(5);
    // The direction has length 2, yet the distance below is in world units: the near face is at 3
    // - 0.5 = 2.5.
    auto hit = Physics2D::Raycast({0, 0}, {2, 0});
    ASSERT_TRUE(hit);
    // NOLINTBEGIN(bugprone-unchecked-optional-access): asserted above
    EXPECT_EQ(hit->collider, near);
    EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.x, -1, 1e-4f);
    // NOLINTEND(bugprone-unchecked-optional-access)
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}).size(), 2u);
    // The mask has a bit per layer, so 1 << 5 passes over the nearer box, which was not put on
    // layer 5.
    auto onlyFar = Physics2D::Raycast({0, 0}, {1, 0}, 100, 1 << 5);
    ASSERT_TRUE(onlyFar);
    EXPECT_EQ(onlyFar->collider, far); // NOLINT(bugprone-unchecked-optional-access): asserted above
    // The ray ends at 2, short of the face at 2.5.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2));
    // Without a direction, a ray that starts outside every box hits nothing; the one below starts
    // at the near box's centre.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));
    auto inside = Physics2D::Raycast({3, 0}, {0, 0});
    ASSERT_TRUE(inside) << "a ray starting inside hits";
    EXPECT_EQ(inside->distance, 0) << "at once"; // NOLINT(bugprone-unchecked-optional-access): asserted above
}

} // namespace
