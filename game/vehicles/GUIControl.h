#pragma once
// GUIControl: the control layout, on "GameController" beside VehicleControl. Every frame it shows
// the control groups the active vehicle's record asks for, and the action button of its tool
// with that tool's icon.
//
//   UpdateGUIControls                  the whole layout
//   GuiActionButtonIconUpdate(Large)   one icon shown on the small (large) button, the rest hidden

#include "engine/core/CachedFind.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class VehicleControl;
class actionIcon;

class GUIControl final : public engine::Component {
public:
    /// The drive buttons right and left.
    engine::Ref<engine::GameObject> rightLeftGroup;
    /// The right pair of joint buttons.
    engine::Ref<engine::GameObject> rightUpDownGroup;
    /// The left pair of joint buttons.
    engine::Ref<engine::GameObject> leftUpDownGroup;
    engine::Ref<engine::GameObject> joystickGroup;
    /// The up and down buttons of helicopters and submarines.
    engine::Ref<engine::GameObject> upDownGroup;
    engine::Ref<engine::GameObject> actionButton;
    engine::Ref<engine::GameObject> actionButtonLarge;
    engine::Ref<engine::GameObject> switchButton;

    void onFrame() override;

    void UpdateGUIControls();
    void GuiActionButtonIconUpdate();
    void GuiActionButtonIconUpdateLarge();

    static void describe(engine::TypeBuilder<GUIControl>& t);

private:
    // Asked for every frame: the controller beside it and each button's icon set.
    engine::KeptComponent<VehicleControl> controller_;
    engine::KeptComponent<actionIcon> icon_, largeIcon_;
};

} // namespace game
