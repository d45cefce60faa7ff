/*
 * Turns collisions into cracks and in the end into the stone's removal. Contacts are told apart by
 * the other object's name; both kinds go through strike for feedback. ActivateRandomCrackOrDestroy
 * then shows a hidden overlay or, when none can be shown, starts DestroySequence. A fast enough
 * ball gets there with each hit, the jackhammer only when its count reaches a multiple of
 * hitsPerCrack.
 */
#include "game/props/Stonecrack.h"

#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/level/Haptic.h"
#include "game/props/DustPuff.h"
#include "game/props/ToolLookup.h"
#include "game/vehicles/tools/JackHammer.h"

#include <cmath>

namespace game {

void Stonecrack::describe(engine::TypeBuilder<Stonecrack>& t) {
    t.field("crackObj", &Stonecrack::crackObj)
        .field("smallSmoke", &Stonecrack::smallSmoke)
        .field("impactvelocity", &Stonecrack::impactvelocity)
        .field("crackCount", &Stonecrack::crackCount)
        .field("jackhammerCount", &Stonecrack::jackhammerCount)
        .op("ActivateRandomCrackOrDestroy", &Stonecrack::ActivateRandomCrackOrDestroy);
}

void Stonecrack::onSecondPass() {
    checkPuffTemplate(smallSmoke, "Stonecrack", gameObject());
    if (!gameObject().find("DestroySmoke"))
        engine::Log::error("Stonecrack on '" + gameObject().path() + "': no child \"DestroySmoke\"; the stone crumbles without dust.");
}

void Stonecrack::onCollisionEnter(const engine::Collision2D& c) {
    if (!c.otherObject) return;
    const engine::GameObject& other = *c.otherObject;
    // One axis alone has to exceed the limit, not the combined speed: at a limit of 2, an impact
    // of (1.9, 1.9) does nothing although its length is about 2.7.
    if (other.name() == "WrekkingBall" &&
        (std::abs(c.relativeVelocity.y) > impactvelocity || std::abs(c.relativeVelocity.x) > impactvelocity)) {
        strike(c);
        ActivateRandomCrackOrDestroy();
    }
    if (other.name() == "Hammer" && isActiveVehiclePart(other)) {
        const engine::GameObject* bit = other.find("Bit");
        const auto* hammer = bit ? bit->getComponent<JackHammer>() : nullptr;
        if (!hammer || !hammer->startAction) return;
        // Hits with the bit at rest have returned above and do not count. The count runs on after
        // a crack, so from 0 the cracks come at hits 12, 24, 36.
        ++jackhammerCount;
        strike(c);
        if (jackhammerCount % hitsPerCrack == 0) ActivateRandomCrackOrDestroy();
    }
}

void Stonecrack::strike(const engine::Collision2D& c) {
    hapticPulse(platform::HapticKind::RigidImpact);
    // The knock is played only at a soundStatus of 0; the pulse and the puff do not depend on it.
    if (engine::prefs().getInt("soundStatus") == 0)
        if (auto* knock = gameObject().getComponent<engine::AudioSource>()) knock->play();
    spawnDustPuff(smallSmoke, c, gameObject());
}

void Stonecrack::ActivateRandomCrackOrDestroy() {
    if (crackCount < static_cast<int>(crackObj.size())) {
        std::vector<engine::GameObject*> hidden;
        // Empty slots and overlays already shown are left out, so a draw cannot be wasted on them.
        // If empty slots keep crackCount below the list's size, the empty hidden list still leads
        // on to the destruction.
        for (const auto& crack : crackObj)
            if (crack && !crack->activeSelf()) hidden.push_back(crack.get());
        if (!hidden.empty()) {
            // The index must stay below hidden.size(), so this relies on the integer range leaving
            // out its upper end.
            hidden[static_cast<size_t>(engine::random().range(0, static_cast<int>(hidden.size())))]->setActive(true);
            ++crackCount;
            return;
        }
    }
    startRoutine(DestroySequence());
}

engine::Routine Stonecrack::DestroySequence() {
    float dust = 0;
    if (engine::GameObject* smoke = gameObject().find("DestroySmoke")) {
        smoke->setActive(true);
        if (const auto* emitter = smoke->getComponent<engine::ParticleSystem>()) dust = emitter->duration;
    }
    // Without the smoke child or its emitter, dust is still 0 and the stone goes after a wait of
    // zero seconds.
    co_await engine::seconds(dust);
    engine::world().destroy(&gameObject());
}

} // namespace game
