#include "game/missions/asphaltAllignment.h"

#include "engine/core/Reflect.h"
#include "game/missions/asphaltMaxLimit.h"

#include <algorithm>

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
        if (i > 0) x += kAsphaltPieceSpacing;
        if (!piece) continue;
        engine::Transform& t = piece->transform();
        t.setLocalPosition({x, t.localPosition().y, 0});
    }
}

bool asphaltAllignment::CheckAsphaltRisen() const {
    return std::all_of(asphaltObj.begin(), asphaltObj.end(), [](const engine::Ref<engine::GameObject>& piece) {
        engine::GameObject* mark = piece ? piece->find("Asphalt_MaxLimit") : nullptr;
        auto* limit = mark ? mark->getComponent<asphaltMaxLimit>() : nullptr;
        return limit && limit->ashphaltRisen;
    });
}

void asphaltAllignment::onFrame() { ashphaltRisen = CheckAsphaltRisen(); }

} // namespace game
