#pragma once
// Animator: plays an animator controller on its object — parameters set by game code pick the
// state through the controller's transitions, the state's clip drives transform channels,
// active flags, registered properties and sprite frames, and its events call operations on the
// object's components (sendMessage).
//
//   setBool / setFloat / setInteger / setTrigger / resetTrigger, get...   parameters by name
//   speed, updateMode             playback rate; game time or real (unscaled) time
//   currentStateName / isInState / currentStateLength / currentStateNormalizedTime   (layer 0)
//
// It starts over in the default state each time it is enabled (on activation too) and shows the
// first pose at once; parameters keep their values. It advances in the every-frame step. A
// disabled animator holds its pose. Unknown parameter names are warned about once each.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/AnimationTargets.h"
#include "engine/render/AnimatorController.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

template <class T> class TypeBuilder;

class Animator : public Component {
public:
    enum class UpdateMode { GameTime, UnscaledTime };
    friend constexpr std::array<const char*, 2> enumNames(UpdateMode) { return {"gameTime", "unscaledTime"}; }

    AnimatorControllerRef controller; ///< what it plays; empty: nothing
    float speed = 1;                  ///< multiplies every state's playing rate
    UpdateMode updateMode = UpdateMode::GameTime; ///< unscaledTime keeps playing at time scale 0

    void setBool(std::string_view name, bool value) { setValue(name, value ? 1.f : 0.f); }
    bool getBool(std::string_view name) const { return value(name) != 0; }
    void setFloat(std::string_view name, float value) { setValue(name, value); }
    float getFloat(std::string_view name) const { return value(name); }
    void setInteger(std::string_view name, int value) { setValue(name, static_cast<float>(value)); }
    int getInteger(std::string_view name) const { return static_cast<int>(value(name)); }
    /// Sets a trigger: it stays set until a transition uses it up (or resetTrigger).
    void setTrigger(std::string_view name) { setValue(name, 1); }
    void resetTrigger(std::string_view name) { setValue(name, 0); }
    bool hasParameter(std::string_view name) const;

    /// "" before it starts or without a controller.
    const std::string& currentStateName() const;
    bool isInState(std::string_view name) const { return currentStateName() == name; }
    /// Seconds the current state's clip takes at the state's speed (animator speed not included).
    float currentStateLength() const;
    /// Clip lengths played in the current state (1.5 = once and a half).
    float currentStateNormalizedTime() const;

    /// Advances by `seconds` (the every-frame step calls this with the frame's time).
    void advance(float seconds);

    void onEnabled() override;
    void onFrame() override;
    static void describe(TypeBuilder<Animator>& t);

private:
    enum class Channel { PositionX, PositionY, PositionZ, Rotation, ScaleX, ScaleY, ScaleZ, Active, Property, Frames };
    struct Binding {
        Channel channel;
        size_t track; // curve or sprite-track index in the clip
        Ref<GameObject> object;
        Ref<Component> component;
        const FloatTarget* property = nullptr;
        const SpriteTarget* sprite = nullptr;
        float value = 0; // the curve at the playback's posedAt
    };
    struct Playback {
        AnimatorControllerRef controller; // the one `values` belong to
        std::vector<float> values;
        int state = -1;
        double time = 0;    // seconds into the state at the state's rate
        bool fresh = false; // events at time 0 are still due
        std::vector<Binding> bindings;
        // A clip held at its end, a state at rate 0 or a one-key clip pose at the same clip time
        // frame after frame: the curves' values worked out there are kept in the bindings.
        // The clip time follows from the playing time alone, so a playing time posed before
        // (a state at rate 0) spares working the clip time out again.
        std::optional<float> posedAt;
        double posedTime = 0;
        std::vector<std::string> warned;
    };

    float value(std::string_view name) const;
    void setValue(std::string_view name, float v);
    void syncController() const;
    void warnOnce(const std::string& text) const;
    float stateRate() const;
    void enter(int state);
    void bind();
    void bindCurve(const AnimationClip::Curve& curve, size_t index);
    void applyPose();
    void applyCurve(const Binding& b, float v);
    void fireEvents(double from, double to, bool includeFrom);
    int pickTransition(double previousTime);
    bool conditionsHold(const AnimatorController::Transition& t) const;
    bool exitTimeReached(const AnimatorController::Transition& t, double previousTime) const;

    mutable RuntimeOnly<Playback> play_;
};

} // namespace engine
