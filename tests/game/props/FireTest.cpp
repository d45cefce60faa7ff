/*
 * Checks how burning props answer to water: a fire's strength, flames, steam and box, and the
 * trees, heat boxes and rocks that follow a fire. A test loads a scene from JSON text, may wet the
 * fire through water() or a real spray, runs frames and reads the components back. A hit changes
 * fireCollisionCount, and the next frame step turns that count into percentageExtinguish and
 * fireExtinguished, so a step must come between the hits and the check. Steps last 0.02 s and a
 * weakened fire regains 20 hits on a one-second tick, so the number of steps matters too.
 */
#include "PropsFixture.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/props/Volcanorock.h"
#include "game/props/burning_Tree.h"
#include "game/props/fireCollider.h"

#include <cmath>

namespace props_test {
namespace {

// A fire of `hits` with two flames (rate 50 / 100 particles, rate 20 / 40), its steam, and the
// two hoses that may wet it.
std::string fireScene(const std::string& hits, const std::string& more = "") {
    // Both arguments are pasted into the JSON as text, so `more` must bring its own leading comma.
    // The paths in waterSmoke and fireObj name the children below and have to change with them.
    return R"({"name": "Hose", "tag": "waterSpray"}, {"name": "GardenHose"},
      {"name": "Fire", "components": [{"type": "BoxCollider2D", "size": [1, 2], "offset": [0, 1]},
         {"type": "Fire", "maxParticleColliions": )" + hits + R"(, "waterSmoke": "Fire/Steam", "fireObj": ["Fire/Flame", "Fire/Ember"]}],
       "children": [
         {"name": "Steam", "components": [{"type": "ParticleSystem", "emissionEnabled": false, "rateOverTime": 30}]},
         {"name": "Flame", "components": [{"type": "ParticleSystem", "rateOverTime": 50, "maxParticles": 100}, {"type": "fireEmisssionRate"}]},
         {"name": "Ember", "components": [{"type": "ParticleSystem", "rateOverTime": 20, "maxParticles": 40}, {"type": "fireEmisssionRate"}]}]})" +
           more;
}

class FireTest : public PropsFixture {
protected:
    game::Fire& fire() { return get<game::Fire>("Fire"); }
    engine::ParticleSystem& emitter(const std::string& path) { return get<engine::ParticleSystem>(path); }
    void hits(int n) {
        for (int i = 0; i < n; ++i) water("Fire", "Hose");
    }
};

TEST_F(FireTest, TenNetHitsPutItOutInTheNextFrameStepForGoodAndTakeItsBoxAndSteam) {
    loadLevel(fireScene("10"), "");
    step(1);
    // Nine hits with a step after each take about 0.2 s, well before the first regrowth tick, so
    // the strength is exactly 1 - 9/10 = 0.1.
    for (int i = 0; i < 9; ++i) {
        hits(1);
        step(1);
    }
    EXPECT_FALSE(fire().fireExtinguished);
    EXPECT_NEAR(fire().percentageExtinguish, 0.1f, 1e-5f);
    hits(1);
    EXPECT_FALSE(fire().fireExtinguished) << "the frame step decides";
    step(1);
    EXPECT_TRUE(fire().fireExtinguished);
    EXPECT_FALSE(fire().increaseFire);
    EXPECT_EQ(find("Fire").getComponent<engine::BoxCollider2D>(), nullptr);
    EXPECT_FALSE(find("Fire/Steam").activeSelf());
    // Four seconds would hold several regrowth ticks, so a count still at 10 shows that they have
    // stopped.
    step(200);
    EXPECT_TRUE(fire().fireExtinguished) << "no regrowth once out";
    EXPECT_EQ(fire().fireCollisionCount, 10);
}

TEST_F(FireTest, ABurningFireGrowsBackTwentyHitsASecondAndShowsFullFlamesBelowZero) {
    loadLevel(fireScene("10"), "");
    step(1);
    // Strength is 1 - count / 10, held at 1 at most: 5 hits give 0.5, then the tick takes 20 off
    // and leaves -15, which would be 2.5 without the limit. Fifteen more hits reach 0, still full
    // strength, and the sixteenth gives 0.9.
    hits(5);
    step(1);
    EXPECT_FLOAT_EQ(fire().percentageExtinguish, 0.5f);
    step(50); // past one game second since the start: the first tick
    EXPECT_FLOAT_EQ(fire().fireCollisionCount, -15);
    EXPECT_FLOAT_EQ(fire().percentageExtinguish, 1);
    step(100);
    EXPECT_FLOAT_EQ(fire().fireCollisionCount, -15) << "a fire at full strength does not grow";
    hits(15);
    step(1);
    EXPECT_FLOAT_EQ(fire().percentageExtinguish, 1) << "15 hits only pay back the regrowth";
    hits(1);
    step(1);
    EXPECT_FLOAT_EQ(fire().percentageExtinguish, 0.9f);
}

TEST_F(FireTest, EachHitScalesTheFlamesByTheStrengthBeforeIt) {
    loadLevel(fireScene("10"), "");
    step(1);
    hits(1);
    EXPECT_FLOAT_EQ(emitter("Fire/Flame").rateOverTime, 50) << "strength 1 before the first hit";
    step(1);
    // The second hit sees strength 0.9, so 50 becomes 45 and 100 becomes 90. The third sees 0.8
    // and gives Ember 40 x 0.8 = 32; scaling the already reduced 36 would give less, so each hit
    // has to start from the original values.
    hits(1);
    EXPECT_FLOAT_EQ(emitter("Fire/Flame").rateOverTime, 45);
    EXPECT_EQ(emitter("Fire/Flame").maxParticles, 90);
    EXPECT_FLOAT_EQ(emitter("Fire/Ember").rateOverTime, 18);
    EXPECT_EQ(emitter("Fire/Ember").maxParticles, 36);
    step(1);
    hits(1);
    EXPECT_EQ(emitter("Fire/Ember").maxParticles, 32);
}

TEST_F(FireTest, SteamRisesWhileHitsArriveAndHalfASecondBeyond) {
    // A hundred hits keep the fire burning, so the steam can stop only by its own delay. It is
    // still on 25 steps (0.5 s) after the hit and off after 27.
    loadLevel(fireScene("100"), "");
    step(1);
    EXPECT_FALSE(emitter("Fire/Steam").emissionEnabled);
    hits(1);
    step(1);
    EXPECT_TRUE(emitter("Fire/Steam").emissionEnabled);
    step(24);
    EXPECT_TRUE(emitter("Fire/Steam").emissionEnabled);
    step(2);
    EXPECT_FALSE(emitter("Fire/Steam").emissionEnabled);
}

TEST_F(FireTest, WaterFromAnUntaggedEmitterDoesNothing) {
    // One accepted hit would put this fire out, so a single wrongly counted contact fails the
    // test.
    loadLevel(fireScene("1"), "");
    step(1);
    for (int i = 0; i < 5; ++i) {
        water("Fire", "GardenHose");
        step(1);
    }
    EXPECT_EQ(fire().fireCollisionCount, 0);
    EXPECT_FALSE(fire().fireExtinguished);
    EXPECT_FALSE(emitter("Fire/Steam").emissionEnabled);
    EXPECT_FLOAT_EQ(emitter("Fire/Flame").rateOverTime, 50);
}

TEST_F(FireTest, AFireThatTakesNoHitsIsReportedAndGoesOutAtTheFirstOne) {
    engine::LogCapture log;
    // With a maximum of 0 the strength cannot come from count / maximum, as 0 / 0 is not a number.
    // It has to stay at 1 until the first hit, and going out must not leave NaN behind.
    loadLevel(fireScene("0"), "");
    step(3);
    EXPECT_TRUE(log.contains("'Fire': maxParticleColliions must be above 0"));
    EXPECT_FLOAT_EQ(fire().percentageExtinguish, 1);
    EXPECT_FALSE(fire().fireExtinguished);
    hits(1);
    step(1);
    EXPECT_TRUE(fire().fireExtinguished);
    EXPECT_FALSE(std::isnan(fire().percentageExtinguish));
}

TEST_F(FireTest, RealSprayOnTheFiresLayerPutsItOutAndAnUntaggedSprayDoesNot) {
    // The hoses point at the box of the fire from the left, side by side at different heights.
    const std::string spray = R"(, "components": [{"type": "ParticleSystem", "rateOverTime": 200, "startSpeed": [10, 10],
        "startLifetime": [1, 1], "startSize": [0.1, 0.1], "shapeAngle": 0, "shapeRadius": 0.01, "shapeRotation": -90,
        "simulationSpace": "world", "collision": true, "collidesWith": ["Default"]}]})";
    for (const char* tag : {"waterSpray", "Untagged"}) {
        SCOPED_TRACE(tag);
        // Cutting the hoses off the front of fireScene() leaves the spray as the only water. It
        // starts 2.5 units left of the box, level with its centre, and particles living 1 s at
        // speed 10 get there. At 200 particles a second it outpaces the regrowth of 20 hits.
        loadLevel(R"({"name": "Spray", "tag": ")" + std::string(tag) + R"(", "transform": {"position": [-3, 1]})" + spray + "," +
                      fireScene("20").substr(fireScene("20").find("{\"name\": \"Fire\"")),
                  "");
        step(200);
        EXPECT_EQ(fire().fireExtinguished, std::string(tag) == "waterSpray");
    }
}

TEST_F(FireTest, TheFiresBoxShrinksTowardsItsBottomAndIsSwitchedOffWhenOut) {
    loadLevel(fireScene("10", R"(, {"name": "Heat", "components": [{"type": "BoxCollider2D", "size": [2, 4], "offset": [0, 2]},
                                  {"type": "fireCollider", "fireScript": "Fire"}]})"),
              "");
    step(1);
    // Five of ten hits halve the height from 4 to 2 and the offset from 2 to 1, so the bottom
    // stays at 1 - 2/2 = 0. The width is left alone.
    hits(5);
    step(1);
    auto& box = get<engine::BoxCollider2D>("Heat");
    EXPECT_FLOAT_EQ(box.size().y, 2);
    EXPECT_FLOAT_EQ(box.size().x, 2);
    EXPECT_FLOAT_EQ(box.offset().y, 1) << "the bottom edge stays at 0";
    hits(5);
    step(2);
    EXPECT_FALSE(box.enabled());
}

TEST_F(FireTest, ATreeFadesWhileItsFireBurnsAndKeepsItsAlphaWhenPutOut) {
    loadLevel(fireScene("10", R"(, {"name": "Tree", "components": [{"type": "SpriteRenderer"},
                                  {"type": "burning_Tree", "burnTime": 2, "fireObj": ["Fire"]}]})"),
              "");
    step(50);
    auto& tree = get<game::burning_Tree>("Tree");
    auto& sprite = get<engine::SpriteRenderer>("Tree");
    // 50 frames of 0.02 s: one second of the tree's two.
    EXPECT_NEAR(sprite.color.a, 0.5f, 0.02f);
    // The values to hold are read after the step that puts the fire out; read before it, they
    // could miss a last bit of fading.
    hits(10);
    step(1);
    const float kept = sprite.color.a;
    const float burnt = tree.actualBurnTime;
    step(100);
    EXPECT_EQ(sprite.color.a, kept);
    EXPECT_EQ(tree.actualBurnTime, burnt);
    EXPECT_TRUE(tree.checkFireStatus());
}

// The 0.01 s tick is finer than any frame: the fade must still follow game time, ending at
// `burnTime` and not later, whatever the frame length.
TEST_F(FireTest, ATreeFadesOverItsBurnTimeAtAnyFrameRate) {
    for (const float frame : {1.f / 120, 1.f / 60, 0.02f, 1.f / 30, 0.1f}) {
        SCOPED_TRACE(frame);
        loadLevel(fireScene("10", R"(, {"name": "Tree", "components": [{"type": "SpriteRenderer"},
                                      {"type": "burning_Tree", "burnTime": 3, "fireObj": ["Fire"]}]})"),
                  "");
        auto& sprite = get<engine::SpriteRenderer>("Tree");
        // The count covers 1.5 s at each length: 180 frames at 1/120 s, 15 at 0.1 s, where one
        // frame spans ten ticks. The two extra frames in the second half absorb rounding at the
        // end.
        const int frames = static_cast<int>(std::lround(1.5f / frame));
        eng.frames(frames, frame);
        EXPECT_NEAR(sprite.color.a, 0.5f, 0.05f) << "half-way after 1.5 s";
        eng.frames(frames + 2, frame);
        EXPECT_EQ(sprite.color.a, 0) << "gone by 3 s";
        EXPECT_EQ(get<game::burning_Tree>("Tree").actualBurnTime, 3) << "never beyond burnTime";
    }
}

TEST_F(FireTest, ATreeWithoutABurnTimeIsReportedAndNeverDividesByZero) {
    engine::LogCapture log;
    loadLevel(fireScene("10", R"(, {"name": "Tree", "components": [{"type": "SpriteRenderer"},
                                  {"type": "burning_Tree", "burnTime": 0, "fireObj": ["Fire"]}]})"),
              "");
    step(20);
    EXPECT_TRUE(log.contains("'Tree': burnTime must be above 0"));
    EXPECT_EQ(get<engine::SpriteRenderer>("Tree").color.a, 1);
}

TEST_F(FireTest, AVolcanicRockFallsOnceItsFireIsOutAndCoolsToGreyInOneAndAHalfSeconds) {
    loadLevel(R"({"name": "Hose", "tag": "waterSpray"},
                 {"name": "Rock", "transform": {"position": [0, 5]}, "components": [
                   {"type": "RigidBody2D", "bodyType": "static"}, {"type": "BoxCollider2D"},
                   {"type": "SpriteRenderer", "color": "#ff4000c0"},
                   {"type": "Fire", "maxParticleColliions": 2}, {"type": "Volcanorock"}]})",
              "");
    // The fire sits on the rock itself, whose body stays static until the two hits land. Twenty
    // steps are too few for a regrowth tick, so two hits are enough.
    step(20);
    EXPECT_EQ(body("Rock").bodyType(), engine::BodyType2D::Static);
    water("Rock", "Hose");
    water("Rock", "Hose");
    step(1);
    EXPECT_EQ(body("Rock").bodyType(), engine::BodyType2D::Dynamic);
    EXPECT_TRUE(get<game::Volcanorock>("Rock").started);
    // 90 steps are 1.8 s, past the 1.5 s of cooling, so the colour has settled: red has fallen
    // from 1 and blue has risen from 0 to the same value.
    step(90);
    const engine::Color c = get<engine::SpriteRenderer>("Rock").color;
    EXPECT_NEAR(c.r, 0.5471698f, 1e-5f);
    EXPECT_NEAR(c.b, 0.5471698f, 1e-5f);
    EXPECT_NEAR(c.a, 0xc0 / 255.f, 1e-5f) << "its own alpha kept";
    EXPECT_LT(find("Rock").transform().position().y, 5) << "falling";
}

} // namespace
} // namespace props_test
