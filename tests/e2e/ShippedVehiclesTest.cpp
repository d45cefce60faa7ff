// Every vehicle of the shipped drive levels carries what the controller and the tools look up by
// name: the five sound sources, its tool's parts under the names the action button finds them by
// (with the tag its particles are known by), the icon on its button, and its smoke and siren.

#include "support/ShippedGame.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/vehicles/VehicleControl.h"
#include "game/vehicles/VehicleParam.h"
#include "game/vehicles/projectiles/cannon.h"
#include "game/vehicles/projectiles/missile.h"
#include "game/vehicles/projectiles/torpedo.h"
#include "game/vehicles/tools/DrillBit.h"
#include "game/vehicles/tools/JackHammer.h"
#include "game/vehicles/tools/cement_mixer_script.h"
#include "game/vehicles/tools/hook_script.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

using game::VehicleParam;
using Tool = VehicleParam::ActionButtonType;

struct ToolParts {
    const char* path;  ///< under the vehicle root; "" for the record's hook object
    const char* icon;  ///< child of the action button
    const char* tag;   ///< of the emitting object; "" when it emits nothing
    std::function<bool(engine::GameObject&)> carries;
};

template <class T> bool has(engine::GameObject& o) { return o.getComponent<T>() != nullptr; }

// A tool's part as the controller finds it: its first name a child of the root or, on a vehicle
// that mounts the tool deeper (the fire helicopter's hose on its body), a descendant.
engine::GameObject* partOf(engine::GameObject& root, const std::string& path) {
    if (engine::GameObject* o = root.find(path)) return o;
    const size_t slash = path.find('/');
    engine::GameObject* first = root.findDescendant(path.substr(0, slash));
    return first && slash != std::string::npos ? first->find(path.substr(slash + 1)) : first;
}

const std::map<Tool, ToolParts>& toolParts() {
    static const std::map<Tool, ToolParts> parts{
        {Tool::Hook, {"", "Hook", "", has<game::hook_script>}},
        {Tool::Drill, {"Body/Drill", "Drill", "", [](auto& o) { return has<game::DrillBit>(o) && has<engine::Animator>(o); }}},
        {Tool::Screw, {"Drill/Bit", "Screw", "", [](auto& o) { return has<game::DrillBit>(o) && has<engine::Animator>(o); }}},
        {Tool::Jackhammer, {"Hammer/Bit", "JackHammer", "", has<game::JackHammer>}},
        {Tool::Saw, {"Body", "Saw", "", has<engine::HingeJoint2D>}},
        {Tool::Water, {"WaterHose/water", "Water", "waterSpray", has<game::cement_mixer_script>}},
        {Tool::Concrete, {"Body/cement", "Cement", "cement", has<game::cement_mixer_script>}},
        {Tool::Asphalt, {"Body/asphalt", "Asphalt", "asphalt", has<game::cement_mixer_script>}},
        // A weapon: its launch part, whose launcher sits on the root.
        {Tool::Missile, {"MainArm", "Missile", "", [](auto& o) { return has<game::missile>(*o.parent()); }}},
        {Tool::CannonBall, {"Body", "CannonBall", "", [](auto& o) { return has<game::cannon>(*o.parent()); }}},
        {Tool::Torpedo, {"Body/TorpedoBay", "Missile", "", [](auto& o) { return has<game::torpedo>(*o.parent()->parent()); }}},
    };
    return parts;
}

class ShippedVehicles : public testing_support::ShippedGameTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShippedVehicles, CarryTheirSoundsToolsIconsSmokeAndSiren) {
    startEngine();
    loadScene(GetParam());
    if (HasFatalFailure()) return;
    auto* control = find("GameController").getComponent<game::VehicleControl>();
    ASSERT_NE(control, nullptr);
    ASSERT_FALSE(control->GameVehicles.empty());
    for (const auto& ref : control->GameVehicles) {
        ASSERT_TRUE(ref);
        engine::GameObject& root = *ref.get();
        SCOPED_TRACE(root.name());
        auto* p = root.getComponent<VehicleParam>();
        ASSERT_NE(p, nullptr);
        for (const char* source : {"Engine_Sound", "Joint1_Sound", "Joint2_Sound", "Joint3_Sound", "Action_Sound"}) {
            engine::GameObject* s = root.find(std::string("Vehicle_Sound/") + source);
            EXPECT_TRUE(s && s->getComponent<engine::AudioSource>() && s->getComponent<engine::AudioSource>()->clip) << source;
        }
        if (p->smokePresence == VehicleParam::SmokePresence::Yes)
            EXPECT_TRUE(p->smokeObj && p->smokeObj->getComponent<engine::ParticleSystem>()) << "smoke";
        if (p->sirenPresence == VehicleParam::SirenPresence::Yes) EXPECT_TRUE(p->sirenObj) << "siren";
        if (p->actionButtonPresence != VehicleParam::ActionButtonPresence::Yes) continue;

        const bool large = p->actionButtonSize == VehicleParam::ActionButtonSize::Large;
        const Tool tool = large ? static_cast<Tool>(p->actionButtonLargeType) : p->actionButtonType;
        auto it = toolParts().find(tool);
        ASSERT_NE(it, toolParts().end()) << "a tool the drive levels have no vehicle for";
        const ToolParts& parts = it->second;
        engine::GameObject* part = *parts.path ? partOf(root, parts.path) : p->hookObj.get();
        ASSERT_NE(part, nullptr) << "the tool's part " << parts.path;
        EXPECT_TRUE(parts.carries(*part)) << part->path();
        if (*parts.tag) {
            EXPECT_EQ(part->tag(), parts.tag);
            EXPECT_NE(part->getComponent<engine::ParticleSystem>(), nullptr);
        }
        const std::string button = large ? "ActionButtonLarge" : "ActionButton";
        EXPECT_NE(find("Canvas/ControlsWindow/" + button).find(parts.icon), nullptr) << parts.icon;
    }
}

INSTANTIATE_TEST_SUITE_P(DriveLevels, ShippedVehicles,
                         ::testing::Values("DriveTest", "DriveTrain", "DriveCrane", "DriveBoat", "DriveSubmarine", "DriveTools",
                                           "DrivePour", "DriveFire", "DriveFireHelicopter", "DriveWeapons"));

} // namespace
