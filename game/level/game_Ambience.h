#pragma once
// game_Ambience: the level's weather effects and world ambience, switched on when the scene starts
// and swapped for the underwater ambience while a submarine is the active vehicle.
//
//   WeatherType / AmbienceType    the level's weather and world kind
//   SwitchOn / SwitchOff          the weather and world ambience objects on (by kind) or all off
//   onFrame                       the submarine check, acting only when it changes

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <array>
#include <cstdint>

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

enum class WeatherType : int32_t { Sun = 0, Rain = 1, Snow = 2, Fog = 3, Rain_Fog = 4, Snow_Fog = 5 };
constexpr std::array<const char*, 6> enumNames(WeatherType) { return {"Sun", "Rain", "Snow", "Fog", "Rain_Fog", "Snow_Fog"}; }

enum class AmbienceType : int32_t { no_ambience = 0, countryside = 1, jungle = 2, desert = 3, volcano = 4, mines = 5, outback = 6 };
constexpr std::array<const char*, 7> enumNames(AmbienceType) {
    return {"no_ambience", "countryside", "jungle", "desert", "volcano", "mines", "outback"};
}

class game_Ambience final : public engine::Component {
public:
    WeatherType weatherType = WeatherType::Sun;
    AmbienceType ambienceType = AmbienceType::no_ambience;
    engine::Ref<engine::GameObject> weatherType_Rain;
    engine::Ref<engine::GameObject> weatherType_Snow;
    engine::Ref<engine::GameObject> weatherType_Fog;
    engine::Ref<engine::GameObject> countryside;
    engine::Ref<engine::GameObject> jungle;
    engine::Ref<engine::GameObject> desert;
    engine::Ref<engine::GameObject> volcano;
    engine::Ref<engine::GameObject> mines;
    engine::Ref<engine::GameObject> outback;
    engine::Ref<engine::GameObject> Underwater;
    /// The active vehicle is a submarine, this frame.
    bool underwatervehicle = false;
    /// The same, last frame.
    bool previousunderwatervehicle = false;

    void SwitchOn();
    void SwitchOff();

    void onSecondPass() override;
    void onFrame() override;

    static void describe(engine::TypeBuilder<game_Ambience>& t);

private:
    /// The six world ambience objects, in the order of AmbienceType from countryside on.
    std::array<engine::GameObject*, 6> WorldObjects() const;
};

} // namespace game
