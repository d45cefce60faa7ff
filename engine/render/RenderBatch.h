#pragma once
// RenderBatch: gathers triangles in window pixels and hands them to a back end in as few draw
// calls as the textures allow. Renderers draw into it; the UI may use one to draw sprites.
//
//   addMesh(mesh, toPixels, tint, mask)   a sprite mesh through a local-to-pixel transform
//   addSprite(sprite, ..., cache)         all of a sprite's meshes, reusing the pixels the renderer's
//                                         cache kept while sprite, transform, tint, masks and
//                                         textures are what they were (kept from the second frame
//                                         they stay so); without masks a new translation only
//                                         moves the kept vertices
//   allocate(vertices, indices, texture)  room to write pixel-space triangles directly
//   setMasks(pieces)                      the sprite masks (convex pieces in pixels) of this camera
//   setClip(corners) / clearClip()        what is drawn from now on keeps only its part inside one
//                                         convex polygon in pixels (the UI's rectangular clip masks)
//   worldToPixels                          the camera's transform, for renderers placing themselves
//   flush()                               draws what is gathered (also when the texture changes)
//
// Sprite masks cut geometry, not pixels: a mesh drawn "inside" keeps the parts of its triangles
// that fall inside the masks' shapes, "outside" the parts outside them (Sutherland–Hodgman
// clipping against each convex piece of the mask sprites). Edges stay exact at any zoom; the
// mask's colours and alpha play no part, only its shapes. Overlapping masks draw an inside
// sprite twice where they overlap.

#include "engine/core/Transform.h"
#include "engine/render/PolygonClipper.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"

#include <array>
#include <vector>

namespace engine {

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
constexpr std::array<const char*, 3> enumNames(MaskInteraction) {
    return {"none", "visibleInsideMask", "visibleOutsideMask"};
}

/// One renderer's sprite as it last went into a batch, in pixels, with everything it was made from.
/// Moving, tinting, flipping, swapping the sprite, moving the camera or any mask of it all change one
/// of these, so a copy is never stale; it is what keeps resting sprites off the CPU's transform and
/// clipping work.
///
/// A sprite drawn without masks keeps its vertices turned and scaled but not yet moved: a pixel is
/// (a·x + c·y) + tx, so adding the translation to the kept sum is the very float the whole transform
/// gives. Under a camera that follows a vehicle, a sprite at rest then costs two additions a vertex.
struct SpriteMeshCache {
    struct Piece {
        TextureId texture = 0;
        std::vector<RenderVertex> vertices; ///< pixels, or pixels less `shift` when `shifts`
        std::vector<int> indices;           ///< into vertices, each plus `base`
        int base = 0;                       ///< where the vertices went into the batch last
        uint64_t id = 0;                    ///< given whenever its pixels are kept anew, never again (0: not kept);
                                            ///< a new `shift` keeps it, as only the corners move
        bool shifts = false;                ///< vertices lack the transform's translation, `shift`
        Vec2 shift;
    };
    SpriteRef sprite;
    Affine2 toPixels;
    Color tint;
    MaskInteraction mask = MaskInteraction::None;
    uint64_t maskStamp = 0;
    std::vector<TextureId> textures; ///< of each mesh (0 for untextured)
    std::vector<Piece> pieces;       ///< the meshes that draw, once kept
    bool kept = false;               ///< pieces hold the pixels of the key above
};

class RenderBatch {
public:
    explicit RenderBatch(RenderBackend& backend) : backend_(backend) {}
    RenderBackend& backend() { return backend_; }

    /// The transform renderers place world points with (set per camera).
    Affine2 worldToPixels;
    void setMasks(const PolygonSet* maskPieces);
    /// Draws what was gathered, then clips what follows to `corners` (convex, either winding).
    void setClip(const std::vector<Vec2>& corners);
    void clearClip();

    void addMesh(const SpriteMesh& mesh, const Affine2& toPixels, Color tint, MaskInteraction mask = MaskInteraction::None);
    void addSprite(const SpriteRef& sprite, const Affine2& toPixels, Color tint, MaskInteraction mask, SpriteMeshCache& cache);

    struct Span {
        RenderVertex* vertices; ///< write `vertexCount` vertices here, in pixels
        int* indices;           ///< write `indexCount` indices here, each `base` + your vertex number
        int base;
    };
    /// Room for triangles drawn with `texture`; valid until the next call on the batch.
    Span allocate(int vertexCount, int indexCount, TextureId texture = 0);

    void flush();

private:
    /// The mesh in pixels, clipped to the masks as `mask` asks, appended to `out`.
    void meshInPixels(const SpriteMesh& mesh, const Affine2& toPixels, Color tint, MaskInteraction mask,
                      SpriteMeshCache::Piece& out);
    void addClipped(const RenderVertex* triangle, MaskInteraction mask, SpriteMeshCache::Piece& out);
    void emit(SpriteMeshCache::Piece& piece);
    /// Cuts the gathered triangles to the clip polygon, in place.
    void clipGathered();

    RenderBackend& backend_;
    const PolygonSet* masks_ = nullptr;
    // The mask sets seen lately (one per camera, most often), each with a stamp that stands for its
    // content, so that caches tell "the same masks" by one number; 0 is "no masks".
    struct KnownMasks {
        PolygonSet pieces;
        uint64_t stamp;
    };
    std::vector<KnownMasks> knownMasks_;
    uint64_t maskStamp_ = 0, nextMaskStamp_ = 1;
    SpriteMeshCache::Piece scratch_;
    TextureId texture_ = 0;

    // What one flush hands the back end is a run. Each run of a frame fills buffers of its own,
    // which the same run of the next frame fills again: a kept piece that goes to the very place
    // it went then finds its pixels still there and copies nothing (a still scene, the UI); one
    // moved since (a panning camera) writes its corners' positions and nothing else.
    struct Written {
        uint64_t piece; ///< SpriteMeshCache::Piece::id
        int vertex, index; ///< where its vertices and indices start
        Vec2 shift;        ///< the piece's translation its corners were written with
    };
    struct Run {
        std::vector<RenderVertex> vertices;
        std::vector<int> indices;
        std::vector<Written> written, writtenBefore; // by this filling, and by the one before
        size_t seen = 0;                             // into writtenBefore, which is in buffer order
        /// What the filling before wrote of `piece`, when it left it at these places and this
        /// filling has written below them only (else null).
        const Written* heldBefore(uint64_t piece, int vertex, int index);
    };
    void openRun();
    std::vector<Run> runs_;
    size_t run_ = 0;     // the run being filled, or filled next
    bool runOpen_ = false;
    uint64_t frame_ = 0; // of the back end, when run 0 was last given
    size_t usedVertices_ = 0, usedIndices_ = 0;
    PolygonClipper clipper_;
    PolygonSet pieces_, nextPieces_;
    std::vector<Vec2> clipCorners_;
    std::vector<Vec2> clip_; // empty: no clip
    PolygonSet clipped_;     // apart from pieces_, which a flush may interrupt
};

} // namespace engine
