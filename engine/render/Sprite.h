#pragma once
// Sprite: a picture made of filled shapes and small PNG images, ready to draw — its meshes in
// world units around the pivot, its size and the convex pieces that cover it (the shape a sprite
// mask cuts with).
//
//   Sprite::load(name)          assets/sprites/<name>.json, shared by every user (null + error when bad)
//   Sprite::fromJson(doc, ...)  the same from a document in memory
//   SpriteRef                   how components hold a sprite (empty: shows nothing)
//
// The file ("size" is required; coordinates are pixels from the sprite's bottom-left corner, y up):
//   {"size": [w, h], "pixelsPerUnit": 100, "pivot": [0.5, 0.5],
//    "shapes": [
//      {"type": "rect", "rect": [x, y, w, h], "color": "#rrggbb"},      no "rect": the whole sprite
//      {"type": "roundedRect", "rect": [x, y, w, h], "radius": r, "color": ...},
//      {"type": "circle", "center": [x, y], "radius": r, "color": ...},
//      {"type": "polygon", "points": [[x, y], ...], "color": ...},       concave is fine, no crossings
//      {"type": "image", "file": "bunny.png", "rect": [x, y, w, h], "color": tint}   PNG beside the file
//    ]}
// Any shape but an image may have "outline": width (pixels) to draw only its border, inside its
// edge, and "gradient": {"from": [x, y], "to": [x, y], "colors": [c0, c1, ...]} in place of
// "color": the colours evenly spaced from `from` to `to`, held beyond both ends. Shapes are drawn
// in order; later ones cover earlier ones.

#include "engine/core/Transform.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Bounds.h"
#include "engine/render/PolygonClipper.h"
#include "engine/render/RenderBackend.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Triangles drawn in one call: plain colour, or one image.
struct SpriteMesh {
    std::shared_ptr<const Bitmap> bitmap; ///< null: untextured
    std::vector<RenderVertex> vertices;   ///< positions in world units from the pivot
    std::vector<int> indices;             ///< three per triangle
};

class Sprite;
using SpriteRef = std::shared_ptr<const Sprite>;

class Sprite {
public:
    const std::string& name() const { return name_; }
    /// World units.
    Vec2 size() const { return size_; }
    /// Normalised point of the sprite's rectangle that sits at the object's position.
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// The rectangle's corners relative to the pivot, world units.
    Vec2 localMin() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y}; }
    Vec2 localMax() const { return {(1 - pivot_.x) * size_.x, (1 - pivot_.y) * size_.y}; }
    /// The world box around the rectangle placed by `localToWorld`, at depth `z`.
    Bounds worldBounds(const Affine2& localToWorld, float z) const;
    const std::vector<SpriteMesh>& meshes() const { return meshes_; }
    /// Convex pieces covering what the sprite draws, world units from the pivot.
    const PolygonSet& coverage() const { return coverage_; }

    /// assets/sprites/<name>.json of the current engine, loaded once per process.
    static SpriteRef load(const std::string& name, std::string* error);
    /// A sprite from a document; images are read from `dir`.
    static SpriteRef fromJson(const nlohmann::json& doc, const std::string& name, const std::filesystem::path& dir,
                              std::string* error);

private:
    friend class SpriteBuilder;
    std::string name_;
    Vec2 size_;
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100;
    std::vector<SpriteMesh> meshes_;
    PolygonSet coverage_;
};

} // namespace engine
