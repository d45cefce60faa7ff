/*
 * Checks sprites from their JSON text to the triangles drawn: shapes become meshes and convex
 * coverage polygons, gradients colour vertices, renderer bounds follow the transform, and bad
 * files are refused with a reason. The geometry and message tests build a sprite straight from a
 * JSON string and inspect it. The others run an engine fixture, write scene or sprite files into
 * its folder, and look at the backend's triangles or the load error. Files measure in pixels,
 * while meshes and bounds are in units, 100 pixels to one unless the file says otherwise.
 */
#include "RenderTestSupport.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteMask.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

using namespace engine;
using render_test::RenderFixture;

namespace {

// Adds up the triangles in square units, each as half the absolute cross product of two edges. The
// absolute value makes winding irrelevant, so a reversed triangle cannot cancel another, while
// overlapping triangles count twice and push the sum above the shape's true area.
float meshArea(const Sprite& s) {
    float area = 0;
    for (const SpriteMesh& m : s.meshes())
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            Vec2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                 c = m.vertices[m.indices[i + 2]].position;
            area += 0.5f * std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
        }
    return area;
}

// Names the sprite "test", which the error prefix check further down relies on. Text that is not
// JSON at all would throw from nlohmann's parse before fromJson runs, so callers pass well-formed
// JSON even when the sprite itself is bad.
SpriteRef parse(const char* json, std::string* error = nullptr) {
    return Sprite::fromJson(nlohmann::json::parse(json), "test", "/nonexistent", error);
}

struct BoundsCase {
    const char* label;
    const char* extra; // added to the 200 x 100 pixel sprite's file
    Vec3 position;
    float rotation;
    Vec3 scale;
    bool flipX;
    // Expected world bounds in units; size is the full extent, not half of it.
    Vec3 center, size;
};

TEST(SpriteTest, RendererBoundsFollowPivotTransformAndFlip) {
    // Without extras the sprite is 2 x 1 units. With the pivot at its bottom left and a scale of
    // (3, 2), it spans 0 to 6 and 0 to 2, giving centre (3, 1) and size (6, 2). Flipping or a
    // negative x scale mirrors it about the pivot, so the centre moves from x = 1 to x = -1. A
    // quarter turn swaps width and height.
    const BoundsCase cases[] = {
        {"centred", "", {1, 2, 3}, 0, {1, 1, 1}, false, {1, 2, 3}, {2, 1, 0}},
        {"pivot bottom left, scaled", ", \"pivot\": [0, 0]", {0, 0, 0}, 0, {3, 2, 1}, false, {3, 1, 0}, {6, 2, 0}},
        {"flipped about the pivot", ", \"pivot\": [0, 0]", {0, 0, 0}, 0, {1, 1, 1}, true, {-1, 0.5f, 0}, {2, 1, 0}},
        {"mirrored by a negative scale", ", \"pivot\": [0, 0]", {0, 0, 0}, 0, {-1, 1, 1}, false, {-1, 0.5f, 0}, {2, 1, 0}},
        {"quarter turn", "", {0, 0, 0}, 90, {1, 1, 1}, false, {0, 0, 0}, {1, 2, 0}},
        {"50 pixels per unit", ", \"pixelsPerUnit\": 50", {0, 0, 0}, 0, {1, 1, 1}, false, {0, 0, 0}, {4, 2, 0}},
    };
    for (const BoundsCase& c : cases) {
        RenderFixture f;
        // The case's index, taken by pointer difference, gives every row its own sprite name.
        auto& r = f.sprite("s", f.rectSprite(std::string("wide") + std::to_string(&c - cases), 200, 100, c.extra), c.position);
        r.transform().setRotation(c.rotation);
        r.transform().setLocalScale(c.scale);
        r.flipX = c.flipX;
        const Bounds b = r.bounds();
        EXPECT_NEAR(b.center.x, c.center.x, 1e-4f) << c.label;
        EXPECT_NEAR(b.center.y, c.center.y, 1e-4f) << c.label;
        EXPECT_NEAR(b.center.z, c.center.z, 1e-4f) << c.label;
        EXPECT_NEAR(b.size().x, c.size.x, 1e-4f) << c.label;
        EXPECT_NEAR(b.size().y, c.size.y, 1e-4f) << c.label;
        EXPECT_NEAR(b.extents.x * 2, b.size().x, 1e-6f) << c.label;
    }
}

TEST(SpriteTest, ClearedSpriteDrawsNothingAndHasEmptyBounds) {
    RenderFixture f;
    f.camera("cam");
    auto& r = f.sprite("s", f.rectSprite("sq", 100, 100), {2, 1, 0});
    f.eng.frames(1);
    EXPECT_EQ(f.backend->triangles.size(), 2u);
    r.clearSprite();
    f.eng.frames(1);
    EXPECT_TRUE(f.backend->triangles.empty());
    // With no sprite the bounds shrink to a point at the object's position rather than to the
    // world origin.
    EXPECT_EQ(r.bounds().center, (Vec3{2, 1, 0}));
    EXPECT_EQ(r.bounds().size(), (Vec3{}));
}

TEST(SpriteTest, ShapesCoverTheirArea) {
    struct Case {
        const char* label;
        const char* shape;
        float areaPixels;
    };
    // Areas in square pixels. The L is a 100 x 20 bar plus a 20 x 80 upright, 3600. The outline
    // lies inside its rectangle, leaving an 80 x 80 hole. The rounded rectangle loses the part of
    // four 10 x 10 corner squares outside their quarter circles, (4 - pi) * 100, about 86.
    const Case cases[] = {
        {"whole rect", R"({"type": "rect"})", 200 * 100},
        {"concave polygon (an L)", R"({"type": "polygon", "points": [[0,0],[100,0],[100,20],[20,20],[20,100],[0,100]]})", 100 * 20 + 20 * 80},
        {"outline of a rect", R"({"type": "rect", "rect": [0, 0, 100, 100], "outline": 10})", 100 * 100 - 80 * 80},
        {"circle", R"({"type": "circle", "center": [50, 50], "radius": 40})", kPi * 40 * 40},
        {"rounded rect", R"({"type": "roundedRect", "rect": [0, 0, 100, 60], "radius": 10})", 100 * 60 - (4 - kPi) * 100},
    };
    for (const Case& c : cases) {
        std::string error;
        auto s = parse((std::string(R"({"size": [200, 100], "shapes": [)") + c.shape + "]}").c_str(), &error);
        ASSERT_TRUE(s) << c.label << ": " << error;
        // One unit is 100 pixels, so an area scales by 100 twice. The one percent slack is needed
        // because straight triangle edges only approximate the curved shapes.
        EXPECT_NEAR(meshArea(*s) * 100 * 100, c.areaPixels, c.areaPixels * 0.01f) << c.label;
        float covered = 0;
        // The coverage must describe the same region as the mesh, but as convex polygons. Equal
        // total areas catch pieces that are missing or overlap.
        const PolygonSet& cover = s->coverage();
        for (int i = 0; i < cover.count(); ++i) {
            std::vector<Vec2> p;
            for (int k = 0; k < cover.size(i); ++k) p.push_back(cover.polygon(i)[k].position);
            covered += std::fabs(signedArea(p.data(), static_cast<int>(p.size())));
            EXPECT_TRUE(isConvex(p.data(), static_cast<int>(p.size()))) << c.label;
        }
        EXPECT_NEAR(covered, meshArea(*s), 1e-4f) << c.label;
    }
}

TEST(SpriteTest, GradientColoursAreExactAtTheStopsAndHeldBeyond) {
    auto s = parse(R"({"size": [100, 100], "shapes": [{"type": "rect",
        "gradient": {"from": [0, 20], "to": [0, 80], "colors": ["#ff0000", "#00ff00", "#0000ff"]}}]})");
    ASSERT_TRUE(s);
    // Pixels to units (pivot at the centre): y = 20 -> -0.3, 50 -> 0, 80 -> 0.3.
    auto expected = [](float y) -> Color {
        // Before the first stop and after the last one the end colour holds, so the bottom edge at
        // y = -0.5 is still pure red.
        if (y <= -0.3f) return {1, 0, 0, 1};
        if (y >= 0.3f) return {0, 0, 1, 1};
        // Blends within the half that y falls in: pixel 35 is y = -0.15, halfway from red to
        // green, giving (0.5, 0.5, 0).
        return y < 0 ? lerp(Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, (y + 0.3f) / 0.3f)
                     : lerp(Color{0, 1, 0, 1}, Color{0, 0, 1, 1}, y / 0.3f);
    };
    int atStops = 0;
    for (const RenderVertex& v : s->meshes()[0].vertices) {
        Color e = expected(v.position.y);
        EXPECT_NEAR(v.color.r, e.r, 1e-4f);
        EXPECT_NEAR(v.color.g, e.g, 1e-4f);
        EXPECT_NEAR(v.color.b, e.b, 1e-4f);
        for (float stop : {-0.3f, 0.f, 0.3f}) atStops += std::fabs(v.position.y - stop) < 1e-5f;
    }
    // Two vertices at least on each of three stop lines. Vertex colours are blended linearly
    // across a triangle, so with corners alone the middle would come out purple instead of green.
    EXPECT_GE(atStops, 6) << "the rectangle is cut along every stop line";
}

TEST(SpriteTest, BadSpriteFilesGiveClearErrors) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each row is valid JSON with one fault. The crossing polygon visits two opposite corners,
    // then the other two, so its diagonals meet at (5, 5). 3.5e38 exceeds the largest float, about
    // 3.4e38, while 3e38 fits one and must be refused by a separate range check.
    const Case cases[] = {
        {R"({"shapes": []})", "missing \"size\""},
        {R"({"size": [10, 0]})", "\"size\" must be above 0"},
        {R"({"size": [10, 10], "shapes": [{"type": "star"}]})", "shape 0: unknown shape type \"star\""},
        {R"({"size": [10, 10], "shapes": [{"type": "polygon", "points": [[0,0],[10,10],[10,0],[0,10]]}]})", "crosses itself"},
        {R"({"size": [10, 10], "shapes": [{"type": "rect"}, {"type": "circle", "center": [5, 5]}]})", "shape 1: missing \"radius\""},
        {R"({"size": [10, 10], "shapes": [{"type": "rect", "color": "#fff", "gradient": {}}]})", "not both"},
        {R"({"size": [10, 10], "shapes": [{"type": "image", "file": "missing.png"}]})", "missing.png"},
        {R"({"size": [10, 10], "shapes": [{"type": "image", "file": "../../etc/x.png"}]})", "leads out of the assets folder"},
        {R"({"size": [10, 10], "shapes": [{"type": "polygon", "points": [[0,0],[3.5e38,0],[0,10]]}]})", "does not fit a float"},
        {R"({"size": [10, 10], "shapes": [{"type": "polygon", "points": [[0,0],[3e38,0],[0,10]],
             "gradient": {"from": [0, 0], "to": [3e38, 0], "colors": ["#fff", "#000"]}}]})", "3e+38 is outside"},
        {R"({"size": [10, 10], "pixelsPerUnit": 1e-30})", "\"pixelsPerUnit\" must be above 0.001"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parse(c.json, &error)) << c.json;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // rfind with start 0 can match only at the beginning, so this requires the message to open
        // with the sprite's name.
        EXPECT_EQ(error.rfind("sprite 'test': ", 0), 0u) << error;
    }
}

TEST(SpriteTest, SceneNamingASpriteOrControllerOutsideItsFolderFailsToLoad) {
    RenderFixture f;
    const struct {
        const char* component;
        const char* name;
        const char* expected;
    } cases[] = {
        {R"({"type": "SpriteRenderer", "sprite": )", "../scenes/s", "sprite '../scenes/s': \"../scenes/s\" leads out"},
        {R"({"type": "SpriteRenderer", "sprite": )", "/etc/passwd", "is an absolute path"},
        {R"({"type": "Animator", "controller": )", "../../x", "animator controller '../../x': \"../../x\" leads out"},
    };
    for (const auto& c : cases) {
        // The component text stops right after the key's colon; the quoted name and closing
        // brackets are added here. The first row's "../scenes/s" points back at the scene file
        // being written, so its refusal must come from the path and not from a missing file.
        f.eng.write("scenes/s.json", std::string(R"({"objects": [{"name": "A", "components": [)") + c.component + "\"" +
                                         c.name + "\"}]}]}");
        std::string error;
        EXPECT_FALSE(f.eng->scenes().loadNow("s", &error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST(SpriteTest, SceneNamingAMissingOrBrokenSpriteFailsToLoadWithTheReason) {
    RenderFixture f;
    std::filesystem::create_directories(f.eng.dir() / "sprites");
    f.eng.write("sprites/broken.json", "{ not json");
    // The first name has no file and the second has one that is not JSON; both must stop the scene
    // from loading and name the sprite.
    for (const char* name : {"nowhere", "broken"}) {
        f.eng.write("scenes/s.json", std::string(R"({"objects": [{"name": "A", "components": [{"type": "SpriteRenderer", "sprite": ")") +
                                         name + R"("}]}]})");
        std::string error;
        EXPECT_FALSE(f.eng->scenes().loadNow("s", &error));
        EXPECT_NE(error.find(std::string("sprite '") + name + "'"), std::string::npos) << error;
    }
}

TEST(SpriteTest, PngImageSpriteIsATexturedQuad) {
    RenderFixture f;
    std::filesystem::create_directories(f.eng.dir() / "sprites");
    render_test::writePairPng(f.eng.dir() / "sprites" / "pair.png"); // red, transparent blue
    f.eng.write("sprites/pair.json", R"({"size": [20, 10], "shapes": [{"type": "image", "file": "pair.png"}]})");
    std::string error;
    auto s = Sprite::load("pair", &error);
    ASSERT_TRUE(s) << error;
    // Fatal checks, because the lines below index the first mesh and dereference its bitmap.
    ASSERT_EQ(s->meshes().size(), 1u);
    ASSERT_TRUE(s->meshes()[0].bitmap);
    // The bitmap keeps the PNG's own 2 x 1 pixels; the sprite's 20 x 10 size does not resample it.
    EXPECT_EQ(s->meshes()[0].bitmap->width, 2);
    EXPECT_EQ(s->meshes()[0].bitmap->height, 1);
    EXPECT_EQ(s->meshes()[0].bitmap->rgba[0], 255); // red
    f.camera("cam");
    f.sprite("pic", s);
    f.eng.frames(2);
    EXPECT_EQ(f.backend->triangles.size(), 2u);
}

} // namespace
