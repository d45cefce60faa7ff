/*
 * Lets a UI test drive an engine by hand and read back what happened. Setup points a shared log at
 * the fixture's own list, registers the component types, starts the engine and adds a UI system to
 * it. A test then loads a scene, sends pointer input that runs a frame per step, and looks at the
 * log or asks which object is on top at a point. Components reach the log through one global
 * pointer, so it must be set before they run.
 */
#pragma once
// UiFixture: an engine with the UI system (the shipped font table), a screen size, scene files
// written on the fly, and pointer input by mouse and finger, one frame per step. Probe records
// the pointer events and bound calls it receives; RecordingBackend keeps what is drawn.

#include "support/TestEngine.h"

#include "engine/core/Reflect.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/PolygonClipper.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ui_test {

using namespace engine;

// Set from SetUp to TearDown and null outside them, when notes are dropped. Components built from
// scene files hold no reference to the fixture, so this is their way to it.
inline std::vector<std::string>* g_log = nullptr;
inline void note(const std::string& s) {
    if (g_log) g_log->push_back(s);
}

inline std::filesystem::path shippedFontTable() { return std::filesystem::path(GAME_ASSETS_DIR) / "settings" / "fonts.json"; }

struct Probe : Component, PointerListener {
    std::string label = "p";
    void onPointerDown(const PointerEvent& e) override { note(label + ".down" + finger(e)); }
    void onPointerUp(const PointerEvent& e) override { note(label + ".up" + finger(e)); }
    void onPointerClick(const PointerEvent& e) override { note(label + ".click" + finger(e)); }
    void onPointerEnter(const PointerEvent& e) override { note(label + ".enter" + finger(e)); }
    void onPointerExit(const PointerEvent& e) override { note(label + ".exit" + finger(e)); }
    void call(const std::string& what) { note(label + ":" + what); }
    // A negative id adds nothing, so such a press on "p" logs "p.down", while finger 0 logs
    // "p.down#0".
    static std::string finger(const PointerEvent& e) { return e.fingerId < 0 ? "" : "#" + std::to_string(e.fingerId); }
    static void describe(TypeBuilder<Probe>& t) { t.field("label", &Probe::label).op("call", &Probe::call); }
};

/// A back end that "shows pixels" and keeps the triangles and texture calls it was given.
struct RecordingBackend : RenderBackend {
    struct Triangle {
        RenderVertex v[3];
        TextureId texture;
    };
    std::vector<Triangle> triangles;
    int created = 0, updated = 0, destroyed = 0;

    Vec2 outputSize() const override { return {1920, 1080}; }
    void setViewport(const PixelRect& r) override { viewport_ = r; }
    PixelRect viewport() const override { return viewport_; }
    void clear(Color) override {}
    // Counts before it returns, so ids run 1, 2, 3 and 0 is never handed out.
    TextureId createTexture(int, int, const uint8_t*) override { return static_cast<TextureId>(++created); }
    void updateTexture(TextureId, const uint8_t*) override { ++updated; }
    void destroyTexture(TextureId) override { ++destroyed; }
    bool saveScreenshot(const std::filesystem::path&, std::string*) override { return false; }

    /// Total area of the triangles drawn, pixels.
    float area() const {
        float a = 0;
        for (const Triangle& t : triangles) {
            const Vec2 p[3] = {t.v[0].position, t.v[1].position, t.v[2].position};
            // The absolute value makes mirrored triangles add to the total instead of cancelling
            // others. Overlaps count once for each triangle.
            a += std::fabs(signedArea(p, 3));
        }
        return a;
    }

protected:
    void startFrame() override {}
    void present() override {}
    void submitTriangles(const RenderVertex* v, int, const int* idx, int count, TextureId texture) override {
        // Copies the vertices, so the record outlives the caller's buffers. Indices short of a
        // full triangle are dropped: a count of 7 gives two triangles. Nothing here empties the
        // list between frames.
        for (int i = 0; i + 2 < count; i += 3) triangles.push_back({{v[idx[i]], v[idx[i + 1]], v[idx[i + 2]]}, texture});
    }

private:
    PixelRect viewport_;
};

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        g_log = &log;
        registerUiTypes();
        ComponentRegistry::instance().add<Probe>();
        eng.start();
        // The engine owns the system; `ui` only borrows it.
        ui = static_cast<UiSystem*>(&eng->addSubsystem(std::make_unique<UiSystem>(shippedFontTable())));
        setScreen({1920, 1080});
    }
    void TearDown() override { g_log = nullptr; }

    void setScreen(Vec2 size) { eng->input().setScreenSize(size); }
    void load(const std::string& sceneJson) {
        eng.write("scenes/t.json", sceneJson);
        std::string error;
        // A failed assertion leaves this helper, not the test that called it.
        ASSERT_TRUE(eng->scenes().loadNow("t", &error)) << error;
        eng.frames(1);
        // Whatever the first frame logged is dropped, so tests see only what they cause.
        log.clear();
    }
    GameObject& find(const std::string& path) {
        GameObject* o = eng->world().find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }

    /// The object of the topmost graphic at `p`, or "".
    std::string hitName(Vec2 p) const {
        Graphic* g = ui->raycast(p);
        return g ? g->gameObject().name() : "";
    }
    void click(Vec2 p) {
        press(p);
        release(p);
    }
    void press(Vec2 p) {
        eng->input().mousePress(p);
        eng.frames(1);
    }
    void release(Vec2 p) {
        eng->input().mouseRelease(p);
        eng.frames(1);
    }
    void moveMouse(Vec2 p) {
        eng->input().mouseMove(p);
        eng.frames(1);
    }

    // Declared before the engine, and so destroyed after it.
    std::vector<std::string> log;
    testing_support::TestEngine eng{"ui"};
    UiSystem* ui = nullptr;
};

} // namespace ui_test
