/*
 * Sinks an inner object a little on each contact report from a running driller, with effects to
 * match. onFirstPass stops the smoke, onCollisionStay starts it along with the sound, and
 * onCollisionExit stops it again. The depth is kept only in hole's local y, which is compared with
 * holeLowerLimit at each report.
 */
#include "game/props/groundHole.h"

#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/level/Haptic.h"
#include "game/props/DrillRunning.h"

namespace game {

void groundHole::describe(engine::TypeBuilder<groundHole>& t) {
    t.field("hole", &groundHole::hole).field("holeLowerLimit", &groundHole::holeLowerLimit);
}

engine::ParticleSystem* groundHole::smoke() const {
    engine::GameObject* s = gameObject().find("smoke");
    return s ? s->getComponent<engine::ParticleSystem>() : nullptr;
}

void groundHole::onFirstPass() {
    if (!hole) engine::Log::error("groundHole on '" + gameObject().path() + "': hole is not set; the hole never deepens.");
    if (auto* s = smoke()) s->stop();
}

void groundHole::onCollisionStay(const engine::Collision2D& c) {
    if (!hole || !c.otherObject || !isDrillerRunning(*c.otherObject)) return;
    engine::Transform& t = hole->transform();
    // At the limit the method leaves before the pulse, sound and smoke, so a finished hole starts
    // no more effects.
    if (t.localPosition().y <= holeLowerLimit) return;
    hapticPulse(platform::HapticKind::RigidImpact);
    // Reports repeat during contact, so the isPlaying tests here and for the smoke keep a running
    // effect from being started again.
    if (engine::prefs().getInt("soundStatus") == 0)
        if (auto* a = gameObject().getComponent<engine::AudioSource>(); a && !a->isPlaying()) a->play();
    if (auto* s = smoke(); s && !s->isPlaying()) s->play();
    // Sinking from y 0 to a limit of -1 takes about 200 reports.
    t.setLocalPosition({t.localPosition().x, t.localPosition().y - kDepthPerReport, 0});
}

void groundHole::onCollisionExit(const engine::Collision2D&) {
    if (auto* s = smoke(); s && s->isPlaying()) s->stop();
}

} // namespace game
