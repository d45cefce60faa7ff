#pragma once
// RisingLiquid: water or oil that rises towards its `marker` at `riseSpeed`, from one game second
// after the scene starts until it reaches the mark (the level fails) or an end window shows. Its
// gauge on the controls window ("<holder>/Circle") starts full and empties as the liquid nears
// the mark. Heights are the world y of the objects' origins. waterRise and OilContainerRise differ
// only in the gauge they show.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class Image;
template <class T> class TypeBuilder;
} // namespace engine

namespace game {

class RisingLiquid : public engine::Component {
public:
    /// The level fails when the liquid's height reaches the mark's.
    engine::Ref<engine::GameObject> marker;
    /// World units per game second.
    float riseSpeed = 0;
    /// The liquid reached its mark; stops the rise.
    bool gameOverTriggered = false;
    /// The gauge's "Circle", found at start.
    engine::Ref<engine::Image> fillImage;
    /// Height between liquid and mark at start.
    float initialDistance = 0;

    /// One step up by riseSpeed x the frame time; the repeating timer calls it.
    void riseWater();
    void UpdateFill();
    /// Starts the level's failure sequence.
    void gameOverSequence();

    void onSecondPass() override;
    void onFrame() override;

protected:
    explicit RisingLiquid(std::string holder) : holder_(std::move(holder)) {}
    RisingLiquid(const RisingLiquid&) = default;

    template <class T> static void describeLiquid(engine::TypeBuilder<T>& t) {
        t.template field<engine::Ref<engine::GameObject>>("marker", &RisingLiquid::marker);
        t.template field<float>("riseSpeed", &RisingLiquid::riseSpeed);
        t.template field<bool>("gameOverTriggered", &RisingLiquid::gameOverTriggered);
        t.op("riseWater", &RisingLiquid::riseWater).op("UpdateFill", &RisingLiquid::UpdateFill);
        t.op("gameOverSequence", &RisingLiquid::gameOverSequence);
    }

private:
    float distanceToMark() const;

    /// The gauge's name under the controls window.
    std::string holder_;
};

} // namespace game
