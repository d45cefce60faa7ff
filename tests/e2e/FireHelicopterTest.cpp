// The fire helicopter played headless with scripted touches: it lifts off, flies up beside a fire,
// and its water, switched by the large action button, falls ahead of it and puts the fire out.

#include "DriveLevelFixture.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/props/Fire.h"
#include "game/vehicles/VehicleHealth.h"
#include "game/vehicles/tools/cement_mixer_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using e2e_support::DriveLevels;

class FireHelicopter : public DriveLevels {
protected:
    const engine::ParticleSystem& water() { return *find(kWater).getComponent<engine::ParticleSystem>(); }
    int waterWhere(const std::function<bool(engine::Vec2)>& where) {
        const auto& ps = water().particles();
        return static_cast<int>(std::count_if(ps.begin(), ps.end(), [&](const auto& p) { return where(p.position); }));
    }
    static constexpr const char* kWater = "FireHelicopter/Body/WaterHose/water";
};

TEST_F(FireHelicopter, HoversBesideTheFireAndSpraysItOut) {
    start("DriveFireHelicopter");
    ASSERT_EQ(control->activeVehicle()->name(), "FireHelicopter");
    auto* fire = find("Fire").getComponent<game::Fire>();
    auto* nozzle = find(kWater).getComponent<game::cement_mixer_script>();
    auto* icon = find("Canvas/ControlsWindow/ActionButtonLarge/Water").getComponent<engine::Image>();
    ASSERT_TRUE(fire && nozzle && icon);
    EXPECT_TRUE(find("Canvas/ControlsWindow/UpDownGroup").activeSelf());
    EXPECT_TRUE(find("Canvas/ControlsWindow/ActionButtonLarge").activeSelf());
    EXPECT_TRUE(icon->gameObject().activeSelf()) << "the water icon on the button";
    // It can be shot down like the helicopter it is built on: its damage record, its explosions.
    engine::GameObject& root = find("FireHelicopter");
    auto* health = root.getComponent<game::VehicleHealth>();
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->ExplosionsObj.size(), 3u);
    for (const auto& e : health->ExplosionsObj) EXPECT_TRUE(e && e->parent()->name() == "Explosions");
    EXPECT_NE(game::destructionCounter(root), nullptr);
    const engine::Vec2 ground = at("FireHelicopter/Body");

    // Up off the ground, then a little way right: the fire below and ahead of the nose.
    play({"1 touch-begin 0 UpDownGroup/UpButton", "70 touch-end 0 UpDownGroup/UpButton",
          "80 touch-begin 0 RightLeftGroup/RightButton", "110 touch-end 0 RightLeftGroup/RightButton"});
    frames(150);
    const engine::Vec2 hover = at("FireHelicopter/Body");
    EXPECT_GT(hover.y, ground.y + 2.5f) << "lifted off";
    EXPECT_GT(hover.x, ground.x + 1) << "flew right";
    EXPECT_LT(hover.x, at("Fire").x - 2) << "still short of the fire";
    EXPECT_EQ(water().particleCount(), 0) << "dry until the button";

    play({"1 tap 0 ActionButtonLarge"});
    frames(30);
    EXPECT_TRUE(nozzle->pour);
    EXPECT_GT(water().particleCount(), 100) << "it sprays";
    EXPECT_FLOAT_EQ(icon->color.a, 245.f / 255.f) << "the icon darkens while it sprays";
    const engine::Vec2 tip = at(kWater);
    EXPECT_EQ(waterWhere([&](engine::Vec2 p) { return p.x < tip.x - 0.2f || p.y > tip.y + 0.2f; }), 0)
        << "only down and ahead of the nozzle";

    int outAfter = 0;
    for (; outAfter < 600 && !fire->fireExtinguished; ++outAfter) frames(1);
    EXPECT_TRUE(fire->fireExtinguished) << "the hovering helicopter's water puts the fire out";
    EXPECT_LT(outAfter, 360) << "within a few seconds";

    play({"1 tap 0 ActionButtonLarge"});
    frames(100);
    EXPECT_FALSE(nozzle->pour);
    EXPECT_FLOAT_EQ(icon->color.a, 1.f);
    EXPECT_EQ(water().particleCount(), 0) << "turned off, the last drops have fallen";
}

} // namespace
