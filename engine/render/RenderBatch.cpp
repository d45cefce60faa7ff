#include "engine/render/RenderBatch.h"

#include <algorithm>

namespace engine {

namespace {
// SDL_RenderGeometry takes int counts; far below that, a flush keeps buffers cache-sized.
constexpr size_t kFlushVertices = 1 << 16;

Color tinted(Color c, Color t) { return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a}; }
} // namespace

RenderBatch::Span RenderBatch::allocate(int vertexCount, int indexCount, TextureId texture) {
    if (texture != texture_ || usedVertices_ + static_cast<size_t>(vertexCount) > kFlushVertices) {
        flush();
        texture_ = texture;
    }
    const size_t v = usedVertices_, i = usedIndices_;
    usedVertices_ += static_cast<size_t>(vertexCount);
    usedIndices_ += static_cast<size_t>(indexCount);
    // The buffers only grow; what lies past the used part is left as it is.
    if (vertices_.size() < usedVertices_) vertices_.resize(std::max(usedVertices_, vertices_.size() * 2));
    if (indices_.size() < usedIndices_) indices_.resize(std::max(usedIndices_, indices_.size() * 2));
    return {vertices_.data() + v, indices_.data() + i, static_cast<int>(v)};
}

void RenderBatch::addMesh(const SpriteMesh& mesh, const Affine2& toPixels, Color tint, MaskInteraction mask) {
    const TextureId texture = mesh.bitmap ? backend_.textureOf(*mesh.bitmap) : 0;
    if (mesh.bitmap && !texture) return;
    if (mask == MaskInteraction::None) {
        const int n = static_cast<int>(mesh.vertices.size()), m = static_cast<int>(mesh.indices.size());
        Span s = allocate(n, m, texture);
        for (int k = 0; k < n; ++k) {
            const RenderVertex& v = mesh.vertices[k];
            s.vertices[k] = {toPixels.apply(v.position), tinted(v.color, tint), v.uv};
        }
        for (int k = 0; k < m; ++k) s.indices[k] = s.base + mesh.indices[k];
        return;
    }
    for (size_t k = 0; k + 2 < mesh.indices.size(); k += 3) {
        RenderVertex triangle[3];
        for (int c = 0; c < 3; ++c) {
            const RenderVertex& v = mesh.vertices[mesh.indices[k + c]];
            triangle[c] = {toPixels.apply(v.position), tinted(v.color, tint), v.uv};
        }
        addClipped(triangle, mask, texture);
    }
}

void RenderBatch::addClipped(const RenderVertex* triangle, MaskInteraction mask, TextureId texture) {
    const int maskCount = masks_ ? masks_->count() : 0;
    std::vector<Vec2>& clip = clipCorners_;
    pieces_.clear();
    auto maskCorners = [&](int i, std::vector<Vec2>& out) {
        out.clear();
        const RenderVertex* p = masks_->polygon(i);
        for (int c = 0; c < masks_->size(i); ++c) out.push_back(p[c].position);
    };
    if (mask == MaskInteraction::VisibleInsideMask) {
        for (int i = 0; i < maskCount; ++i) {
            maskCorners(i, clip);
            clipper_.intersect(triangle, 3, clip.data(), static_cast<int>(clip.size()), pieces_);
        }
    } else {
        pieces_.add(triangle, 3);
        for (int i = 0; i < maskCount && pieces_.count() > 0; ++i) {
            maskCorners(i, clip);
            nextPieces_.clear();
            for (int p = 0; p < pieces_.count(); ++p)
                clipper_.subtract(pieces_.polygon(p), pieces_.size(p), clip.data(), static_cast<int>(clip.size()), nextPieces_);
            std::swap(pieces_, nextPieces_);
        }
    }
    for (int p = 0; p < pieces_.count(); ++p) {
        const int n = pieces_.size(p);
        Span s = allocate(n, (n - 2) * 3, texture);
        const RenderVertex* corners = pieces_.polygon(p);
        for (int c = 0; c < n; ++c) s.vertices[c] = corners[c];
        for (int c = 1; c + 1 < n; ++c) {
            int* t = s.indices + (c - 1) * 3;
            t[0] = s.base;
            t[1] = s.base + c;
            t[2] = s.base + c + 1;
        }
    }
}

void RenderBatch::setClip(const std::vector<Vec2>& corners) {
    if (corners == clip_) return;
    flush();
    clip_ = corners;
}

void RenderBatch::clearClip() {
    if (clip_.empty()) return;
    flush();
    clip_.clear();
}

void RenderBatch::clipGathered() {
    clipped_.clear();
    for (size_t k = 0; k + 2 < usedIndices_; k += 3) {
        const RenderVertex triangle[3] = {vertices_[indices_[k]], vertices_[indices_[k + 1]], vertices_[indices_[k + 2]]};
        clipper_.intersect(triangle, 3, clip_.data(), static_cast<int>(clip_.size()), clipped_);
    }
    usedVertices_ = 0;
    usedIndices_ = 0;
    for (int p = 0; p < clipped_.count(); ++p) {
        const int n = clipped_.size(p);
        const RenderVertex* corners = clipped_.polygon(p);
        const int base = static_cast<int>(usedVertices_);
        for (int c = 0; c < n; ++c) {
            if (usedVertices_ == vertices_.size()) vertices_.push_back(corners[c]);
            else vertices_[usedVertices_] = corners[c];
            ++usedVertices_;
        }
        for (int c = 1; c + 1 < n; ++c)
            for (int i : {base, base + c, base + c + 1}) {
                if (usedIndices_ == indices_.size()) indices_.push_back(i);
                else indices_[usedIndices_] = i;
                ++usedIndices_;
            }
    }
}

void RenderBatch::flush() {
    if (usedIndices_ > 0 && !clip_.empty()) clipGathered();
    if (usedIndices_ > 0)
        backend_.drawTriangles(vertices_.data(), static_cast<int>(usedVertices_), indices_.data(),
                               static_cast<int>(usedIndices_), texture_);
    usedVertices_ = 0;
    usedIndices_ = 0;
}

} // namespace engine
