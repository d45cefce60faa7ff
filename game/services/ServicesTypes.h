#pragma once
// The platform services' component types: play time, rating hook, adverts, games service.

namespace game {

void registerServicesTypes();

} // namespace game
