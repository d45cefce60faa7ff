/*
 * Takes particles from birth to drawn triangles and compares each stage with values worked out in
 * the test. Emitters are made on a RenderFixture by emitter(), then moved on either by whole
 * engine frames or by calling emit() and simulate() directly, which gives exact control over count
 * and time step. The drawing tests pass a RenderBatch to draw(), flush it, and read back what the
 * fixture's back end recorded. They find a particle's triangles or corners by its index, so they
 * rely on drawing order being the order of particles(). Tests that compare two runs build a new
 * fixture for each, so that both start from the same state.
 */
#include "RenderTestSupport.h"

#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/ParticleCollisionListener.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace engine;
using render_test::RenderFixture;

namespace {

// Adds a ParticleSystem to a new object and returns it before a frame has run, so a test can still
// change any setting before time passes. The reference belongs to the fixture's world and must not
// outlive the fixture.
ParticleSystem& emitter(RenderFixture& f, const std::string& name = "emitter", Vec3 at = {}) {
    GameObject& o = f.eng->world().createObject(name);
    o.transform().setPosition(at);
    auto& ps = o.addComponent<ParticleSystem>();
    // A fixed life of 100 s outlasts every run here, the longest being 150 frames or 2.5 s. Counts
    // therefore equal what was emitted, unless a test sets shorter lives or a lower maximum.
    ps.startLifetime = {100, 100};
    return ps;
}

// One row of the emission table: the settings to apply, how long to run, and the exact number of
// particles alive at the end. Since nothing dies in that time, the number is also the total
// emitted.
struct EmissionCase {
    const char* label;
    float rate;
    std::vector<ParticleSystem::Burst> bursts;
    float duration;
    bool looping;
    int frames; // of 1/60 s
    int expected;
};

TEST(ParticleSystemTest, EmitsAtItsRateAndBurstsPerCycle) {
    // Expected counts follow from the times. Bursts at the start of 1 s cycles fall at 0, 1 and 2
    // s within 2.5 s, so 3 x 5 = 15. Bursts at 0.25 and 0.75 over 1.5 s fire at 0.25, 0.75 and
    // 1.25, so 4 + 2 + 4 = 10. The non-looping rate runs for 0.5 s of the 2 s, so 30 x 0.5 = 15.
    const EmissionCase cases[] = {
        {"10 per second for a second", 10, {}, 5, true, 60, 10},
        {"25 per second for two seconds", 25, {}, 5, true, 120, 50},
        {"a burst at the start of every 1 s cycle, 2.5 s", 0, {{0, 5}}, 1, true, 150, 15},
        {"two bursts per cycle over one and a half cycles", 0, {{0.25f, 4}, {0.75f, 2}}, 1, true, 90, 10},
        {"non-looping: rate only inside the 0.5 s cycle", 30, {}, 0.5f, false, 120, 15},
        {"non-looping burst once", 0, {{0, 7}}, 0.5f, false, 120, 7},
    };
    for (const EmissionCase& c : cases) {
        // A new fixture for each row keeps particles and elapsed cycle time from leaking into the
        // next count.
        RenderFixture f;
        ParticleSystem& ps = emitter(f);
        ps.rateOverTime = c.rate;
        ps.bursts = c.bursts;
        ps.duration = c.duration;
        ps.looping = c.looping;
        f.eng.frames(c.frames);
        EXPECT_EQ(ps.particleCount(), c.expected) << c.label;
    }
}

TEST(ParticleSystemTest, LiveParticlesNeverExceedTheMaximumEvenWhenItIsLowered) {
    RenderFixture f;
    ParticleSystem& ps = emitter(f);
    ps.rateOverTime = 1000;
    // The burst of 500 alone is ten times the maximum, so the limit is under pressure from the
    // start and not just once the rate has built up.
    ps.bursts = {{0, 500}};
    ps.maxParticles = 50;
    for (int i = 0; i < 60; ++i) {
        f.eng.frames(1);
        ASSERT_LE(ps.particleCount(), 50);
    }
    // Shows that the limit was really reached; without this the upper-bound checks in the loop
    // would also pass for a system that emitted nothing.
    EXPECT_EQ(ps.particleCount(), 50);
    // Lowering the maximum must remove particles already alive, and one frame is enough for it.
    // The emit() that follows asks for 100 more at a full system and must add none.
    ps.maxParticles = 20;
    f.eng.frames(1);
    EXPECT_EQ(ps.particleCount(), 20);
    ps.emit(100);
    EXPECT_EQ(ps.particleCount(), 20);
}

TEST(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetimeAndANonLoopingSystemStops) {
    RenderFixture f;
    ParticleSystem& ps = emitter(f);
    ps.startLifetime = {0.5f, 0.5f};
    ps.rateOverTime = 20;
    ps.duration = 1;
    ps.looping = false;
    // 45 frames are 0.75 s, longer than one life and still inside the 1 s cycle, so births and
    // deaths balance at 20 x 0.5 = 10. The tolerance of one allows for a birth or death falling on
    // either side of a frame.
    f.eng.frames(45);
    EXPECT_NEAR(ps.particleCount(), 10, 1) << "half a second of life at 20 a second";
    EXPECT_TRUE(ps.isPlaying());
    // 65 frames make about 1.08 s. Emission ended at 1 s, but a particle born just before that
    // lives until nearly 1.5 s, so the system still counts as playing.
    f.eng.frames(20); // the cycle is over; the last particles are still alive
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());
    // 105 frames make 1.75 s, past the 1.5 s at which the last possible particle dies. Only then
    // does isPlaying() turn false by itself.
    f.eng.frames(40);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
}

TEST(ParticleSystemTest, StopEndsEmissionAndEmissionOffKeepsItPlaying) {
    RenderFixture f;
    ParticleSystem& ps = emitter(f);
    f.eng.frames(30);
    // The count is taken after half a second at the default rate. With lives of 100 s it can
    // change later only through new emission, so an equal count means that none took place.
    const int live = ps.particleCount();
    ps.emissionEnabled = false;
    f.eng.frames(30);
    EXPECT_EQ(ps.particleCount(), live);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
    // Emission is switched on again before stop(), so that the unchanged count afterwards is due
    // to stop() and not to the switch. Unlike a cycle that runs out, stop() makes isPlaying()
    // false while particles are still alive.
    ps.emissionEnabled = true;
    ps.stop();
    f.eng.frames(30);
    EXPECT_EQ(ps.particleCount(), live) << "stop lets live particles finish";
    EXPECT_FALSE(ps.isPlaying());
    ps.play();
    f.eng.frames(30);
    EXPECT_GT(ps.particleCount(), live);
}

TEST(ParticleSystemTest, NothingHappensAtTimeScaleZero) {
    RenderFixture f;
    ParticleSystem& ps = emitter(f);
    // A speed other than zero makes the position check meaningful: any time that leaked through
    // would move the particle.
    ps.startSpeed = {3, 3};
    f.eng.frames(30);
    const int live = ps.particleCount();
    // Indexing the first particle needs at least one alive, which the 30 frames before the clock
    // is halted provide.
    const Vec2 where = ps.particles()[0].position;
    f.eng->clock().setTimeScale(0);
    f.eng.frames(30);
    EXPECT_EQ(ps.particleCount(), live);
    EXPECT_EQ(ps.particles()[0].position, where);
}

// Stops another object's particle system during its own first pass, to test which wins: that stop
// or the system's play on activation.
struct Stopper : Component {
    Ref<ParticleSystem> smoke;
    void onFirstPass() override {
        // The reference is filled from the scene file and may be unset, so it is tested before
        // use.
        if (smoke) smoke->stop();
    }
    // Gives the member the name under which the scene's JSON sets it; the value there is an object
    // path, "Hole/smoke".
    static void describe(TypeBuilder<Stopper>& t) { t.field("smoke", &Stopper::smoke); }
};

TEST(ParticleSystemTest, PlaysOnActivationUnlessStoppedFirst) {
    // The type has to be registered before the scene is loaded, because the JSON asks for the
    // component by name.
    ComponentRegistry::instance().add<Stopper>();
    RenderFixture f;
    f.eng.write("scenes/s.json", R"({"objects": [
        {"name": "Hole", "components": [{"type": "Stopper", "smoke": "Hole/smoke"}],
         "children": [{"name": "smoke", "components": [{"type": "ParticleSystem"}]}]},
        {"name": "Puff", "active": false, "components": [{"type": "ParticleSystem", "duration": 0.5, "looping": false}]},
        {"name": "Quiet", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}]})");
    std::string error;
    ASSERT_TRUE(f.eng->scenes().loadNow("s", &error)) << error;
    auto* smoke = f.eng->world().find("Hole/smoke")->getComponent<ParticleSystem>();
    // Puff starts inactive, so it is looked up with the call that also covers inactive objects.
    auto* puff = f.eng->world().findIncludingInactive("Puff")->getComponent<ParticleSystem>();
    auto* quiet = f.eng->world().find("Quiet")->getComponent<ParticleSystem>();
    EXPECT_FALSE(smoke->isPlaying()) << "a stop in another object's first pass wins";
    EXPECT_FALSE(puff->isPlaying());
    EXPECT_FALSE(quiet->isPlaying());
    // Activation starts the system at once, before another frame runs. The 10 frames that follow
    // are about 0.17 s, well inside its 0.5 s cycle, so it must have emitted; deactivating it then
    // drops its particles immediately.
    puff->gameObject().setActive(true);
    EXPECT_TRUE(puff->isPlaying());
    f.eng.frames(10);
    EXPECT_GT(puff->particleCount(), 0);
    puff->gameObject().setActive(false);
    EXPECT_EQ(puff->particleCount(), 0);
}

TEST(ParticleSystemTest, SameSeedSameParticles) {
    // Runs one emitter in a world built from the given seed and flattens positions and sizes into
    // floats. Shape, speed and size are all given some spread, so the random numbers show in the
    // result.
    auto run = [](uint32_t seed) {
        RenderFixture f(seed);
        ParticleSystem& ps = emitter(f);
        ps.shape = ParticleSystem::Shape::Circle;
        ps.startSpeed = {1, 4};
        ps.startSize = {0.1f, 0.3f};
        ps.gravityModifier = 1;
        f.eng.frames(40);
        std::vector<float> out;
        for (const auto& p : ps.particles()) out.insert(out.end(), {p.position.x, p.position.y, p.size});
        return out;
    };
    // Equality is exact, since a repeated run must draw the same numbers in the same order. The
    // second check rules out a system that ignores the seed and would pass the first one
    // trivially.
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST(ParticleSystemTest, EmitterShapesPlaceAndAimParticles) {
    RenderFixture f;
    ParticleSystem& ps = emitter(f, "cone", {5, 0, 0});
    ps.simulationSpace = ParticleSystem::Space::World;
    ps.shapeRotation = -90; // the axis turns from up to the right
    ps.shapeAngle = 10;
    ps.shapeRadius = 0.5f;
    // emit() is not followed by a simulation step, so the positions and velocities read here are
    // those at birth.
    ps.emit(200);
    // With the axis turned to the right, the radius spreads births along y: x stays at the
    // emitter's 5 and y stays within 0.5. The velocity's angle from the x axis is then its angle
    // from the cone's axis, at most 10 degrees either way.
    for (const auto& p : ps.particles()) {
        EXPECT_NEAR(p.position.x, 5, 1e-4f);
        EXPECT_LE(std::fabs(p.position.y), 0.5f + 1e-4f);
        const float degrees = rad2deg(std::atan2(p.velocity.y, p.velocity.x));
        EXPECT_LE(std::fabs(degrees), 10.f + 1e-3f);
    }
    // Removes the cone's particles, which would otherwise be tested against the box's limits
    // below.
    ps.clear();
    ps.shape = ParticleSystem::Shape::Box;
    ps.shapeRotation = 0;
    // Full width and height: 2 by 1 allows births up to 1 from the centre in x and 0.5 in y. With
    // the rotation back at 0, all of them head straight up.
    ps.shapeBox = {2, 1};
    ps.emit(200);
    for (const auto& p : ps.particles()) {
        EXPECT_LE(std::fabs(p.position.x - 5), 1.f + 1e-4f);
        EXPECT_LE(std::fabs(p.position.y), 0.5f + 1e-4f);
        EXPECT_NEAR(p.velocity.x, 0, 1e-4f);
        EXPECT_GT(p.velocity.y, 0);
    }
}

// Records the emitter's name for each report it gets. Names are kept with repeats, so two reports
// from one emitter in a frame can be told apart from one.
struct HitLog : Component, ParticleCollisionListener {
    std::vector<std::string> emitters; // this frame's reports
    void onParticleCollision(GameObject& emitter) override { emitters.push_back(emitter.name()); }
};

TEST(ParticleSystemTest, CollidingParticlesBounceAndReportTheirEmitterOncePerFrame) {
    RenderFixture f;
    f.eng->addSubsystem(std::make_unique<PhysicsSystem>(*f.eng));
    GameObject& floor = f.eng->world().createObject("floor");
    floor.addComponent<BoxCollider2D>().setSize({20, 1}); // top at y = 0.5
    auto& log = floor.addComponent<HitLog>();
    // The sensor stands at x = -3 between the cement emitter at y = 3 and the floor, so those
    // particles meet the trigger on their way down.
    GameObject& sensor = f.eng->world().createObject("sensor");
    sensor.transform().setPosition({-3, 1.5f, 0});
    auto& trigger = sensor.addComponent<BoxCollider2D>();
    trigger.setIsTrigger(true);
    auto& passed = sensor.addComponent<HitLog>();

    for (const char* name : {"cement", "asphalt"}) {
        ParticleSystem& ps = emitter(f, name, {name[0] == 'c' ? -3.f : 3.f, 3, 0});
        ps.simulationSpace = ParticleSystem::Space::World;
        ps.shapeRotation = 180; // straight down
        ps.shapeAngle = 0;
        ps.shapeRadius = 0.2f;
        // From y = 3 to the floor's top at 0.5 is 2.5 units, about 0.31 s at this speed or some 19
        // frames without any gravity. That leaves about 41 of the 60 frames for hits, and 200
        // births a second put more than three particles into each of them.
        ps.startSpeed = {8, 8};
        ps.rateOverTime = 200;
        ps.collision = true;
        ps.bounce = 0.5f;
    }
    int framesWithHits = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // Emptied before each frame so that the log holds one frame's reports. After the loop it
        // still holds the last frame's, which is where both emitters are looked for.
        log.emitters.clear();
        f.eng.frames(1);
        std::vector<std::string> seen = log.emitters;
        // adjacent_find sees only neighbours, so sorting is needed to bring repeated names
        // together.
        std::sort(seen.begin(), seen.end());
        EXPECT_TRUE(std::adjacent_find(seen.begin(), seen.end()) == seen.end()) << "one report per emitter per frame";
        framesWithHits += !seen.empty();
    }
    EXPECT_GT(framesWithHits, 40);
    EXPECT_TRUE(passed.emitters.empty()) << "triggers are passed through";
    for (auto* ps : f.eng->world().findObjectsOfType<ParticleSystem>())
        for (const auto& p : ps->particles()) EXPECT_GE(p.position.y, 0.5f) << ps->gameObject().name();
    std::vector<std::string> both = log.emitters;
    std::sort(both.begin(), both.end());
    EXPECT_EQ(both, (std::vector<std::string>{"asphalt", "cement"}));
}

TEST(ParticleSystemTest, EachParticleBouncesAsItsOwnCastWouldAmongParticlesFlungBeyondTheFloats) {
    // A shower over a field of small ledges (enough of them to be sorted into cells), and a few
    // particles thrown infinitely fast or at no number at all: their moves reach nowhere, and must
    // not change what the others meet.
    RenderFixture f;
    // The system is also kept as a pointer, because the test makes its own casts against the same
    // colliders that the particles meet.
    auto* physics = static_cast<PhysicsSystem*>(&f.eng->addSubsystem(std::make_unique<PhysicsSystem>(*f.eng)));
    // Six columns by five rows: x runs from -3 to 3.5 and y from -2 to 1.6. The integer division i
    // / 6 picks the row, so ledge 29 is in column 5 of row 4.
    for (int i = 0; i < 30; ++i) {
        GameObject& ledge = f.eng->world().createObject("ledge" + std::to_string(i));
        ledge.transform().setPosition({float(i % 6) * 1.3f - 3.f, float(i / 6) * 0.9f - 2.f, 0});
        ledge.addComponent<BoxCollider2D>().setSize({0.7f, 0.2f});
    }
    ParticleSystem& ps = emitter(f, "shower", {0, 0.5f, 0});
    ps.simulationSpace = ParticleSystem::Space::World;
    ps.shape = ParticleSystem::Shape::Box;
    // Centred on the emitter at (0, 0.5), this covers x from -4.5 to 4.5 and y from -2.5 to 3.5,
    // so births surround the whole field of ledges.
    ps.shapeBox = {9, 6};
    ps.startSpeed = {0.5f, 3};
    ps.gravityModifier = 1;
    // Only the emit() calls below add particles, which keeps indices matched between the
    // prediction and the step.
    ps.emissionEnabled = false;
    ps.collision = true;
    f.eng.frames(1); // the ledges join the physics world
    // The order matters: the infinite and not-a-number particles sit between two ordinary groups,
    // so they have finite particles both before and after them.
    const struct {
        const char* what;
        ParticleSystem::Range speed;
        int count;
    } throws[] = {{"the shower", {0.5f, 3}, 150}, {"infinitely fast", {INFINITY, INFINITY}, 3},
                  {"at no number", {NAN, NAN}, 3}, {"the shower again", {0.5f, 3}, 150}};
    for (const auto& t : throws) {
        ps.startSpeed = t.speed;
        ps.emit(t.count);
    }
    constexpr float dt = 1.f / 60;
    int bounced = 0;
    for (int frame = 0; frame < 30; ++frame) {
        // Filled before the step from the particles' present state, one entry for each particle in
        // order.
        std::vector<std::optional<Vec2>> expected; // where each finite particle should end
        for (const auto& p : ps.particles()) {
            // Gravity is added to the velocity first and the new velocity moves the particle. The
            // results are compared exactly, so this order of arithmetic has to agree with the one
            // in simulate().
            const Vec2 velocity = p.velocity + Physics2D::gravity() * dt, to = p.position + velocity * dt;
            if (!std::isfinite(to.x) || !std::isfinite(to.y) || !std::isfinite(p.position.x) || !std::isfinite(p.position.y)) {
                // An empty entry keeps later particles at their own index; skipping it would
                // compare them with the wrong neighbours.
                expected.emplace_back();
                continue;
            }
            const auto hit = physics->solidLinecast(p.position, to, ps.collidesWith.bits);
            bounced += hit.has_value();
            // A hit ends the move at the contact point, lifted 0.001 along the surface normal; a
            // miss ends it at the full distance. The prediction covers position only, as the
            // velocity after the bounce is read from the system on the next frame.
            expected.push_back(hit ? hit->point + hit->normal * 1e-3f : to);
        }
        // Called directly, so that the step is exactly the dt used in the prediction.
        ps.simulate(dt);
        ASSERT_EQ(ps.particles().size(), expected.size()) << "frame " << frame;
        for (size_t i = 0; i < expected.size(); ++i)
            if (expected[i]) {
                EXPECT_EQ(ps.particles()[i].position, *expected[i]) << "frame " << frame << ", particle " << i;
            }
        // One wrong position would upset many later ones, so the test ends at the first frame that
        // fails.
        if (HasFailure()) return;
    }
    EXPECT_GT(bounced, 100) << "the shower meets the ledges";
}

TEST(ParticleSystemTest, DrawsEachParticleAndCoversThemInItsBounds) {
    RenderFixture f;
    f.camera("cam");
    ParticleSystem& ps = emitter(f);
    // Without this the frame below could emit particles of its own and the count would no longer
    // be exactly 12.
    ps.playOnAwake = false;
    ps.startSize = {0.5f, 0.5f};
    ps.emit(12);
    f.eng.frames(1);
    // A fan over a polygon of 16 corners has 16 - 2 = 14 triangles.
    EXPECT_EQ(f.backend->triangles.size(), 12u * 14u) << "a 16-sided dot each";
    // A particle of size 0.5 reaches 0.25 from its centre, so the bounds have to include that
    // reach and not just the centres.
    const Bounds b = ps.bounds();
    EXPECT_LE(b.min().x, -0.25f);
    EXPECT_GE(b.max().y, 0.25f);
}

TEST(ParticleSystemTest, DrawsEveryCornerWhereItsParticleAndTheCameraPutIt) {
    // A turned, stretched emitter simulating in its own space, particles of many sizes, and a
    // camera transform that turns and stretches again: a dot each, then a sprite's rectangle each.
    RenderFixture f;
    const SpriteRef chip = f.rectSprite("chip", 40, 20, ", \"pivot\": [0.2, 0.9]");
    for (bool withSprite : {false, true}) {
        ParticleSystem& ps = emitter(f, withSprite ? "chips" : "dots", {3, -2, 0});
        ps.transform().setRotation(30);
        ps.transform().setLocalScale({2, 1.5f, 1});
        ps.playOnAwake = false;
        ps.startSize = {0.2f, 1.3f};
        ps.startSpeed = {1, 3};
        if (withSprite) ps.sprite = chip;
        ps.emit(25);
        // A short step carries the particles apart, so a corner given to the wrong particle would
        // miss by more than the tolerance.
        ps.simulate(0.1f);
        RenderBatch batch(*f.backend);
        batch.worldToPixels = Affine2::trs({640, 360}, 20, {90, 110});
        f.backend->triangles.clear();
        ps.draw(batch);
        // The batch is flushed before the back end's triangles are read, since it may still be
        // holding them.
        batch.flush();

        const SpriteMesh* mesh = withSprite ? &chip->meshes().front() : nullptr;
        const size_t perParticle = mesh ? mesh->indices.size() / 3 : 14;
        const Affine2 toWorld = ps.transform().localToWorld();
        ASSERT_EQ(f.backend->triangles.size(), perParticle * ps.particles().size()) << withSprite;
        for (size_t k = 0; k < ps.particles().size(); ++k) {
            const ParticleSystem::Particle& q = ps.particles()[k];
            // The emitter's transform places only the centre. The corner offset is added
            // afterwards, so the emitter's 30 degree turn and its stretch do not turn or stretch
            // the particle itself; the batch's transform then applies to both.
            const Vec2 centre = toWorld.apply(q.position);
            for (size_t t = 0; t < perParticle; ++t) {
                const auto& drawn = f.backend->triangles[k * perParticle + t];
                const Vec2 got[] = {drawn.a, drawn.b, drawn.c};
                // For the dot, triangle t uses corners 0, t + 1 and t + 2, so the last one, t =
                // 13, uses 0, 14 and 15.
                for (int i = 0; i < 3; ++i) {
                    // The dot: 16 corners around a circle as wide as the particle, fanned from the first.
                    const int corner = mesh ? mesh->indices[3 * t + i] : (i == 0 ? 0 : int(t) + i);
                    // A sprite's vertices are scaled by size / 0.4, so a particle of size 0.8
                    // shows the sprite at twice its mesh size. A dot's corners lie at half the
                    // size from the centre, 22.5 degrees apart.
                    const Vec2 offset = mesh ? mesh->vertices[corner].position * (q.size / 0.4f)
                                             : Vec2{std::cos(deg2rad(22.5f * corner)), std::sin(deg2rad(22.5f * corner))} * (0.5f * q.size);
                    const Vec2 want = batch.worldToPixels.apply(centre + offset);
                    EXPECT_NEAR(got[i].x, want.x, 2e-3f) << withSprite << " particle " << k << " triangle " << t;
                    EXPECT_NEAR(got[i].y, want.y, 2e-3f) << withSprite << " particle " << k << " triangle " << t;
                }
            }
        }
        ps.gameObject().setActive(false);
    }
}

} // namespace

namespace {

// The start colour times the colour the keys give `f` of the way through a life, worked out here
// from the keys' own definition.
Color tintAt(const ParticleSystem& ps, float f) {
    const auto& keys = ps.colorOverLifetime;
    Color key = Color::white();
    if (!keys.empty()) {
        // Starts from the last key's colour, which stands for every f beyond the last key; before
        // the first key its colour holds in the same way. With no keys the tint is the plain start
        // colour.
        key = keys.back().color;
        if (f <= keys.front().time) key = keys.front().color;
        else
            for (size_t i = 1; i < keys.size(); ++i)
                if (f <= keys[i].time) {
                    // Getting to key i means f is past key i - 1, so the divisor is above zero as
                    // long as the keys are in order of time. With keys at 0.2 and 0.6, f = 0.4
                    // gives a weight of 0.5: {1, 0.5, 0.25, 1} and {0.5, 1, 1, 0.5} mix to {0.75,
                    // 0.75, 0.625, 0.75}.
                    key = lerp(keys[i - 1].color, keys[i].color, (f - keys[i - 1].time) / (keys[i].time - keys[i - 1].time));
                    break;
                }
    }
    const Color s = ps.startColor;
    return {s.r * key.r, s.g * key.g, s.b * key.b, s.a * key.a};
}

} // namespace

TEST(ParticleSystemTest, TintsEachParticleByItsAgeInEitherSpace) {
    // Particles of many ages (born a frame apart, lives of different lengths), with and without
    // colour keys, simulated in the emitter's space and in the world.
    struct Case {
        const char* label;
        ParticleSystem::Space space;
        std::vector<ParticleSystem::ColorKey> keys;
    };
    // The keys start after 0 and end before 1, so ages before the first and after the last are
    // covered as well as those in between.
    const std::vector<ParticleSystem::ColorKey> fade = {{0.2f, {1, 0.5f, 0.25f, 1}}, {0.6f, {0.5f, 1, 1, 0.5f}}, {0.9f, {0, 0, 1, 0}}};
    const Case cases[] = {
        {"local, constant", ParticleSystem::Space::Local, {}},
        {"world, constant", ParticleSystem::Space::World, {}},
        {"local, fading", ParticleSystem::Space::Local, fade},
        {"world, fading", ParticleSystem::Space::World, fade},
    };
    for (const Case& c : cases) {
        RenderFixture f;
        ParticleSystem& ps = emitter(f, "tinted", {1, 2, 0});
        ps.transform().setRotation(40);
        ps.playOnAwake = false;
        ps.simulationSpace = c.space;
        ps.startLifetime = {0.3f, 1.5f};
        ps.startColor = {0.8f, 0.6f, 0.4f, 0.9f};
        ps.colorOverLifetime = c.keys;
        // 30 steps make 0.5 s while lives start at 0.3 s, so some particles can die on the way and
        // the rest have a wide range of ages.
        for (int frame = 0; frame < 30; ++frame) {
            ps.emit(2);
            ps.simulate(1.f / 60);
        }
        RenderBatch batch(*f.backend);
        f.backend->triangles.clear();
        ps.draw(batch);
        batch.flush();
        // Particles whose keys have faded them to zero alpha are still drawn, so each live one
        // accounts for 14 triangles.
        ASSERT_EQ(f.backend->triangles.size(), 14u * ps.particles().size()) << c.label;
        for (size_t k = 0; k < ps.particles().size(); ++k) {
            const ParticleSystem::Particle& q = ps.particles()[k];
            // The remaining time counts down, so 0.3 s left of a 1.2 s life means 0.75 of the way
            // through.
            const Color want = tintAt(ps, 1.f - q.remaining / q.lifetime);
            for (size_t t = 0; t < 14; ++t) {
                const Color got = f.backend->triangles[k * 14 + t].color;
                EXPECT_NEAR(got.r, want.r, 1e-5f) << c.label << " particle " << k;
                EXPECT_NEAR(got.g, want.g, 1e-5f) << c.label << " particle " << k;
                EXPECT_NEAR(got.b, want.b, 1e-5f) << c.label << " particle " << k;
                EXPECT_NEAR(got.a, want.a, 1e-5f) << c.label << " particle " << k;
            }
        }
    }
}

TEST(ParticleSystemTest, DrawsAColouredSpriteAfterWhatTheBatchHoldsInEitherSpaceAndTint) {
    // A sprite of shapes in two translucent colours, off-centre, drawn into a batch that already
    // holds a mesh, so that every particle's corners and indices sit past another's: each corner
    // where its particle and the camera put it, coloured by its shape times the particle's tint.
    struct Case {
        const char* label;
        ParticleSystem::Space space;
        bool fades;
    };
    const Case cases[] = {
        {"local, constant", ParticleSystem::Space::Local, false},
        {"world, constant", ParticleSystem::Space::World, false},
        {"local, fading", ParticleSystem::Space::Local, true},
        {"world, fading", ParticleSystem::Space::World, true},
    };
    for (const Case& c : cases) {
        RenderFixture f;
        std::filesystem::create_directories(f.eng.dir() / "sprites");
        f.eng.write("sprites/puff.json", R"({"size": [40, 20], "pivot": [0.3, 0.6], "shapes": [
            {"type": "circle", "center": [10, 10], "radius": 9, "color": "#ff804020"},
            {"type": "rect", "rect": [20, 2, 18, 16], "color": "#40c0ff90"}]})");
        std::string error;
        const SpriteRef puff = Sprite::load("puff", &error);
        ASSERT_TRUE(puff) << error;
        // Both shapes have to share one mesh, because everything below takes its corners and
        // triangle count from the first mesh alone.
        ASSERT_EQ(puff->meshes().size(), 1u);
        const SpriteMesh& mesh = puff->meshes().front();

        ParticleSystem& ps = emitter(f, "puffs", {-2, 1, 0});
        ps.transform().setRotation(-35);
        ps.transform().setLocalScale({1.5f, 0.8f, 1});
        ps.playOnAwake = false;
        ps.simulationSpace = c.space;
        ps.sprite = puff;
        ps.startSize = {0.3f, 2};
        ps.startSpeed = {1, 4};
        ps.startLifetime = {0.5f, 2};
        ps.startColor = {0.9f, 0.7f, 0.5f, 0.8f};
        if (c.fades) ps.colorOverLifetime = {{0.1f, {1, 1, 1, 0.2f}}, {0.5f, {0.3f, 1, 0.6f, 1}}, {1, {1, 0, 0, 0}}};
        for (int frame = 0; frame < 20; ++frame) {
            ps.emit(1);
            ps.simulate(1.f / 30);
        }
        RenderBatch batch(*f.backend);
        batch.worldToPixels = Affine2::trs({600, 300}, 15, {70, 95});
        f.backend->triangles.clear();
        // Goes in first so that the particles' vertices do not start at index 0; indices written
        // without that offset would point into this mesh.
        batch.addMesh(mesh, Affine2::trs({5, 5}, 0, {3, 3}), Color::white());
        // The triangles of the mesh already in the batch, which come first in the back end's list
        // and are skipped when looking up a particle's.
        const size_t before = mesh.indices.size() / 3;
        ps.draw(batch);
        batch.flush();

        const size_t perParticle = mesh.indices.size() / 3;
        const Affine2 toWorld = ps.transform().localToWorld();
        ASSERT_EQ(f.backend->triangles.size(), before + perParticle * ps.particles().size()) << c.label;
        for (size_t k = 0; k < ps.particles().size(); ++k) {
            const ParticleSystem::Particle& q = ps.particles()[k];
            // In local space a stored position still has to go through the emitter's transform. In
            // world space it is final, and applying the transform again would move it twice.
            const Vec2 centre = c.space == ParticleSystem::Space::Local ? toWorld.apply(q.position) : q.position;
            const Color tint = tintAt(ps, 1.f - q.remaining / q.lifetime);
            for (size_t t = 0; t < perParticle; ++t) {
                const auto& drawn = f.backend->triangles[before + k * perParticle + t];
                const Vec2 got[] = {drawn.a, drawn.b, drawn.c};
                for (int i = 0; i < 3; ++i) {
                    const RenderVertex& v = mesh.vertices[mesh.indices[3 * t + i]];
                    const Vec2 want = batch.worldToPixels.apply(centre + v.position * (q.size / 0.4f));
                    EXPECT_NEAR(got[i].x, want.x, 2e-3f) << c.label << " particle " << k << " triangle " << t;
                    EXPECT_NEAR(got[i].y, want.y, 2e-3f) << c.label << " particle " << k << " triangle " << t;
                }
                // The back end records one colour for a triangle. Each shape has a single colour,
                // so the first corner's stands for all three.
                const Color first = mesh.vertices[mesh.indices[3 * t]].color;
                const Color want{first.r * tint.r, first.g * tint.g, first.b * tint.b, first.a * tint.a};
                EXPECT_NEAR(drawn.color.r, want.r, 1e-5f) << c.label << " particle " << k;
                EXPECT_NEAR(drawn.color.g, want.g, 1e-5f) << c.label << " particle " << k;
                EXPECT_NEAR(drawn.color.b, want.b, 1e-5f) << c.label << " particle " << k;
                EXPECT_NEAR(drawn.color.a, want.a, 1e-5f) << c.label << " particle " << k;
            }
        }
    }
}

TEST(ParticleSystemTest, ADrawAfterAChangeMatchesAFirstDrawOfTheChangedSystem) {
    // What a draw prepares for its particles is kept for the next one: after each change, a second
    // draw must give exactly what a system that had the change from the start gives on its first.
    struct Change {
        const char* label;
        // A plain function pointer is enough, as the changes capture nothing and get all they
        // touch as arguments.
        void (*apply)(ParticleSystem&, RenderBatch&, const SpriteRef& chip);
    };
    const Change changes[] = {
        {"camera moved", [](ParticleSystem&, RenderBatch& b, const SpriteRef&) { b.worldToPixels = Affine2::trs({100, 50}, -30, {40, 60}); }},
        {"start colour", [](ParticleSystem& ps, RenderBatch&, const SpriteRef&) { ps.startColor = {0.2f, 0.4f, 1, 0.5f}; }},
        {"colour keys", [](ParticleSystem& ps, RenderBatch&, const SpriteRef&) { ps.colorOverLifetime = {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 0}}}; }},
        {"sprite given", [](ParticleSystem& ps, RenderBatch&, const SpriteRef& chip) { ps.sprite = chip; }},
        {"emitter moved", [](ParticleSystem& ps, RenderBatch&, const SpriteRef&) { ps.transform().setPosition({4, -1, 0}); }},
        {"world space", [](ParticleSystem& ps, RenderBatch&, const SpriteRef&) { ps.simulationSpace = ParticleSystem::Space::World; }},
    };
    // Builds the same scene from a fixed seed each time, so both runs hold identical particles and
    // differ only in whether a draw came before the change.
    const auto drawn = [](const Change& change, bool drawnBefore) {
        RenderFixture f(3);
        const SpriteRef chip = f.rectSprite("chip", 30, 10, ", \"pivot\": [0.1, 0.7]");
        ParticleSystem& ps = emitter(f, "sparks", {1, 2, 0});
        ps.transform().setRotation(25);
        ps.playOnAwake = false;
        ps.startSize = {0.2f, 0.9f};
        ps.startSpeed = {1, 3};
        ps.emit(15);
        ps.simulate(0.1f);
        RenderBatch batch(*f.backend);
        batch.worldToPixels = Affine2::trs({640, 360}, 10, {80, 80});
        if (drawnBefore) {
            ps.draw(batch);
            batch.flush();
        }
        change.apply(ps, batch, chip);
        // Drops the triangles of the earlier draw, so that just the one after the change is
        // returned.
        f.backend->triangles.clear();
        ps.draw(batch);
        batch.flush();
        std::vector<float> out;
        for (const auto& t : f.backend->triangles)
            out.insert(out.end(), {t.a.x, t.a.y, t.b.x, t.b.y, t.c.x, t.c.y, t.color.r, t.color.g, t.color.b, t.color.a});
        return out;
    };
    for (const Change& c : changes) {
        const std::vector<float> fresh = drawn(c, false);
        // Two empty results would compare equal, so the reference draw must have produced
        // something.
        ASSERT_FALSE(fresh.empty()) << c.label;
        EXPECT_EQ(drawn(c, true), fresh) << c.label;
    }
}

TEST(ParticleSystemTest, LeavesOutOfTheBatchJustTheParticlesWhollyOutsideTheViewport) {
    // Particles strewn far past every side of a small viewport, drawn with the viewport unset (all
    // of them) and set: the second draw is, corner for corner and in order, the first one's
    // particles that the back end would show some of, every particle reaching into the viewport
    // among them, and those of the rest kept only when they come within a pixel or two of it.
    struct Case {
        const char* label;
        bool withSprite;
        ParticleSystem::Space space;
        Affine2 camera;
        PixelRect view;
    };
    const Case cases[] = {
        {"dots, local, straight camera", false, ParticleSystem::Space::Local, Affine2::trs({640, 360}, 0, {30, 30}), {500, 300, 200, 120}},
        {"dots, world, turned camera", false, ParticleSystem::Space::World, Affine2::trs({600, 340}, 35, {25, 40}), {420, 250, 300, 90}},
        {"sprites, local, turned camera", true, ParticleSystem::Space::Local, Affine2::trs({640, 360}, -20, {35, 30}), {560, 200, 90, 260}},
        {"sprites, world, at the corner", true, ParticleSystem::Space::World, Affine2::trs({100, 80}, 10, {30, 30}), {0, 0, 160, 120}},
    };
    for (const Case& c : cases) {
        RenderFixture f;
        const SpriteRef chip = f.rectSprite("chip", 60, 20, ", \"pivot\": [0.1, 0.8]");
        ParticleSystem& ps = emitter(f, "strewn", {1, -1, 0});
        ps.transform().setRotation(15);
        ps.playOnAwake = false;
        ps.simulationSpace = c.space;
        ps.shape = ParticleSystem::Shape::Box;
        ps.shapeBox = {50, 36};
        ps.startSize = {0.2f, 3};
        ps.startSpeed = {0, 0};
        ps.startColor = {0.9f, 0.5f, 0.3f, 0.7f};
        ps.colorOverLifetime = {{0, {1, 1, 1, 1}}, {1, {0.2f, 0.4f, 1, 0}}};
        if (c.withSprite) ps.sprite = chip;
        // 400 particles over 50 by 36 units cover about 1500 by 1080 pixels at 30 pixels a unit,
        // against a viewport of 200 by 120 in the first case. Most fall well outside, while sizes
        // up to 3 let some straddle its edges.
        ps.emit(400);
        ps.simulate(0.5f);
        // Draws the same particles under the given viewport and returns the corners that reached
        // the back end. The viewport is set before the batch is made, and an empty one stands for
        // no limit.
        const auto draw = [&](PixelRect view) {
            f.backend->setViewport(view);
            RenderBatch batch(*f.backend);
            batch.worldToPixels = c.camera;
            f.backend->corners.clear();
            ps.draw(batch);
            batch.flush();
            return f.backend->corners;
        };
        const std::vector<RenderVertex> all = draw({});
        const std::vector<RenderVertex> kept = draw(c.view);
        // Every particle has the same number of corners, so the full draw divides evenly; the
        // check that follows catches a remainder.
        const size_t perParticle = all.size() / ps.particles().size();
        ASSERT_EQ(all.size(), perParticle * ps.particles().size()) << c.label;
        // Each particle's reach in pixels, and whether it meets the viewport grown by `margin`.
        const auto meets = [&](size_t k, float margin) {
            // Starts inside out, so the first corner sets both ends of the box.
            Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
            for (size_t j = k * perParticle; j < (k + 1) * perParticle; ++j) {
                lo = {std::min(lo.x, all[j].position.x), std::min(lo.y, all[j].position.y)};
                hi = {std::max(hi.x, all[j].position.x), std::max(hi.y, all[j].position.y)};
            }
            const PixelRect& v = c.view;
            // Touching the edge counts as meeting it. For a view of {500, 300, 200, 120} and a
            // margin of 2.5, the box must reach into x from 497.5 to 702.5 and y from 297.5 to
            // 422.5.
            return hi.x >= float(v.x) - margin && lo.x <= float(v.x + v.width) + margin && hi.y >= float(v.y) - margin &&
                   lo.y <= float(v.y + v.height) + margin;
        };
        // next walks through the kept corners while k walks through all particles. It moves on
        // only when a particle is matched, which is what tests the order.
        size_t next = 0, inView = 0;
        for (size_t k = 0; k < ps.particles().size(); ++k) {
            // A particle counts as kept if its first corner is the next one waiting in the kept
            // list; the loop below then compares all its corners.
            const bool shown = next < kept.size() && kept[next].position == all[k * perParticle].position;
            if (meets(k, 0)) {
                ++inView;
                ASSERT_TRUE(shown) << c.label << ": particle " << k << " reaches into the viewport";
            }
            if (!shown) continue;
            // The leaving out may be slightly generous, so a particle just outside can be kept,
            // but not one beyond 2.5 pixels.
            EXPECT_TRUE(meets(k, 2.5f)) << c.label << ": particle " << k << " is far outside the viewport";
            for (size_t j = 0; j < perParticle; ++j, ++next) {
                const RenderVertex& want = all[k * perParticle + j];
                ASSERT_LT(next, kept.size()) << c.label;
                EXPECT_EQ(kept[next].position, want.position) << c.label << ": particle " << k;
                EXPECT_EQ(kept[next].color, want.color) << c.label << ": particle " << k;
                EXPECT_EQ(kept[next].uv, want.uv) << c.label << ": particle " << k;
            }
        }
        // A kept corner that matches no particle in order would hold next where it is, leaving it
        // short of the end.
        EXPECT_EQ(next, kept.size()) << c.label << ": every corner kept is one drawn in full";
        // These two checks keep the case meaningful: enough particles in view to test keeping
        // them, and fewer than half of all corners kept, so that leaving out is tested too.
        EXPECT_GT(inView, 5u) << c.label << ": the viewport shows some of them";
        EXPECT_LT(kept.size() * 2, all.size()) << c.label << ": most lie outside";
    }
}
