#pragma once
// ContentWarning: one log line, the first time a component meets content it cannot use — an
// editor-set reference left unset, a duration or size of 0 it would divide by. The effect is then
// skipped instead of crashing; saying it once keeps the log readable at 60 frames a second.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

#include <string>
#include <string_view>

namespace game {

class ContentWarning {
public:
    /// Logs "[UI] <type> on '<object path>': <field> <problem>" unless already said.
    void operator()(const engine::Component& c, std::string_view field, std::string_view problem = "is not set") {
        if (*said_) return;
        *said_ = true;
        engine::Log::warning("[UI] " + c.type().name() + " on '" + c.gameObject().path() + "': " + std::string(field) +
                             " " + std::string(problem));
    }

private:
    engine::RuntimeOnly<bool> said_;
};

} // namespace game
