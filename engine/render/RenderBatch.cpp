#include "engine/render/RenderBatch.h"

#include "engine/core/SameBits.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
// SDL_RenderGeometry takes int counts; far below that, a flush keeps buffers cache-sized.
constexpr size_t kFlushVertices = 1 << 16;

Color tinted(Color c, Color t) { return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a}; }

bool sameTurn(const Affine2& x, const Affine2& y) { return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d; }
bool sameTranslation(const Affine2& x, const Affine2& y) { return x.tx == y.tx && x.ty == y.ty; }

// Across every batch: a piece may be kept by one and drawn by another (the UI makes its batch anew
// for a new back end), and one id must never stand for two pieces there.
uint64_t newPieceId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

// Most sprites are drawn untinted, and a colour times white is that colour to the bit: those skip
// the multiplications. Each vertex goes over whole (two wide moves) and then takes its new
// position, which costs half of building it field by field.
template <class Place> void placeVertices(const RenderVertex* from, int count, Place place, Color tint, RenderVertex* to) {
    if (tint == Color::white())
        for (int k = 0; k < count; ++k) {
            to[k] = from[k];
            to[k].position = place(from[k].position);
        }
    else
        for (int k = 0; k < count; ++k) to[k] = {place(from[k].position), tinted(from[k].color, tint), from[k].uv};
}
void placeVertices(const RenderVertex* from, int count, const Affine2& m, Color tint, RenderVertex* to) {
    placeVertices(from, count, [&m](Vec2 p) { return m.apply(p); }, tint, to);
}
} // namespace

RenderBatch::Span RenderBatch::allocate(int vertexCount, int indexCount, TextureId texture) {
    if (texture != texture_ || usedVertices_ + static_cast<size_t>(vertexCount) > kFlushVertices) {
        flush();
        texture_ = texture;
    }
    if (!runOpen_) openRun();
    Run& r = runs_[run_];
    const size_t v = usedVertices_, i = usedIndices_;
    usedVertices_ += static_cast<size_t>(vertexCount);
    usedIndices_ += static_cast<size_t>(indexCount);
    // The buffers only grow; what lies past the used part is left as it is.
    if (r.vertices.size() < usedVertices_) r.vertices.resize(std::max(usedVertices_, r.vertices.size() * 2));
    if (r.indices.size() < usedIndices_) r.indices.resize(std::max(usedIndices_, r.indices.size() * 2));
    return {r.vertices.data() + v, r.indices.data() + i, static_cast<int>(v)};
}

void RenderBatch::openRun() {
    if (backend_.frames() != frame_) {
        frame_ = backend_.frames();
        run_ = 0;
    }
    // Beyond that many draws in a frame (or without frames at all), the last buffers serve them all.
    constexpr size_t kRunsKept = 256;
    run_ = std::min(run_, kRunsKept - 1);
    if (run_ == runs_.size()) runs_.emplace_back();
    Run& r = runs_[run_];
    std::swap(r.written, r.writtenBefore);
    r.written.clear();
    r.seen = 0;
    runOpen_ = true;
}

const RenderBatch::Written* RenderBatch::Run::heldBefore(uint64_t piece, int vertex, int index) {
    while (seen < writtenBefore.size() && writtenBefore[seen].vertex < vertex) ++seen;
    if (seen == writtenBefore.size()) return nullptr;
    const Written& w = writtenBefore[seen];
    return w.piece == piece && w.vertex == vertex && w.index == index ? &w : nullptr;
}

void RenderBatch::setMasks(const PolygonSet* maskPieces) {
    masks_ = maskPieces;
    maskStamp_ = 0;
    if (!maskPieces || maskPieces->count() == 0) return;
    auto same = [&](const PolygonSet& known) {
        if (known.ends != maskPieces->ends) return false;
        for (size_t i = 0; i < known.vertices.size(); ++i)
            if (!(known.vertices[i].position == maskPieces->vertices[i].position)) return false;
        return true;
    };
    for (const KnownMasks& k : knownMasks_)
        if (same(k.pieces)) {
            maskStamp_ = k.stamp;
            return;
        }
    // A handful covers every camera of a frame; older sets are forgotten, and so their stamps,
    // which are never given again.
    constexpr size_t kKnown = 8;
    if (knownMasks_.size() == kKnown) knownMasks_.erase(knownMasks_.begin());
    knownMasks_.push_back({*maskPieces, nextMaskStamp_++});
    maskStamp_ = knownMasks_.back().stamp;
}

void RenderBatch::addMesh(const SpriteMesh& mesh, const Affine2& toPixels, Color tint, MaskInteraction mask) {
    const TextureId texture = mesh.bitmap ? backend_.textureOf(*mesh.bitmap) : 0;
    if (mesh.bitmap && !texture) return;
    if (mask == MaskInteraction::None) {
        const int n = static_cast<int>(mesh.vertices.size()), m = static_cast<int>(mesh.indices.size());
        Span s = allocate(n, m, texture);
        placeVertices(mesh.vertices.data(), n, toPixels, tint, s.vertices);
        for (int k = 0; k < m; ++k) s.indices[k] = s.base + mesh.indices[k];
        return;
    }
    scratch_.texture = texture;
    scratch_.vertices.clear();
    scratch_.indices.clear();
    scratch_.base = 0;
    meshInPixels(mesh, toPixels, tint, mask, scratch_);
    emit(scratch_);
}

void RenderBatch::addSprite(const SpriteRef& sprite, const Affine2& toPixels, Color tint, MaskInteraction mask,
                            SpriteMeshCache& cache) {
    const std::vector<SpriteMesh>& meshes = sprite->meshes();
    const uint64_t stamp = mask == MaskInteraction::None ? 0 : maskStamp_;
    // Clipped pieces are cut in pixels, so they hold only where they were cut.
    const bool moved = !sameTranslation(cache.toPixels, toPixels);
    bool same = cache.sprite == sprite && sameTurn(cache.toPixels, toPixels) && !(moved && mask != MaskInteraction::None) &&
                cache.tint == tint && cache.mask == mask && cache.maskStamp == stamp;
    // The textures were listed from this very sprite, untextured meshes as 0: only images can
    // have changed (a back end's texture made anew), and a sprite of plain shapes reads no list.
    for (size_t i = 0; same && i < meshes.size(); ++i)
        if (meshes[i].bitmap) same = cache.textures[i] == backend_.textureOf(*meshes[i].bitmap);
    cache.toPixels = toPixels;
    if (!same) {
        // Something changed since the last frame: drawn straight into the batch. What turns every
        // frame (a vehicle's wheels) never pays for a copy; the vertices are kept from the second
        // frame that looks the same.
        if (cache.sprite != sprite) cache.sprite = sprite;
        cache.tint = tint;
        cache.mask = mask;
        cache.maskStamp = stamp;
        cache.textures.clear();
        for (const SpriteMesh& mesh : meshes) cache.textures.push_back(mesh.bitmap ? backend_.textureOf(*mesh.bitmap) : 0);
        cache.pieces.clear();
        cache.kept = false;
        for (const SpriteMesh& mesh : meshes) addMesh(mesh, toPixels, tint, mask);
        return;
    }
    if (!cache.kept) {
        for (size_t i = 0; i < meshes.size(); ++i) {
            if (meshes[i].bitmap && !cache.textures[i]) continue;
            SpriteMeshCache::Piece& piece = cache.pieces.emplace_back();
            piece.texture = cache.textures[i];
            piece.id = newPieceId();
            meshInPixels(meshes[i], toPixels, tint, mask, piece);
        }
        cache.kept = true;
    } else if (moved) {
        for (SpriteMeshCache::Piece& piece : cache.pieces) piece.shift = {toPixels.tx, toPixels.ty};
    }
    for (SpriteMeshCache::Piece& piece : cache.pieces) emit(piece);
}

void RenderBatch::emit(SpriteMeshCache::Piece& piece) {
    const int n = static_cast<int>(piece.vertices.size()), m = static_cast<int>(piece.indices.size());
    if (m == 0) return;
    Span s = allocate(n, m, piece.texture);
    Run& r = runs_[run_];
    const int index = static_cast<int>(s.indices - r.indices.data());
    if (piece.id != 0) {
        const Written* before = r.heldBefore(piece.id, s.base, index);
        r.written.push_back({piece.id, s.base, index, piece.shift});
        if (before) {
            if (sameBits(before->shift, piece.shift)) return;
            // Its colours, texture places and indices are there already: only the corners move.
            const Vec2 shift = piece.shift;
            for (int k = 0; k < n; ++k) s.vertices[k].position = piece.vertices[size_t(k)].position + shift;
            return;
        }
    }
    if (piece.shifts) {
        const Vec2 shift = piece.shift; // colours are tinted already
        placeVertices(piece.vertices.data(), n, [shift](Vec2 p) { return p + shift; }, Color::white(), s.vertices);
    } else {
        std::copy(piece.vertices.begin(), piece.vertices.end(), s.vertices);
    }
    // A piece mostly lands where it did the frame before, so its indices are kept pointing there.
    if (piece.base != s.base) {
        const int moved = s.base - piece.base;
        for (int& i : piece.indices) i += moved;
        piece.base = s.base;
    }
    std::copy(piece.indices.begin(), piece.indices.end(), s.indices);
}

void RenderBatch::meshInPixels(const SpriteMesh& mesh, const Affine2& toPixels, Color tint, MaskInteraction mask,
                               SpriteMeshCache::Piece& out) {
    if (mask == MaskInteraction::None) {
        // Kept before the translation, which emit() adds (see SpriteMeshCache).
        const size_t base = out.vertices.size();
        out.vertices.resize(base + mesh.vertices.size());
        placeVertices(mesh.vertices.data(), static_cast<int>(mesh.vertices.size()),
                      [&toPixels](Vec2 p) { return toPixels.applyDirection(p); }, tint, &out.vertices[base]);
        const size_t at = out.indices.size();
        out.indices.resize(at + mesh.indices.size());
        const int first = out.base + static_cast<int>(base);
        for (size_t k = 0; k < mesh.indices.size(); ++k) out.indices[at + k] = first + mesh.indices[k];
        out.shifts = true;
        out.shift = {toPixels.tx, toPixels.ty};
        return;
    }
    for (size_t k = 0; k + 2 < mesh.indices.size(); k += 3) {
        RenderVertex triangle[3];
        for (int c = 0; c < 3; ++c) placeVertices(&mesh.vertices[mesh.indices[k + c]], 1, toPixels, tint, &triangle[c]);
        addClipped(triangle, mask, out);
    }
}

void RenderBatch::addClipped(const RenderVertex* triangle, MaskInteraction mask, SpriteMeshCache::Piece& out) {
    const int maskCount = masks_ ? masks_->count() : 0;
    std::vector<Vec2>& clip = clipCorners_;
    pieces_.clear();
    auto maskCorners = [&](int i, std::vector<Vec2>& corners) {
        corners.clear();
        const RenderVertex* p = masks_->polygon(i);
        for (int c = 0; c < masks_->size(i); ++c) corners.push_back(p[c].position);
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
        const int base = out.base + static_cast<int>(out.vertices.size());
        const RenderVertex* corners = pieces_.polygon(p);
        out.vertices.insert(out.vertices.end(), corners, corners + n);
        for (int c = 1; c + 1 < n; ++c)
            for (int i : {base, base + c, base + c + 1}) out.indices.push_back(i);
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
    Run& r = runs_[run_];
    clipped_.clear();
    for (size_t k = 0; k + 2 < usedIndices_; k += 3) {
        const RenderVertex triangle[3] = {r.vertices[r.indices[k]], r.vertices[r.indices[k + 1]], r.vertices[r.indices[k + 2]]};
        clipper_.intersect(triangle, 3, clip_.data(), static_cast<int>(clip_.size()), clipped_);
    }
    r.written.clear(); // what they wrote is cut over
    usedVertices_ = 0;
    usedIndices_ = 0;
    for (int p = 0; p < clipped_.count(); ++p) {
        const int n = clipped_.size(p);
        const RenderVertex* corners = clipped_.polygon(p);
        const int base = static_cast<int>(usedVertices_);
        for (int c = 0; c < n; ++c) {
            if (usedVertices_ == r.vertices.size()) r.vertices.push_back(corners[c]);
            else r.vertices[usedVertices_] = corners[c];
            ++usedVertices_;
        }
        for (int c = 1; c + 1 < n; ++c)
            for (int i : {base, base + c, base + c + 1}) {
                if (usedIndices_ == r.indices.size()) r.indices.push_back(i);
                else r.indices[usedIndices_] = i;
                ++usedIndices_;
            }
    }
}

void RenderBatch::flush() {
    if (!runOpen_) return;
    if (usedIndices_ > 0 && !clip_.empty()) clipGathered();
    const Run& r = runs_[run_];
    if (usedIndices_ > 0)
        backend_.drawTriangles(r.vertices.data(), static_cast<int>(usedVertices_), r.indices.data(),
                               static_cast<int>(usedIndices_), texture_);
    usedVertices_ = 0;
    usedIndices_ = 0;
    runOpen_ = false;
    ++run_;
}

} // namespace engine
