#pragma once
// SdlRenderBackend: the window back end — a resizable SDL2 window drawn with SDL_Renderer
// (SDL_RenderGeometry for triangles), screenshots written with SDL2_image.
//
//   open(title, width, height)   makes the window (null, with the reason, when there is no display)
//   window()                     for the runner's event handling

#include "engine/render/RenderBackend.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace engine {

class SdlRenderBackend final : public RenderBackend {
public:
    /// Opens the window (initialising SDL's video); null with `error` set when it cannot.
    static std::unique_ptr<SdlRenderBackend> open(const std::string& title, int width, int height, std::string* error);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    SDL_Window* window() const { return window_; }

    Vec2 outputSize() const override;
    void setViewport(const PixelRect& rect) override;
    PixelRect viewport() const override { return viewport_; }
    void clear(Color color) override;

    TextureId createTexture(int width, int height, const uint8_t* rgba) override;
    void updateTexture(TextureId texture, const uint8_t* rgba) override;
    void destroyTexture(TextureId texture) override;

    bool saveScreenshot(const std::filesystem::path& file, std::string* error) override;

protected:
    void startFrame() override;
    void present() override;
    void submitTriangles(const RenderVertex* vertices, int vertexCount, const int* indices, int indexCount,
                         TextureId texture) override;

private:
    SdlRenderBackend(SDL_Window* window, SDL_Renderer* renderer);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    PixelRect viewport_;
    std::unordered_map<TextureId, SDL_Texture*> textures_;
    TextureId next_ = 1;
    std::vector<SDL_Vertex> vertices_;
};

} // namespace engine
