#pragma once
// stoneCrusher_Rock: a rock that shrinks while a drill or a road roller drum grinds it, from its
// start size to nothing over `timeDuration` seconds of grinding, and goes at scale 0.05. The drum
// pins it horizontally while it rests on it and raises a dust puff per contact report; a drill
// switches its vehicle's smoke on.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TemplateRef.h"
#include "engine/physics/CollisionListener.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class stoneCrusher_Rock final : public engine::Component, public engine::CollisionListener {
public:
    static constexpr float kGoneScale = 0.05f;

    /// Seconds of grinding from full size to nothing; 0 or less: the first grind crushes it.
    float timeDuration = 0;
    float startSize = 0;
    float endSize = 0;
    /// Crushing progress, 0 to 1 and beyond.
    float sizeLerp = 0;
    float sizeRock = 0;
    /// The smoke switched on by a grinding drill.
    engine::Ref<engine::GameObject> smokeHolderObj;
    /// A small dust puff with a particle emitter.
    engine::TemplateRef smallSmoke;

    void onSecondPass() override;
    void onFrame() override;
    void onCollisionEnter(const engine::Collision2D& c) override;
    void onCollisionStay(const engine::Collision2D& c) override;
    void onCollisionExit(const engine::Collision2D& c) override;
    void updateRockSize();

    static void describe(engine::TypeBuilder<stoneCrusher_Rock>& t);

    bool grinding() const { return *grinding_; }

private:
    void setGrinding(bool on);
    engine::RuntimeOnly<bool> grinding_;
};

} // namespace game
