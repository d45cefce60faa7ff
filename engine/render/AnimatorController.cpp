/*
 * Turns a controller's JSON document into an object whose transitions and conditions refer to
 * states and parameters by index instead of by name. load asks a process-wide cache for the asset;
 * on a miss the cache reads the file and hands the document to fromJson, which fills a new
 * controller through read. read works in a fixed order, because each step looks up names that
 * earlier steps stored. A broken rule throws ContentError, which fromJson turns into a null result
 * and a message.
 */
#include "engine/render/AnimatorController.h"

#include "engine/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/render/AssetCache.h"
#include "engine/render/JsonRead.h"


namespace engine {

using jsonread::eachObject;
using jsonread::requiredString;

int AnimatorController::parameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::stateIndex(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Call this only once parameters_ and the names in states_ are complete: both are searched here,
// and a name not yet stored would be rejected as unknown.
AnimatorController::Transition AnimatorController::readTransition(const Json& t) const {
    Transition out;
    const std::string to = requiredString(t, "to");
    out.target = stateIndex(to);
    if (out.target < 0) throw ContentError("no state named \"" + to + "\"");
    if (t.contains("exitTime")) {
        out.hasExitTime = true;
        out.exitTime = detail::number(t["exitTime"]);
    }
    eachObject(t, "conditions", [&](const Json& c) {
        Condition cond;
        const std::string name = requiredString(c, "parameter");
        cond.parameter = parameterIndex(name);
        if (cond.parameter < 0) throw ContentError("no parameter named \"" + name + "\"");
        const ParameterType type = parameters_[cond.parameter].type;
        using Mode = Condition::Mode;
        // The parameter's declared type decides which keys are read. A trigger needs none, and a
        // bool's "is": false becomes IfNot; both leave threshold at 0.
        if (type == ParameterType::Trigger) {
            cond.mode = Mode::If;
        } else if (type == ParameterType::Bool) {
            if (!c.contains("is") || !c["is"].is_boolean()) throw ContentError("a bool condition needs \"is\": true or false");
            cond.mode = c["is"].get<bool>() ? Mode::If : Mode::IfNot;
        } else {
            static constexpr std::pair<const char*, Mode> kModes[] = {
                {"greater", Mode::Greater}, {"less", Mode::Less}, {"equals", Mode::Equals}, {"notEqual", Mode::NotEqual}};
            bool found = false;
            // A condition holds one mode and one threshold, so a range takes two entries on the
            // same parameter, such as {"greater": 1} and {"less": 5}. Equality is refused for
            // floats, where rounding makes exact matches unreliable.
            for (auto [key, mode] : kModes)
                if (c.contains(key)) {
                    if ((mode == Mode::Equals || mode == Mode::NotEqual) && type != ParameterType::Int)
                        throw ContentError(std::string("\"") + key + "\" is for int parameters");
                    cond.mode = mode;
                    cond.threshold = detail::number(c[key]);
                    found = true;
                }
            if (!found) throw ContentError("a number condition needs \"greater\", \"less\", \"equals\" or \"notEqual\"");
        }
        out.conditions.push_back(cond);
    });
    return out;
}

void AnimatorController::read(const Json& doc) {
    if (!doc.is_object()) throw ContentError("an animator controller file holds one object");
    eachObject(doc, "parameters", [&](const Json& p) {
        Parameter param;
        param.name = requiredString(p, "name");
        // parameterIndex returns the first match, so a second parameter of the same name could
        // never be reached by name.
        if (parameterIndex(param.name) >= 0) throw ContentError("\"" + param.name + "\" is declared twice");
        const std::string type = requiredString(p, "type");
        static constexpr std::pair<const char*, ParameterType> kTypes[] = {
            {"bool", ParameterType::Bool}, {"trigger", ParameterType::Trigger}, {"float", ParameterType::Float}, {"int", ParameterType::Int}};
        bool known = false;
        for (auto [n, t] : kTypes)
            if (type == n) param.type = t, known = true;
        if (!known) throw ContentError("unknown type \"" + type + "\" (one of: bool, trigger, float, int)");
        if (p.contains("default")) {
            const Json& d = p["default"];
            // Defaults of every type share one float field, so true is stored as 1 and false as 0.
            if (d.is_boolean()) param.defaultValue = d.get<bool>() ? 1.f : 0.f;
            else param.defaultValue = detail::number(d);
        }
        parameters_.push_back(std::move(param));
    });
    // States are named before transitions are read, so a transition may lead to a later state.
    eachObject(doc, "states", [&](const Json& s) {
        State state;
        state.name = requiredString(s, "name");
        if (stateIndex(state.name) >= 0) throw ContentError("\"" + state.name + "\" is declared twice");
        states_.push_back(std::move(state));
    });
    if (states_.empty()) throw ContentError("an animator controller needs at least one state");
    size_t i = 0;
    // This second pass visits the same array in the same order, so i pairs each object with the
    // state stored for it above. states_ no longer grows here, which keeps the reference valid
    // while transitions are added.
    eachObject(doc, "states", [&](const Json& s) {
        State& state = states_[i++];
        if (s.contains("speed")) state.speed = detail::number(s["speed"]);
        if (s.contains("speedParameter")) {
            const std::string name = requiredString(s, "speedParameter");
            state.speedParameter = parameterIndex(name);
            // The sign test must come first, since -1 would index outside parameters_.
            if (state.speedParameter < 0 || parameters_[state.speedParameter].type != ParameterType::Float)
                throw ContentError("\"speedParameter\": no float parameter named \"" + name + "\"");
        }
        if (s.contains("clip")) {
            try {
                state.clip = AnimationClip::fromJson(s["clip"]);
            } catch (const ContentError& e) {
                throw ContentError(std::string("clip: ") + e.what());
            }
        }
        eachObject(s, "transitions", [&](const Json& t) { state.transitions.push_back(readTransition(t)); });
    });
    eachObject(doc, "anyState", [&](const Json& t) { anyState_.push_back(readTransition(t)); });
    // Without this key defaultState_ stays 0, a valid index because an empty state list was
    // refused above.
    if (doc.contains("defaultState")) {
        const std::string name = requiredString(doc, "defaultState");
        defaultState_ = stateIndex(name);
        if (defaultState_ < 0) throw ContentError("\"defaultState\": no state named \"" + name + "\"");
    }
}

AnimatorControllerRef AnimatorController::fromJson(const Json& doc, const std::string& name, std::string* error) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name_ = name;
    try {
        // read may throw halfway through; the partly filled controller is then dropped and callers
        // get null. Exceptions other than ContentError pass through.
        controller->read(doc);
    } catch (const ContentError& e) {
        if (error) *error = "animator controller '" + name + "': " + e.what();
        return nullptr;
    }
    return controller;
}

AnimatorControllerRef AnimatorController::load(const std::string& name, std::string* error) {
    // One cache serves all calls, and its mutex stays locked while the lambda parses, so nothing
    // reached from fromJson may call load again.
    static AssetCache<AnimatorController> cache;
    return cache.getJson(Engine::current().config().assetsDir / "animators", name,
                         "animator controller '" + excerpt(name) + "'",
                         [&](const Json& doc, const std::filesystem::path&, std::string* why) { return fromJson(doc, name, why); },
                         error);
}

} // namespace engine
