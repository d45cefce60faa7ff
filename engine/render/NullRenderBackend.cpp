/*
 * Hands out texture ids with only sizes kept behind them, and refuses screenshots.
 */
#include "engine/render/NullRenderBackend.h"

namespace engine {

// Ids count up from 1, leaving 0 to mean no texture was made.
TextureId NullRenderBackend::createTexture(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return 0;
    textures_.emplace(next_, Vec2(static_cast<float>(width), static_cast<float>(height)));
    return next_++;
}

bool NullRenderBackend::saveScreenshot(const std::filesystem::path& file, std::string* error) {
    if (error) *error = "cannot save " + file.string() + ": the headless back end draws no pixels";
    return false;
}

} // namespace engine
