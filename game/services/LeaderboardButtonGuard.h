#pragma once
// LeaderboardButtonGuard: keeps the leaderboard button on its object pressable only while the
// player is signed in to the games service, checked every frame.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
template <class T> class TypeBuilder;
} // namespace engine

namespace game {

class LeaderboardButtonGuard final : public engine::Component {
public:
    engine::Ref<engine::Button> leaderboardButton; ///< the button on this object, taken when the scene starts

    void onFirstPass() override;
    void onFrame() override;

    static void describe(engine::TypeBuilder<LeaderboardButtonGuard>& t);
};

} // namespace game
