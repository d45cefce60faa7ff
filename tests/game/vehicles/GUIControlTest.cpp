/*
 * Checks which on-screen controls appear for the vehicle in use and how the joystick's position
 * turns into an angle and two directions. The layout tests build bare objects under "UI", connect
 * them to GUIControl by path and read their active flags one frame after a load or a switch. Those
 * flags carry over from vehicle to vehicle, so the order of the vehicles is part of several tests.
 * The joystick test adds the real UI system and moves a touch across the screen.
 */
#include "VehicleFixture.h"

#include "engine/ui/Joystick.h"
#include "engine/ui/UiSystem.h"
#include "game/vehicles/GUIControl.h"

#include <array>

namespace vehicles_test {
namespace {

using game::VehicleParam;

// Each name is used as a child object's name, as a field of actionIcon and as an expected result,
// so the spelling has to agree with that component's fields.
constexpr std::array<const char*, 11> kIcons{"Hook", "Magnet", "Drill", "Saw", "Jackhammer", "Screw",
                                             "Water", "Concrete", "Asphalt", "Missile", "CannonBall"};

// One action button with its eleven icons, all shown to begin with.
std::string actionButton(const std::string& name) {
    // Both texts grow in one pass. A child gets a comma only after the first, while each field
    // starts with one because it follows the "type" entry; for Hook on Small the field is "Hook":
    // "UI/Small/Hook".
    std::string children, fields;
    for (const char* icon : kIcons) {
        children += std::string(children.empty() ? "" : ",") + R"({"name": ")" + icon + R"("})";
        fields += std::string(", \"") + icon + "\": \"UI/" + name + "/" + icon + "\"";
    }
    return R"({"name": ")" + name + R"(", "components": [{"type": "actionIcon")" + fields + "}], \"children\": [" + children + "]}";
}

// Built during static initialisation; that is sound because kIcons is constexpr and so ready
// before it.
const std::string kControls = R"({"name": "UI", "children": [
    {"name": "RL"}, {"name": "RUD"}, {"name": "LUD"}, {"name": "Joy"}, {"name": "UD"}, {"name": "Switch"},
    )" + actionButton("Small") + "," + actionButton("Large") + "]}";

// Starts with a comma because it is added behind other components. Its paths must match the names
// in kControls.
const std::string kLayout = R"(, {"type": "GUIControl", "rightLeftGroup": "UI/RL", "rightUpDownGroup": "UI/RUD",
    "leftUpDownGroup": "UI/LUD", "joystickGroup": "UI/Joy", "upDownGroup": "UI/UD", "actionButton": "UI/Small",
    "actionButtonLarge": "UI/Large", "switchButton": "UI/Switch"})";

// With no fields the record keeps its defaults, which is how tests ask for an ordinary vehicle.
std::string vehicle(const std::string& name, const std::string& fields) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "VehicleParam")" + (fields.empty() ? "" : ", " + fields) + "}]}";
}

class LayoutTest : public VehicleFixture {
protected:
    // The frame after loading gives the controller its chance to apply the layout; the flags would
    // otherwise still be those of the scene text.
    void loadVehicles(const std::string& vehicles, const std::string& names) {
        load(scene(kControls + "," + vehicles, names, "", kLayout));
        frames(1);
    }
    // Reads the object's own flag, so an icon under a hidden button still counts as shown.
    bool shown(const std::string& path) { return find("UI/" + path).activeSelf(); }
    // The result is in the order of kIcons, not in the order the icons were switched on.
    std::vector<std::string> shownIcons(const std::string& button) {
        std::vector<std::string> out;
        for (const char* icon : kIcons)
            if (shown(button + "/" + icon)) out.push_back(icon);
        return out;
    }
};

// Raw JSON fields for the record and the groups that must then be visible.
struct GroupCase {
    const char* fields;
    bool rl, rud, lud, joy, ud;
};

class ControlGroups : public LayoutTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(ControlGroups, EachGroupShowsExactlyWhenTheRecordSaysSo) {
    const GroupCase c = GetParam();
    loadVehicles(vehicle("V", c.fields), R"("V")");
    EXPECT_EQ(shown("RL"), c.rl);
    EXPECT_EQ(shown("RUD"), c.rud);
    EXPECT_EQ(shown("LUD"), c.lud);
    EXPECT_EQ(shown("Joy"), c.joy);
    EXPECT_EQ(shown("UD"), c.ud);
}

// The first four groups show unless the record says No. The up-down group follows the propulsion,
// shown for withRotor and underWater and hidden for the others listed, but an explicit Yes or No
// wins, as in the third and sixth cases.
INSTANTIATE_TEST_SUITE_P(
    Vehicles, ControlGroups,
    ::testing::Values(
        GroupCase{R"("vehiclePropulsionType": "withWheels")", true, true, true, true, false},
        GroupCase{R"("rightLeftGroupPresence": "No", "rightUpDownGroupPresence": "No", "joystickGroupPresence": "No")", false,
                  false, true, false, false},
        GroupCase{R"("leftUpDownGroupPresence": "No", "upDownGroupPresence": "Yes")", true, true, false, true, false},
        GroupCase{R"("vehiclePropulsionType": "withRotor")", true, true, true, true, true},
        GroupCase{R"("vehiclePropulsionType": "underWater")", true, true, true, true, true},
        GroupCase{R"("vehiclePropulsionType": "withRotor", "upDownGroupPresence": "No")", true, true, true, true, false},
        GroupCase{R"("vehiclePropulsionType": "boat")", true, true, true, true, false},
        GroupCase{R"("vehiclePropulsionType": "crane")", true, true, true, true, false}));

TEST_F(LayoutTest, TheSwitchButtonNeverShowsWithOneVehicle) {
    loadVehicles(vehicle("V", ""), R"("V")");
    EXPECT_FALSE(shown("Switch"));
}

TEST_F(LayoutTest, TheSwitchButtonShowsWithSeveralVehiclesUntilTheLevelIsLost) {
    loadVehicles(vehicle("A", "") + "," + vehicle("B", ""), R"("A", "B")");
    EXPECT_TRUE(shown("Switch"));
    // A lost level hides the button, and changing vehicle afterwards must not bring it back even
    // though there are two of them.
    level->missionEnd = true;
    frames(1);
    EXPECT_FALSE(shown("Switch"));
    control->ChangeVehicle();
    frames(1);
    EXPECT_FALSE(shown("Switch"));
}

TEST_F(LayoutTest, WithoutAToolBothActionButtonsHide) {
    loadVehicles(vehicle("V", R"("actionButtonPresence": "No")"), R"("V")");
    EXPECT_FALSE(shown("Small"));
    EXPECT_FALSE(shown("Large"));
    // Hiding a button works on the button alone: all eleven icon flags below it stay set.
    EXPECT_EQ(shownIcons("Small").size(), kIcons.size()) << "the icons are left as they were";
}

TEST_F(LayoutTest, AfterEverySwitchTheShownButtonCarriesExactlyTheNewToolsIcon) {
    // Two vehicles carry a decoy. The Sub is Large, so its Saw must be ignored, and the Cannon has
    // the default size, so its large Hook must be.
    loadVehicles(vehicle("Drill", R"("actionButtonType": "Drill")") + "," +
                     vehicle("Sub", R"("actionButtonSize": "Large", "actionButtonLargeType": "Torpedo", "actionButtonType": "Saw")") + "," +
                     vehicle("Cannon", R"("actionButtonType": "CannonBall", "actionButtonLargeType": "Hook")"),
                 R"("Drill", "Sub", "Cannon")");
    EXPECT_TRUE(shown("Small"));
    EXPECT_FALSE(shown("Large"));
    // All eleven icons start out shown, so finding one means the other ten were switched off.
    EXPECT_EQ(shownIcons("Small"), std::vector<std::string>{"Drill"});

    control->ChangeVehicle();
    frames(1);
    EXPECT_FALSE(shown("Small"));
    EXPECT_TRUE(shown("Large"));
    EXPECT_EQ(shownIcons("Large"), std::vector<std::string>{"Missile"}) << "a torpedo shows the missile icon";

    control->ChangeVehicle();
    frames(1);
    // The small button still has the Drill from the first vehicle at this point, so the old icon
    // has to go as well as the new one come.
    EXPECT_TRUE(shown("Small"));
    EXPECT_EQ(shownIcons("Small"), std::vector<std::string>{"CannonBall"});
}

TEST_F(LayoutTest, AnUnknownToolOrSizeChangesNoIcon) {
    // Each vehicle is judged by what the one before left behind: A sets the saw, B's type must not
    // disturb it, and C's size must leave the small button as it was.
    loadVehicles(vehicle("A", R"("actionButtonType": "Saw")") + "," + vehicle("B", R"("actionButtonType": 12)") + "," +
                     vehicle("C", R"("actionButtonSize": 5)"),
                 R"("A", "B", "C")");
    control->ChangeVehicle();
    frames(1);
    EXPECT_TRUE(shown("Small"));
    EXPECT_EQ(shownIcons("Small"), std::vector<std::string>{"Saw"}) << "type 12 has no icon: the saw stays";
    control->ChangeVehicle();
    frames(1);
    EXPECT_TRUE(shown("Small")) << "size 5 neither shows nor hides a button";
    EXPECT_FALSE(shown("Large"));
}

// --- The joystick read through the controller ----------------------------------------------------

class JoystickReading : public VehicleFixture {
protected:
    // The UI system and the screen size are in place before the canvas is loaded. The head is no
    // raycast target, so a touch on it reaches the joystick body beneath.
    void SetUp() override {
        startEngine();
        eng->addSubsystem(std::make_unique<engine::UiSystem>(std::filesystem::path(GAME_ASSETS_DIR) / "settings" / "fonts.json"));
        eng->input().setScreenSize({1920, 1080});
        load(scene(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "JoystickBody", "rect": {"sizeDelta": [300, 300]}, "components": [{"type": "Image"},
              {"type": "Joystick", "handle": "Canvas/JoystickBody/JoystickHead"}],
             "children": [{"name": "JoystickHead", "rect": {"sizeDelta": [100, 100]}, "components": [{"type": "Image", "raycastTarget": false}]}]}]},
          {"name": "V", "components": [{"type": "VehicleParam"}]})",
                   R"("V")", R"("fixedJoystick": "Canvas/JoystickBody")"));
        frames(1);
    }
    // Moves finger 0 to an offset from the joystick's centre, with y upwards. The touch must have
    // been started by touchBegin.
    void push(engine::Vec2 offset) {
        eng->input().touchMove(0, centre + offset);
        frames(1);
    }
    // Half of the 1920 by 1080 screen, where the joystick body lies.
    const engine::Vec2 centre{960, 540};
};

TEST_F(JoystickReading, RestRightLeftAndUpGiveTheirAnglesAndSectors) {
    EXPECT_EQ(control->joystickAngle, 0);
    EXPECT_EQ(control->JoystickADirection, 0);
    EXPECT_EQ(control->JoystickBDirection, 0);
    // Starts the touch that the later pushes move. An exact push to the right has angle 0, the
    // same as no push, so neither direction may react.
    eng->input().touchBegin(0, centre + engine::Vec2{100, 0});
    frames(1);
    EXPECT_EQ(control->joystickAngle, 0) << "pushed exactly right reads as rest";
    EXPECT_EQ(control->JoystickBDirection, 0);
    // Straight left moves B alone and straight up moves A alone; the diagonal further down moves
    // both at once.
    push({-100, 0});
    EXPECT_FLOAT_EQ(control->joystickAngle, 180);
    EXPECT_EQ(control->JoystickADirection, 0);
    EXPECT_EQ(control->JoystickBDirection, -1);
    push({0, 120});
    EXPECT_FLOAT_EQ(control->joystickAngle, 90);
    EXPECT_EQ(control->JoystickADirection, 1);
    EXPECT_EQ(control->JoystickBDirection, 0);
    // The plain angle of 80, -100 is about -51.34 degrees, and adding 360 gives 308.66.
    push({80, -100});
    EXPECT_NEAR(control->joystickAngle, 308.66f, 0.01f) << "below the right: 360 added to the negative angle";
    EXPECT_EQ(control->JoystickADirection, -1);
    EXPECT_EQ(control->JoystickBDirection, 1);
    // The angle is less than a thousandth of a degree below zero. Adding 360 must not give a full
    // 360, and so near the axis A has to stay 0.
    push({10, -0.0001f});
    EXPECT_LT(control->joystickAngle, 360.f) << "a hair below the right stays below 360";
    EXPECT_EQ(control->JoystickADirection, 0);

    // The finger has not been lifted and no frame runs in between, so the centring comes from this
    // call.
    control->StopAllVehiclesNoLimit();
    EXPECT_EQ(get<engine::Joystick>("Canvas/JoystickBody").direction(), (engine::Vec2{})) << "the reset centres the joystick";
}

} // namespace
} // namespace vehicles_test
