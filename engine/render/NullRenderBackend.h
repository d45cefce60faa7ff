#pragma once
// NullRenderBackend: the headless back end. It takes every call a window would, keeps the same
// state (viewport, textures, statistics) and draws nothing; screenshots fail with a clear error.

#include "engine/render/RenderBackend.h"

#include <unordered_map>

namespace engine {

class NullRenderBackend final : public RenderBackend {
public:
    explicit NullRenderBackend(Vec2 outputSize = {1280, 720}) : size_(outputSize) {}

    Vec2 outputSize() const override { return size_; }
    void setOutputSize(Vec2 pixels) { size_ = pixels; }

    void setViewport(const PixelRect& rect) override { viewport_ = rect; }
    PixelRect viewport() const override { return viewport_; }
    void clear(Color) override {}

    TextureId createTexture(int width, int height, const uint8_t* rgba) override;
    void updateTexture(TextureId, const uint8_t*) override {}
    void destroyTexture(TextureId texture) override { textures_.erase(texture); }
    /// Textures made and not yet destroyed.
    size_t liveTextures() const { return textures_.size(); }

    bool saveScreenshot(const std::filesystem::path& file, std::string* error) override;

protected:
    void startFrame() override {}
    void present() override {}
    void submitTriangles(const RenderVertex*, int, const int*, int, TextureId) override {}

private:
    Vec2 size_;
    PixelRect viewport_;
    std::unordered_map<TextureId, Vec2> textures_;
    TextureId next_ = 1;
};

} // namespace engine
