#pragma once
// LevelObjects: the mark of a mission object, of its outline target and of a goal zone. A movable
// object that fully covers its outline is `arranged`; one that lies fully inside a zone is `moved`.
// The hook sets `jointConnected` while it holds the object; the goal tracker reads all three.
//
// Only a movable object detects, from its trigger overlaps with outlines of its own kind and with
// zones. Both flags follow every overlap the object has now, not the last one looked at, so an
// object resting on its outline stays arranged while it also touches something else. Containment
// is judged on axis-aligned world boxes (a rotated object's box grows), the own box being that of
// the object's first collider.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionListener.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class LevelObjects final : public engine::Component, public engine::CollisionListener {
public:
    /// What the object is; an object and its outline carry the same kind.
    enum class LevelObject : int32_t {
        AirCooler, ContainerLong, ContainerShort, Dynamite, EmptyCrate, ExplosiveBarrel, GeneratorTurbine, Genset,
        HazardousBarrel, MilkContainer, Mine, OilContainer, RadioactiveBarrel, StoneCrusherRock, Transformer,
        WaterPump, WoodenBarrel, WoodenPackage, fillObject, Diamond, Hay, Pipe, SteelBar, woodenLog, woodenSlab,
        woodenBlock, bridge, TrackBridge, OilBarrel, seaMine, SlopeBrick, tunnel
    };
    friend constexpr std::array<const char*, 32> enumNames(LevelObject) {
        return {"AirCooler",        "ContainerLong", "ContainerShort",   "Dynamite",         "EmptyCrate",
                "ExplosiveBarrel",  "GeneratorTurbine", "Genset",        "HazardousBarrel",  "MilkContainer",
                "Mine",             "OilContainer",  "RadioactiveBarrel", "StoneCrusherRock", "Transformer",
                "WaterPump",        "WoodenBarrel",  "WoodenPackage",    "fillObject",       "Diamond",
                "Hay",              "Pipe",          "SteelBar",         "woodenLog",        "woodenSlab",
                "woodenBlock",      "bridge",        "TrackBridge",      "OilBarrel",        "seaMine",
                "SlopeBrick",       "tunnel"};
    }
    /// The marker's role: only actual objects detect.
    enum class LevelObjectType : int32_t { actuallevelObject = 0, levelObjectShadow = 1, fillObject = 2 };
    friend constexpr std::array<const char*, 3> enumNames(LevelObjectType) {
        return {"actuallevelObject", "levelObjectShadow", "fillObject"};
    }

    LevelObject levelObject = LevelObject::AirCooler;
    LevelObjectType levelObjectType = LevelObjectType::actuallevelObject;
    /// The object hangs on a vehicle's hook.
    bool jointConnected = false;
    bool arranged = false;
    bool moved = false;

    /// Green while covered; white again (and pulsing, when it carries TransparencyLooper) when not.
    void SetColorGreenShadowArrangeObj(engine::GameObject& obj, bool changeColor);

    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerStay(engine::Collider2D& other) override;
    void onTriggerExit(engine::Collider2D& other) override;

    static void describe(engine::TypeBuilder<LevelObjects>& t);

private:
    /// An outline or zone this object overlaps now, and whether it covers it or lies inside it.
    struct Overlap {
        engine::Ref<engine::Collider2D> collider;
        bool outline = false;
        bool met = false;
    };
    /// The marker of `other` when this object detects it: a same-kind outline or a zone.
    LevelObjects* partner(engine::Collider2D& other) const;
    void judge(engine::Collider2D& other);
    void refreshFlags();

    engine::RuntimeOnly<std::vector<Overlap>> overlaps_;
};

} // namespace game
