// The title (and its privacy text in its scroll window), the world map zoomed into the countryside and the loading screen drawn in a real
// window (under Xvfb when there is no display), played through as a player would: play, a world
// tap, a level tap. Skipped without a display. The screenshots are left in the working directory
// to be looked at.

#include "app/Subsystems.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "game/frontend/ClickMapLabel.h"
#include "game/frontend/Map.h"
#include "support/TestEngine.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The share of pixels of a PNG that differ from its top-left pixel: a drawn screen is not one colour.
double variedShare(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return 0;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const auto* px = static_cast<const uint32_t*>(s->pixels);
    size_t varied = 0, n = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x, ++n) varied += px[static_cast<size_t>(y) * (s->pitch / 4) + x] != px[0];
    SDL_FreeSurface(s);
    return n ? static_cast<double>(varied) / n : 0;
}

TEST(FrontEndWindow, TitleMapAndLoadingScreenAreDrawn) {
    app::RunOptions o;
    o.assetsDir = testing_support::shippedAssets();
    o.dataDir = testing_support::uniqueTempDir("frontend-window");
    auto engine = app::startEngine(o, true);
    auto* render = engine->subsystem<engine::RenderSystem>();
    auto* window = render ? dynamic_cast<engine::SdlRenderBackend*>(&render->backend()) : nullptr;
    if (!window) {
        engine.reset();
        GTEST_SKIP() << "no display";
    }
    engine->input().setScreenSize(window->outputSize());
    auto frame = [&] {
        SDL_PumpEvents();
        engine->input().setScreenSize(window->outputSize());
        engine->frame(1.f / 60.f);
    };
    auto until = [&](const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) frame();
    };
    auto shoot = [&](const std::string& file) {
        bool saved = false;
        render->requestScreenshot(file, [&](bool ok, const std::string& why) {
            saved = ok;
            EXPECT_TRUE(ok) << why;
        });
        frame();
        EXPECT_TRUE(saved) << file;
        EXPECT_GT(variedShare(file), 0.02) << file << " shows a picture";
    };
    auto tapWorld = [&](const std::string& path) {
        const engine::Vec3 s = engine::Camera::main()->worldToScreenPoint(engine->world().find(path)->transform().position());
        engine->input().mousePress({s.x, s.y});
        frame();
        engine->input().mouseRelease({s.x, s.y});
        frame();
    };

    std::string error;
    ASSERT_TRUE(engine->scenes().loadNow("Title", &error)) << error;
    for (int i = 0; i < 60; ++i) frame();
    shoot("title_window.png");
    engine::GameObject* camera = engine->world().find("Main Camera");
    camera->sendMessage("ShowPrivacyWindow");
    for (int i = 0; i < 5; ++i) frame();
    shoot("title_privacy_window.png");
    camera->sendMessage("HidePrivacyWindow");

    engine->world().find("Main Camera")->sendMessage("LoadMap");
    until([&] { return engine->scenes().activeSceneName() == "Map"; }, 120);
    ASSERT_EQ(engine->scenes().activeSceneName(), "Map");
    auto* map = engine->world().find("Main Camera")->getComponent<game::Map>();
    until([&] { return !map->initialZoom; }, 600);
    tapWorld("countrysideLabel");
    until([&] { return map->levelsShown && !map->startZoom; }, 600);
    for (int i = 0; i < 60; ++i) frame();
    shoot("map_countryside_window.png");

    tapWorld("countrysideLevels/1/LevelNumber");
    auto* clicks = engine->world().find("Main Camera")->getComponent<game::ClickMapLabel>();
    ASSERT_TRUE(clicks->launching());
    for (int i = 0; i < 60 + 60; ++i) frame(); // the fade, then half the bar
    shoot("loading_window.png");

    engine.reset();
    std::filesystem::remove_all(o.dataDir);
}

} // namespace
