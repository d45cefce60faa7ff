// Fragile mission objects: how hard a hit breaks one, what a broken one looks like, the level's
// failure one real second later (also while paused), and the sea mine that a torpedo only removes.

#include "HazardsFixture.h"

#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hazards/HazardContact.h"

namespace hazards_test {
namespace {

// Label and the explosion each have a child sprite, so the tests can see that hiding, and sparing
// the explosion, reach below the first level.
Json fragile(const std::string& kind = "WoodenPackage") {
    Json explosion = sprite("ObjectExplosion", {sprite("Flash")});
    explosion["active"] = false;
    return body("Goods", {0, 0},
                {{{"type", "SpriteRenderer"}}, {{"type", "LevelObjects"}, {"levelObject", kind}}, {{"type", "impact"}}},
                {sprite("Label", {sprite("Ink")}), explosion});
}

class Fragile : public HazardsFixture {
protected:
    // Rock and torpedo are built alike apart from name and position, so a different outcome
    // between them comes from the name.
    void start(const std::string& kind = "WoodenPackage") {
        startHazards({fragile(kind), body("Rock", {3, 0}), body("torpedo", {-3, 0})});
    }
    bool broken() { return object("Goods/ObjectExplosion").activeSelf(); }
    bool shown(const std::string& path) { return get<engine::SpriteRenderer>(path).enabled(); }
};

// The limit is strict and applies to each axis by itself: (2, 2) has a length of about 2.83 and
// breaks nothing, while (0, -2.01) does. The sign does not matter.
TEST_F(Fragile, OnlyAHitFasterThanTwoOnOneAxisBreaksIt) {
    struct Case {
        engine::Vec2 v;
        bool breaks;
    };
    for (Case c : {Case{{2, 2}, false}, Case{{-2, -2}, false}, Case{{0, -2.01f}, true}, Case{{2.01f, 0}, true},
                   Case{{-3, 0.5f}, true}}) {
        // A fresh level for each case, since a broken object stays broken and the end flag stays
        // set.
        start();
        touch("Goods", "Rock", c.v);
        EXPECT_EQ(broken(), c.breaks) << c.v.x << ", " << c.v.y;
        EXPECT_EQ(level().missionEnd, c.breaks) << "the end flag is set in the frame of the hit";
    }
}

TEST_F(Fragile, ABrokenObjectIsHiddenButForItsExplosionFrozenAndATrigger) {
    start();
    touch("Goods", "Rock", {0, -2.01f});
    EXPECT_FALSE(shown("Goods"));
    EXPECT_FALSE(shown("Goods/Label"));
    EXPECT_FALSE(shown("Goods/Label/Ink"));
    EXPECT_TRUE(shown("Goods/ObjectExplosion"));
    EXPECT_TRUE(shown("Goods/ObjectExplosion/Flash"));
    auto& rb = get<engine::RigidBody2D>("Goods");
    EXPECT_EQ(rb.bodyType(), engine::BodyType2D::Static);
    EXPECT_EQ(rb.constraints(), engine::BodyConstraints2D::FreezeRotation);
    EXPECT_TRUE(get<engine::Collider2D>("Goods").isTrigger());
}

TEST_F(Fragile, TheFailedWindowOpensOneRealSecondLaterAlsoAtTimeScaleZero) {
    for (float scale : {1.f, 0.f}) {
        start();
        eng->clock().setTimeScale(scale);
        touch("Goods", "Rock", {0, -2.01f});
        EXPECT_NEAR(realSecondsUntilFailed(), 1.0, 1.5 / 60) << "time scale " << scale;
        // Restored so that the next level does not start with the clock stopped.
        eng->clock().setTimeScale(1);
    }
}

TEST_F(Fragile, ASeaMineHitHardByATorpedoGoesTwoGameSecondsLaterAndTheLevelGoesOn) {
    start("seaMine");
    touch("Goods", "torpedo", {0, 5});
    EXPECT_TRUE(broken()) << "its explosion shows";
    EXPECT_FALSE(level().missionEnd);
    // 118 frames are about 1.97 s and the 3 that follow pass 2 s, which brackets the removal. The
    // search includes inactive objects, so a mine that was only switched off would not count as
    // removed.
    eng.frames(118);
    EXPECT_NE(eng->world().findIncludingInactive("Goods"), nullptr);
    eng.frames(3);
    EXPECT_EQ(eng->world().findIncludingInactive("Goods"), nullptr) << "removed after 2 game seconds";
    // One more second, so a failure scheduled by the hit or by the removal would have had time to
    // show.
    eng.frames(60);
    EXPECT_FALSE(level().missionEnd);
    EXPECT_FALSE(level().MissionFailedDisplayed);
}

TEST_F(Fragile, ASeaMineHitHardByAnythingElseFailsTheLevelAndASoftTorpedoDoesNothing) {
    start("seaMine");
    // Below the limit on both axes, so the same intact mine can be used for the hard hit that
    // follows.
    touch("Goods", "torpedo", {1, 1});
    EXPECT_FALSE(broken());
    touch("Goods", "Rock", {0, 3});
    EXPECT_TRUE(broken());
    EXPECT_TRUE(level().missionEnd);
    EXPECT_GT(realSecondsUntilFailed(), 0);
    EXPECT_NE(eng->world().findIncludingInactive("Goods"), nullptr) << "a mine that failed the level stays";
}

TEST(HidingSprites, EverySpriteBelowTheTopGoesButTheExplosionSubtrees) {
    // Built by hand: the function needs no level.
    testing_support::TestEngine eng{"hide"};
    engine::registerRenderTypes();
    eng.start();
    // One explosion lies directly under Top and one deeper, under A. B comes after an explosion
    // among Top's children, so the walk must skip that subtree and still go on to the next
    // sibling.
    eng.write("scenes/S.json", Json{{"objects", {sprite("Top", {sprite("A", {sprite("ObjectExplosion", {sprite("Deep")})}),
                                                                  sprite("ObjectExplosion", {sprite("Keep")}), sprite("B")})}}}
                                   .dump());
    ASSERT_TRUE(eng->scenes().loadNow("S"));
    game::DisableSpriteRenderer(*eng->world().find("Top"));
    const auto on = [&](const char* path) { return eng->world().find(path)->getComponent<engine::SpriteRenderer>()->enabled(); };
    for (const char* hidden : {"Top", "Top/A", "Top/B"}) EXPECT_FALSE(on(hidden)) << hidden;
    for (const char* kept : {"Top/A/ObjectExplosion", "Top/A/ObjectExplosion/Deep", "Top/ObjectExplosion", "Top/ObjectExplosion/Keep"})
        EXPECT_TRUE(on(kept)) << kept;
}

} // namespace
} // namespace hazards_test
