#pragma once
// Event: what a button click (or any UI event) calls — operations bound in scene files by
// (target object, operation name, optional argument), and callbacks added by code.
//
//   OperationCall   one bound call; `component` narrows it to one component type
//   Event           bound calls in order, then added callbacks; invoke() runs them all

#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

struct OperationCall {
    Ref<GameObject> target;
    std::string component; ///< type name, or empty: every component of the target that has the operation
    std::string operation;
    OpArg argument;
    /// Runs the call; logs an error when the target is gone or has no such operation.
    void invoke() const;
};

class Event {
public:
    std::vector<OperationCall> bound;
    void addListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void removeAllListeners() { listeners_.clear(); }
    void invoke() const;
    bool empty() const { return bound.empty() && listeners_.empty(); }

private:
    std::vector<std::function<void()>> listeners_;
};

} // namespace engine
