#pragma once
// LevelObjects: the mark of a mission object, of its outline target and of a goal zone. A movable
// object that fully covers its outline is `arranged`; one that lies fully inside a zone is `moved`.
// The hook sets `jointConnected` while it holds the object; the goal tracker reads all three.

#include "engine/core/Component.h"

#include <array>
#include <cstdint>

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class LevelObjects final : public engine::Component {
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

    static void describe(engine::TypeBuilder<LevelObjects>& t);
};

} // namespace game
