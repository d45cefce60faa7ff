#pragma once
// helicopterScript: on every helicopter root. Holds the rotors still until the first input; from
// then on spins them up (main rotor animation, rear rotor motor) and fades the rotor sound in
// over a second, each on its own progress counter.
//
//   helicopterDestroyed   set by the destruction; the controller then leaves the helicopter alone
//   helicopterStart       set by the controller at the first input; never cleared
//   updateMainRotorSpeed / updateRearRotorSpeed / updateRearRotorAudio   one ramp step each

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/render/Animator.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class helicopterScript final : public engine::Component {
public:
    bool helicopterDestroyed = false;
    bool helicopterStart = false;
    /// Its animator plays the main rotor.
    engine::Ref<engine::GameObject> helicopterMainRotor;
    /// May be empty.
    engine::Ref<engine::WheelJoint2D> helicopterRearRotorMount;
    /// Degrees per second of the rear rotor motor once spun up.
    float helicopterRearRotorSpeed = 0;
    /// The rotor sound; its volume rises with the spin-up.
    engine::Ref<engine::AudioSource> EngineSound;
    float rearRotorSpeedLerp = 0;
    float RotorAudioLerp = 0;
    float MainRotorSpeedLerp = 0;
    engine::Ref<engine::Animator> mainRotorAnim;

    void onSecondPass() override;
    void onFrame() override;

    void StartHelicopter();
    float updateMainRotorSpeed(float initialVal, float finalVal, float timeDuration);
    float updateRearRotorSpeed(float initialVal, float finalVal, float timeDuration);
    float updateRearRotorAudio(float initialVal, float finalVal, float timeDuration);

    static void describe(engine::TypeBuilder<helicopterScript>& t);
};

} // namespace game
