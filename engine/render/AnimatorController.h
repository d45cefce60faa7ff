#pragma once
// AnimatorController: an animator's parameters, states (each playing one clip) and the
// transitions between them, read from assets/animators/<name>.json and shared by every animator
// naming it.
//
//   {"parameters": [{"name": "startfadeout", "type": "bool", "default": false},
//                   {"name": "animSpeed", "type": "float", "default": 1},
//                   {"name": "hurt", "type": "trigger"}, {"name": "lives", "type": "int"}],
//    "defaultState": "Idle",                              absent: the first state
//    "states": [{"name": "Idle", "speed": 1, "speedParameter": "animSpeed", "clip": {...AnimationClip.h...},
//                "transitions": [{"to": "Run", "conditions": [{"parameter": "run", "is": true}]},
//                                {"to": "Idle2", "exitTime": 1}]}],
//    "anyState": [{"to": "Hurt", "conditions": [{"parameter": "hurt"}]}]}
//
// Conditions: bool {"is": true|false}; trigger: just the parameter (it is used up by the
// transition it fires); float/int {"greater": x}, {"less": x}; int also {"equals": n},
// {"notEqual": n}. "exitTime" (in clip lengths) makes a transition wait until the state's clip
// has played that far; a transition with neither waits for nothing. Transitions switch at once
// (no cross-fade). Any-state transitions are tried first and never lead to the state already
// playing.

#include "engine/render/AnimationClip.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimatorController;
using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

class AnimatorController {
public:
    enum class ParameterType { Bool, Trigger, Float, Int };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Bool;
        float defaultValue = 0; ///< bools and triggers: 0 or 1
    };
    struct Condition {
        enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
        int parameter = 0;
        Mode mode = Mode::If;
        float threshold = 0;
    };
    struct Transition {
        int target = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1; ///< in clip lengths (normalised time)
    };
    struct State {
        std::string name;
        AnimationClip clip;
        float speed = 1;         ///< multiplies the clip's playing rate
        int speedParameter = -1; ///< a float parameter that also multiplies it, or -1
        std::vector<Transition> transitions;
    };

    const std::string& name() const { return name_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& anyStateTransitions() const { return anyState_; }
    int defaultState() const { return defaultState_; }
    /// -1 when there is no parameter / state of that name.
    int parameterIndex(std::string_view name) const;
    int stateIndex(std::string_view name) const;

    /// assets/animators/<name>.json of the current engine, loaded once per process.
    static AnimatorControllerRef load(const std::string& name, std::string* error);
    static AnimatorControllerRef fromJson(const nlohmann::json& doc, const std::string& name, std::string* error);

private:
    void read(const nlohmann::json& doc);
    Transition readTransition(const nlohmann::json& t) const;

    std::string name_;
    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> anyState_;
    int defaultState_ = 0;
};

} // namespace engine
