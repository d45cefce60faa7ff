/*
 * Stores the outlines and turns them into convex pieces small enough for one Box2D polygon each.
 * Both setters replace points, mark the cached split stale and then call shapeChanged().
 * buildShapes() gets its pieces from pieces(), which splits the outlines again only when the cache
 * is stale, and passes them to the ShapeBuilder.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/ConvexDecomposition.h"
#include "engine/physics/ShapeBuilder.h"

#include <box2d/b2_settings.h>

namespace engine {

void PolygonCollider2D::describe(TypeBuilder<PolygonCollider2D>& t) {
    describeCollider(t);
    t.field("paths", &PolygonCollider2D::paths_, kShapeLengths);
}

const std::vector<Vec2>& PolygonCollider2D::getPath(size_t index) const {
    static const std::vector<Vec2> none;
    if (index >= paths_.size()) {
        Log::error("PolygonCollider2D on '" + gameObject().path() + "' has no path " + std::to_string(index) + ".");
        return none;
    }
    return paths_[index];
}

void PolygonCollider2D::setPath(size_t index, std::vector<Vec2> points) {
    if (index >= paths_.size()) {
        Log::error("PolygonCollider2D on '" + gameObject().path() + "' has no path " + std::to_string(index) +
                   " to replace (it has " + std::to_string(paths_.size()) + ").");
        return;
    }
    paths_[index] = std::move(points);
    // Has to come before shapeChanged(): a rebuild started there would otherwise reuse the pieces
    // of the old outline.
    split_->valid = false;
    shapeChanged();
}

void PolygonCollider2D::setPaths(std::vector<std::vector<Vec2>> paths) {
    paths_ = std::move(paths);
    split_->valid = false;
    shapeChanged();
}

const std::vector<PolygonCollider2D::Pieces>& PolygonCollider2D::pieces() const {
    Split& s = *split_;
    if (s.valid) return s.perPath;
    s.perPath.clear();
    for (size_t i = 0; i < paths_.size(); ++i) {
        ConvexPieces split = decomposeConvex(paths_[i], b2_maxPolygonVertices);
        if (!split.ok())
            Log::error("PolygonCollider2D on '" + gameObject().path() + "', path " + std::to_string(i) + ": " +
                       split.error + "; the path is left out.");
        // Pushed for a refused outline as well, so entry i still belongs to paths_[i].
        s.perPath.push_back(std::move(split.pieces));
    }
    s.valid = true;
    return s.perPath;
}

void PolygonCollider2D::buildShapes(ShapeBuilder& out) const {
    Vec2 o = offset();
    Vec2 corners[b2_maxPolygonVertices];
    for (const Pieces& path : pieces())
        for (const auto& piece : path) {
            // The offset stays out of the cached split, so a new offset needs no new
            // decomposition: with offset (1, 0), corner (-0.5, -0.5) goes out as (0.5, -0.5).
            for (size_t k = 0; k < piece.size(); ++k) corners[k] = piece[k] + o;
            out.polygon(corners, int(piece.size()));
        }
}

} // namespace engine
