/*
 * Reads the physics section of the project settings into a PhysicsSettings and keeps the layer
 * masks symmetric. fromProject() starts from the defaults and overrides them key by key, so a
 * missing key or a bad value leaves its default. Layer pairs are turned into indices by layerOf()
 * and then switched off through setLayerCollision().
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/assets/ProjectSettings.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"

#include <cmath>
#include <cstdint>

#include <optional>
#include <string>

namespace engine {

void PhysicsSettings::setLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    // Both directions are written, since layersCollide(a, b) reads just entry a: for 3 and 10, bit
    // 10 of entry 3 and bit 3 of entry 10.
    if (collide) {
        layerCollisionMasks[a] |= 1u << b;
        layerCollisionMasks[b] |= 1u << a;
    } else {
        layerCollisionMasks[a] &= ~(1u << b);
        layerCollisionMasks[b] &= ~(1u << a);
    }
}

namespace {

// A hundred times the Earth's: more only makes bodies tunnel, and inf or NaN would reach Box2D.
constexpr double kMaxGravity = 1000;

// Takes an index or a layer name; a number written as 3.0 is not an integer to the JSON library
// and is refused.
std::optional<int> layerOf(const nlohmann::json& j, const ProjectSettings& project) {
    if (j.is_number_integer()) {
        // Read wide: an unsigned number past the signed range reads as negative and is refused too.
        const std::int64_t i = j.get<std::int64_t>();
        if (i >= 0 && i < 32) return static_cast<int>(i);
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
        logBad("expected an object, found " + excerpt(p) + "; using defaults.");
        return s;
    }
    if (auto g = p.find("gravity"); g != p.end()) {
        auto component = [&](size_t i) { return (*g)[i].is_number() && std::fabs((*g)[i].get<double>()) <= kMaxGravity; };
        // The array and size tests must come first, because component() indexes the value without
        // checking it.
        if (g->is_array() && g->size() == 2 && component(0) && component(1))
            s.gravity = {(*g)[0].get<float>(), (*g)[1].get<float>()};
        else
            logBad("gravity must be [x, y] within " + std::to_string(int(kMaxGravity)) + " m/s², found " + excerpt(*g) + ".");
    }
    if (auto q = p.find("queriesHitTriggers"); q != p.end()) {
        if (q->is_boolean())
            s.queriesHitTriggers = q->get<bool>();
        else
            logBad("queriesHitTriggers must be true or false, found " + excerpt(*q) + ".");
    }
    if (auto pairs = p.find("ignoreLayerPairs"); pairs != p.end()) {
        if (!pairs->is_array()) {
            logBad("ignoreLayerPairs must be a list of [layer, layer], found " + excerpt(*pairs) + ".");
            // Returning loses nothing, as this is the last key; one read after it would be
            // skipped.
            return s;
        }
        for (const auto& pair : *pairs) {
            // Both stay empty for an entry of the wrong shape, so one test below covers that and
            // unresolved layers.
            std::optional<int> a, b;
            if (pair.is_array() && pair.size() == 2) {
                a = layerOf(pair[0], project);
                b = layerOf(pair[1], project);
            }
            if (!a || !b) {
                logBad("ignoreLayerPairs entry " + excerpt(pair) + " does not name two layers; skipped.");
                continue;
            }
            s.setLayerCollision(*a, *b, false);
        }
    }
    return s;
}

} // namespace engine
