/*
 * Turns a sprite's JSON document into meshes and coverage pieces. build reads size, scale and
 * pivot first because addPiece needs them, then takes the shapes in order so that later ones land
 * on top. A drawn shape becomes a counter-clockwise outline in pixels, is split into pieces, cut
 * again at the gradient's stops, and handed to addPiece, which converts it to world units and fans
 * it into triangles. An image skips the cutting and arrives as one quad. Bad content is thrown as
 * ContentError, and build puts the shape's index before the message.
 */
#include "engine/render/SpriteBuilder.h"

#include "engine/core/AssetPath.h"
#include "engine/core/Reflect.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

using Json = nlohmann::json;

// Far beyond any sprite, and small enough that areas, gradients and their squares stay finite.
constexpr float kMaxPixels = 1e5f;
// Below this a sprite's size in world units would overflow.
constexpr float kMinPixelsPerUnit = 1e-3f;

float pixels(const Json& j) {
    const float v = detail::number(j);
    // The negated comparison also refuses NaN, which a plain > test would let through.
    if (!(std::fabs(v) <= kMaxPixels)) throw ContentError(excerpt(j) + " is outside -100000 .. 100000 pixels");
    return v;
}

Vec2 vec2(const Json& j, const char* what) {
    if (!j.is_array() || j.size() != 2) throw ContentError(std::string(what) + ": expected [x, y], found " + excerpt(j));
    return {pixels(j[0]), pixels(j[1])};
}

float positiveNumber(const Json& shape, const char* key, float least = 0) {
    if (!shape.contains(key)) throw ContentError(std::string("missing \"") + key + "\"");
    float v = pixels(shape[key]);
    // The bound itself is refused, so with `least` 0 a value of 0 fails. Since the value came
    // through pixels, it is also capped at 100000.
    if (!(v > least)) {
        char text[96];
        std::snprintf(text, sizeof text, "\"%s\" must be above %g", key, double(least));
        throw ContentError(text);
    }
    return v;
}

// x, y, w, h in pixels; absent means the whole sprite.
void readRect(const Json& shape, Vec2 spriteSize, Vec2& lo, Vec2& hi) {
    if (!shape.contains("rect")) {
        lo = {};
        hi = spriteSize;
        return;
    }
    const Json& r = shape["rect"];
    if (!r.is_array() || r.size() != 4) throw ContentError("\"rect\": expected [x, y, w, h], found " + excerpt(r));
    lo = {pixels(r[0]), pixels(r[1])};
    hi = lo + Vec2(pixels(r[2]), pixels(r[3]));
    // Tests the sums, not w and h: floats near 100000 lie about 0.008 apart, so at x = 100000 a
    // width of 0.001 vanishes in the addition.
    if (!(hi.x > lo.x && hi.y > lo.y)) throw ContentError("\"rect\" needs a width and height above 0");
}

// Corners on a full circle of `radius` pixels so that no chord strays more than a third of a pixel
// from the true edge at the sprite's own size.
int circleCorners(float radius) {
    constexpr float kTolerance = 0.33f;
    // Under a radius of 0.165 the argument of acos below would drop past -1 and give NaN.
    if (radius <= kTolerance) return 12;
    // A chord over angle s strays radius * (1 - cos(s / 2)) from the circle; this solves for s at
    // the tolerance. Radius 100 gives s of about 0.1625 and so 39 corners. Above a radius of about
    // 616 the cap of 96 decides.
    const float step = 2.f * std::acos(1.f - kTolerance / radius);
    return std::clamp(static_cast<int>(std::ceil(2.f * kPi / step)), 12, 96);
}

// Corners sit half a chord's sag outside the true radius, so the edge straddles the circle and
// the area comes out right.
void addArc(std::vector<Vec2>& out, Vec2 centre, Vec2 radii, float fromDeg, float toDeg, int segments) {
    // The sag as a fraction of the radius. A quarter circle in 2 segments has 45 degree steps, so
    // sag = 1 - cos(22.5) = 0.076 and the radii grow by 3.8%.
    const float sag = 1.f - std::cos(deg2rad(std::fabs(toDeg - fromDeg) / static_cast<float>(segments)) * 0.5f);
    radii = radii * (1.f + sag * 0.5f);
    // Both ends are added, so n segments give n + 1 corners.
    for (int i = 0; i <= segments; ++i) {
        float a = deg2rad(fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(segments));
        out.push_back({centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a)});
    }
}

// The shape's corners, counter-clockwise, in pixels.
std::vector<Vec2> outlineOf(const std::string& type, const Json& shape, Vec2 spriteSize) {
    std::vector<Vec2> p;
    if (type == "rect" || type == "roundedRect") {
        Vec2 lo, hi;
        readRect(shape, spriteSize, lo, hi);
        if (type == "rect") return {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
        // Limits the radius to half the shorter side: on a 40 by 20 rectangle, 30 becomes 10 and
        // the short sides are all arc.
        float r = std::min(positiveNumber(shape, "radius"), std::min(hi.x - lo.x, hi.y - lo.y) * 0.5f);
        // A quarter of the full circle's corners, rounded up: 39 gives 42 / 4 = 10 segments.
        int n = std::max(2, (circleCorners(r) + 3) / 4);
        // The arcs run counter-clockwise from the bottom right; the straight sides are simply the
        // joins between one arc's end and the next one's start.
        addArc(p, {hi.x - r, lo.y + r}, {r, r}, -90, 0, n);
        addArc(p, {hi.x - r, hi.y - r}, {r, r}, 0, 90, n);
        addArc(p, {lo.x + r, hi.y - r}, {r, r}, 90, 180, n);
        addArc(p, {lo.x + r, lo.y + r}, {r, r}, 180, 270, n);
    } else if (type == "circle") {
        if (!shape.contains("center")) throw ContentError("missing \"center\"");
        Vec2 c = vec2(shape["center"], "\"center\"");
        float r = positiveNumber(shape, "radius");
        int n = circleCorners(r);
        // Stops one step short of the full turn so the first corner is not repeated: 12 corners
        // run to 330 degrees in 11 segments.
        addArc(p, c, {r, r}, 0, 360.f * static_cast<float>(n - 1) / static_cast<float>(n), n - 1);
    } else if (type == "polygon") {
        const Json& pts = shape.contains("points") ? shape["points"] : Json();
        if (!pts.is_array() || pts.size() < 3) throw ContentError("\"points\" needs at least three [x, y] corners");
        for (const Json& q : pts) p.push_back(vec2(q, "\"points\""));
    } else {
        throw ContentError("unknown shape type \"" + type + "\" (one of: rect, roundedRect, circle, polygon, image)");
    }
    // Polygons may be listed either way round, but ringOf finds the inside by turning edges left,
    // which needs counter-clockwise order.
    if (signedArea(p.data(), static_cast<int>(p.size())) < 0) std::reverse(p.begin(), p.end());
    // Arcs of rounded rectangles meet their neighbours where a side has no straight part.
    std::vector<Vec2> unique;
    // Drops corners within 0.0001 pixel of the last one kept (1e-8 is the square), then the same
    // at the closing end. An edge without length would have no normal for ringOf.
    for (Vec2 q : p)
        if (unique.empty() || (q - unique.back()).lengthSquared() > 1e-8f) unique.push_back(q);
    while (unique.size() > 1 && (unique.front() - unique.back()).lengthSquared() <= 1e-8f) unique.pop_back();
    return unique;
}

bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    auto side = [](Vec2 p, Vec2 q, Vec2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    const float d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    // Only a proper crossing counts, each segment's ends strictly on opposite sides of the other's
    // line. Touching ends and collinear overlaps give a zero and pass.
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

bool crossesItself(const std::vector<Vec2>& p) {
    const size_t n = p.size();
    // Edge i joins corner i to the next; starting at i + 2 skips the edge that shares a corner
    // with it. The work grows with the square of the corner count.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue; // neighbours through the closing edge
            if (segmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
        }
    return false;
}

// The border `width` wide inside the counter-clockwise outline, as quads.
std::vector<std::vector<Vec2>> ringOf(const std::vector<Vec2>& p, float width) {
    const size_t n = p.size();
    std::vector<Vec2> inner(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 e0 = p[i] - p[(i + n - 1) % n], e1 = p[(i + 1) % n] - p[i];
        // Each edge turned a quarter to the left, which points inside on a counter-clockwise
        // outline.
        Vec2 n0 = Vec2(-e0.y, e0.x).normalized(), n1 = Vec2(-e1.y, e1.x).normalized();
        Vec2 miter = (n0 + n1).normalized();
        float along = Vec2::dot(miter, n0);
        // Dividing by the cosine between miter and normal puts the inner corner `width` away from
        // both edges: at a right angle, width 10 gives 10 / 0.707 = 14.1. Very sharp corners are
        // held at 4 widths, where the division would run off towards infinity.
        float length = along > 0.25f ? width / along : width * 4.f;
        inner[i] = p[i] + miter * length;
    }
    std::vector<std::vector<Vec2>> quads;
    // Neighbouring quads share the side from p[i] to inner[i], so no gap opens at a corner.
    for (size_t i = 0; i < n; ++i) quads.push_back({p[i], p[(i + 1) % n], inner[(i + 1) % n], inner[i]});
    return quads;
}

struct Gradient {
    Vec2 from, direction; // direction / |direction|^2 maps a point to its stop position t
    std::vector<Color> colors;
    // readGradient has already divided `direction` by its squared length, so this is 0 at `from`
    // and 1 at `to`.
    float t(Vec2 p) const { return Vec2::dot(p - from, direction); }
    Color at(float t) const {
        // With a single colour, size() - 2 below would wrap round.
        if (colors.size() == 1) return colors[0];
        float s = clamp01(t) * static_cast<float>(colors.size() - 1);
        // Three colours at t = 0.75 give s = 1.5 and i = 1, halfway between the last two. At t = 1
        // the min holds i at the second last colour, so that i + 1 stays in range.
        size_t i = std::min(static_cast<size_t>(s), colors.size() - 2);
        return lerp(colors[i], colors[i + 1], s - static_cast<float>(i));
    }
};

Gradient readGradient(const Json& g) {
    if (!g.is_object()) throw ContentError("\"gradient\": expected {\"from\", \"to\", \"colors\"}");
    Gradient out;
    // A missing key becomes null, which vec2 refuses by name.
    out.from = vec2(g.value("from", Json()), "\"gradient.from\"");
    Vec2 to = vec2(g.value("to", Json()), "\"gradient.to\"");
    Vec2 d = to - out.from;
    if (d.lengthSquared() < 1e-8f) throw ContentError("\"gradient\": \"from\" and \"to\" are the same point");
    // From (0, 0) to (50, 0) this is (0.02, 0), so a point at x = 25 gets t = 0.5.
    out.direction = d / d.lengthSquared();
    const Json& c = g.value("colors", Json());
    if (!c.is_array() || c.empty()) throw ContentError("\"gradient.colors\" needs at least one colour");
    for (const Json& x : c) out.colors.push_back(parseColor(x));
    return out;
}

} // namespace

std::shared_ptr<Sprite> SpriteBuilder::build(const Json& doc) {
    if (!doc.is_object()) throw ContentError("a sprite file holds one object");
    sprite_ = std::make_shared<Sprite>();
    sprite_->name_ = name_;
    if (!doc.contains("size")) throw ContentError("missing \"size\" [width, height] in pixels");
    sizePixels_ = vec2(doc["size"], "\"size\"");
    if (!(sizePixels_.x > 0 && sizePixels_.y > 0)) throw ContentError("\"size\" must be above 0");
    if (doc.contains("pixelsPerUnit")) sprite_->pixelsPerUnit_ = positiveNumber(doc, "pixelsPerUnit", kMinPixelsPerUnit);
    // Values outside 0..1 are accepted and put the pivot outside the rectangle.
    if (doc.contains("pivot")) sprite_->pivot_ = vec2(doc["pivot"], "\"pivot\"");
    sprite_->size_ = sizePixels_ / sprite_->pixelsPerUnit_;
    const Json& shapes = doc.contains("shapes") ? doc["shapes"] : Json::array();
    if (!shapes.is_array()) throw ContentError("\"shapes\" must be a list");
    for (size_t i = 0; i < shapes.size(); ++i) {
        try {
            if (!shapes[i].is_object() || !shapes[i].contains("type") || !shapes[i]["type"].is_string())
                throw ContentError("a shape is an object with a \"type\"");
            if (shapes[i]["type"] == "image") addImage(shapes[i]);
            else addShape(shapes[i]);
        } catch (const ContentError& e) {
            throw ContentError("shape " + std::to_string(i) + ": " + e.what());
        }
    }
    return sprite_;
}

void SpriteBuilder::addShape(const Json& shape) {
    const std::vector<Vec2> outline = outlineOf(shape["type"].get<std::string>(), shape, sizePixels_);
    const int n = static_cast<int>(outline.size());
    if (crossesItself(outline)) throw ContentError("the polygon crosses itself");
    if (n < 3 || std::fabs(signedArea(outline.data(), n)) < 1e-6f) throw ContentError("the shape has no area");

    std::vector<std::vector<Vec2>> pieces;
    if (shape.contains("outline")) {
        pieces = ringOf(outline, positiveNumber(shape, "outline"));
    } else if (isConvex(outline.data(), n)) {
        pieces.push_back(outline);
    } else {
        // The cuts and the triangle fan further on need convex pieces, so a concave outline is
        // split into triangles.
        std::vector<int> tri;
        if (!triangulate(outline, tri)) throw ContentError("the polygon cannot be cut into triangles");
        for (size_t i = 0; i < tri.size(); i += 3) pieces.push_back({outline[tri[i]], outline[tri[i + 1]], outline[tri[i + 2]]});
    }

    Gradient gradient;
    if (shape.contains("gradient")) {
        if (shape.contains("color")) throw ContentError("give \"color\" or \"gradient\", not both");
        gradient = readGradient(shape["gradient"]);
    } else {
        // A plain colour is a gradient with one stop: it makes no cuts and ignores t, so any
        // direction serves.
        gradient.colors = {shape.contains("color") ? parseColor(shape["color"]) : Color::white()};
        gradient.direction = {1, 0};
    }

    // Colour is linear in t only between two neighbouring stops, so pieces are cut at every stop.
    std::vector<RenderVertex> corners, rest, slab;
    const Vec2 axis = gradient.direction;
    const int stops = static_cast<int>(gradient.colors.size());
    // The outer stops are cuts too, as the colour is flat beyond them. One colour must give 0
    // here, or the offset below would divide by stops - 1 = 0.
    const int cuts = stops > 1 ? stops : 0;
    for (const auto& piece : pieces) {
        corners.clear();
        for (Vec2 q : piece) corners.push_back({q, {}, {}});
        for (int k = 0; k <= cuts && corners.size() >= 3; ++k) {
            if (k == cuts) {
                slab.swap(corners);
            } else {
                // A point has t = k / (stops - 1) where its dot product with the axis equals this
                // offset. Three colours cut at t = 0, 0.5 and 1, and the last pass takes what
                // remains, so a piece yields at most four slabs.
                const float offset = static_cast<float>(k) / static_cast<float>(stops - 1) + Vec2::dot(gradient.from, axis);
                PolygonClipper::halfPlane(corners.data(), static_cast<int>(corners.size()), -axis, -offset, slab);
                PolygonClipper::halfPlane(corners.data(), static_cast<int>(corners.size()), axis, offset, rest);
                corners.swap(rest);
            }
            // Must come before addPiece, which moves the positions out of the pixels the gradient
            // is measured in.
            for (auto& v : slab) v.color = gradient.at(gradient.t(v.position));
            if (slab.size() >= 3) addPiece(slab, nullptr);
        }
    }
}

void SpriteBuilder::addImage(const Json& shape) {
    if (!shape.contains("file") || !shape["file"].is_string()) throw ContentError("an image needs a \"file\"");
    auto bitmap = std::make_shared<Bitmap>();
    std::string why;
    const auto file = assetFile(dir_, shape["file"].get<std::string>(), "", &why);
    if (!file) throw ContentError("\"file\": " + why);
    if (!Bitmap::loadPng(*file, *bitmap, &why)) throw ContentError(why);
    Vec2 lo, hi;
    readRect(shape, sizePixels_, lo, hi);
    Color tint = shape.contains("color") ? parseColor(shape["color"]) : Color::white();
    // Positions run up but v runs down from the image's top row, so the lower corners get v = 1.
    std::vector<RenderVertex> quad{{lo, tint, {0, 1}}, {{hi.x, lo.y}, tint, {1, 1}}, {hi, tint, {1, 0}}, {{lo.x, hi.y}, tint, {0, 0}}};
    addPiece(quad, bitmap);
}

void SpriteBuilder::addPiece(std::vector<RenderVertex>& corners, const std::shared_ptr<const Bitmap>& bitmap) {
    const Vec2 pivotPixels{sprite_->pivot_.x * sizePixels_.x, sprite_->pivot_.y * sizePixels_.y};
    // Changes the caller's corners in place. With a size of 200, pivot 0.5 and 100 pixels per
    // unit, x = 200 becomes (200 - 100) / 100 = 1.
    for (auto& v : corners) v.position = (v.position - pivotPixels) / sprite_->pixelsPerUnit_;
    auto& meshes = sprite_->meshes_;
    // Plain pieces in a row share a mesh and so one draw call. An image gets its own, and a plain
    // shape after it starts another, which keeps the drawing order.
    if (meshes.empty() || meshes.back().bitmap != bitmap || bitmap) meshes.push_back({bitmap, {}, {}});
    SpriteMesh& mesh = meshes.back();
    const int base = static_cast<int>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), corners.begin(), corners.end());
    // A fan from the first corner, right only for convex pieces: a quad gives 0, 1, 2 and 0, 2, 3,
    // shifted by `base` past the vertices already there.
    for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) mesh.indices.insert(mesh.indices.end(), {base, base + i, base + i + 1});
    // An image covers its whole rectangle here, transparent pixels included.
    sprite_->coverage_.add(corners.data(), static_cast<int>(corners.size()));
}

} // namespace engine
