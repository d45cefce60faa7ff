/*
 * Does the bookkeeping shared by all back ends: fills and quads are turned into indexed triangles
 * that pass through drawTriangles, which counts them and hands them to the derived class. Scratch
 * buffers are reused between fills, and bitmap textures are cached by id.
 */
#include "engine/render/RenderBackend.h"

namespace engine {

void RenderBackend::beginFrame() {
    ++frames_;
    // Reset before startFrame, so anything drawn from there on counts towards the new frame.
    stats_ = {};
    startFrame();
    Vec2 size = outputSize();
    setViewport({0, 0, static_cast<int>(size.x), static_cast<int>(size.y)});
}

void RenderBackend::drawTriangles(const RenderVertex* vertices, int vertexCount, const int* indices, int indexCount,
                                  TextureId texture) {
    // Empty draws are neither counted nor submitted, so callers need not check for them.
    if (vertexCount <= 0 || indexCount < 3) return;
    ++stats_.drawCalls;
    stats_.triangles += indexCount / 3;
    submitTriangles(vertices, vertexCount, indices, indexCount, texture);
}

void RenderBackend::fillConvexPolygon(const Vec2* points, const Color* colors, int count) {
    scratchVertices_.clear();
    for (int i = 0; i < count; ++i) scratchVertices_.push_back({points[i], colors[i], {}});
    drawScratchFan();
}

void RenderBackend::fillConvexPolygon(const Vec2* points, int count, Color color) {
    scratchVertices_.clear();
    for (int i = 0; i < count; ++i) scratchVertices_.push_back({points[i], color, {}});
    drawScratchFan();
}

void RenderBackend::drawScratchFan() {
    const int count = static_cast<int>(scratchVertices_.size());
    scratchIndices_.clear();
    // A fan round corner 0, which covers the shape only if it is convex: five corners give 0 1 2,
    // 0 2 3, 0 3 4, and fewer than three give nothing.
    for (int i = 1; i + 1 < count; ++i) scratchIndices_.insert(scratchIndices_.end(), {0, i, i + 1});
    drawTriangles(scratchVertices_.data(), count, scratchIndices_.data(), static_cast<int>(scratchIndices_.size()));
}

void RenderBackend::drawTexturedQuad(TextureId texture, const FloatRect& d, Color tint, Vec2 uv0, Vec2 uv1) {
    // Positions run y up but v runs down the bitmap, so uv0 goes with the upper left corner.
    const RenderVertex v[4] = {{{d.x, d.y + d.height}, tint, uv0},
                               {{d.x + d.width, d.y + d.height}, tint, {uv1.x, uv0.y}},
                               {{d.x + d.width, d.y}, tint, uv1},
                               {{d.x, d.y}, tint, {uv0.x, uv1.y}}};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    drawTriangles(v, 4, kQuad, 6, texture);
}

TextureId RenderBackend::textureOf(const Bitmap& bitmap) {
    auto it = bitmapTextures_.find(bitmap.id);
    // Only the id is compared, so new pixels under a known id do not reach the texture from here.
    if (it != bitmapTextures_.end()) return it->second;
    TextureId t = createTexture(bitmap.width, bitmap.height, bitmap.rgba.data());
    bitmapTextures_.emplace(bitmap.id, t);
    return t;
}

} // namespace engine
