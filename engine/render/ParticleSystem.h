#pragma once
// ParticleSystem: emits, moves and draws particles — a cycle of `duration` seconds (looping or
// not) with a rate over time and bursts, particles with a lifetime, speed, size and colour
// (tinted over their life), pulled by gravity, leaving a cone, circle or box, simulated in the
// emitter's space or in the world, bouncing off 2D colliders and reporting the hits.
//
//   play / stop / isPlaying / isEmitting / clear / emit(n) / particleCount / particles()
//   public fields: the settings, read and written at run time
//
// It plays by itself when enabled if playOnAwake, unless play() or stop() was called while it
// was off (a stop from another object's first pass wins). stop() ends emission at once and lets
// the live particles finish; a non-looping system stops playing once its cycle is over and its
// last particle is gone. Random values come from the engine's seeded source, so runs repeat.
// Particles advance in game time (nothing moves at time scale 0) unless `unscaledTime`, for effects
// of windows that show while the game is paused.
//
// Over the UI: with `overUi` the system is left out of every camera and drawn after the UI
// canvas instead, its world space read as screen pixels — which is what world space is for an
// object under a screen-space canvas, so an emitter placed in a window throws its particles over
// that window.
//
// Collisions: each live particle's move of the frame is one segment cast against
// `collidesWith` that passes through trigger colliders (PhysicsSystem::SolidCaster: the colliders
// around all of the frame's moves are looked up once). A hit puts it on the surface, reflects
// its velocity (the part into the surface kept at `bounce`, the whole scaled by 1 - `dampen`),
// takes `lifetimeLoss` of its start lifetime, and reports the emitter to the hit object's
// ParticleCollisionListener components once per frame.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>
#include <vector>

namespace engine {

class GameObject;
template <class T> class TypeBuilder;

class ParticleSystem : public Renderer {
public:
    enum class Shape { Cone, Circle, Box };
    friend constexpr std::array<const char*, 3> enumNames(Shape) { return {"cone", "circle", "box"}; }
    enum class Space { Local, World };
    friend constexpr std::array<const char*, 2> enumNames(Space) { return {"local", "world"}; }

    /// A value picked at random between two ends (equal ends: a constant).
    struct Range {
        float min = 0, max = 0;
    };
    struct Burst {
        float time = 0; ///< seconds into the cycle
        int count = 10; ///< particles
    };
    struct ColorKey {
        float time = 0; ///< fraction of the particle's life, 0..1
        Color color;
    };
    struct Particle {
        Vec2 position;       ///< world units, in the emitter's space unless simulating in world space
        Vec2 velocity;       ///< world units per second, same space
        float size = 1;      ///< diameter, world units
        float remaining = 1; ///< seconds of life left
        float lifetime = 1;  ///< seconds of life at birth
    };

    // Main
    float duration = 5;               ///< seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;
    Range startLifetime{5, 5};        ///< seconds
    Range startSpeed{5, 5};           ///< world units per second
    Range startSize{1, 1};            ///< diameter, world units
    Color startColor = Color::white();
    float gravityModifier = 0;        ///< multiples of the physics gravity
    Space simulationSpace = Space::Local;
    int maxParticles = 1000;          ///< live particles at most; no emission beyond
    // Emission
    bool emissionEnabled = true;
    float rateOverTime = 10;          ///< particles per second
    std::vector<Burst> bursts;
    // Shape, in the emitter's space; the axis is its up (+y) turned by shapeRotation
    Shape shape = Shape::Cone;
    float shapeAngle = 25;            ///< cone: degrees either side of the axis
    float shapeRadius = 1;            ///< cone: half the base's width; circle: radius (world units)
    Vec2 shapeBox{1, 1};              ///< box: size, world units
    float shapeRotation = 0;          ///< degrees
    // Over the particle's life
    std::vector<ColorKey> colorOverLifetime; ///< multiplies startColor; empty: constant
    // Collision
    bool collision = false;
    LayerMask collidesWith;
    float bounce = 0.5f;              ///< 0..1 of the speed into the surface kept, turned back
    float dampen = 0;                 ///< 0..1 of the speed lost at each hit
    float lifetimeLoss = 0;           ///< 0..1 of the start lifetime lost at each hit
    // Drawing
    SpriteRef sprite;                 ///< drawn per particle, scaled to its size; empty: a round dot
    bool overUi = false;              ///< drawn after the UI canvas, world units read as screen pixels
    // Time
    bool unscaledTime = false;        ///< advances on real time, so it plays at time scale 0

    void play();
    void stop();
    bool isPlaying() const { return *playing_; }
    bool isEmitting() const { return *playing_ && *emitting_ && emissionEnabled; }
    void clear() { particles_->clear(); }
    /// Emits `count` particles now (up to maxParticles).
    void emit(int count);
    int particleCount() const { return static_cast<int>(particles_->count()); }
    /// The live particles, in the order they are kept (gathered from the columns on each call).
    const std::vector<Particle>& particles() const;

    /// Advances by `seconds` of game time (the every-frame step calls this).
    void simulate(float seconds);

    Bounds bounds() const override;
    void draw(RenderBatch& batch) const override;
    bool drawsOverUi() const override { return overUi; }

    void onEnabled() override;
    void onDisabled() override;
    void onFrame() override;
    static void describe(TypeBuilder<ParticleSystem>& t);

private:
    float pick(Range r) const;
    Color colorAt(float lifeFraction) const;
    void spawn(const Affine2& toWorld);
    void emitBursts(double from, double to, bool includeFrom, const Affine2& toWorld);
    // The particles, one array a field, so that the frame's common move of a run of them is
    // vector arithmetic; a particle is the same index in each.
    struct Columns {
        std::vector<float> x, y, vx, vy, diameter, remaining, lifetime;
        size_t count() const { return x.size(); }
        void push(const Particle& p);
        Particle at(size_t i) const;
        /// Puts the last particle in place of the one at `i`, which is dropped.
        void moveLastTo(size_t i);
        void resize(size_t n);
        void clear() { resize(0); }
    };
    // The frame's moves in the world (from where each particle was to where it goes), beside the
    // particles, and whether a cast along each may meet something.
    struct Moves {
        std::vector<float> fromX, fromY, toX, toY;
        std::vector<uint8_t> near;
        void moveLastTo(size_t i);
        void resize(size_t n);
    };
    // The box round the moves of the particles that live on (ends that are not finite numbers
    // left out), and how many they are.
    struct MoveBox {
        Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
        size_t moving = 0;
    };
    /// Moves every particle by its velocity after gravity, ages it, and notes its move in `moves_`.
    void advance(float dt, Vec2 pull, const Affine2& toWorld);
    /// The box round the moves of the particles that live on.
    MoveBox boxOfMoves() const;
    /// Casts the moves that may meet a collider, in the order the particles are kept, and drops
    /// the dead (the last particle taking each one's place, and its turn).
    void settle(const PhysicsSystem::SolidCaster* caster, const Affine2& toWorld, const Affine2& toLocal);
    void bounceOff(size_t i, const RaycastHit2D& hit, const Affine2& toWorld, const Affine2& toLocal);
    void reportHits();
    void drawMesh(RenderBatch& batch, const SpriteMesh& mesh, const Affine2& toWorld, float unit) const;

    RuntimeOnly<Columns> particles_;
    RuntimeOnly<bool> playing_;
    RuntimeOnly<bool> emitting_;
    RuntimeOnly<bool> awake_;      // onEnabled delivered, onDisabled not yet
    RuntimeOnly<bool> controlled_; // play() or stop() called while off: no play on awake
    RuntimeOnly<double> cycleTime_;
    RuntimeOnly<double> owed_;     // fractional particles owed by the rate
    RuntimeOnly<bool> cycleFresh_; // bursts at time 0 are still due
    RuntimeOnly<std::vector<Ref<GameObject>>> hits_; // in the order they were first hit
    // The same, to tell at once whether an object is listed: a spray over a wide field hits many.
    RuntimeOnly<std::unordered_set<const GameObject*>> hitObjects_;
    RuntimeOnly<Moves> moves_; // kept to be reused
    mutable RuntimeOnly<std::vector<Particle>> listed_;     // what particles() gave last
    mutable RuntimeOnly<std::vector<RenderVertex>> shape_; // the mesh drawn, kept to be reused
    mutable RuntimeOnly<std::vector<int>> shown_;          // the particles a draw writes
    mutable RuntimeOnly<std::vector<Vec2>> centres_;       // theirs, in pixels
};

} // namespace engine
