/*
 * Runs an animator controller's state machine and writes the current state's clip onto the object
 * and those below it. Each frame advance() moves the state's time, fires the events passed on the
 * way, then either enters the state a transition picks or applies the pose. Entering a state
 * restarts its time and binds the clip's tracks to objects and registered properties, so posing
 * needs no lookup by name. The playback data sits in play_, which syncController rebuilds when the
 * controller differs, because parameter and state indices mean something only for the controller
 * they came from.
 */
#include "engine/render/Animator.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderFields.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {
// A frame of many loops of a very short clip fires each loop's events, up to this many loops.
constexpr int kMaxEventLoops = 64;

// currentStateName returns a reference, so the empty name has to outlive the call.
const std::string kNoState;
} // namespace

void Animator::syncController() const {
    Playback& p = *play_;
    if (p.controller == controller) return;
    // Drops all that belonged to the old controller: state, bindings, parameter values and the
    // record of warnings given. The values are then refilled in the order of parameters(), so a
    // parameter's index is also its index in `values`.
    p = Playback{};
    p.controller = controller;
    if (!controller) return;
    for (const auto& param : controller->parameters()) p.values.push_back(param.defaultValue);
}

void Animator::warnOnce(const std::string& text) const {
    // The text itself is the key, so the same trouble met every frame is logged once, until a
    // change of controller clears the list.
    auto& warned = play_->warned;
    if (std::find(warned.begin(), warned.end(), text) != warned.end()) return;
    warned.push_back(text);
    Log::warning("animator on '" + gameObject().path() + "': " + text);
}

float Animator::value(std::string_view name) const {
    syncController();
    const int i = controller ? controller->parameterIndex(name) : -1;
    if (i < 0) {
        warnOnce("no parameter named '" + std::string(name) + "'");
        return 0;
    }
    return play_->values[i];
}

void Animator::setValue(std::string_view name, float v) {
    syncController();
    const int i = controller ? controller->parameterIndex(name) : -1;
    if (i < 0) {
        warnOnce("no parameter named '" + std::string(name) + "'");
        return;
    }
    play_->values[i] = v;
}

// Needs no syncController, as it asks the controller itself and touches nothing in play_.
bool Animator::hasParameter(std::string_view name) const { return controller && controller->parameterIndex(name) >= 0; }

const std::string& Animator::currentStateName() const {
    syncController();
    return play_->state >= 0 ? controller->states()[play_->state].name : kNoState;
}

// Needs a controller and a state that is not negative; the callers see to both. A negative
// speedParameter means that no parameter scales the state. With speed 2 and a parameter at 0.5 the
// rate is 1; it can also be zero or negative, which holds the clip or plays it backwards.
float Animator::stateRate() const {
    const auto& s = controller->states()[play_->state];
    return s.speed * (s.speedParameter >= 0 ? play_->values[s.speedParameter] : 1.f);
}

// Seconds the clip takes at the state's rate, leaving out the animator's own `speed`: a 1 s clip
// at rate 2, or -2, takes 0.5 s. At rate 0 the plain clip length is returned instead of dividing
// by zero.
float Animator::currentStateLength() const {
    syncController();
    if (play_->state < 0) return 0;
    const float length = controller->states()[play_->state].clip.length;
    const float rate = std::fabs(stateRate());
    return rate > 0 ? length / rate : length;
}

// Counts whole loops, because the time is never wrapped: 2.5 s into a 1 s clip reads 2.5. A clip
// without length reads 1, as if finished.
float Animator::currentStateNormalizedTime() const {
    syncController();
    if (play_->state < 0) return 0;
    const float length = controller->states()[play_->state].clip.length;
    return length > 0 ? static_cast<float>(play_->time / length) : 1.f;
}

// Each enabling starts again from the default state, but parameter values carry over as long as
// the controller is the same.
void Animator::onEnabled() {
    syncController();
    if (controller) enter(controller->defaultState());
}

void Animator::onFrame() {
    const Clock& clock = Engine::current().clock();
    advance(updateMode == UpdateMode::UnscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime());
}

void Animator::advance(float seconds) {
    syncController();
    if (!controller) return;
    Playback& p = *play_;
    if (p.state < 0) enter(controller->defaultState());
    // Kept from before the step: events and exit points depend on what lies between the old time
    // and the new, and `state` shows afterwards whether an event moved the animator on.
    const double before = p.time;
    const int state = p.state;
    p.time += static_cast<double>(seconds) * speed * stateRate();
    // True only for the first step after enter(). It lets an event at time 0 fire, which the
    // strict "later than from" test would miss. When time runs backwards no events fire at all.
    const bool fresh = std::exchange(p.fresh, false);
    // Most clips carry no events: spare them the walk over loops.
    if (p.time >= before && !controller->states()[state].clip.events.empty()) fireEvents(before, p.time, fresh);
    // An event may have turned the animator off, restarted it or changed its controller.
    if (!isActiveAndEnabled() || play_->controller != controller || play_->state != state) return;
    // At most one transition is taken per call. enter() already poses the new state at time 0,
    // hence the else, and the rest of this step's time is not carried into it.
    const int next = pickTransition(before);
    if (next >= 0) enter(next);
    else applyPose();
}

void Animator::fireEvents(double from, double to, bool includeFrom) {
    const AnimationClip& clip = controller->states()[play_->state].clip;
    const double length = clip.length;
    const bool loops = clip.loop && length > 0;
    const double firstLoop = loops ? std::floor(from / length) : 0;
    // Loops beyond the cap are dropped, not caught up later, since the next frame starts from the
    // new time. A clip that does not loop is walked once, as loop 0.
    const double lastLoop = loops ? std::min(std::floor(to / length), firstLoop + kMaxEventLoops) : 0;
    const int state = play_->state;
    for (double loop = firstLoop; loop <= lastLoop; ++loop)
        for (const auto& e : clip.events) {
            const double at = loop * length + e.time;
            const bool after = at > from || (includeFrom && loop == firstLoop && at >= from);
            if (!after || at > to) continue;
            gameObject().sendMessage(e.op, e.arg);
            // The operation may have disabled this animator or moved it to another state.
            if (!isActiveAndEnabled() || play_->state != state) return;
        }
}

bool Animator::conditionsHold(const AnimatorController::Transition& t) const {
    using Mode = AnimatorController::Condition::Mode;
    // All conditions must hold. An empty list counts as true, which leaves such a transition to
    // its exit time alone.
    for (const auto& c : t.conditions) {
        const float v = play_->values[c.parameter];
        bool ok = false;
        switch (c.mode) {
        case Mode::If: ok = v != 0; break;
        case Mode::IfNot: ok = v == 0; break;
        case Mode::Greater: ok = v > c.threshold; break;
        case Mode::Less: ok = v < c.threshold; break;
        // Both sides are cut to whole numbers first, so 2.9 equals 2.
        case Mode::Equals: ok = static_cast<int>(v) == static_cast<int>(c.threshold); break;
        case Mode::NotEqual: ok = static_cast<int>(v) != static_cast<int>(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::exitTimeReached(const AnimatorController::Transition& t, double previousTime) const {
    if (!t.hasExitTime) return true;
    const AnimationClip& clip = controller->states()[play_->state].clip;
    // Without a length there is nothing to divide by, and the exit counts as reached at once.
    if (clip.length <= 0) return true;
    const double now = play_->time / clip.length, before = previousTime / clip.length;
    if (now < t.exitTime) return false;
    if (!clip.loop) return true;
    // A looping state leaves at the exit point of a loop, the first one at or after exitTime.
    const double point = t.exitTime - std::floor(t.exitTime);
    // True only in the step that crosses the point. With exitTime 0.75 in a 1 s clip, going from
    // 1.6 to 1.8 gives floor(0.85) = 0 and floor(1.05) = 1, so it leaves; from 1.8 to 1.9 both are
    // 1. Conditions that come true after the point therefore wait for the next loop.
    return std::floor(before - point) < std::floor(now - point) || (before < t.exitTime && now >= t.exitTime);
}

int Animator::pickTransition(double previousTime) {
    using Type = AnimatorController::ParameterType;
    auto take = [&](const AnimatorController::Transition& t) {
        // Only the transition taken uses up its triggers. One set while no transition can go stays
        // set for later frames.
        for (const auto& c : t.conditions)
            if (controller->parameters()[c.parameter].type == Type::Trigger) play_->values[c.parameter] = 0;
        return t.target;
    };
    // These come before the state's own transitions, and in each list the first that fits wins.
    // One that leads to the current state is passed over, or it would restart that state for as
    // long as its conditions held.
    for (const auto& t : controller->anyStateTransitions())
        if (t.target != play_->state && conditionsHold(t) && exitTimeReached(t, previousTime)) return take(t);
    for (const auto& t : controller->states()[play_->state].transitions)
        if (conditionsHold(t) && exitTimeReached(t, previousTime)) return take(t);
    return -1;
}

void Animator::enter(int state) {
    Playback& p = *play_;
    p.state = state;
    p.time = 0;
    p.fresh = true;
    // Must be cleared before applyPose: the bindings made by bind() hold no evaluated value yet,
    // and an old posedAt with an equal clip time would make applyPose write them as they are.
    p.posedAt.reset();
    bind();
    applyPose();
}

void Animator::bindCurve(const AnimationClip::Curve& curve, size_t index) {
    GameObject* target = curve.path.empty() ? &gameObject() : gameObject().find(curve.path);
    // A track without a target is left unbound with a warning, and the rest of the clip still
    // plays.
    if (!target) {
        warnOnce("no object '" + curve.path + "' below it to animate");
        return;
    }
    static constexpr std::pair<const char*, Channel> kTransform[] = {
        {"position.x", Channel::PositionX}, {"position.y", Channel::PositionY}, {"position.z", Channel::PositionZ},
        {"rotation", Channel::Rotation},    {"scale.x", Channel::ScaleX},       {"scale.y", Channel::ScaleY},
        {"scale.z", Channel::ScaleZ},       {"active", Channel::Active}};
    // The built-in names are tried first. A name that is not among them goes on to the registered
    // properties below.
    if (curve.component.empty() || curve.component == "Transform")
        for (auto [name, channel] : kTransform)
            if (curve.property == name) {
                play_->bindings.push_back({channel, index, target, {}, nullptr, nullptr});
                return;
            }
    for (const auto& c : target->components()) {
        if (!curve.component.empty() && c->type().name() != curve.component) continue;
        if (const FloatTarget* f = AnimationTargets::findFloat(c->type().name(), curve.property)) {
            play_->bindings.push_back({Channel::Property, index, target, c.get(), f, nullptr});
            return;
        }
    }
    warnOnce("nothing on '" + target->path() + "' has the property '" +
             (curve.component.empty() ? "" : curve.component + ".") + curve.property + "'");
}

// Targets are looked up only here, so an object or component added later is not animated until a
// state is next entered. Each binding keeps its track's index, which is valid only for this
// state's clip.
void Animator::bind() {
    play_->bindings.clear();
    const AnimationClip& clip = controller->states()[play_->state].clip;
    for (size_t i = 0; i < clip.curves.size(); ++i) bindCurve(clip.curves[i], i);
    for (size_t i = 0; i < clip.spriteTracks.size(); ++i) {
        const auto& track = clip.spriteTracks[i];
        GameObject* target = track.path.empty() ? &gameObject() : gameObject().find(track.path);
        const SpriteTarget* found = nullptr;
        Component* holder = nullptr;
        // `found` stays null both when the path leads nowhere and when no component fits, so one
        // warning serves both.
        if (target)
            for (const auto& c : target->components()) {
                if (!track.component.empty() && c->type().name() != track.component) continue;
                if ((found = AnimationTargets::findSprite(c->type().name(), track.property))) {
                    holder = c.get();
                    break;
                }
            }
        if (found) play_->bindings.push_back({Channel::Frames, i, target, holder, nullptr, found});
        else warnOnce("nothing at '" + track.path + "' shows sprite frames ('" + track.property + "')");
    }
}

namespace {
// A property written with the value it already holds changes nothing but costs. Bits, so that
// -0 replaces 0. (A transform skips such writes itself.)
bool differs(float now, float v) { return std::bit_cast<uint32_t>(now) != std::bit_cast<uint32_t>(v); }
} // namespace

void Animator::applyPose() {
    Playback& p = *play_;
    const AnimationClip& clip = controller->states()[p.state].clip;
    // An unchanged play time reuses the last clip time without folding it again. Compared by bits,
    // like the floats.
    const bool sameTime = p.posedAt && std::bit_cast<uint64_t>(p.posedTime) == std::bit_cast<uint64_t>(p.time);
    const float t = sameTime ? *p.posedAt : clip.clipTime(p.time);
    // Also true for a clip held at its end, whose play time runs on while its clip time stands
    // still. Curves are then not evaluated again, but their values are still applied, so a change
    // made elsewhere is overwritten.
    const bool posed = p.posedAt && !differs(*p.posedAt, t);
    p.posedAt = t;
    p.posedTime = p.time;
    for (Binding& b : p.bindings) {
        GameObject* o = b.object.get();
        if (!o) continue;
        if (b.channel == Channel::Frames) {
            const auto& frames = clip.spriteTracks[b.track].frames;
            // Finds the first frame later than t and shows the one before it: with frames at 0,
            // 0.1 and 0.2, t = 0.15 shows the one at 0.1, and so does t = 0.1. Ahead of the first
            // frame the first is shown.
            auto it = std::upper_bound(frames.begin(), frames.end(), t, [](float x, const auto& f) { return x < f.first; });
            if (Component* c = b.component.get()) b.sprite->set(*c, it == frames.begin() ? frames.front().second : std::prev(it)->second);
            continue;
        }
        const AnimationCurve& curve = clip.curves[b.track].curve;
        if (b.channel == Channel::Active) {
            const auto& keys = curve.keys();
            auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
            const bool on = (it == keys.begin() ? keys.front() : *std::prev(it)).value != 0;
            if (o->activeSelf() != on) o->setActive(on);
            continue;
        }
        if (!posed) b.value = curve.evaluate(t);
        applyCurve(b, b.value);
    }
}

void Animator::applyCurve(const Binding& b, float v) {
    Transform& tr = b.object->transform();
    // A channel drives one axis, but the transform is set by whole vectors. Reading them afresh
    // for each binding keeps the other axes, including one that an earlier binding wrote in the
    // same pass.
    Vec3 p = tr.localPosition(), s = tr.localScale();
    auto place = [&](float& field) {
        field = v;
        tr.setLocalPosition(p);
    };
    auto size = [&](float& field) {
        field = v;
        tr.setLocalScale(s);
    };
    switch (b.channel) {
    case Channel::PositionX: place(p.x); break;
    case Channel::PositionY: place(p.y); break;
    case Channel::PositionZ: place(p.z); break;
    case Channel::Rotation: tr.setLocalRotation(v); break;
    case Channel::ScaleX: size(s.x); break;
    case Channel::ScaleY: size(s.y); break;
    case Channel::ScaleZ: size(s.z); break;
    case Channel::Property:
        if (Component* c = b.component.get(); c && differs(b.property->get(*c), v)) b.property->set(*c, v);
        break;
    // applyPose deals with these two itself and does not pass them on.
    case Channel::Active:
    case Channel::Frames: break;
    }
}

void Animator::describe(TypeBuilder<Animator>& t) {
    t.field("controller", &Animator::controller).field("speed", &Animator::speed).field("updateMode", &Animator::updateMode);
}

} // namespace engine
