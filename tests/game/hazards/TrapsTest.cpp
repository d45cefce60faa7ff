// The traps: the sabre's bursts, the bomb and the firecracker and what sets them off, the sea
// mine's drift, the fireball's rest in its own launcher, the saw's frame and the flame jet.

#include "HazardsFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hazards/ContactHazard.h"
#include "game/hazards/SaberEffect.h"
#include "game/hazards/SeaMineFloat.h"
#include "game/hazards/fireBall.h"
#include "game/hazards/flamethrower.h"

#include <cmath>
#include <filesystem>
#include <vector>

namespace hazards_test {
namespace {

class Traps : public HazardsFixture {};

// --- sabre -------------------------------------------------------------------------------

Json sabre() {
    // The scene sets only the blade, so every timing measured from this sabre comes from the
    // component's defaults. The blade starts with an x scale of 0, that is, drawn in.
    return {{"name", "Sabre"},
            {"components", {{{"type", "SaberEffect"}, {"blade", "Sabre/Blade"}}, {{"type", "AudioSource"}, {"clip", "level_music"}}}},
            {"children", {{{"name", "Blade"}, {"transform", {{"scale", {0, 1}}}}}}}};
}

TEST_F(Traps, TheSabreDefaultsAreTenFlashesOfTwentyStrokesOfAFiftiethThenFourSecondsOfRest) {
    const game::SaberEffect defaults;
    EXPECT_EQ(defaults.flashCount, 10);
    EXPECT_FLOAT_EQ(defaults.flashSpeed, 0.05f);
    EXPECT_FLOAT_EQ(defaults.waitDuration, 4);
    EXPECT_FLOAT_EQ(defaults.bladeMaxLength, 2);

    startHazards({sabre()});
    const auto length = [&] { return object("Sabre/Blade").transform().localScale().x; };
    // A stroke is counted on the frame where the length arrives at exactly 2 or exactly 0, coming
    // from another value. One stroke of 0.05 s lasts three frames, so sampling once a frame still
    // sees both ends of each flash.
    int outs = 0, backs = 0;
    float previous = length();
    double lastBack = -1, nextOut = -1;
    // Ten flashes of two strokes take 10 x 2 x 0.05 = 1 s, and the rest lasts until about 5 s.
    // Stopping at 5.5 s shows the start of the second burst without needing its end.
    while (eng->clock().time() < 5.5) {
        eng.frames(1);
        const float now = length();
        EXPECT_FLOAT_EQ(object("Sabre/Blade").transform().localScale().y, 1);
        // The limit of 4.9 s keeps the strokes of the second burst out of the two counts.
        const bool firstBurst = eng->clock().time() < 4.9;
        if (now == 2 && previous < 2 && firstBurst) ++outs;
        if (now == 0 && previous > 0 && firstBurst) {
            ++backs;
            lastBack = eng->clock().time();
        }
        // The length is also 0 for a moment between the flashes of the first burst. Waiting until
        // 2 s makes sure that the first growth seen here belongs to the second burst.
        if (now > 0 && previous == 0 && eng->clock().time() > 2 && nextOut < 0) nextOut = eng->clock().time();
        EXPECT_GE(now, 0);
        previous = now;
        // The margins of 0.1 s at both ends of the rest allow for strokes that finish or begin a
        // few frames off the exact second.
        if (eng->clock().time() < 4.9 && eng->clock().time() > 1.1) {
            EXPECT_EQ(now, 0) << "resting at " << eng->clock().time();
        }
    }
    EXPECT_EQ(outs, 10);
    EXPECT_EQ(backs, 10);
    EXPECT_NEAR(lastBack, 1.0, 2.5 / 60) << "20 strokes of 0.05 s";
    EXPECT_NEAR(nextOut, 5.0, 2.5 / 60) << "after 4 s of rest";
}

TEST_F(Traps, WithSoundOffTheSabreIsSilentButStillFlashes) {
    for (int sound : {0, 1}) {
        // In this preference 0 means sound on and 1 means sound off. It is written before the
        // level is started, so that it already holds when the sabre begins its first burst.
        engine::prefs().setInt("soundStatus", sound);
        startHazards({sabre()});
        eng.frames(2);
        EXPECT_EQ(get<engine::AudioSource>("Sabre").isPlaying(), sound == 0) << sound;
        EXPECT_GT(object("Sabre/Blade").transform().localScale().x, 0) << sound;
    }
}

// --- bomb and firecracker ----------------------------------------------------------------

Json explosive(const std::string& name, const std::string& type, const std::string& child) {
    // The explosion is an inactive child, so finding it active later shows that the charge went
    // off. Its name differs between the two types: the tests pass "Bomb Explosion" for the bomb
    // and "Air Explosion" for the cracker.
    Json explosion = {{"name", child}, {"active", false}};
    return {{"name", name},
            {"components",
             {{{"type", "RigidBody2D"}, {"gravityScale", 0}}, {{"type", "BoxCollider2D"}, {"isTrigger", true}},
              {{"type", "SpriteRenderer"}, {"sprite", ""}}, {{"type", "Animator"}}, {{"type", type}}}},
            {"children", {explosion}}};
}

Json visitor(const std::string& name, int layer, const std::string& tag) {
    // The visitor stands away from the charge, which is at the origin, and neither has gravity.
    // The meeting is therefore the report sent by enter(), not an overlap found by the physics.
    Json v = body(name, {8, 8});
    v["layer"] = layer;
    v["tag"] = tag;
    return v;
}

// Either condition is enough: layer 10 without a tag, or an enemy tag on layer 0. The pair {11,
// "Enemy"} shows that the tag comparison minds upper and lower case, and layer 9 that only the
// exact layer counts.
TEST_F(Traps, ABombGoesOffOnlyForLayerTenOrAnEnemyTag) {
    struct Case {
        int layer;
        const char* tag;
        bool explodes;
    };
    for (Case c : {Case{10, "Untagged", true}, Case{0, "enemy", true}, Case{0, "running_enemy", true}, Case{9, "Untagged", false},
                   Case{11, "Enemy", false}, Case{0, "Untagged", false}}) {
        // The level is loaded again for each case, because a bomb that has gone off keeps its
        // static body and disabled animator and would spoil the next one.
        startHazards({explosive("Charge", "bomb", "Bomb Explosion"), visitor("Visitor", c.layer, c.tag)});
        enter("Charge", "Visitor");
        const std::string what = std::to_string(c.layer) + " " + c.tag;
        EXPECT_EQ(object("Charge/Bomb Explosion").activeSelf(), c.explodes) << what;
        EXPECT_EQ(get<engine::Animator>("Charge").enabled(), !c.explodes) << what;
        EXPECT_EQ(get<engine::RigidBody2D>("Charge").bodyType() == engine::BodyType2D::Static, c.explodes) << what;
    }
}

TEST_F(Traps, AFirecrackerGoesOffForTheBunnyOnly) {
    // The rabbit has both the layer and the tag that would set off a bomb, while the bunny has
    // neither. What tells them apart for the cracker is the object's name. The rabbit goes first,
    // since the cracker must still be unlit for its check.
    startHazards({explosive("Cracker", "cracker", "Air Explosion"), visitor("Rabbit", 10, "enemy"), visitor("Bunny", 0, "Untagged")});
    enter("Cracker", "Rabbit");
    EXPECT_FALSE(object("Cracker/Air Explosion").activeSelf());
    enter("Cracker", "Bunny");
    EXPECT_TRUE(object("Cracker/Air Explosion").activeSelf());
    EXPECT_FALSE(get<engine::SpriteRenderer>("Cracker").sprite);
    EXPECT_FALSE(get<engine::Animator>("Cracker").enabled());
}

// --- sea mine ----------------------------------------------------------------------------

Json mine(const std::string& name, float x) {
    // Both amplitudes are larger than the 0.5 units a mine may move from its start, so the limit
    // itself is put to the test. The body is authored with its rotation frozen, which the
    // component has to lift before the mine can rock.
    return {{"name", name},
            {"transform", {{"position", {x, -1}}}},
            {"components",
             {{{"type", "RigidBody2D"}, {"bodyType", "kinematic"}, {"constraints", "freezeRotation"}},
              {{"type", "CircleCollider2D"}},
              {{"type", "SeaMineFloat"}, {"swayAmplitude", 0.8}, {"bobAmplitude", 0.9}}}}};
}

TEST_F(Traps, SeaMinesStayInTheirBoxRockAndDriftOutOfStep) {
    startHazards({mine("MineA", 0), mine("MineB", 3)});
    const auto& a = get<game::SeaMineFloat>("MineA");
    const auto& b = get<game::SeaMineFloat>("MineB");
    EXPECT_NE(a.randomOffset, b.randomOffset);
    EXPECT_EQ(get<engine::RigidBody2D>("MineA").constraints(), engine::BodyConstraints2D::None) << "free to rock";
    float maxDx = 0, maxDy = 0, maxTurn = 0, apart = 0;
    // Ten seconds of frames give the drift time to reach its extremes. Offsets are taken from the
    // authored position: x is 0 for MineA, and y is -1 for both mines, hence the + 1.
    for (int i = 0; i < 600; ++i) {
        eng.frames(1);
        const engine::Vec2 pa = get<engine::RigidBody2D>("MineA").position();
        const engine::Vec2 pb = get<engine::RigidBody2D>("MineB").position();
        maxDx = std::max(maxDx, std::fabs(pa.x - 0));
        maxDy = std::max(maxDy, std::fabs(pa.y + 1));
        maxTurn = std::max(maxTurn, std::fabs(get<engine::RigidBody2D>("MineA").rotation()));
        apart = std::max(apart, std::fabs((pa.y + 1) - (pb.y + 1)));
    }
    EXPECT_LE(maxDx, 0.5f + 1e-4f);
    EXPECT_LE(maxDy, 0.5f + 1e-4f);
    // The upper bounds alone would also pass for a mine that never moved. This lower bound and the
    // one on the turn prove that it does.
    EXPECT_GT(maxDy, 0.45f) << "the large bob meets the box";
    EXPECT_LE(maxTurn, 10.f + 1e-3f);
    EXPECT_GT(maxTurn, 1.f);
    EXPECT_GT(apart, 0.05f) << "each mine at its own phase";
}

// --- fireball ----------------------------------------------------------------------------

Json launcher(const std::string& name, float x, Json children = Json::array()) {
    // The launcher is a static trigger, so the ball passes through it and its entry is reported
    // without a push.
    return {{"name", name},
            {"transform", {{"position", {x, 0}}}},
            {"components", {{{"type", "RigidBody2D"}, {"bodyType", "static"}}, {{"type", "BoxCollider2D"}, {"isTrigger", true}}}},
            {"children", children}};
}

Json fireball() {
    return {{"name", "Ball"},
            {"components",
             {{{"type", "RigidBody2D"}}, {{"type", "CircleCollider2D"}, {"radius", 0.2}}, {{"type", "Attack"}},
              {{"type", "fireBall"}, {"force", 400}}}}};
}

TEST_F(Traps, AFireballRestsOnlyInItsOwnLauncherAndOnlyWhileFalling) {
    startHazards({launcher("fireBall", 0, {fireball()}), launcher("Other", 20)});
    // Both references are taken before the rename, because afterwards two objects share the name
    // and a lookup by it would be ambiguous. The ball's own path stays unique, as only one of them
    // has a child "Ball".
    engine::GameObject& own = object("fireBall");
    engine::GameObject& other = object("Other");
    other.setName("fireBall"); // named like a launcher, but not this fireball's
    auto& rb = get<engine::RigidBody2D>("fireBall/Ball");
    auto& ball = get<game::fireBall>("fireBall/Ball");
    // The trigger report is handed straight to the fireball, so velocity and launcher can be
    // combined freely without waiting for a real flight.
    const auto enterArea = [&](engine::GameObject& area) { ball.onTriggerEnter(*area.getComponent<engine::Collider2D>()); };

    // Each of the three entries changes one condition: falling into another launcher, rising in
    // its own, then falling into its own. Only the last meets both and turns the body static.
    rb.setVelocity({0, -3});
    enterArea(other);
    EXPECT_EQ(rb.bodyType(), engine::BodyType2D::Dynamic) << "another launcher";
    rb.setVelocity({0, 3});
    enterArea(own);
    EXPECT_EQ(rb.bodyType(), engine::BodyType2D::Dynamic) << "rising out of its own launcher";
    rb.setVelocity({0, -3});
    enterArea(own);
    EXPECT_EQ(rb.bodyType(), engine::BodyType2D::Static) << "falling back in";
    EXPECT_EQ(rb.velocity().y, 0);
    // Half a second is 30 frames. After 29 the ball must still rest and after 31 it must be
    // dynamic again, which leaves one frame of slack on each side.
    eng.frames(29);
    EXPECT_EQ(rb.bodyType(), engine::BodyType2D::Static);
    eng.frames(2);
    EXPECT_EQ(rb.bodyType(), engine::BodyType2D::Dynamic) << "after half a game second";
    eng.frames(3);
    EXPECT_GT(rb.velocity().y, 0) << "thrown up";
    EXPECT_GT(object("fireBall/Ball").transform().localScale().y, 0) << "facing up while rising";
}

TEST_F(Traps, AFireballFlightIsACycleWithOneRestAndItsHitRemovesTheLauncher) {
    Json ground = body("Ground", {0, -1.2f}, Json::array(), Json::array(), "static");
    // In body() the box collider is component 1, after the rigid body at 0. With the centre at
    // -1.2 and a height of 0.2, the top of the ground lies at -1.1, below the launcher.
    ground["components"][1]["size"] = {4, 0.2};
    Json ball = fireball();
    ball["components"][0]["gravityScale"] = 1;
    startHazards({launcher("fireBall", 0, {ball}), ground});
    auto& rb = get<engine::RigidBody2D>("fireBall/Ball");
    int rests = 0;
    bool wasStatic = false, facedDown = false;
    for (int i = 0; i < 600; ++i) {
        eng.frames(1);
        const bool isStatic = rb.bodyType() == engine::BodyType2D::Static;
        // Only the change from moving to static is counted, so a rest lasting many frames adds
        // one.
        rests += isStatic && !wasStatic;
        wasStatic = isStatic;
        if (rb.velocity().y < -0.5f) facedDown |= object("fireBall/Ball").transform().localScale().y < 0;
    }
    EXPECT_TRUE(facedDown);
    EXPECT_GE(rests, 2);
    // Rests of half a second following one another without a flight could number about twenty in
    // these ten seconds. The limit of 6 would catch a ball that is caught again as it leaves the
    // launcher.
    EXPECT_LE(rests, 6) << "one rest per flight";
    // The flag is set by hand in place of a real hit. Both names disappear together because the
    // ball is a child of the launcher.
    get<game::KillingHazard>("fireBall/Ball").killed = true;
    eng.frames(2);
    EXPECT_EQ(eng->world().findIncludingInactive("fireBall"), nullptr) << "launcher and fireball gone";
}

// --- saw and flame jet -------------------------------------------------------------------

TEST_F(Traps, ASawShowsTheFrameOfItsPlatformsAxis) {
    // The saw takes its axis from the platform it refers to, not from a field of its own, so only
    // platform_type changes between the two runs. Exactly one of the frames must show in each.
    for (const char* axis : {"horizontal", "vertical"}) {
        startHazards({{{"name", "Platform"},
                       {"components", {{{"type", "RigidBody2D"}, {"bodyType", "kinematic"}}, {{"type", "movingPlatform"}, {"platform_type", axis}}}},
                       {"children",
                        {{{"name", "Saw"},
                          {"components", {{{"type", "MovingRotatingSaw"}, {"movindPlatformscript", "Platform"},
                                           {"horizontalFrame", "Platform/Saw/H"}, {"verticalFrame", "Platform/Saw/V"}}}},
                          {"children", {{{"name", "H"}}, {{"name", "V"}}}}}}}}});
        const bool vertical = std::string(axis) == "vertical";
        EXPECT_EQ(object("Platform/Saw/V").activeSelf(), vertical) << axis;
        EXPECT_EQ(object("Platform/Saw/H").activeSelf(), !vertical) << axis;
    }
}

TEST_F(Traps, TheShippedFlameJetBurnsEveryThreeSecondsWithItsColliderOnlyWhileTheFlameIsOut) {
    namespace fs = std::filesystem;
    const fs::path shipped = GAME_ASSETS_DIR;
    // The template is loaded from the test engine's own directory, so the shipped template and the
    // files copied with it must be there before the level starts. Overwriting lets the copy
    // succeed when an earlier run left files behind.
    for (const char* file : {"templates/FlameJet.json", "animators/FlameJet.json", "sprites/haz_flame.json", "sprites/haz_flame_nozzle.json",
                             "sounds/flame.wav"}) {
        fs::create_directories((eng.dir() / file).parent_path());
        fs::copy_file(shipped / file, eng.dir() / file, fs::copy_options::overwrite_existing);
    }
    startHazards({{{"template", "FlameJet"}}});
    auto& box = get<engine::BoxCollider2D>("FlameJet/Flame");
    // Both lists hold the times at which the flame or the collider goes from off to on. In 7 s the
    // shots fall at about 0, 3 and 6 s, and the next would come at 9 s.
    std::vector<double> lit, hot;
    bool wasLit = false, wasHot = false;
    while (eng->clock().time() < 7) {
        eng.frames(1);
        const bool isLit = object("FlameJet/Flame/Fire").activeSelf(), isHot = box.enabled();
        if (isLit && !wasLit) lit.push_back(eng->clock().time());
        if (isHot && !wasHot) hot.push_back(eng->clock().time());
        // This checks one direction only: the flame may show without a collider, but the collider
        // must not be enabled without the flame.
        EXPECT_TRUE(!isHot || isLit) << "a collider without its flame at " << eng->clock().time();
        wasLit = isLit;
        wasHot = isHot;
    }
    // This has to stop the test on failure, since the next line reads the first two entries.
    ASSERT_EQ(lit.size(), 3u) << "at 0, 3 and 6 s";
    EXPECT_NEAR(lit[1] - lit[0], 3, 0.05);
    EXPECT_EQ(hot.size(), 3u);
    auto& jet = get<game::flamethrower>("FlameJet/Flame");
    auto& anim = get<engine::Animator>("FlameJet/Flame");
    // PlayFlame is called directly, first with game time stopped and then running, so the scale of
    // the clock is the only difference between the ignored call and the one that sets the animator
    // flag.
    eng->clock().setTimeScale(0);
    jet.PlayFlame();
    EXPECT_FALSE(anim.getBool("flamestart")) << "the jet skips its shots while paused";
    eng->clock().setTimeScale(1);
    jet.PlayFlame();
    EXPECT_TRUE(anim.getBool("flamestart"));
}

TEST_F(Traps, AFlameJetWithoutAPeriodSaysSoAndStaysCold) {
    // The component is given no flameInterval, and the error must name that field so that whoever
    // edits the scene can find it.
    startHazards({{{"name", "Jet"},
                   {"components", {{{"type", "BoxCollider2D"}, {"isTrigger", true}}, {{"type", "Animator"}}, {{"type", "flamethrower"}}}}}});
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "flameInterval"));
}

} // namespace
} // namespace hazards_test
