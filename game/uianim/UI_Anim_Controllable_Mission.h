#pragma once
// UI_Anim_Controllable_Mission: the mission text window's slide. Besides sliding like
// UI_Anim_Controllable, it keeps the window's click blocker "MissionWindowDisable" active only
// while the window is shown, and tells the level controller when the window has slid fully out
// (GameScript::MissionDisplayed false), so the next mission text may open.

#include "game/uianim/UI_Anim_Controllable.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
} // namespace engine

namespace game {

class UI_Anim_Controllable_Mission final : public UI_Anim_Controllable {
public:
    static void describe(engine::TypeBuilder<UI_Anim_Controllable_Mission>& t);

protected:
    void showStarting() override;
    void hideStarting() override;
    void hideEnded() override;

private:
    static engine::GameObject* clickBlocker();
};

} // namespace game
