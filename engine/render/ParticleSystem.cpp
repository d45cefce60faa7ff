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
    particles_->push(p);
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

void ParticleSystem::Columns::push(const Particle& p) {
    x.push_back(p.position.x);
    y.push_back(p.position.y);
    vx.push_back(p.velocity.x);
    vy.push_back(p.velocity.y);
    diameter.push_back(p.size);
    remaining.push_back(p.remaining);
    lifetime.push_back(p.lifetime);
}

ParticleSystem::Particle ParticleSystem::Columns::at(size_t i) const {
    return {{x[i], y[i]}, {vx[i], vy[i]}, diameter[i], remaining[i], lifetime[i]};
}

namespace {

template <class... Column>
void moveLast(size_t i, Column&... column) {
    ((column[i] = column.back(), column.pop_back()), ...);
}

template <class... Column>
void resizeAll(size_t n, Column&... column) {
    (column.resize(n), ...);
}

} // namespace

void ParticleSystem::Columns::moveLastTo(size_t i) { moveLast(i, x, y, vx, vy, diameter, remaining, lifetime); }
void ParticleSystem::Columns::resize(size_t n) { resizeAll(n, x, y, vx, vy, diameter, remaining, lifetime); }
void ParticleSystem::Moves::moveLastTo(size_t i) { moveLast(i, fromX, fromY, toX, toY, near); }
void ParticleSystem::Moves::resize(size_t n) { resizeAll(n, fromX, fromY, toX, toY, near); }

const std::vector<ParticleSystem::Particle>& ParticleSystem::particles() const {
    listed_->resize(particles_->count());
    for (size_t i = 0; i < listed_->size(); ++i) (*listed_)[i] = particles_->at(i);
    return *listed_;
}

namespace {

// A run of particles' moves of the frame, each array its own (__restrict says so, which lets the
// compiler make vector arithmetic of the loop): the velocity after the pull of gravity, the
// position after it, the life left, and the move's ends in the world. Each particle's numbers
// are worked out in the same order as one at a time would.
template <class InWorld>
void advanceRun(size_t n, float dt, Vec2 pull, InWorld inWorld, float* __restrict x, float* __restrict y,
                float* __restrict vx, float* __restrict vy, float* __restrict remaining, float* __restrict fromX,
                float* __restrict fromY, float* __restrict toX, float* __restrict toY) {
    for (size_t i = 0; i < n; ++i) {
        const Vec2 from{x[i], y[i]};
        const Vec2 velocity = Vec2{vx[i], vy[i]} + pull;
        const Vec2 to = from + velocity * dt;
        const Vec2 worldFrom = inWorld(from), worldTo = inWorld(to);
        vx[i] = velocity.x;
        vy[i] = velocity.y;
        x[i] = to.x;
        y[i] = to.y;
        remaining[i] -= dt;
        fromX[i] = worldFrom.x;
        fromY[i] = worldFrom.y;
        toX[i] = worldTo.x;
        toY[i] = worldTo.y;
    }
}

// x - x is 0 for a finite x and not a number otherwise.
bool finite(float v) { return v - v == 0; }

} // namespace

void ParticleSystem::advance(float dt, Vec2 pull, const Affine2& toWorld) {
    Columns& ps = *particles_;
    Moves& m = *moves_;
    m.resize(ps.count());
    const auto run = [&](auto inWorld) {
        advanceRun(ps.count(), dt, pull, inWorld, ps.x.data(), ps.y.data(), ps.vx.data(), ps.vy.data(), ps.remaining.data(),
                   m.fromX.data(), m.fromY.data(), m.toX.data(), m.toY.data());
    };
    // One loop per space, so that no particle asks which space it is in. The transform is copied:
    // the loop then keeps its numbers in registers.
    if (simulationSpace == Space::Local)
        run([world = toWorld](Vec2 q) { return world.apply(q); });
    else
        run([](Vec2 q) { return q; });
}

// Without a branch per particle: the dead, and ends that are not finite numbers, grow nothing
// (they stand in as the far ends, which no side takes). The sides are kept in locals and the
// arrays read through plain pointers, so that nothing is stored (and nothing read again) inside
// the loop.
ParticleSystem::MoveBox ParticleSystem::boxOfMoves() const {
    const size_t n = particles_->count();
    const float* remaining = particles_->remaining.data();
    const float *fromX = moves_->fromX.data(), *fromY = moves_->fromY.data(), *toX = moves_->toX.data(), *toY = moves_->toY.data();
    float loX = INFINITY, loY = INFINITY, hiX = -INFINITY, hiY = -INFINITY;
    size_t moving = 0;
    for (size_t i = 0; i < n; ++i) {
        const bool alive = remaining[i] > 0;
        moving += alive;
        const bool from = alive & finite(fromX[i]) & finite(fromY[i]);
        const bool to = alive & finite(toX[i]) & finite(toY[i]);
        loX = std::min(std::min(loX, from ? fromX[i] : INFINITY), to ? toX[i] : INFINITY);
        loY = std::min(std::min(loY, from ? fromY[i] : INFINITY), to ? toY[i] : INFINITY);
        hiX = std::max(std::max(hiX, from ? fromX[i] : -INFINITY), to ? toX[i] : -INFINITY);
        hiY = std::max(std::max(hiY, from ? fromY[i] : -INFINITY), to ? toY[i] : -INFINITY);
    }
    return {{loX, loY}, {hiX, hiY}, moving};
}

void ParticleSystem::bounceOff(size_t i, const RaycastHit2D& hit, const Affine2& toWorld, const Affine2& toLocal) {
    Columns& ps = *particles_;
    const bool local = simulationSpace == Space::Local;
    const Vec2 n = hit.normal;
    const Vec2 velocity{ps.vx[i], ps.vy[i]};
    const Vec2 v = local ? toWorld.applyDirection(velocity) : velocity;
    const Vec2 into = n * Vec2::dot(v, n);
    const Vec2 bounced = (v - into - into * bounce) * (1.f - dampen);
    const Vec2 at = hit.point + n * kSurfaceGap;
    const Vec2 position = local ? toLocal.apply(at) : at;
    const Vec2 heading = local ? toLocal.applyDirection(bounced) : bounced;
    ps.x[i] = position.x;
    ps.y[i] = position.y;
    ps.vx[i] = heading.x;
    ps.vy[i] = heading.y;
    ps.remaining[i] -= lifetimeLoss * ps.lifetime[i];
    GameObject& other = hit.collider->gameObject();
    if (hitObjects_->insert(&other).second) hits_->emplace_back(&other);
}

void ParticleSystem::settle(const PhysicsSystem::SolidCaster* caster, const Affine2& toWorld, const Affine2& toLocal) {
    Columns& ps = *particles_;
    Moves& m = *moves_;
    if (caster) caster->mayHitEach(m.fromX.data(), m.fromY.data(), m.toX.data(), m.toY.data(), ps.count(), m.near.data());
    for (size_t i = 0; i < ps.count();) {
        // Most particles live on and meet nothing: they are passed over in a loop of their own.
        const float* remaining = ps.remaining.data();
        const uint8_t* near = m.near.data();
        const size_t n = ps.count();
        while (i < n && remaining[i] > 0 && !(caster && near[i])) ++i;
        if (i == n) break;
        if (caster && m.near[i] && ps.remaining[i] > 0)
            if (const auto hit = caster->cast({m.fromX[i], m.fromY[i]}, {m.toX[i], m.toY[i]})) bounceOff(i, *hit, toWorld, toLocal);
        if (ps.remaining[i] > 0) {
            ++i;
            continue;
        }
        ps.moveLastTo(i);
        m.moveLastTo(i);
    }
}

void ParticleSystem::simulate(float dt) {
    if (dt <= 0) return;
    Columns& ps = *particles_;
    if (particleCount() > std::max(maxParticles, 0)) ps.resize(static_cast<size_t>(std::max(maxParticles, 0)));
    const Affine2 toWorld = transform().localToWorld();
    const Affine2 toLocal = toWorld.inverse();
    Vec2 gravity = Physics2D::gravity() * gravityModifier;
    if (simulationSpace == Space::Local) gravity = toLocal.applyDirection(gravity);

    // Every particle moves first, as if nothing were in its way, each move kept in the world: the
    // box around them all (for one look-up of the colliders there) and the casts come from the
    // same list, which follows the particles as the dead are swapped out.
    PhysicsSystem* physics = collision ? PhysicsSystem::current() : nullptr;
    advance(dt, gravity * dt, toWorld);
    const MoveBox box = physics ? boxOfMoves() : MoveBox{};
    std::optional<PhysicsSystem::SolidCaster> solids;
    if (physics && box.lo.x <= box.hi.x) solids.emplace(physics->solidCaster(box.lo, box.hi, collidesWith.bits, box.moving));
    hits_->clear();
    hitObjects_->clear();
    settle(solids ? &*solids : nullptr, toWorld, toLocal);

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
    if (*playing_ && !*emitting_ && ps.count() == 0) *playing_ = false;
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
    const Columns& ps = *particles_;
    if (ps.count() == 0) return {p, {}};
    struct Reach {
        Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
        float biggest = 0;
    };
    // One loop per space, so that no particle asks which space it is in.
    const auto reach = [&](auto inWorld) {
        Reach r;
        for (size_t i = 0; i < ps.count(); ++i) {
            const Vec2 w = inWorld(Vec2{ps.x[i], ps.y[i]});
            r.lo = {std::min(r.lo.x, w.x), std::min(r.lo.y, w.y)};
            r.hi = {std::max(r.hi.x, w.x), std::max(r.hi.y, w.y)};
            r.biggest = std::max(r.biggest, ps.diameter[i]);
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
    if (particles_->count() == 0) return;
    const Affine2 toWorld = transform().localToWorld();
    const float extent = sprite ? std::max(sprite->size().x, sprite->size().y) : 1.f;
    const float unit = extent > 0 ? extent : 1.f;
    if (!sprite) drawMesh(batch, dotMesh(), toWorld, unit);
    else
        for (const SpriteMesh& mesh : sprite->meshes()) drawMesh(batch, mesh, toWorld, unit);
}

namespace {

// The box round a shape's corners, about the particle's centre, at a scale of 1.
struct Extent {
    Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
};

Extent extentOf(const std::vector<RenderVertex>& shape) {
    Extent e;
    for (const RenderVertex& v : shape) {
        e.lo = {std::min(e.lo.x, v.position.x), std::min(e.lo.y, v.position.y)};
        e.hi = {std::max(e.hi.x, v.position.x), std::max(e.hi.y, v.position.y)};
    }
    return e;
}

// Whether a particle centred at `c`, its shape scaled by `scale`, lies wholly outside the back
// end's viewport, where nothing of it would show (a pixel to spare for the rounding of its
// corners). An empty viewport is one not set, which clips nothing; what is not a number is kept.
bool outside(Vec2 c, float scale, const Extent& shape, const PixelRect& view) {
    if (view.width <= 0 || view.height <= 0) return false;
    const Vec2 a = shape.lo * scale, b = shape.hi * scale;
    const Vec2 lo = c + Vec2{std::min(a.x, b.x), std::min(a.y, b.y)} - Vec2{1, 1};
    const Vec2 hi = c + Vec2{std::max(a.x, b.x), std::max(a.y, b.y)} + Vec2{1, 1};
    return hi.x < float(view.x) || lo.x > float(view.x + view.width) || hi.y < float(view.y) || lo.y > float(view.y + view.height);
}

} // namespace

void ParticleSystem::drawMesh(RenderBatch& batch, const SpriteMesh& mesh, const Affine2& toWorld, float unit) const {
    const Columns& ps = *particles_;
    const Affine2 toPixels = batch.worldToPixels; // a copy: the vertices written cannot alias it
    const TextureId texture = mesh.bitmap ? batch.backend().textureOf(*mesh.bitmap) : 0;
    const int nv = static_cast<int>(mesh.vertices.size()), ni = static_cast<int>(mesh.indices.size());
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
    // The particles the back end would show some of, with their centres in pixels: only they
    // are written, and only they are tinted.
    const Extent extent = extentOf(shape);
    const PixelRect view = batch.backend().viewport();
    std::vector<int>& shown = *shown_;
    std::vector<Vec2>& centres = *centres_;
    shown.clear();
    centres.clear();
    const auto place = [&](auto inWorld) {
        for (size_t k = 0; k < ps.count(); ++k) {
            const Vec2 centre = toPixels.apply(inWorld(Vec2{ps.x[k], ps.y[k]}));
            if (outside(centre, ps.diameter[k] / unit, extent, view)) continue;
            shown.push_back(static_cast<int>(k));
            centres.push_back(centre);
        }
    };
    // One loop per space, so that no particle asks which space it is in.
    if (simulationSpace == Space::Local)
        place([world = toWorld](Vec2 q) { return world.apply(q); });
    else
        place([](Vec2 q) { return q; });
    const int count = static_cast<int>(shown.size());
    if (count == 0) return;
    RenderBatch::Span s = batch.allocate(nv * count, ni * count, texture);
    const auto placeAll = [&](auto colourOf) {
        for (int k = 0; k < count; ++k) {
            const size_t q = size_t(shown[k]);
            placeCorners(shape.data(), nv, centres[k], ps.diameter[q] / unit, colourOf(q), s.vertices + k * nv);
            offsetIndices(mesh.indices.data(), ni, s.base + k * nv, s.indices + k * ni);
        }
    };
    // One loop per colouring, so that no particle asks which it has.
    const auto as = [](Color c) { return c; };
    if (!fades) return placeAll([&](size_t) { return as; });
    const auto tintOf = [&](size_t q) { return colorAt(1.f - ps.remaining[q] / ps.lifetime[q]); };
    if (white) return placeAll([&](size_t q) { return [t = tintOf(q)](Color) { return t; }; });
    placeAll([&](size_t q) { return [t = tintOf(q)](Color c) { return times(c, t); }; });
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
