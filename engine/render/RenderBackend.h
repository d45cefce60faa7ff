#pragma once
// RenderBackend: what everything on screen is drawn through — a window (SdlRenderBackend) or
// nothing at all (NullRenderBackend, headless runs and tests: same calls, same state, no pixels).
//
//   PixelRect, FloatRect, RenderVertex, TextureId   the data the calls take (Bitmap: Bitmap.h)
//   beginFrame / endFrame        one frame of drawing; endFrame shows it
//   setViewport / clear          the rectangle later draws are clipped to; clear fills it
//   drawTriangles                coloured, optionally textured, indexed triangles (the one real draw)
//   fillConvexPolygon            a convex polygon in one colour, or with a colour per corner (gradients)
//   drawTexturedQuad             an axis-aligned rectangle of a texture (text, small PNG sprites)
//   createTexture / updateTexture / destroyTexture   RGBA pixels you own (e.g. rendered text)
//   textureOf(Bitmap)            a shared bitmap's texture, made on first use and kept
//   saveScreenshot               the frame drawn so far as a PNG (call before endFrame)
//   outputSize                   the drawable size in pixels
//   stats                        draw calls and triangles since beginFrame
//
// Coordinates are window pixels with the origin at the bottom left and y up, the same as
// engine::Input and the cameras' screen space; they do not move with the viewport. Colours are
// 0..1, straight (not premultiplied) alpha, drawn with ordinary alpha blending. Texture
// coordinates run 0..1 with (0, 0) at the top-left pixel of the bitmap (rows are stored top
// first), so an upright quad puts v = 0 on its top (larger y) edge.
//
// The screen size cameras and the canvas lay themselves out to is engine::Input::screenSize();
// the window runner keeps it equal to outputSize().
//
// Sprites (shapes and images) are drawn through a RenderBatch (RenderBatch.h), which also takes
// care of their textures. Example (a label's texture, drawn every frame):
//   TextureId t = backend.createTexture(w, h, rgba.data());
//   backend.drawTexturedQuad(t, {x, y, float(w), float(h)}, Color::white());
//   ...
//   backend.destroyTexture(t);

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// A rectangle of whole pixels, origin at the bottom left.
struct PixelRect {
    int x = 0;      ///< pixels from the left edge
    int y = 0;      ///< pixels from the bottom edge
    int width = 0;  ///< pixels
    int height = 0; ///< pixels
    constexpr bool operator==(const PixelRect&) const = default;
};

/// A rectangle in (fractional) pixels, origin at the bottom left.
struct FloatRect {
    float x = 0, y = 0; ///< bottom-left corner, pixels
    float width = 0;    ///< pixels
    float height = 0;   ///< pixels
};

struct RenderVertex {
    Vec2 position; ///< window pixels, origin bottom left
    Color color;   ///< multiplies the texture (or is the colour when untextured)
    Vec2 uv;       ///< texture coordinates 0..1, (0, 0) at the bitmap's top-left pixel
};

/// A texture made by a back end; 0 means "no texture" (plain colour).
using TextureId = uint32_t;

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    /// Drawable size in pixels (the window's, or the headless size).
    virtual Vec2 outputSize() const = 0;

    void beginFrame();
    void endFrame() { present(); }

    /// Clips the following draws to `rect` (the whole output after beginFrame).
    virtual void setViewport(const PixelRect& rect) = 0;
    virtual PixelRect viewport() const = 0;
    /// Fills the current viewport with `color`, replacing what is there (alpha included).
    virtual void clear(Color color) = 0;

    /// Triangles given by `indexCount` indices into `vertices`; texture 0 draws plain colour.
    void drawTriangles(const RenderVertex* vertices, int vertexCount, const int* indices, int indexCount,
                       TextureId texture = 0);
    /// A convex polygon, corners in either winding order, in one colour.
    void fillConvexPolygon(const Vec2* points, int count, Color color);
    /// A convex polygon with a colour per corner (linear gradients across it).
    void fillConvexPolygon(const Vec2* points, const Color* colors, int count);
    /// `dest` filled with the part `uv` (u0, v0, u1, v1; default the whole texture) of `texture`, tinted.
    void drawTexturedQuad(TextureId texture, const FloatRect& dest, Color tint, Vec2 uvTopLeft = {0, 0},
                          Vec2 uvBottomRight = {1, 1});

    /// A texture of `width` x `height` RGBA pixels (rows top first); 0 when it cannot be made.
    virtual TextureId createTexture(int width, int height, const uint8_t* rgba) = 0;
    /// Replaces all pixels of a texture (same size as made).
    virtual void updateTexture(TextureId texture, const uint8_t* rgba) = 0;
    virtual void destroyTexture(TextureId texture) = 0;
    /// The texture of a shared bitmap (sprite images), made on first use and kept while the back end lives.
    TextureId textureOf(const Bitmap& bitmap);

    /// Writes what was drawn this frame so far as a PNG; false (with `error`) when it cannot.
    virtual bool saveScreenshot(const std::filesystem::path& file, std::string* error) = 0;

    const RenderStats& stats() const { return stats_; }
    /// Frames begun so far.
    uint64_t frames() const { return frames_; }

protected:
    virtual void startFrame() = 0;
    virtual void present() = 0;
    virtual void submitTriangles(const RenderVertex* vertices, int vertexCount, const int* indices, int indexCount,
                                 TextureId texture) = 0;

private:
    void drawScratchFan();

    RenderStats stats_;
    uint64_t frames_ = 0;
    std::unordered_map<uint64_t, TextureId> bitmapTextures_;
    std::vector<RenderVertex> scratchVertices_;
    std::vector<int> scratchIndices_;
};

} // namespace engine
