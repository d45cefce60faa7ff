// Level "1" drawn in a real window (under Xvfb when there is no display): the letterbox intro,
// the 16:9 band with black bars on a 4:3 window (its mission text up) and the parallax background.
// Skipped without a display. The screenshots are left in the working directory to be looked at.

#include "app/Subsystems.h"
#include "engine/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/ui/RectTransform.h"
#include "game/level/GameScript.h"
#include "support/TestEngine.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing_support::shippedAssets;

struct Shot {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels; // RGBA, rows from the top
    /// The mission text window when the shot was taken, in pixels: columns [left, right), rows from
    /// the top [top, bottom); empty when it was not on the screen.
    int missionLeft = 0, missionRight = 0, missionTop = 0, missionBottom = 0;
    bool missionUp() const { return missionLeft < missionRight && missionTop < missionBottom; }
    bool underMissionWindow(int x) const { return x >= missionLeft && x < missionRight; }
    uint32_t at(int x, int yFromTop) const { return pixels[static_cast<size_t>(yFromTop) * width + x]; }
    static std::array<uint8_t, 4> rgba(uint32_t p) {
        std::array<uint8_t, 4> c;
        std::memcpy(c.data(), &p, 4);
        return c;
    }
    static bool black(uint32_t p) {
        auto c = rgba(p);
        return c[0] < 8 && c[1] < 8 && c[2] < 8;
    }
    static bool light(uint32_t p) {
        auto c = rgba(p);
        return c[0] > 200 && c[1] > 200 && c[2] > 200;
    }
    /// Share of the pixels in columns [left, right) and rows [top, bottom) that pass `test`.
    template <class Test> double share(Test test, int left, int top, int right, int bottom) const {
        size_t n = 0, passed = 0;
        for (int y = std::max(top, 0); y < std::min(bottom, height); ++y)
            for (int x = std::max(left, 0); x < std::min(right, width); ++x, ++n) passed += test(at(x, y));
        return n ? static_cast<double>(passed) / n : 0;
    }
    /// Share of black pixels in the rows [top, bottom) of the picture.
    double blackShare(int top, int bottom) const { return share(black, 0, top, width, bottom); }
};

// Runs level "1" in a window of `width` x `height` pixels for `frames` frames and returns the last;
// nothing, with the reason in `skip`, when no such window can be had. The window size is the
// test's own: the game always opens at 1280 x 720. `before` runs ahead of each frame (1, 2, ...).
std::optional<Shot> runLevelInWindow(int width, int height, int frames, const std::string& file, std::string& skip,
                                     const std::function<void(engine::Engine&, int)>& before = {}) {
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
        if (before) before(*engine, i);
        if (i == frames) render->requestScreenshot(file, [&](bool ok, const std::string& why) {
            saved = ok;
            EXPECT_TRUE(ok) << why;
        });
        engine->frame(1.f / 60.f);
    }
    Shot shot;
    // The mission window slides in from above the screen; it covers columns only while on it.
    if (engine::GameObject* mission = engine->world().find("Canvas/MissionWindow")) {
        auto c = mission->getComponent<engine::RectTransform>()->worldCorners();
        const float screenHeight = engine->input().screenSize().y;
        if (std::min(c[0].y, c[2].y) < screenHeight) {
            shot.missionLeft = static_cast<int>(std::min(c[0].x, c[2].x));
            shot.missionRight = static_cast<int>(std::max(c[0].x, c[2].x)) + 1;
            shot.missionTop = static_cast<int>(screenHeight - std::max(c[0].y, c[2].y));
            shot.missionBottom = static_cast<int>(screenHeight - std::min(c[0].y, c[2].y)) + 1;
        }
    }
    engine.reset();
    std::filesystem::remove_all(o.dataDir);
    if (!saved) return shot;

    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return Shot{};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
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
    // over the whole window, so the checks keep to rows and edges that its buttons and the
    // mission text (up at this frame) leave free.
    ASSERT_TRUE(shot->missionUp()) << "the mission text is up";
    EXPECT_GT(shot->blackShare(2, 20), 0.95) << "bar above the band";
    EXPECT_GT(shot->blackShare(748, 766), 0.95) << "bar below the band";
    int edges = 0, columns = 0;
    for (int x = 0; x < shot->width; ++x) {
        if (shot->underMissionWindow(x)) continue;
        ++columns;
        edges += Shot::black(shot->at(x, 93)) && !Shot::black(shot->at(x, 99));
    }
    // The hints and pause buttons stand on the edge in about a third of the columns left.
    EXPECT_GT(edges, columns / 2) << "the band begins at row 96";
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

namespace {

// The first thing a player reads: level 1's mission text, on its panel at the top of the screen,
// once the intro is over (the picture is level1_mission_text_1280x720.png).
TEST(LevelWindow, TheMissionTextIsUpOnItsPanelAfterTheIntro) {
    std::string skip;
    auto shot = runLevelInWindow(1280, 720, 240, "level1_mission_text_1280x720.png", skip);
    if (!shot) GTEST_SKIP() << skip;
    ASSERT_TRUE(shot->missionUp()) << "four seconds in, the intro text is still to be read";
    EXPECT_LT(shot->missionBottom, 720 / 3) << "at the top of the screen";
    auto panel = [](uint32_t p) {
        auto c = Shot::rgba(p);
        return c[0] < 90 && c[1] < 90 && c[2] < 120 && !Shot::black(p);
    };
    const int l = shot->missionLeft, r = shot->missionRight, t = shot->missionTop, b = shot->missionBottom;
    EXPECT_GT(shot->share(panel, l, t, r, b), 0.5) << "the dark panel";
    EXPECT_GT(shot->share(Shot::light, l, t, r, b), 0.02) << "light letters on it";
    EXPECT_LT(shot->share(Shot::light, l, t, r, b), 0.3);
}

} // namespace

namespace {

// The success window over a paused game, with its confetti in the air: the bursts play on real
// time and are drawn over the window (the picture is level1_success_confetti_1280x720.png).
TEST(LevelWindow, TheSuccessWindowThrowsConfettiOverItselfWhilePaused) {
    constexpr int kOpen = 200, kShot = kOpen + 114; // 1.9 s after it opens: every part is in, all bursts are up
    std::string skip;
    auto shot = runLevelInWindow(1280, 720, kShot, "level1_success_confetti_1280x720.png", skip, [](engine::Engine& e, int frame) {
        if (frame != kOpen) return;
        e.clock().setTimeScale(0);
        e.world().find("Main Camera")->getComponent<game::GameScript>()->createSuccessfulWindow();
    });
    if (!shot) GTEST_SKIP() << skip;
    // Beside the window only the dark evening landscape shows (the thumbs-up stands right of it,
    // in columns 1000 to 1130): bright, vivid pixels there are confetti.
    auto vivid = [](uint32_t p) {
        auto c = Shot::rgba(p);
        const int hi = std::max({c[0], c[1], c[2]}), lo = std::min({c[0], c[1], c[2]});
        return hi > 200 && hi - lo > 120;
    };
    const double left = shot->share(vivid, 0, 0, 290, 720), right = shot->share(vivid, 1140, 0, 1280, 720);
    EXPECT_GT(left, 0.003) << "confetti left of the window";
    EXPECT_GT(right, 0.003) << "and right of it";
    EXPECT_LT(left + right, 0.2) << "scattered pieces, not a sheet";
}

} // namespace
