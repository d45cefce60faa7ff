/*
 * Maps the active vehicle's record onto the visible controls once a frame. The layout step gets
 * the record through the VehicleControl on its own object, switches the groups, then chooses the
 * small or the large action button and lets the matching icon method set its picture. Between
 * frames it keeps just the component lookups, so a change of vehicle shows at the next update
 * without a notification.
 */
#include "game/vehicles/GUIControl.h"

#include "engine/Engine.h"
#include "engine/core/Reflect.h"
#include "game/level/GameScript.h"
#include "game/level/LevelLookup.h"
#include "game/vehicles/VehicleControl.h"
#include "game/vehicles/VehicleParam.h"
#include "game/vehicles/actionIcon.h"

namespace game {

namespace {

// An unset reference is passed over, so a scene can leave a control out.
void show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

// Shows the icon of tool `type` from a button's icon set and hides the other ten; a torpedo has
// no icon of its own and shows the missile's; an unknown type changes nothing.
void showToolIcon(const actionIcon* icon, int type) {
    constexpr int kTorpedo = static_cast<int>(VehicleParam::ActionButtonType::Torpedo);
    constexpr int kMissile = static_cast<int>(VehicleParam::ActionButtonType::Missile);
    if (!icon) return;
    const int shown = type == kTorpedo ? kMissile : type;
    const auto icons = icon->icons();
    // The tool's numeric value doubles as the index into the icon set, so the order of icons() has
    // to follow it; with eleven icons 0 to 10 pass, while -1 or 11 ends here.
    if (shown < 0 || shown >= static_cast<int>(icons.size())) return;
    for (size_t i = 0; i < icons.size(); ++i) show(*icons[i], static_cast<int>(i) == shown);
}

} // namespace

void GUIControl::onFrame() { UpdateGUIControls(); }

void GUIControl::UpdateGUIControls() {
    const VehicleControl* control = controller_.get(&gameObject());
    const VehicleParam* p = control ? control->activeParam() : nullptr;
    // Without a controller or an active record the layout of the last update stays, rather than
    // being hidden.
    if (!p) return;
    using Propulsion = VehicleParam::VehiclePropulsionType;

    // Shown with more than one vehicle, hidden for good once the level is lost.
    const GameScript* level = levelController();
    // The list cannot be empty here, since an active record was found, so a size other than 1
    // means two or more.
    show(switchButton, control->GameVehicles.size() != 1 && !(level && level->missionEnd));

    show(rightLeftGroup, p->rightLeftGroupPresence == VehicleParam::RightLeftGroupPresence::Yes);
    show(rightUpDownGroup, p->rightUpDownGroupPresence == VehicleParam::RightUpDownGroupPresence::Yes);
    show(leftUpDownGroup, p->leftUpDownGroupPresence == VehicleParam::LeftUpDownGroupPresence::Yes);
    show(joystickGroup, p->joystickGroupPresence == VehicleParam::JoystickGroupPresence::Yes);
    const bool flies = p->vehiclePropulsionType == Propulsion::withRotor || p->vehiclePropulsionType == Propulsion::underWater;
    // Needs both the propulsion and the record's flag, so a wheeled vehicle with the flag set
    // still shows no up and down buttons.
    show(upDownGroup, flies && p->upDownGroupPresence == VehicleParam::UpDownGroupPresence::Yes);

    if (p->actionButtonPresence != VehicleParam::ActionButtonPresence::Yes) {
        show(actionButton, false);
        show(actionButtonLarge, false);
        return;
    }
    // Each branch writes both buttons, so the one the previous vehicle used does not stay on
    // beside the new one.
    if (p->actionButtonSize == VehicleParam::ActionButtonSize::Small) {
        show(actionButton, true);
        show(actionButtonLarge, false);
        GuiActionButtonIconUpdate();
    } else if (p->actionButtonSize == VehicleParam::ActionButtonSize::Large) {
        show(actionButton, false);
        show(actionButtonLarge, true);
        GuiActionButtonIconUpdateLarge();
    }
}

// Fetches the record itself, so it can also be called apart from the layout step.
void GUIControl::GuiActionButtonIconUpdate() {
    const VehicleControl* control = controller_.get(&gameObject());
    if (const VehicleParam* p = control ? control->activeParam() : nullptr)
        showToolIcon(icon_.get(actionButton.get()), static_cast<int>(p->actionButtonType));
}

void GUIControl::GuiActionButtonIconUpdateLarge() {
    const VehicleControl* control = controller_.get(&gameObject());
    if (const VehicleParam* p = control ? control->activeParam() : nullptr)
        showToolIcon(largeIcon_.get(actionButtonLarge.get()), static_cast<int>(p->actionButtonLargeType));
}

void GUIControl::describe(engine::TypeBuilder<GUIControl>& t) {
    t.field("rightLeftGroup", &GUIControl::rightLeftGroup)
        .field("rightUpDownGroup", &GUIControl::rightUpDownGroup)
        .field("leftUpDownGroup", &GUIControl::leftUpDownGroup)
        .field("joystickGroup", &GUIControl::joystickGroup)
        .field("upDownGroup", &GUIControl::upDownGroup)
        .field("actionButton", &GUIControl::actionButton)
        .field("actionButtonLarge", &GUIControl::actionButtonLarge)
        .field("switchButton", &GUIControl::switchButton);
}

} // namespace game
