#include "engine/physics/PhysicsSettings.h"

#include "engine/assets/ProjectSettings.h"
#include "engine/core/Log.h"

#include <optional>
#include <string>

namespace engine {

void PhysicsSettings::setLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    if (collide) {
        layerCollisionMasks[a] |= 1u << b;
        layerCollisionMasks[b] |= 1u << a;
    } else {
        layerCollisionMasks[a] &= ~(1u << b);
        layerCollisionMasks[b] &= ~(1u << a);
    }
}

namespace {

std::optional<int> layerOf(const nlohmann::json& j, const ProjectSettings& project) {
    if (j.is_number_integer()) {
        int i = j.get<int>();
        if (i >= 0 && i < 32) return i;
        return std::nullopt;
    }
    if (j.is_string()) return project.layerIndex(j.get<std::string>());
    return std::nullopt;
}

void logBad(const std::string& what) { Log::error("project.json physics: " + what); }

} // namespace

PhysicsSettings PhysicsSettings::fromProject(const ProjectSettings& project) {
    PhysicsSettings s;
    auto it = project.sections.find("physics");
    if (it == project.sections.end()) return s;
    const nlohmann::json& p = *it;
    if (!p.is_object()) {
        logBad("expected an object, found " + p.dump() + "; using defaults.");
        return s;
    }
    if (auto g = p.find("gravity"); g != p.end()) {
        if (g->is_array() && g->size() == 2 && (*g)[0].is_number() && (*g)[1].is_number())
            s.gravity = {(*g)[0].get<float>(), (*g)[1].get<float>()};
        else
            logBad("gravity must be [x, y], found " + g->dump() + ".");
    }
    if (auto q = p.find("queriesHitTriggers"); q != p.end()) {
        if (q->is_boolean())
            s.queriesHitTriggers = q->get<bool>();
        else
            logBad("queriesHitTriggers must be true or false, found " + q->dump() + ".");
    }
    if (auto pairs = p.find("ignoreLayerPairs"); pairs != p.end()) {
        if (!pairs->is_array()) {
            logBad("ignoreLayerPairs must be a list of [layer, layer], found " + pairs->dump() + ".");
            return s;
        }
        for (const auto& pair : *pairs) {
            std::optional<int> a, b;
            if (pair.is_array() && pair.size() == 2) {
                a = layerOf(pair[0], project);
                b = layerOf(pair[1], project);
            }
            if (!a || !b) {
                logBad("ignoreLayerPairs entry " + pair.dump() + " does not name two layers; skipped.");
                continue;
            }
            s.setLayerCollision(*a, *b, false);
        }
    }
    return s;
}

} // namespace engine
