#include "game/level/DistanceVolumeControl2D.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"

namespace game {

void DistanceVolumeControl2D::describe(engine::TypeBuilder<DistanceVolumeControl2D>&) {}

void DistanceVolumeControl2D::onFirstPass() {
    audioSource = gameObject().getComponent<engine::AudioSource>();
    if (audioSource) maxVolume = audioSource->volume;
    TakeMainCamera();
}

// Objects placed after this one in the scene are not active yet at the first pass.
void DistanceVolumeControl2D::TakeMainCamera() {
    cam = engine::Camera::main();
    mainCamera = cam ? &cam->gameObject() : nullptr;
}

void DistanceVolumeControl2D::onFrame() {
    if (!cam || !mainCamera) TakeMainCamera();
    if (!audioSource || !cam || !mainCamera) return;
    maxDistance = 2.f * cam->orthographicSize * cam->aspect();
    if (maxDistance <= 0) return; // a view without width hears nothing differently
    const float d = engine::Vec2::distance(transform().position().xy(), mainCamera->transform().position().xy());
    audioSource->volume = maxVolume * engine::clamp01(1.f - d / maxDistance);
}

} // namespace game
