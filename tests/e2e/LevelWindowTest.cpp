// Level "1" drawn in a real window (under Xvfb when there is no display): the letterbox intro,
// the 16:9 band with black bars on a 4:3 window and the parallax background. Skipped without a
// display. The screenshots are left in the working directory to be looked at.

#include "app/Subsystems.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "support/TestEngine.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing_support::shippedAssets;

struct Shot {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels; // RGBA, rows from the top
    uint32_t at(int x, int yFromTop) const { return pixels[static_cast<size_t>(yFromTop) * width + x]; }
    static bool black(uint32_t p) {
        uint8_t c[4];
        std::memcpy(c, &p, 4);
        return c[0] < 8 && c[1] < 8 && c[2] < 8;
    }
    /// Share of black pixels in the rows [top, bottom) of the picture.
    double blackShare(int top, int bottom) const {
        size_t n = 0, dark = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < width; ++x, ++n) dark += black(at(x, y));
        return n ? static_cast<double>(dark) / n : 0;
    }
};

// Runs level "1" in a window of `width` x `height` pixels for `frames` frames and returns the last;
// nothing, with the reason in `skip`, when no such window can be had. The window size is the
// test's own: the game always opens at 1280 x 720.
std::optional<Shot> runLevelInWindow(int width, int height, int frames, const std::string& file, std::string& skip) {
    app::RunOptions o;
    o.assetsDir = shippedAssets();
    o.dataDir = testing_support::uniqueTempDir("level-window");
    auto engine = app::startEngine(o, true);
    auto* render = engine->subsystem<engine::RenderSystem>();
    auto* window = render ? dynamic_cast<engine::SdlRenderBackend*>(&render->backend()) : nullptr;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!window) skip = "no display";
    // Without a display SDL draws off screen, and that driver does not resize its drawing target.
    else if (driver && std::string(driver) == "offscreen" && (width != 1280 || height != 720))
        skip = "the off-screen video driver cannot resize; run under Xvfb";
    if (!skip.empty()) {
        engine.reset();
        std::filesystem::remove_all(o.dataDir);
        return std::nullopt;
    }
    SDL_SetWindowSize(window->window(), width, height);
    SDL_PumpEvents();
    engine->input().setScreenSize(window->outputSize());
    std::string error;
    EXPECT_TRUE(engine->scenes().loadNow("1", &error)) << error;

    bool saved = false;
    for (int i = 1; i <= frames; ++i) {
        SDL_PumpEvents();
        engine->input().setScreenSize(window->outputSize());
        if (i == frames) render->requestScreenshot(file, [&](bool ok, const std::string& why) {
            saved = ok;
            EXPECT_TRUE(ok) << why;
        });
        engine->frame(1.f / 60.f);
    }
    engine.reset();
    std::filesystem::remove_all(o.dataDir);
    if (!saved) return Shot{};

    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return Shot{};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    Shot shot;
    shot.width = s->w;
    shot.height = s->h;
    shot.pixels.resize(static_cast<size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&shot.pixels[static_cast<size_t>(y) * s->w], static_cast<uint8_t*>(s->pixels) + y * s->pitch, s->w * 4);
    SDL_FreeSurface(s);
    return shot;
}

TEST(LevelWindow, IntroBarsCoverTheTopAndBottomWhileTheyHold) {
    std::string skip;
    auto shot = runLevelInWindow(1280, 720, 30, "level1_intro_1280x720.png", skip);
    if (!shot) GTEST_SKIP() << skip;
    ASSERT_EQ(shot->width, 1280);
    EXPECT_GT(shot->blackShare(0, 40), 0.9) << "the top bar";
    EXPECT_GT(shot->blackShare(680, 720), 0.9) << "the bottom bar";
    EXPECT_LT(shot->blackShare(300, 420), 0.5) << "the level shows between them";
}

TEST(LevelWindow, FourByThreeWindowShowsASixteenByNineBandBetweenBlackBars) {
    std::string skip;
    auto shot = runLevelInWindow(1024, 768, 200, "level1_after_intro_1024x768.png", skip);
    if (!shot) GTEST_SKIP() << skip;
    ASSERT_EQ(shot->height, 768);
    // The band is 576 pixels high, so 96 black rows lie above it and below it; the UI is drawn
    // over the whole window, so the checks keep to rows and edges that its buttons leave free.
    EXPECT_GT(shot->blackShare(2, 20), 0.95) << "bar above the band";
    EXPECT_GT(shot->blackShare(748, 766), 0.95) << "bar below the band";
    int edges = 0;
    for (int x = 0; x < shot->width; ++x) edges += Shot::black(shot->at(x, 93)) && !Shot::black(shot->at(x, 99));
    EXPECT_GT(edges, shot->width * 7 / 10) << "the band begins at row 96";
    EXPECT_LT(shot->blackShare(110, 500), 0.1) << "the picture inside the band";
}

TEST(LevelWindow, SixteenByNineWindowHasNoBarsOnceTheIntroIsOver) {
    std::string skip;
    auto shot = runLevelInWindow(1280, 720, 200, "level1_after_intro_1280x720.png", skip);
    if (!shot) GTEST_SKIP() << skip;
    EXPECT_LT(shot->blackShare(2, 60), 0.3);
    EXPECT_LT(shot->blackShare(660, 718), 0.3);
}

} // namespace
