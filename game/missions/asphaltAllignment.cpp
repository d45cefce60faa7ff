/*
 * Places the road pieces once, on the second pass, then polls their limit marks every frame and
 * writes the answer to ashphaltRisen. The flag is recomputed rather than latched here; it holds
 * because each asphaltMaxLimit keeps its own.
 */
#include "game/missions/asphaltAllignment.h"

#include "engine/core/Reflect.h"
#include "game/missions/asphaltMaxLimit.h"

namespace game {

void asphaltAllignment::describe(engine::TypeBuilder<asphaltAllignment>& t) {
    t.field("asphaltObj", &asphaltAllignment::asphaltObj).field("ashphaltRisen", &asphaltAllignment::ashphaltRisen);
    t.op("allignAsphalt", &asphaltAllignment::allignAsphalt);
}

void asphaltAllignment::onSecondPass() { allignAsphalt(); }

// Each piece is placed from its neighbour as just placed, so the row is the same however the
// pieces were authored.
void asphaltAllignment::allignAsphalt() {
    float x = 0;
    for (size_t i = 0; i < asphaltObj.size(); ++i) {
        engine::GameObject* piece = asphaltObj[i].get();
        // The step comes before the null test, so an unset slot leaves a gap: with slot 1 empty,
        // piece 2 still lands at x = 1.02301968.
        if (i > 0) x += kAsphaltPieceSpacing;
        if (!piece) continue;
        engine::Transform& t = piece->transform();
        t.setLocalPosition({x, t.localPosition().y, 0});
    }
}

bool asphaltAllignment::CheckAsphaltRisen() const {
    marks_->resize(asphaltObj.size(), engine::CachedChildFind("Asphalt_MaxLimit"));
    for (size_t i = 0; i < asphaltObj.size(); ++i) {
        const engine::GameObject* piece = asphaltObj[i].get();
        engine::GameObject* mark = piece ? (*marks_)[i].get(*piece) : nullptr;
        auto* limit = mark ? mark->getComponent<asphaltMaxLimit>() : nullptr;
        // An unset piece, a missing mark or a mark without the component counts as not risen and
        // keeps the goal open.
        if (!(limit && limit->ashphaltRisen)) return false;
    }
    return true;
}

void asphaltAllignment::onFrame() { ashphaltRisen = CheckAsphaltRisen(); }

} // namespace game
