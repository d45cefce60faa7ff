/*
 * Runs the calls bound to an event, looking up each target's operation in its type table at call
 * time, then the callbacks added by code.
 */
#include "engine/core/Event.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void OperationCall::invoke() const {
    GameObject* g = target.get();
    if (!g) {
        Log::error("Event call '" + operation + "': its target is gone.");
        return;
    }
    // With no type name, sendMessage reaches every component that has the operation and logs when
    // none does.
    if (component.empty()) {
        g->sendMessage(operation, argument);
        return;
    }
    Component* c = g->getComponent(component);
    const OperationInfo* op = c ? c->type().operation(operation) : nullptr;
    if (!op) {
        Log::error("Event call: no " + component + "::" + operation + " on '" + g->path() + "'.");
        return;
    }
    op->call(*c, argument);
}

void Event::invoke() const {
    // Copies: a call may rebind or clear the event it came from.
    auto calls = bound;
    auto listeners = listeners_;
    for (const auto& c : calls) c.invoke();
    for (const auto& fn : listeners) fn();
}

} // namespace engine
