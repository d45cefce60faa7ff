#pragma once
// VehicleScript: a list of vehicle objects kept in some scenes; nothing reads it.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class VehicleScript final : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> vehicles;

    static void describe(engine::TypeBuilder<VehicleScript>& t);
};

} // namespace game
