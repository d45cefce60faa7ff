#include "engine/render/ParticleSystem.h"

#include "engine/core/ComponentCast.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/ParticleCollisionListener.h"
#include "engine/render/RenderBatch.h"
#include "engine/render/RenderFields.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_set>

namespace engine {

template <>
struct FieldCodec<ParticleSystem::Range> {
    static void read(ParticleSystem::Range& out, const Json& j, FieldReader&) {
        if (j.is_number()) {
            out.min = out.max = detail::number(j);
        } else if (j.is_array() && j.size() == 2) {
            out = {detail::number(j[0]), detail::number(j[1])};
        } else {
            detail::wrongType("a number or [min, max]", j);
        }
    }
};

template <>
struct FieldCodec<ParticleSystem::Burst> {
    static void read(ParticleSystem::Burst& out, const Json& j, FieldReader&) {
        if (!j.is_object() || !j.contains("time") || !j.contains("count") || !j["count"].is_number_integer())
            detail::wrongType("{\"time\": seconds, \"count\": particles}", j);
        out = {detail::number(j["time"]), detail::integer(j["count"])};
    }
};

template <>
struct FieldCodec<ParticleSystem::ColorKey> {
    static void read(ParticleSystem::ColorKey& out, const Json& j, FieldReader&) {
        if (!j.is_array() || j.size() != 2) detail::wrongType("[lifeFraction, colour]", j);
        out = {detail::number(j[0]), parseColor(j[1])};
    }
};

namespace {

constexpr float kSurfaceGap = 1e-3f; // a bounced particle starts this far off the surface

Vec2 direction(float degrees) { return {std::cos(deg2rad(degrees)), std::sin(deg2rad(degrees))}; }

const SpriteMesh& dotMesh() {
    static const SpriteMesh dot = [] {
        SpriteMesh m;
        constexpr int kCorners = 16;
        for (int i = 0; i < kCorners; ++i)
            m.vertices.push_back({direction(360.f * i / kCorners) * 0.5f, Color::white(), {}});
        for (int i = 1; i + 1 < kCorners; ++i) m.indices.insert(m.indices.end(), {0, i, i + 1});
        return m;
    }();
    return dot;
}

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

} // namespace

float ParticleSystem::pick(Range r) const {
    return r.min == r.max ? r.min : Engine::current().random().range(std::min(r.min, r.max), std::max(r.min, r.max));
}

Color ParticleSystem::colorAt(float f) const {
    const auto& keys = colorOverLifetime;
    if (keys.empty()) return startColor;
    if (f <= keys.front().time) return times(startColor, keys.front().color);
    for (size_t i = 1; i < keys.size(); ++i)
        if (f <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            return times(startColor, lerp(keys[i - 1].color, keys[i].color, span > 0 ? (f - keys[i - 1].time) / span : 1.f));
        }
    return times(startColor, keys.back().color);
}

void ParticleSystem::play() {
    if (!*awake_) *controlled_ = true;
    if (*playing_) return;
    *playing_ = true;
    *emitting_ = true;
    *cycleTime_ = 0;
    *owed_ = 0;
    *cycleFresh_ = true;
}

void ParticleSystem::stop() {
    if (!*awake_) *controlled_ = true;
    *playing_ = false;
    *emitting_ = false;
}

void ParticleSystem::spawn(const Affine2& toWorld) {
    Random& random = Engine::current().random();
    const float axis = 90.f + shapeRotation;
    Vec2 position, heading;
    switch (shape) {
    case Shape::Cone:
        position = direction(axis - 90.f) * random.range(-shapeRadius, shapeRadius);
        heading = direction(axis + random.range(-shapeAngle, shapeAngle));
        break;
    case Shape::Circle: {
        const Vec2 out = direction(random.range(0.f, 360.f));
        position = out * (shapeRadius * std::sqrt(random.value()));
        heading = out;
        break;
    }
    case Shape::Box: {
        const Vec2 local{random.range(-0.5f, 0.5f) * shapeBox.x, random.range(-0.5f, 0.5f) * shapeBox.y};
        position = Affine2::trs({}, shapeRotation, {1, 1}).apply(local);
        heading = direction(axis);
        break;
    }
    }
    Particle p;
    p.velocity = heading * pick(startSpeed);
    p.size = pick(startSize);
    p.lifetime = p.remaining = std::max(pick(startLifetime), 1e-4f);
    p.position = position;
    if (simulationSpace == Space::World) {
        p.position = toWorld.apply(position);
        p.velocity = toWorld.applyDirection(p.velocity);
    }
    particles_->push_back(p);
}

void ParticleSystem::emit(int count) {
    const Affine2 toWorld = transform().localToWorld();
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) spawn(toWorld);
}

void ParticleSystem::emitBursts(double from, double to, bool includeFrom, const Affine2& toWorld) {
    for (const Burst& b : bursts)
        if ((b.time > from || (includeFrom && b.time >= from)) && b.time <= to)
            for (int i = 0; i < b.count && particleCount() < maxParticles; ++i) spawn(toWorld);
}

namespace {

bool finitePoint(Vec2 e) { return std::isfinite(e.x) && std::isfinite(e.y); }

} // namespace

// Inline: it runs for every particle, and a call would cost more than its work. It grows without
// asking of each end whether it is finite, only keeping a sum that stays 0 while all are (x - x
// is 0 for a finite x and not a number otherwise, which no addition undoes): the rare frame with
// an end that is not has its box worked out again, leaving such ends out.
inline void ParticleSystem::MoveBox::add(Vec2 from, Vec2 to) {
    ++moving;
    grow(from);
    grow(to);
    zeroIfFinite += ((from.x - from.x) + (from.y - from.y)) + ((to.x - to.x) + (to.y - to.y));
}

void ParticleSystem::MoveBox::addFinite(Vec2 from, Vec2 to) {
    ++moving;
    if (finitePoint(from)) grow(from);
    if (finitePoint(to)) grow(to);
}

void ParticleSystem::planMoves(float dt, Vec2 gravity, const Affine2& toWorld) {
    const auto& ps = *particles_;
    auto& moves = *moves_;
    moves.resize(ps.size());
    // One loop per space, so that no particle asks which space it is in.
    const auto plan = [&](auto inWorld) {
        for (size_t i = 0; i < ps.size(); ++i) {
            const Particle& p = ps[i];
            Move& m = moves[i];
            m.velocity = p.velocity + gravity * dt;
            m.to = p.position + m.velocity * dt;
            m.worldFrom = inWorld(p.position);
            m.worldTo = inWorld(m.to);
        }
    };
    // The transform is copied: a store into a move could otherwise alias it, and every particle
    // would load it again.
    if (simulationSpace == Space::Local)
        plan([world = toWorld](Vec2 q) { return world.apply(q); });
    else
        plan([](Vec2 q) { return q; });
}

// A loop of its own, apart from the planning: with the transform's numbers out of the way, the
// box's four sides stay in registers.
ParticleSystem::MoveBox ParticleSystem::boxOfMoves(float dt) const {
    const Particle* ps = particles_->data();
    const Move* moves = moves_->data();
    const size_t count = particles_->size();
    MoveBox box;
    for (size_t i = 0; i < count; ++i)
        if (ps[i].remaining - dt > 0) box.add(moves[i].worldFrom, moves[i].worldTo);
    if (box.zeroIfFinite == 0) return box;
    box = {};
    for (size_t i = 0; i < count; ++i)
        if (ps[i].remaining - dt > 0) box.addFinite(moves[i].worldFrom, moves[i].worldTo);
    return box;
}

void ParticleSystem::bounceOff(Particle& p, const RaycastHit2D& hit, const Affine2& toWorld, const Affine2& toLocal) {
    const bool local = simulationSpace == Space::Local;
    const Vec2 n = hit.normal;
    const Vec2 v = local ? toWorld.applyDirection(p.velocity) : p.velocity;
    const Vec2 into = n * Vec2::dot(v, n);
    const Vec2 bounced = (v - into - into * bounce) * (1.f - dampen);
    const Vec2 at = hit.point + n * kSurfaceGap;
    p.position = local ? toLocal.apply(at) : at;
    p.velocity = local ? toLocal.applyDirection(bounced) : bounced;
    p.remaining -= lifetimeLoss * p.lifetime;
    GameObject& other = hit.collider->gameObject();
    if (hitObjects_->insert(&other).second) hits_->emplace_back(&other);
}

void ParticleSystem::simulate(float dt) {
    if (dt <= 0) return;
    auto& ps = *particles_;
    if (particleCount() > std::max(maxParticles, 0)) ps.resize(static_cast<size_t>(std::max(maxParticles, 0)));
    const Affine2 toWorld = transform().localToWorld();
    const Affine2 toLocal = toWorld.inverse();
    Vec2 gravity = Physics2D::gravity() * gravityModifier;
    if (simulationSpace == Space::Local) gravity = toLocal.applyDirection(gravity);

    // Each move is worked out once: the box around them all (for one look-up of the colliders
    // there) and the moves themselves come from the same list, which follows the particles as the
    // dead are swapped out.
    PhysicsSystem* physics = collision ? PhysicsSystem::current() : nullptr;
    planMoves(dt, gravity, toWorld);
    const MoveBox box = physics ? boxOfMoves(dt) : MoveBox{};
    std::optional<PhysicsSystem::SolidCaster> solids;
    if (physics && box.lo.x <= box.hi.x) solids.emplace(physics->solidCaster(box.lo, box.hi, collidesWith.bits, box.moving));
    const PhysicsSystem::SolidCaster* caster = solids ? &*solids : nullptr;
    hits_->clear();
    hitObjects_->clear();
    auto& moves = *moves_;
    for (size_t i = 0; i < ps.size();) {
        Particle& p = ps[i];
        p.remaining -= dt;
        if (p.remaining > 0) {
            const Move& m = moves[i];
            p.velocity = m.velocity;
            const auto hit = caster ? caster->cast(m.worldFrom, m.worldTo) : std::nullopt;
            if (hit)
                bounceOff(p, *hit, toWorld, toLocal);
            else
                p.position = m.to;
        }
        if (p.remaining > 0) {
            ++i;
            continue;
        }
        ps[i] = ps.back();
        ps.pop_back();
        moves[i] = moves.back();
        moves.pop_back();
    }

    if (*playing_ && *emitting_) {
        const double length = std::max(duration, 1e-3f);
        double from = *cycleTime_, to = from + dt;
        bool fresh = std::exchange(*cycleFresh_, false);
        // Rate emission covers only the part of the frame inside a cycle.
        const double emitting = looping ? dt : std::max(0.0, std::min(to, length) - from);
        if (emissionEnabled) {
            *owed_ += rateOverTime * emitting;
            const int due = static_cast<int>(std::floor(*owed_ + 1e-6));
            *owed_ -= due;
            emit(due);
        }
        while (to >= length && looping) {
            if (emissionEnabled) emitBursts(from, length, fresh, toWorld);
            from = 0;
            to -= length;
            fresh = true;
        }
        if (emissionEnabled) emitBursts(from, std::min(to, length), fresh, toWorld);
        if (!looping && to >= length) *emitting_ = false;
        *cycleTime_ = to;
    }
    if (*playing_ && !*emitting_ && ps.empty()) *playing_ = false;
    reportHits();
}

void ParticleSystem::reportHits() {
    for (const Ref<GameObject>& h : *hits_) {
        GameObject* o = h.get();
        if (!o) continue;
        for (size_t i = 0; i < o->components().size(); ++i) {
            Component* c = o->components()[i].get();
            if (auto* l = componentCast<ParticleCollisionListener>(c); l && c->isActiveAndEnabled())
                l->onParticleCollision(gameObject());
        }
    }
    hits_->clear();
    hitObjects_->clear();
}

Bounds ParticleSystem::bounds() const {
    const Vec3 p = transform().position();
    if (particles_->empty()) return {p, {}};
    struct Reach {
        Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
        float biggest = 0;
    };
    // One loop per space, so that no particle asks which space it is in.
    const auto reach = [&](auto inWorld) {
        Reach r;
        for (const Particle& q : *particles_) {
            const Vec2 w = inWorld(q.position);
            r.lo = {std::min(r.lo.x, w.x), std::min(r.lo.y, w.y)};
            r.hi = {std::max(r.hi.x, w.x), std::max(r.hi.y, w.y)};
            r.biggest = std::max(r.biggest, q.size);
        }
        return r;
    };
    const Reach r = simulationSpace == Space::Local ? reach([world = transform().localToWorld()](Vec2 q) { return world.apply(q); })
                                                    : reach([](Vec2 q) { return q; });
    // A particle's sprite reaches at most its size from the centre (a corner pivot); a dot half of it.
    const Vec2 pad{r.biggest, r.biggest};
    return Bounds::fromMinMax({r.lo - pad, p.z}, {r.hi + pad, p.z});
}

namespace {

// The corners of one particle: the shape's, scaled about the particle's centre, coloured by
// `colourOf` from the shape's colours.
template <class ColourOf>
void placeCorners(const RenderVertex* shape, int count, Vec2 centre, float scale, ColourOf colourOf, RenderVertex* out) {
    for (int j = 0; j < count; ++j) out[j] = {centre + shape[j].position * scale, colourOf(shape[j].color), shape[j].uv};
}

// In blocks of four, which the compiler turns into one vector add each at any optimisation level.
void offsetIndices(const int* from, int count, int offset, int* out) {
    int j = 0;
    for (; j + 4 <= count; j += 4) {
        int block[4];
        std::memcpy(block, from + j, sizeof block);
        for (int& i : block) i += offset;
        std::memcpy(out + j, block, sizeof block);
    }
    for (; j < count; ++j) out[j] = from[j] + offset;
}

} // namespace

void ParticleSystem::draw(RenderBatch& batch) const {
    if (particles_->empty()) return;
    const Affine2 toWorld = transform().localToWorld();
    const float extent = sprite ? std::max(sprite->size().x, sprite->size().y) : 1.f;
    const float unit = extent > 0 ? extent : 1.f;
    if (!sprite) drawMesh(batch, dotMesh(), toWorld, unit);
    else
        for (const SpriteMesh& mesh : sprite->meshes()) drawMesh(batch, mesh, toWorld, unit);
}

void ParticleSystem::drawMesh(RenderBatch& batch, const SpriteMesh& mesh, const Affine2& toWorld, float unit) const {
    const auto& ps = *particles_;
    const Affine2 toPixels = batch.worldToPixels; // a copy: the vertices written cannot alias it
    const TextureId texture = mesh.bitmap ? batch.backend().textureOf(*mesh.bitmap) : 0;
    const int nv = static_cast<int>(mesh.vertices.size()), ni = static_cast<int>(mesh.indices.size());
    const int count = static_cast<int>(ps.size());
    const bool fades = !colorOverLifetime.empty();
    // White corners (the dot's, most sprites') take the tint as it is: one times a number is that number.
    const bool white = std::ranges::all_of(mesh.vertices, [](const RenderVertex& v) { return v.color == Color::white(); });
    // The mesh as every particle draws it, once per draw: its corners in pixels from the centre of
    // a particle `unit` wide, and, when the tint does not change over a life, its colours tinted.
    std::vector<RenderVertex>& shape = *shape_;
    shape.resize(static_cast<size_t>(nv));
    for (int j = 0; j < nv; ++j) {
        const RenderVertex& v = mesh.vertices[j];
        const Color colour = fades ? v.color : white ? startColor : times(v.color, startColor);
        shape[j] = {toPixels.applyDirection(v.position), colour, v.uv};
    }
    RenderBatch::Span s = batch.allocate(nv * count, ni * count, texture);
    const auto placeAll = [&](auto inWorld, auto colourOf) {
        for (int k = 0; k < count; ++k) {
            const Particle& q = ps[k];
            const Vec2 centre = toPixels.apply(inWorld(q.position));
            placeCorners(shape.data(), nv, centre, q.size / unit, colourOf(q), s.vertices + k * nv);
            offsetIndices(mesh.indices.data(), ni, s.base + k * nv, s.indices + k * ni);
        }
    };
    // One loop per space and colouring, so that no particle asks which it has.
    const auto colouring = [&](auto inWorld) {
        const auto as = [](Color c) { return c; };
        if (!fades) return placeAll(inWorld, [&](const Particle&) { return as; });
        const auto tintOf = [&](const Particle& q) { return colorAt(1.f - q.remaining / q.lifetime); };
        if (white) return placeAll(inWorld, [&](const Particle& q) { return [t = tintOf(q)](Color) { return t; }; });
        placeAll(inWorld, [&](const Particle& q) { return [t = tintOf(q)](Color c) { return times(c, t); }; });
    };
    if (simulationSpace == Space::Local)
        colouring([world = toWorld](Vec2 q) { return world.apply(q); });
    else
        colouring([](Vec2 q) { return q; });
}

void ParticleSystem::onEnabled() {
    Renderer::onEnabled();
    *awake_ = true;
    if (!*controlled_ && playOnAwake) play();
    *controlled_ = false;
}

void ParticleSystem::onDisabled() {
    Renderer::onDisabled();
    *awake_ = false;
    *controlled_ = false;
    *playing_ = false;
    *emitting_ = false;
    clear();
}

void ParticleSystem::onFrame() {
    const Clock& clock = Engine::current().clock();
    simulate(unscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime());
}

void ParticleSystem::describe(TypeBuilder<ParticleSystem>& t) {
    describeRenderer(t);
    t.field("duration", &ParticleSystem::duration)
        .field("looping", &ParticleSystem::looping)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("startSize", &ParticleSystem::startSize)
        .field("startColor", &ParticleSystem::startColor)
        .field("gravityModifier", &ParticleSystem::gravityModifier)
        .field("simulationSpace", &ParticleSystem::simulationSpace)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .field("rateOverTime", &ParticleSystem::rateOverTime)
        .field("bursts", &ParticleSystem::bursts)
        .field("shape", &ParticleSystem::shape)
        .field("shapeAngle", &ParticleSystem::shapeAngle)
        .field("shapeRadius", &ParticleSystem::shapeRadius)
        .field("shapeBox", &ParticleSystem::shapeBox)
        .field("shapeRotation", &ParticleSystem::shapeRotation)
        .field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .field("collision", &ParticleSystem::collision)
        .field("collidesWith", &ParticleSystem::collidesWith)
        .field("bounce", &ParticleSystem::bounce)
        .field("dampen", &ParticleSystem::dampen)
        .field("lifetimeLoss", &ParticleSystem::lifetimeLoss)
        .field("sprite", &ParticleSystem::sprite)
        .field("overUi", &ParticleSystem::overUi)
        .field("unscaledTime", &ParticleSystem::unscaledTime);
}

} // namespace engine
