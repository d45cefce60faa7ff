/*
 * Turns on the weather objects and the world object that match the level's two settings when the
 * scene starts, and swaps them for the underwater object while a submarine is driven. The frame
 * check compares the vehicle state with the stored one and acts only on a change. SwitchOn adds
 * objects and never removes any; SwitchOff clears all nine, whatever the settings.
 */
#include "game/level/game_Ambience.h"

#include "engine/core/Reflect.h"
#include "game/level/LevelLookup.h"

namespace game {

namespace {
void setActive(engine::GameObject* object, bool active) {
    if (object) object->setActive(active);
}
} // namespace

void game_Ambience::describe(engine::TypeBuilder<game_Ambience>& t) {
    t.field("weatherType", &game_Ambience::weatherType)
        .field("ambienceType", &game_Ambience::ambienceType)
        .field("weatherType_Rain", &game_Ambience::weatherType_Rain)
        .field("weatherType_Snow", &game_Ambience::weatherType_Snow)
        .field("weatherType_Fog", &game_Ambience::weatherType_Fog)
        .field("countryside", &game_Ambience::countryside)
        .field("jungle", &game_Ambience::jungle)
        .field("desert", &game_Ambience::desert)
        .field("volcano", &game_Ambience::volcano)
        .field("mines", &game_Ambience::mines)
        .field("outback", &game_Ambience::outback)
        .field("Underwater", &game_Ambience::Underwater);
}

std::array<engine::GameObject*, 6> game_Ambience::WorldObjects() const {
    return {countryside.get(), jungle.get(), desert.get(), volcano.get(), mines.get(), outback.get()};
}

void game_Ambience::onSecondPass() { SwitchOn(); }

void game_Ambience::SwitchOn() {
    // A combined kind sets two flags: Rain_Fog turns on both the rain and the fog object, Sun
    // neither of the three.
    const bool rain = weatherType == WeatherType::Rain || weatherType == WeatherType::Rain_Fog;
    const bool snow = weatherType == WeatherType::Snow || weatherType == WeatherType::Snow_Fog;
    const bool fog = weatherType == WeatherType::Fog || weatherType == WeatherType::Rain_Fog || weatherType == WeatherType::Snow_Fog;
    if (rain) setActive(weatherType_Rain.get(), true);
    if (snow) setActive(weatherType_Snow.get(), true);
    if (fog) setActive(weatherType_Fog.get(), true);
    // AmbienceType counts from 1 but the array from 0, so mines (5) takes slot 4. The range test
    // keeps no_ambience (0) from reading slot -1.
    const int world = static_cast<int>(ambienceType);
    if (world >= 1 && world <= 6) setActive(WorldObjects()[world - 1], true);
}

void game_Ambience::SwitchOff() {
    for (engine::GameObject* weather : {weatherType_Rain.get(), weatherType_Snow.get(), weatherType_Fog.get()}) setActive(weather, false);
    for (engine::GameObject* world : WorldObjects()) setActive(world, false);
}

void game_Ambience::onFrame() {
    underwatervehicle = activeVehicleIsSubmarine();
    // Both flags start false, so a level that begins in a submarine swaps on its first frame,
    // after onSecondPass has switched the normal ambience on.
    if (underwatervehicle == previousunderwatervehicle) return;
    previousunderwatervehicle = underwatervehicle;
    if (underwatervehicle) {
        SwitchOff();
        setActive(Underwater.get(), true);
    } else {
        SwitchOn();
        setActive(Underwater.get(), false);
    }
}

} // namespace game
