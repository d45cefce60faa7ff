#pragma once
// AttackSaber: the area on a sabre's blade; it grows and shrinks with the blade and destroys what
// it reaches. It keeps no record of its hits.

#include "game/hazards/ContactHazard.h"

namespace game {

class AttackSaber final : public ContactHazard {
public:
    AttackSaber() : ContactHazard(Touch::trigger) {}

    static void describe(engine::TypeBuilder<AttackSaber>& t);
};

} // namespace game
