// VehicleControl's action button: the press that operates the active vehicle's tool, and the
// every-frame steps that tint the button's icon by the tool's state, switch off the tools of the
// vehicles left behind and keep the running tool's sound going.

#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/ui/Graphic.h"
#include "game/level/GameScript.h"
#include "game/level/Haptic.h"
#include "game/level/LevelLookup.h"
#include "game/vehicles/GUIControl.h"
#include "game/vehicles/VehicleControl.h"
#include "game/vehicles/VehicleParam.h"
#include "game/vehicles/VehicleSound.h"
#include "game/vehicles/projectiles/cannon.h"
#include "game/vehicles/projectiles/missile.h"
#include "game/vehicles/projectiles/torpedo.h"
#include "game/vehicles/tools/DrillBit.h"
#include "game/vehicles/tools/JackHammer.h"
#include "game/vehicles/tools/cement_mixer_script.h"
#include "game/vehicles/tools/hook_script.h"

#include <optional>
#include <string>

namespace game {

namespace {

using Tool = VehicleParam::ActionButtonType;

// Multiplied into nothing here: tint writes it as the icon's whole colour, black at nearly full
// alpha for a running tool and white for a stopped one.
constexpr engine::Color kRunningTint{0, 0, 0, 245.f / 255.f};
constexpr engine::Color kStoppedTint = engine::Color::white();
// The motor speed that counts as a running saw. It is compared with ==, which works because the
// button assigns this same constant.
constexpr float kSawSpeed = 200;

bool hasTool(const VehicleParam& p) { return p.actionButtonPresence == VehicleParam::ActionButtonPresence::Yes; }

// The large type is cast by its number, so each value of that enum must equal the Tool value it
// stands for. Reordering either enum would pick the wrong tool.
Tool toolOf(const VehicleParam& p) {
    return p.actionButtonSize == VehicleParam::ActionButtonSize::Small ? p.actionButtonType
                                                                        : static_cast<Tool>(p.actionButtonLargeType);
}

// Where each tool sits under the vehicle root: the part (a child, or a child of a child), the
// tool's own child of that part ("" for the part itself), and the icon child of the button.
struct ToolPlace {
    const char* part;
    const char* child;
    // Looked up on the button that iconOf chooses, not under the vehicle.
    const char* icon;
    // Used only for the text of the start-up report; the lookups name their component types
    // themselves.
    const char* component; // what the tool's object carries
};

// Weapons and the magnet have no place, which callers take as no tool object and no icon to tint.
// Of the Hook entry only the icon is used, since toolObject answers for a hook before it gets
// here.
std::optional<ToolPlace> placeOf(Tool t) {
    switch (t) {
    case Tool::Hook: return ToolPlace{"", "", "Hook", "hook_script"}; // the record's hookObj
    case Tool::Drill: return ToolPlace{"Body", "Drill", "Drill", "DrillBit"};
    case Tool::Saw: return ToolPlace{"Body", "", "Saw", "HingeJoint2D"};
    case Tool::Jackhammer: return ToolPlace{"Hammer", "Bit", "JackHammer", "JackHammer"};
    case Tool::Screw: return ToolPlace{"Drill", "Bit", "Screw", "DrillBit"};
    case Tool::Water: return ToolPlace{"WaterHose", "water", "Water", "cement_mixer_script"};
    case Tool::Concrete: return ToolPlace{"Body", "cement", "Cement", "cement_mixer_script"};
    case Tool::Asphalt: return ToolPlace{"Body", "asphalt", "Asphalt", "cement_mixer_script"};
    default: return std::nullopt;
    }
}

using engine::CachedLookup;

// Finds the object that carries the tool. The hook comes straight from the record and bypasses the
// kept lookup; for the others the tool's number is passed as the key along with the root.
engine::GameObject* toolObject(CachedLookup& kept, const engine::GameObject& root, const VehicleParam& p, Tool t) {
    if (t == Tool::Hook) return p.hookObj.get();
    const std::optional<ToolPlace> place = placeOf(t);
    if (!place) return nullptr;
    return kept.get(root, static_cast<int>(t), [&] {
        // The wider search is only a fallback for a part that find does not turn up. For Screw
        // this gives "Drill", and then "Bit" is looked for under that part.
        engine::GameObject* part = root.find(place->part);
        if (!part) part = root.findDescendant(place->part);
        if (!part || !*place->child) return part;
        return part->find(place->child);
    });
}

// The switch of a bit or a nozzle: `startAction` or `pour`; null for other tools or a missing one.
bool* switchOf(CachedLookup& kept, const engine::GameObject& root, const VehicleParam& p, Tool t) {
    // The result points into the component itself, so writing through it switches the tool. Use it
    // at once and ask again next time, as it is valid only while the component exists.
    engine::GameObject* o = toolObject(kept, root, p, t);
    if (!o) return nullptr;
    switch (t) {
    // Both use DrillBit and differ only in where placeOf puts the object.
    case Tool::Drill:
    case Tool::Screw:
        if (auto* bit = o->getComponent<DrillBit>()) return &bit->startAction;
        return nullptr;
    case Tool::Jackhammer:
        if (auto* bit = o->getComponent<JackHammer>()) return &bit->startAction;
        return nullptr;
    case Tool::Water:
    case Tool::Concrete:
    case Tool::Asphalt:
        if (auto* nozzle = o->getComponent<cement_mixer_script>()) return &nozzle->pour;
        return nullptr;
    default: return nullptr;
    }
}

// The saw's hinge on "Body"; null once the vehicle's destruction has removed it.
engine::HingeJoint2D* sawHinge(CachedLookup& kept, const engine::GameObject& root, const VehicleParam& p) {
    engine::GameObject* body = toolObject(kept, root, p, Tool::Saw);
    return body ? body->getComponent<engine::HingeJoint2D>() : nullptr;
}

hook_script* hookOf(const VehicleParam& p) { return p.hookObj ? p.hookObj->getComponent<hook_script>() : nullptr; }

// Whether the tool runs: nothing for a launcher, a magnet, a missing tool or a saw at a speed
// other than its two.
std::optional<bool> running(CachedLookup& kept, const engine::GameObject& root, const VehicleParam& p) {
    const Tool t = toolOf(p);
    if (t == Tool::Hook) {
        const hook_script* hook = hookOf(p);
        // A hook counts as running while its connection flag is set, so its icon follows the hook
        // and not the button press.
        return hook ? std::optional<bool>(hook->connection) : std::nullopt;
    }
    if (t == Tool::Saw) {
        const engine::HingeJoint2D* hinge = sawHinge(kept, root, p);
        if (!hinge) return std::nullopt;
        if (hinge->motorSpeed() == kSawSpeed) return true;
        if (hinge->motorSpeed() == 0) return false;
        // With no answer, ActionButtonIconUpdate leaves the icon's tint and ActionButtonSound
        // starts nothing.
        return std::nullopt;
    }
    if (const bool* on = switchOf(kept, root, p, t)) return *on;
    return std::nullopt;
}

// Fires the vehicle's weapon; a root without the launcher is reported at start.
void fireLauncher(const engine::GameObject& root, Tool t) {
    switch (t) {
    case Tool::Missile:
        if (auto* l = root.getComponent<missile>()) l->createMissile();
        return;
    case Tool::CannonBall:
        if (auto* l = root.getComponent<cannon>()) l->createcannon();
        return;
    case Tool::Torpedo:
        if (auto* l = root.getComponent<torpedo>()) l->createtorpedo();
        return;
    default: return;
    }
}

// The launcher component a weapon tool needs on the root; null for other tools.
const char* launcherName(Tool t) {
    switch (t) {
    case Tool::Missile: return "missile";
    case Tool::CannonBall: return "cannon";
    case Tool::Torpedo: return "torpedo";
    default: return nullptr;
    }
}

// A status of 0 is the on state; any other value means off.
bool soundOn() { return soundStatus() == 0; }

void stop(engine::AudioSource* source) {
    if (source) source->stop();
}

// The icon of a vehicle's tool on the button its record uses.
engine::Graphic* iconOf(CachedLookup& kept, const engine::GameObject& controller, const VehicleParam& p) {
    // GUIControl is looked up on the controller's own object, so it has to sit beside
    // VehicleControl for the icons to be tinted.
    const GUIControl* layout = controller.getComponent<GUIControl>();
    const std::optional<ToolPlace> place = placeOf(toolOf(p));
    if (!layout || !place) return nullptr;
    const engine::Ref<engine::GameObject>& button =
        p.actionButtonSize == VehicleParam::ActionButtonSize::Small ? layout->actionButton : layout->actionButtonLarge;
    // One kept lookup serves the icons of all vehicles, so the button and the tool's number go
    // with every request.
    const int key = static_cast<int>(toolOf(p));
    engine::GameObject* child = button ? kept.get(*button, key, [&] { return button->find(place->icon); }) : nullptr;
    return child ? child->getComponent<engine::Graphic>() : nullptr;
}

void tint(engine::Graphic* icon, bool runningTint) {
    if (icon) icon->color = runningTint ? kRunningTint : kStoppedTint;
}

} // namespace

// Resizes the kept lookups to match GameVehicles before indexing. The index is not checked, and a
// later resize may move the entries, so don't hold the reference across a change of the list.
engine::CachedLookup& VehicleControl::keptTool(size_t i) const {
    if (tools_->size() != GameVehicles.size()) tools_->resize(GameVehicles.size());
    return (*tools_)[i];
}

// Call it only after activeParam has returned a record: a negative index would become a huge
// size_t in the cast.
engine::CachedLookup& VehicleControl::activeTool() const { return keptTool(static_cast<size_t>(activeVehicleIndex)); }

// A press toggles bits, nozzles and the saw, calls the create method of a weapon's launcher, and
// hands a hook over to its own script. State lives in the tools and not in the controller, so the
// every-frame steps can read it back from there.
void VehicleControl::ActionButtonActuation() {
    const engine::GameObject* root = activeVehicle();
    const VehicleParam* p = activeParam();
    if (!p || !hasTool(*p)) return;
    const Tool t = toolOf(*p);
    switch (t) {
    case Tool::Hook:
        // Icon and actionSound are not touched here; ActionButtonIconUpdate tints from the hook's
        // connection flag.
        if (hook_script* hook = hookOf(*p)) hook->HookAction();
        return;
    case Tool::Concrete:
    case Tool::Asphalt:
    case Tool::Water:
    case Tool::Jackhammer:
    case Tool::Screw:
    case Tool::Drill: {
        bool* on = switchOf(activeTool(), *root, *p, t);
        if (!on) return;
        *on = !*on;
        // Uses the value after the toggle, so the icon changes with the press and need not wait
        // for the next ActionButtonIconUpdate.
        tint(iconOf(*icon_, gameObject(), *p), *on);
        if (*on) playIfSoundOn(actionSound.get());
        else stop(actionSound.get());
        const bool nozzle = t == Tool::Concrete || t == Tool::Asphalt || t == Tool::Water;
        // Only the start of a pour gives a pulse; stopping one, or switching a bit, does not.
        if (*on && nozzle) hapticPulse(platform::HapticKind::MediumImpact);
        return;
    }
    case Tool::Saw: {
        engine::HingeJoint2D* hinge = sawHinge(activeTool(), *root, *p);
        if (!hinge) return;
        // A saw authored at any other speed is not the button's to switch.
        if (hinge->motorSpeed() == 0) {
            // Presses alternate the motor between 0 and 200. Both branches compare exactly, so a
            // speed of 150, for example, is left as it is, along with icon and sound.
            hinge->setMotorSpeed(kSawSpeed);
            tint(iconOf(*icon_, gameObject(), *p), true);
            playIfSoundOn(actionSound.get());
        } else if (hinge->motorSpeed() == kSawSpeed) {
            hinge->setMotorSpeed(0);
            tint(iconOf(*icon_, gameObject(), *p), false);
            stop(actionSound.get());
        }
        return;
    }
    case Tool::Missile:
    case Tool::CannonBall:
    case Tool::Torpedo: {
        // A weapon has no running state, so the icon and actionSound are left alone.
        fireLauncher(*root, t);
        hapticPulse(platform::HapticKind::MediumImpact);
        return;
    }
    // The button does nothing for a magnet, and running gives no answer for it either.
    case Tool::Magnet: return;
    }
}

// Derives the tint from the tool's present state each time, so it also catches changes that did
// not come from a press, such as a switch to another vehicle or a hook's connection.
void VehicleControl::ActionButtonIconUpdate() {
    const engine::GameObject* root = activeVehicle();
    const VehicleParam* p = activeParam();
    if (!p || !hasTool(*p)) return;
    if (const std::optional<bool> on = running(activeTool(), *root, *p)) tint(iconOf(*icon_, gameObject(), *p), *on);
}

// Switches off tools still running on vehicles that are not active. The work is done once per
// tool: when its switch is false or its saw stands at 0, later calls fall through to the continue.
void VehicleControl::ActionButtonNOActuation() {
    for (size_t i = 0; i < GameVehicles.size(); ++i) {
        if (static_cast<int>(i) == activeVehicleIndex || !GameVehicles[i]) continue;
        const engine::GameObject& root = *GameVehicles[i];
        const VehicleParam* p = root.getComponent<VehicleParam>();
        if (!p || !hasTool(*p)) continue;
        const Tool t = toolOf(*p);
        // Hooks and weapons have no switch and are no saw, so they reach the continue; a hook
        // therefore keeps its connection when the player changes vehicle.
        if (bool* on = switchOf(keptTool(i), root, *p, t); on && *on) {
            *on = false;
        } else if (engine::HingeJoint2D* hinge = t == Tool::Saw ? sawHinge(keptTool(i), root, *p) : nullptr;
                   hinge && hinge->motorSpeed() == kSawSpeed) {
            hinge->setMotorSpeed(0);
        } else {
            continue;
        }
        // The active vehicle may use this same icon if it has the same tool and button size;
        // ActionButtonIconUpdate then sets the tint from the active tool again.
        tint(iconOf(*icon_, gameObject(), *p), false);
        // The tool's own vehicle's source: the controller's now belongs to the vehicle switched to.
        stop(vehicleSource(&root, "Action_Sound"));
    }
}

// Starts the source again when it has ended or was stopped while the tool still runs. Hooks are
// left out, and nothing is started while the level is paused.
void VehicleControl::ActionButtonSound() {
    const engine::GameObject* root = activeVehicle();
    const VehicleParam* p = activeParam();
    if (!p || !hasTool(*p) || !actionSound || toolOf(*p) == Tool::Hook) return;
    if (const GameScript* level = levelController(); level && level->Paused) return;
    // An empty optional does not equal true, so a missing tool or a saw at another speed stays
    // silent.
    if (running(activeTool(), *root, *p) == true && soundOn() && !actionSound->isPlaying()) actionSound->play();
}

// Only logs and changes no vehicle. Sound sources are checked for each vehicle with a record, the
// tool only where the record has an action button.
void VehicleControl::reportMissingParts() const {
    for (size_t i = 0; i < GameVehicles.size(); ++i) {
        if (!GameVehicles[i]) continue;
        const engine::GameObject& root = *GameVehicles[i];
        const VehicleParam* p = root.getComponent<VehicleParam>();
        if (!p) continue;
        const std::string where = "VehicleControl on '" + gameObject().path() + "': vehicle '" + root.path() + "'";
        std::string missing;
        for (const char* name : kVehicleSources)
            if (!vehicleSource(&root, name)) missing += std::string(missing.empty() ? "" : ", ") + name;
        if (!missing.empty()) engine::Log::error(where + " lacks the sound sources " + missing + " under Vehicle_Sound; it drives without them.");
        if (!hasTool(*p)) continue;
        const Tool t = toolOf(*p);
        std::string expected;
        if (t == Tool::Hook) {
            if (!hookOf(*p)) expected = "hookObj set to an object with hook_script";
        } else if (const char* launcher = launcherName(t)) {
            // Looks the component up by name, so the strings in launcherName must match the names
            // the components are known by, as well as reading well in the message.
            if (!root.getComponent(launcher)) expected = std::string("a ") + launcher + " launcher on the root";
        } else if (const std::optional<ToolPlace> place = placeOf(t)) {
            // Goes through the same lookups as a press, so it reports just what the button would
            // fail to find. A missing screw reads "Drill/Bit with DrillBit", a missing saw "Body
            // with HingeJoint2D".
            const bool ok = t == Tool::Saw ? sawHinge(keptTool(i), root, *p) != nullptr : switchOf(keptTool(i), root, *p, t) != nullptr;
            if (!ok)
                expected = std::string(place->part) + (*place->child ? std::string("/") + place->child : "") + " with " +
                           place->component;
        }
        // A magnet has neither a launcher nor a place, so its text stays empty and nothing is
        // logged for it.
        if (!expected.empty()) engine::Log::error(where + ": its action button's tool needs " + expected + "; the button does nothing.");
    }
}

} // namespace game
