#pragma once
// ContactHazard: what lava, thorns, sabre blades, fireballs and the enemies' attack parts share.
// Whatever touches one is judged by its root: a vehicle gets the hit count 100 (and the enemy
// whose part this is pauses), a protected mission object breaks and the level fails. The hazard
// itself never changes and hits again on every new touch; fired projectiles are let through.
//
// A member says whether it is solid (contact begin) or an area (trigger enter), and what it
// remembers of a hit (`onStruck`).

#include "engine/core/Component.h"
#include "engine/physics/CollisionListener.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class ContactHazard : public engine::Component, public engine::CollisionListener {
public:
    enum class Touch { contact, trigger };

    /// Starts the level's failure sequence.
    void gameOverSequence();

    void onCollisionEnter(const engine::Collision2D& collision) override;
    void onTriggerEnter(engine::Collider2D& other) override;

protected:
    explicit ContactHazard(Touch touch) : touch_(touch) {}
    ContactHazard(const ContactHazard&) = default;
    /// Called once for each check that hit (the vehicle, then the protected object).
    virtual void onStruck() {}

private:
    void strike(engine::GameObject& touching);

    Touch touch_;
};

/// A hazard that remembers it has hit (`killed`, read by the fireball).
class KillingHazard : public ContactHazard {
public:
    /// Set by the first touch that hits a vehicle or a protected object; never reset.
    bool killed = false;

protected:
    using ContactHazard::ContactHazard;
    void onStruck() override { killed = true; }
};

} // namespace game
