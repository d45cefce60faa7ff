#pragma once
// DistanceVolumeControl2D: fades the audio source on its object with its distance from the main
// camera — full volume at the centre of the view, silence one view width away, every frame.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
template <class T> class TypeBuilder;
class AudioSource;
class Camera;
} // namespace engine

namespace game {

class DistanceVolumeControl2D final : public engine::Component {
public:
    /// The main camera's object, whose position is measured from.
    engine::Ref<engine::GameObject> mainCamera;
    /// The main camera, whose view width sets the fading distance.
    engine::Ref<engine::Camera> cam;
    /// The source's volume at the first pass, 0..1.
    float maxVolume = 1;
    /// World units: the view's width, this frame.
    float maxDistance = 0;
    engine::Ref<engine::AudioSource> audioSource;

    void onFirstPass() override;
    void onFrame() override;

    static void describe(engine::TypeBuilder<DistanceVolumeControl2D>& t);

private:
    void TakeMainCamera();
};

} // namespace game
