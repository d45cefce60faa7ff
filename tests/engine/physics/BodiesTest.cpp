#include "PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

class Bodies : public PhysicsFixture {};

TEST_F(Bodies, ABoxFallsOntoTheGroundAndStaysThere) {
    ground();
    GameObject& box = dynamicBox("Box", {0, 5});
    steps(10);
    EXPECT_LT(at(box).y, 5.f) << "gravity pulls the box down";
    EXPECT_LT(box.getComponent<RigidBody2D>()->velocity().y, 0.f);
    steps(200);
    EXPECT_NEAR(at(box).y, 0.5f, 0.02f) << "resting on the ground's top at y = 0";
    float restingY = at(box).y;
    steps(100);
    EXPECT_NEAR(at(box).y, restingY, 1e-3f);
    EXPECT_NEAR(box.transform().rotation(), 0.f, 0.1f);
}

} // namespace
