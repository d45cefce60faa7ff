// The window back end blends translucent untextured shapes over what is there, also right after a
// clear (which itself replaces pixels). Skipped without a display.

#include "engine/render/SdlRenderBackend.h"
#include "support/TestEngine.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(SdlBackendBlend, TranslucentShapesBlendBeforeAndAfterAClear) {
    std::string error;
    auto window = engine::SdlRenderBackend::open("blend", 64, 64, &error);
    if (!window) GTEST_SKIP() << error;
    const auto dir = testing_support::uniqueTempDir("blend");
    const engine::Vec2 left[4] = {{0, 0}, {32, 0}, {32, 64}, {0, 64}}, right[4] = {{32, 0}, {64, 0}, {64, 64}, {32, 64}};

    window->beginFrame(); // cleared to black; no clear() call before the left half
    window->fillConvexPolygon(left, 4, {1, 1, 1, 0.5f});
    window->setViewport({32, 0, 32, 64});
    window->clear(engine::Color::black());
    window->setViewport({0, 0, 64, 64});
    window->fillConvexPolygon(right, 4, {1, 1, 1, 0.5f});
    ASSERT_TRUE(window->saveScreenshot(dir / "blend.png", &error)) << error;
    window->endFrame();

    SDL_Surface* loaded = IMG_Load((dir / "blend.png").string().c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    auto red = [&](int x) { return static_cast<uint8_t*>(s->pixels)[32 * s->pitch + x * 4]; };
    EXPECT_NEAR(red(16), 128, 3) << "half white over black";
    EXPECT_NEAR(red(48), 128, 3) << "the same after a clear";
    SDL_FreeSurface(s);
    std::filesystem::remove_all(dir);
}

} // namespace
