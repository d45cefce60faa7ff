/*
 * Lays the segments out in a row, fits the box collider to the row and then shifts the segments on
 * each physics step, wrapping them at the ends. onSecondPass does the one-off work, and its order
 * matters: the layout moves FinishObj, and AdjustColliderToBeltLength then measures up to it.
 * onPhysicsStep works in local x with the changestep fixed at start.
 */
#include "game/props/conveyorbelt.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace game {

namespace {
// Segments sit one width plus a fifth apart, so the gaps read as the belt's joints.
constexpr float kPitch = 1.2f;
} // namespace

void conveyorbelt::describe(engine::TypeBuilder<conveyorbelt>& t) {
    t.field("direction", &conveyorbelt::direction)
        .field("speed", &conveyorbelt::speed)
        .field("StartObj", &conveyorbelt::StartObj)
        .field("FinishObj", &conveyorbelt::FinishObj)
        .field("conveyorBeltBits", &conveyorbelt::conveyorBeltBits)
        .op("AdjustColliderToBeltLength", &conveyorbelt::AdjustColliderToBeltLength);
}

void conveyorbelt::onSecondPass() {
    changestep = beltStep(direction, speed);
    if (conveyorBeltBits.empty() || !conveyorBeltBits.front()) {
        engine::Log::error("conveyorbelt on '" + gameObject().path() +
                           "': conveyorBeltBits is empty or its first segment is missing; the belt has no segments to lay out.");
    } else {
        const engine::GameObject& first = *conveyorBeltBits.front();
        const auto* box = first.getComponent<engine::BoxCollider2D>();
        // Without a box on the first segment the width is 0, and the segments all land on local 0.
        xDim = (box ? box->size().x : 0) * first.transform().localScale().x;
        // With xDim 1 and five segments they stand at 0, 1.2, 2.4, 3.6 and 4.8, and FinishObj goes
        // to 6, one pitch past the last, so a wrapped segment keeps the spacing.
        for (size_t i = 0; i < conveyorBeltBits.size(); ++i)
            if (auto& bit = conveyorBeltBits[i]) bit->transform().setLocalPosition({kPitch * xDim * float(i), 0, 0});
        if (FinishObj) FinishObj->transform().setLocalPosition({kPitch * xDim * float(conveyorBeltBits.size()), 0, 0});
    }
    AdjustColliderToBeltLength();
}

void conveyorbelt::AdjustColliderToBeltLength() {
    if (!StartObj || !FinishObj) {
        engine::Log::warning("StartObj or FinishObj not assigned on " + gameObject().name());
        return;
    }
    auto* box = gameObject().getComponent<engine::BoxCollider2D>();
    if (!box) {
        engine::Log::warning("No BoxCollider2D found on " + gameObject().name() + "; the belt carries nothing.");
        return;
    }
    const engine::Transform &s = StartObj->transform(), &f = FinishObj->transform();
    // Only x is fitted; the height and vertical offset keep their set values. fabs allows
    // FinishObj to lie left of StartObj.
    box->setSize({std::fabs(f.position().x - s.position().x), box->size().y});
    box->setOffset({(f.localPosition().x + s.localPosition().x) / 2, box->offset().y});
}

void conveyorbelt::onPhysicsStep() {
    const float start = StartObj ? StartObj->transform().localPosition().x : 0;
    const float finish = FinishObj ? FinishObj->transform().localPosition().x : 0;
    for (auto& bit : conveyorBeltBits) {
        if (!bit) continue;
        engine::Transform& t = bit->transform();
        float x = t.localPosition().x + changestep;
        // A left-moving segment goes from StartObj to FinishObj; a right-moving one goes back to
        // 0, where the first segment was laid. Without the marker on the exit side there is no
        // wrap.
        if (direction == movingDirection::left && StartObj && x <= start) x = finish;
        else if (direction == movingDirection::right && FinishObj && x >= finish) x = 0;
        t.setLocalPosition({x, 0, 0});
    }
}

} // namespace game
