/*
 * Places a sprite's rectangle in the world and makes sprites from JSON documents. load asks a
 * shared cache, giving it fromJson as the way to build a sprite; fromJson runs a SpriteBuilder and
 * turns a thrown ContentError into null and a message.
 */
#include "engine/render/Sprite.h"

#include "engine/Engine.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/AssetCache.h"
#include "engine/render/SpriteBuilder.h"

#include <algorithm>

namespace engine {

Bounds Sprite::worldBounds(const Affine2& m, float z) const {
    const Vec2 lo = localMin(), hi = localMax();
    // All four corners are moved, since under rotation any of them can be outermost: a unit square
    // turned 45 degrees needs a box about 1.41 wide.
    const Vec2 corners[4] = {m.apply(lo), m.apply({hi.x, lo.y}), m.apply(hi), m.apply({lo.x, hi.y})};
    Vec2 a = corners[0], b = corners[0];
    for (Vec2 c : corners) {
        a = {std::min(a.x, c.x), std::min(a.y, c.y)};
        b = {std::max(b.x, c.x), std::max(b.y, c.y)};
    }
    return Bounds::fromMinMax({a, z}, {b, z});
}

SpriteRef Sprite::fromJson(const nlohmann::json& doc, const std::string& name, const std::filesystem::path& dir,
                           std::string* error) {
    try {
        return SpriteBuilder(name, dir).build(doc);
    } catch (const ContentError& e) {
        if (error) *error = "sprite '" + name + "': " + e.what();
        return nullptr;
    }
}

SpriteRef Sprite::load(const std::string& name, std::string* error) {
    static AssetCache<Sprite> cache;
    return cache.getJson(Engine::current().config().assetsDir / "sprites", name, "sprite '" + excerpt(name) + "'",
                         [&](const nlohmann::json& doc, const std::filesystem::path& dir, std::string* why) {
                             return fromJson(doc, name, dir, why);
                         }, error);
}

} // namespace engine
