// The contact hazards: what their touch does to a protected mission object and, by the hit count,
// to a vehicle; which touch each member answers; and that fired projectiles are let through.

#include "HazardsFixture.h"

#include "engine/render/SpriteRenderer.h"
#include "game/hazards/ContactHazard.h"
#include "game/vehicles/explosionMaster.h"

namespace hazards_test {
namespace {

// One hazard component under test. `trigger` sets both the collider it gets and the kind of touch
// `strike` delivers. `hasKilled` is what `killed()` must return after a touch that counts, so it
// is false for a member that is no `KillingHazard` or leaves the flag unset.
struct Member {
    const char* type;
    bool trigger;
    bool hasKilled;
};

// The rows mix the two flags: lava is a trigger that still records a kill, so neither flag can be
// derived from the other.
constexpr Member kMembers[] = {{"Attack", false, true}, {"Thorn", false, true}, {"lava", true, true}, {"AttackSaber", true, false}};

// The collider's trigger flag must come from the same `Member` that `strike` reads, or the test
// would deliver a touch the hazard's collider could not produce.
Json hazard(const Member& m, const std::string& name = "Hazard", float x = 5) {
    Json collider = {{"type", "BoxCollider2D"}, {"isTrigger", m.trigger}};
    return {{"name", name},
            {"transform", {{"position", {x, 0}}}},
            {"components", {{{"type", "RigidBody2D"}, {"bodyType", "static"}}, collider, {{"type", m.type}}}}};
}

// The explosion child starts inactive, so finding it active later proves the touch broke the
// object. The Label child is there to show that sprites below the top object are hidden too.
Json protectedGoods() {
    Json explosion = sprite("ObjectExplosion");
    explosion["active"] = false;
    return body("Goods", {0, 0}, {{{"type", "SpriteRenderer"}}, {{"type", "LevelObjects"}, {"levelObject", "Dynamite"}}, {{"type", "impact"}}},
                {sprite("Label"), explosion});
}

class ContactHazards : public HazardsFixture, public testing::WithParamInterface<Member> {
protected:
    // Delivers the kind of touch this member answers: a trigger entry for an area, a contact for a
    // solid one. Tests of the opposite kind must call `touch` or `enter` directly.
    void strike(const std::string& hazardName, const std::string& other) {
        if (GetParam().trigger) enter(hazardName, other);
        else touch(hazardName, other);
    }
    // The cast gives null both for a missing component and for one that is no `KillingHazard`, so
    // either case reads as not killed instead of crashing.
    bool killed(const std::string& name = "Hazard") {
        const engine::Component* c = object(name).getComponent(GetParam().type);
        const auto* k = dynamic_cast<const game::KillingHazard*>(c);
        return k && k->killed;
    }
};

TEST_P(ContactHazards, AProtectedObjectTouchingItBreaksAndTheLevelFailsOneRealSecondLater) {
    startHazards({hazard(GetParam()), protectedGoods()});
    strike("Hazard", "Goods");
    EXPECT_TRUE(object("Goods/ObjectExplosion").activeSelf());
    EXPECT_FALSE(get<engine::SpriteRenderer>("Goods/Label").enabled());
    EXPECT_TRUE(get<engine::Collider2D>("Goods").isTrigger());
    EXPECT_TRUE(level().missionEnd) << "in the frame of the touch";
    EXPECT_EQ(killed(), GetParam().hasKilled);
    // The tolerance is one and a half frames at 60 per second, 0.025 s, because the window can
    // only open on a frame boundary.
    EXPECT_NEAR(realSecondsUntilFailed(), 1.0, 1.5 / 60);
    EXPECT_TRUE(object("Hazard").activeSelf()) << "the hazard itself stays as it was";
    EXPECT_EQ(get<engine::Collider2D>("Hazard").isTrigger(), GetParam().trigger);
}

TEST_P(ContactHazards, TwoHazardsOnOneObjectInOneFrameOpenOneFailedWindow) {
    startHazards({hazard(GetParam()), hazard(GetParam(), "Second", -5), protectedGoods()});
    // The pulses are compared with the count before the touches, so those from starting the level
    // do not matter.
    const int before = pulses(platform::HapticKind::Selection);
    strike("Hazard", "Goods");
    strike("Second", "Goods");
    EXPECT_NEAR(realSecondsUntilFailed(), 1.0, 1.5 / 60);
    // Two more seconds, long enough for a second one-second wait begun in the same frame to open
    // its window and raise the count to 2.
    eng.frames(120);
    EXPECT_EQ(pulses(platform::HapticKind::Selection) - before, 1) << "one window opened, with its one pulse";
}

TEST_P(ContactHazards, TheOtherKindOfTouchAndAnUnprotectedObjectDoNothing) {
    startHazards({hazard(GetParam()), protectedGoods(), body("Rock", {-3, 0})});
    // A solid hazard does not answer a trigger entry, nor an area a contact.
    if (GetParam().trigger) touch("Hazard", "Goods");
    else enter("Hazard", "Goods");
    // The right kind of touch this time, but Rock carries neither `LevelObjects` nor `impact`, so
    // the missing protection alone has to stop it.
    strike("Hazard", "Rock");
    EXPECT_FALSE(object("Goods/ObjectExplosion").activeSelf());
    EXPECT_FALSE(level().missionEnd);
    EXPECT_FALSE(killed());
}

TEST_P(ContactHazards, AVehicleTouchingItGetsTheHitCountHundredWhateverItsKindAndHits) {
    for (const char* kind : {"canDie", "cannotDie"}) {
        startHazards({hazard(GetParam()), vehicle("Car", {{"vehicleHealthType", kind}})});
        auto& counter = get<game::explosionMaster>("Car/Holder");
        // Starting from 2 tells setting from adding: a hazard that added its hundred would leave
        // 102.
        counter.actualExplosionCount = 2;
        strike("Hazard", "Car/Body");
        EXPECT_EQ(counter.actualExplosionCount, 100) << kind;
        EXPECT_EQ(killed(), GetParam().hasKilled) << kind;
        // The touch only writes the count; the explosion is looked for after a frame, once the
        // counter has had its update.
        eng.frames(1);
        EXPECT_TRUE(counter.explosionStarted) << kind << ": 100 is past its three allowed hits";
    }
}

TEST_P(ContactHazards, AProjectileTouchingItIsNotTheVehicleThatFiredIt) {
    Json car = vehicle("Car");
    // The index must pick the vehicle's Body child, since the missile is looked up below as
    // "Car/Body/Missile". Being nested there makes it part of the car's hierarchy, which a plain
    // search for a parent vehicle would accept.
    car["children"][1]["children"] = Json::array({body("Missile", {2, 0}, {{{"type", "missileObj"}}})});
    startHazards({hazard(GetParam()), car});
    strike("Hazard", "Car/Body/Missile");
    EXPECT_EQ(get<game::explosionMaster>("Car/Holder").actualExplosionCount, 0);
    EXPECT_FALSE(killed());
    EXPECT_FALSE(level().missionEnd);
}

TEST_P(ContactHazards, AVehicleWithoutExplosionObjectsKeepsItsCountButTheHazardStillCounts) {
    // With an empty explosion list the counter stays at 0 instead of going to 100, while the
    // hazard's own flag is still set as for a normal vehicle.
    startHazards({hazard(GetParam()), vehicle("Car", {{"ExplosionsObj", Json::array()}, {"explosionsCount", 0}})});
    strike("Hazard", "Car/Wheel");
    EXPECT_EQ(get<game::explosionMaster>("Car/Holder").actualExplosionCount, 0);
    EXPECT_EQ(killed(), GetParam().hasKilled);
}

// The component name becomes the last part of the test name, such as ".../lava", so each `type`
// must be unique and made of characters GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(Members, ContactHazards, testing::ValuesIn(kMembers),
                         [](const auto& info) { return std::string(info.param.type); });

} // namespace
} // namespace hazards_test
