#pragma once
// Box2DConvert: our vectors to Box2D's and back (used by the physics module's sources only).

#include "engine/core/Math.h"

#include <box2d/box2d.h>

namespace engine {

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

} // namespace engine
