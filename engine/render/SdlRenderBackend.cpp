/*
 * Draws the engine's triangles into an SDL window and keeps its textures in a table under counted
 * ids. The engine's pixels run up from the bottom edge and SDL's run down from the top, so clip
 * rectangle, clear and vertices are flipped against the current output height. startFrame blacks
 * out the whole output, setViewport then picks the part that clear fills and drawing is clipped
 * to, and present shows the result.
 */
#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace engine {

namespace {

// Clamps, then rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128, and 1 becomes 255.5, cut
// to 255.
uint8_t channel(float v) { return static_cast<uint8_t>(clamp01(v) * 255.f + 0.5f); }

SDL_Color toSdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// Multisampling smooths the edges of shape sprites; not every display offers it, so a window
// without it is the fallback.
SDL_Window* makeWindow(const std::string& title, int width, int height, bool multisample) {
    // GL attributes only count for windows made after they are set.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisample ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisample ? 4 : 0);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (multisample ? SDL_WINDOW_OPENGL : 0));
}

} // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::open(const std::string& title, int width, int height,
                                                         std::string* error) {
    // Fingers reach the engine as touches; SDL's copies of them as mouse events would make every
    // tap count twice (as the finger and as the pointer).
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // The first pass asks for multisampled OpenGL, the second leaves the driver to SDL. A window
    // whose renderer fails is destroyed at once, so after the loop both pointers are set or both
    // are null.
    for (bool multisample : {true, false}) {
        if (multisample) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        else SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        window = makeWindow(title, width, height, multisample);
        if (!window) continue;
        renderer = SDL_CreateRenderer(window, -1, 0);
        if (renderer) break;
        SDL_DestroyWindow(window);
        window = nullptr;
    }
    if (!renderer) {
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        // Balances SDL_InitSubSystem, as there is no object yet whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(window, renderer));
}

SdlRenderBackend::SdlRenderBackend(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

SdlRenderBackend::~SdlRenderBackend() {
    // Textures go before their renderer: SDL_DestroyRenderer frees them too, and destroying them
    // afterwards would touch freed memory.
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 SdlRenderBackend::outputSize() const {
    int w = 0, h = 0;
    // Counts pixels, which can outnumber the window's own units on a high-DPI display.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderBackend::setViewport(const PixelRect& r) {
    viewport_ = r;
    const int outputHeight = static_cast<int>(outputSize().y);
    // SDL wants the top edge: with an output 600 high, y = 100 and height = 200 give 600 - 100 -
    // 200 = 300.
    SDL_Rect clip{r.x, outputHeight - r.y - r.height, std::max(0, r.width), std::max(0, r.height)};
    SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlRenderBackend::clear(Color color) {
    SDL_Color c = toSdl(color);
    // Without blending, a translucent colour replaces what is there instead of mixing with it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const int outputHeight = static_cast<int>(outputSize().y);
    SDL_Rect area{viewport_.x, outputHeight - viewport_.y - viewport_.height, viewport_.width, viewport_.height};
    // A filled rectangle, because SDL_RenderClear ignores the clip and would wipe the other
    // cameras' areas.
    SDL_RenderFillRect(renderer_, &area);
    // Untextured geometry is drawn with the draw blend mode: put blending back for what follows.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::startFrame() {
    // The renderer follows a resize only once it sees the window's event; a frame drawn before
    // that would leave the new part of the window untouched, so the viewport is reset each frame.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::present() { SDL_RenderPresent(renderer_); }

void SdlRenderBackend::submitTriangles(const RenderVertex* v, int vertexCount, const int* indices, int indexCount,
                                       TextureId texture) {
    SDL_Texture* t = nullptr;
    if (texture) {
        auto it = textures_.find(texture);
        // Id 0 means untextured, but an unknown id draws nothing.
        if (it == textures_.end()) return;
        t = it->second;
    }
    const float outputHeight = outputSize().y;
    vertices_.resize(static_cast<size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i)
        vertices_[i] = {{v[i].position.x, outputHeight - v[i].position.y}, toSdl(v[i].color), {v[i].uv.x, v[i].uv.y}};
    SDL_RenderGeometry(renderer_, t, vertices_.data(), vertexCount, indices, indexCount);
}

TextureId SdlRenderBackend::createTexture(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return 0;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) return 0;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // The pitch is four bytes a pixel, so rows must follow each other without padding.
    SDL_UpdateTexture(t, nullptr, rgba, width * 4);
    textures_.emplace(next_, t);
    // Ids start at 1, leaving 0 for failure, and are not reused, so an old id cannot reach a newer
    // texture.
    return next_++;
}

void SdlRenderBackend::updateTexture(TextureId texture, const uint8_t* rgba) {
    auto it = textures_.find(texture);
    if (it == textures_.end() || !rgba) return;
    int w = 0;
    // Only the row pitch is needed; `rgba` must cover the size the texture was created with, as
    // the whole of it is replaced.
    SDL_QueryTexture(it->second, nullptr, nullptr, &w, nullptr);
    SDL_UpdateTexture(it->second, nullptr, rgba, w * 4);
}

void SdlRenderBackend::destroyTexture(TextureId texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second);
    textures_.erase(it);
}

bool SdlRenderBackend::saveScreenshot(const std::filesystem::path& file, std::string* error) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // Reads the back buffer, so it has to run before present, after which the contents are
    // undefined. A failed step skips the ones after it.
    bool ok = s && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0 &&
              IMG_SavePNG(s, file.string().c_str()) == 0;
    if (!ok && error) *error = "cannot save " + file.string() + ": " + SDL_GetError();
    if (s) SDL_FreeSurface(s);
    return ok;
}

} // namespace engine
