/*
 * Starts a coroutine at once and again every 18 seconds (8 + 2 + 8), and each run lights red,
 * yellow and green in turn. The timer's period equals the length of a run, so the next red follows
 * as green ends. Both use the same constants, so changing a duration keeps them in step.
 */
#include "game/props/signal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

#include <string_view>

namespace game {

void signal::describe(engine::TypeBuilder<signal>& t) {
    t.op("startsignal", &signal::startsignal).op("signal_anim", &signal::signal_anim);
}

void signal::onSecondPass() {
    for (const char* light : {"red", "yellow", "green"})
        if (!gameObject().find(light))
            engine::Log::error("signal on '" + gameObject().path() + "': no child \"" + light + "\"; that light stays as it is.");
    startTimer([this] { startsignal(); }, 0, kRedSeconds + kYellowSeconds + kGreenSeconds);
}

void signal::startsignal() { signal_anim(); }

void signal::signal_anim() { startRoutine(cycle()); }

void signal::show(const char* lit) {
    // string_view compares the text; comparing two char pointers would only compare addresses.
    for (const char* light : {"red", "yellow", "green"})
        if (engine::GameObject* o = gameObject().find(light)) o->setActive(std::string_view(light) == lit);
}

engine::Routine signal::cycle() {
    show("red");
    co_await engine::seconds(kRedSeconds);
    show("yellow");
    co_await engine::seconds(kYellowSeconds);
    show("green");
    co_await engine::seconds(kGreenSeconds);
}

} // namespace game
