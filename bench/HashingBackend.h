#pragma once
// HashingBackend: a headless back end that hashes every triangle corner it is handed (each
// corner's position to a sixteenth of a pixel, mixed and summed, so the order does not count),
// so that a benchmark can check that what it timed drew what it should.

#include "engine/render/RenderBackend.h"

#include <cmath>
#include <cstdint>

namespace bench {

inline uint64_t cornerHash(engine::Vec2 p) {
    const auto x = static_cast<uint64_t>(std::llround(p.x * 16)), y = static_cast<uint64_t>(std::llround(p.y * 16));
    uint64_t h = x * 0x9E3779B97F4A7C15ull ^ (y + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
    return h ^ (h >> 31);
}

class HashingBackend final : public engine::RenderBackend {
public:
    uint64_t hash = 0; ///< of the frame drawn last
    bool hashing = true; ///< off: draws nothing, like the null back end
    engine::Vec2 outputSize() const override { return {1280, 720}; }
    void setViewport(const engine::PixelRect& r) override { viewport_ = r; }
    engine::PixelRect viewport() const override { return viewport_; }
    void clear(engine::Color) override {}
    engine::TextureId createTexture(int, int, const uint8_t*) override { return ++textures_; }
    void updateTexture(engine::TextureId, const uint8_t*) override {}
    void destroyTexture(engine::TextureId) override {}
    bool saveScreenshot(const std::filesystem::path&, std::string*) override { return false; }

protected:
    void startFrame() override { hash = 0; }
    void present() override {}
    void submitTriangles(const engine::RenderVertex* v, int, const int* idx, int count, engine::TextureId) override {
        if (!hashing) return;
        for (int i = 0; i < count; ++i) hash += cornerHash(v[idx[i]].position);
    }

private:
    engine::PixelRect viewport_;
    engine::TextureId textures_ = 0;
};

} // namespace bench
