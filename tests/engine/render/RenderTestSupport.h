/*
 * Records drawing in memory so that tests can check pixels and events without a window.
 * RenderFixture starts an engine, hands a RecordingBackend to a RenderSystem and keeps plain
 * pointers to both; its helpers then create cameras, sprite files and sprite renderers for that
 * engine. A new frame empties the recording and the back end's overrides fill it again, so results
 * are read after the frame and copied if they must outlive the next one.
 */
#pragma once
// A TestEngine with a RenderSystem over a recording back end, and helpers to make objects.

#include "support/TestEngine.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace render_test {

/// Keeps what a frame drew: viewports, clears and every triangle (corners and colour).
class RecordingBackend final : public engine::RenderBackend {
public:
    struct Triangle {
        engine::Vec2 a, b, c;
        engine::Color color; // of the first corner
        // Half the absolute cross product of two edges, so winding does not matter: corners (0,0),
        // (4,0), (0,2) give 4.
        float area() const { return 0.5f * std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)); }
    };
    std::vector<std::string> events; // "viewport x y w h", "clear r g b a"
    std::vector<Triangle> triangles;
    std::vector<engine::RenderVertex> corners; // every triangle's, whole, in drawing order
    engine::Vec2 size{1280, 720};

    engine::Vec2 outputSize() const override { return size; }
    void setViewport(const engine::PixelRect& r) override {
        viewport_ = r;
        events.push_back("viewport " + std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.width) +
                         " " + std::to_string(r.height));
    }
    engine::PixelRect viewport() const override { return viewport_; }
    void clear(engine::Color c) override {
        char text[64];
        std::snprintf(text, sizeof text, "clear %.2f %.2f %.2f %.2f", c.r, c.g, c.b, c.a);
        events.push_back(text);
    }
    // Ids count up from 1, so 0 is not handed out; the pixels are ignored.
    engine::TextureId createTexture(int, int, const uint8_t*) override { return ++textures_; }
    void updateTexture(engine::TextureId, const uint8_t*) override {}
    void destroyTexture(engine::TextureId) override {}
    bool saveScreenshot(const std::filesystem::path&, std::string*) override { return false; }

    // Sums triangles rather than covered pixels: overlapping ones count twice.
    float area() const {
        float a = 0;
        for (const auto& t : triangles) a += t.area();
        return a;
    }

protected:
    // Tests expect the viewport line from beginFrame to be first in events, so this must empty the
    // lists before that viewport is set.
    void startFrame() override {
        events.clear();
        triangles.clear();
        corners.clear();
    }
    void present() override {}
    void submitTriangles(const engine::RenderVertex* v, int, const int* idx, int count, engine::TextureId) override {
        // Three indices make a triangle and the bound drops an incomplete tail: 7 indices give 2
        // triangles.
        for (int i = 0; i + 2 < count; i += 3)
            triangles.push_back({v[idx[i]].position, v[idx[i + 1]].position, v[idx[i + 2]].position, v[idx[i]].color});
        // Vertices are copied out through the indices, so a shared corner appears once per use and
        // frames can be compared without an index list.
        for (int i = 0; i < count; ++i) corners.push_back(v[idx[i]]);
    }

private:
    engine::PixelRect viewport_;
    engine::TextureId textures_ = 0;
};

/// Writes a 2 x 1 PNG (red, transparent blue), byte for byte, as `file`.
inline void writePairPng(const std::filesystem::path& file) {
    const unsigned char png[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00,
        0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x46, 0x00, 0x0e, 0xfa, 0x02, 0xfe,
        0xf5, 0x1e, 0x4c, 0xa9, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82
    };
    // Binary mode keeps newline translation from altering the bytes, and the temporary stream
    // closes at the end of this statement, so the file is complete on return.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
}

/// An engine with the render types registered and a RenderSystem drawing into `backend`.
struct RenderFixture {
    testing_support::TestEngine eng{"render"};
    // Both pointers are borrowed: ownership goes to the engine when the subsystem is added, so
    // neither may be used after eng is gone.
    RecordingBackend* backend = nullptr;
    engine::RenderSystem* system = nullptr;

    explicit RenderFixture(uint32_t seed = 1) {
        engine::registerRenderTypes();
        eng.start(seed);
        auto b = std::make_unique<RecordingBackend>();
        backend = b.get();
        system = static_cast<engine::RenderSystem*>(&eng->addSubsystem(std::make_unique<engine::RenderSystem>(std::move(b))));
        // Matches the recording back end's default output size, so input and drawing share the
        // same pixels.
        eng->input().setScreenSize({1280, 720});
    }

    // size is half the view height in units: the default 5 over 720 pixels gives 72 pixels a unit.
    engine::Camera& camera(const std::string& name, engine::Vec3 position = {0, 0, -10}, float size = 5) {
        engine::GameObject& o = eng->world().createObject(name);
        o.transform().setPosition(position);
        auto& c = o.addComponent<engine::Camera>();
        c.orthographicSize = size;
        return c;
    }
    /// assets/sprites/<name>.json: a w x h pixel rectangle of one colour (100 pixels per unit).
    engine::SpriteRef rectSprite(const std::string& name, float w, float h, const std::string& extra = "") {
        std::filesystem::create_directories(eng.dir() / "sprites");
        // extra is pasted in as raw JSON right after the size array, so a non-empty one must begin
        // with a comma.
        eng.write("sprites/" + name + ".json", "{\"size\": [" + std::to_string(w) + ", " + std::to_string(h) + "]" + extra +
                                                   ", \"shapes\": [{\"type\": \"rect\"}]}");
        std::string error;
        auto s = engine::Sprite::load(name, &error);
        // A failed load marks the test as failed without stopping it, and the caller still
        // receives the empty reference.
        if (!s) ADD_FAILURE() << error;
        return s;
    }
    engine::SpriteRenderer& sprite(const std::string& name, const engine::SpriteRef& s, engine::Vec3 position = {},
                                   engine::Color color = engine::Color::white()) {
        engine::GameObject& o = eng->world().createObject(name);
        o.transform().setPosition(position);
        auto& r = o.addComponent<engine::SpriteRenderer>();
        r.sprite = s;
        r.color = color;
        return r;
    }
};

} // namespace render_test
