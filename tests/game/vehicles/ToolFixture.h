#pragma once
// ToolFixture: the vehicle level with the control layout's two action buttons (each with the
// tool icons as children), vehicles carrying a tool at the place the action button looks for it,
// each with its five "Vehicle_Sound" sources playing the clip "tone", and recorded haptics.
//
//   toolVehicle(name, tool, size, parts)   a root whose record names the tool; `parts` its children
//   sounds()                               the "Vehicle_Sound" child with its five sources
//   icon(button, name)                     the Image of an icon ("Small" or "Large" button)

#include "VehicleFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "platform/Haptics.h"

#include <array>
#include <string>

namespace vehicles_test {

inline constexpr std::array<const char*, 8> kToolIcons{"Hook", "Drill", "Saw", "JackHammer", "Screw", "Water", "Cement", "Asphalt"};

inline std::string actionButtonWithIcons(const std::string& name) {
    std::string children;
    for (const char* icon : kToolIcons)
        children += std::string(children.empty() ? "" : ",") + R"({"name": ")" + icon + R"(", "components": [{"type": "Image"}]})";
    return R"({"name": ")" + name + R"(", "children": [)" + children + "]}";
}

inline const std::string kButtons = R"({"name": "UI", "children": [)" + actionButtonWithIcons("Small") + "," +
                                    actionButtonWithIcons("Large") + "]}";
inline const std::string kButtonLayout = R"(, {"type": "GUIControl", "actionButton": "UI/Small", "actionButtonLarge": "UI/Large"})";

inline std::string sounds(float volume = 1) {
    std::string children;
    for (const char* s : {"Engine_Sound", "Joint1_Sound", "Joint2_Sound", "Joint3_Sound", "Action_Sound"})
        children += std::string(children.empty() ? "" : ",") + R"({"name": ")" + s +
                    R"(", "components": [{"type": "AudioSource", "clip": "tone", "loop": true, "volume": )" +
                    std::to_string(volume) + "}]}";
    return R"({"name": "Vehicle_Sound", "children": [)" + children + "]}";
}

/// A vehicle whose small (or large) action button operates `tool`; `parts` are more children.
inline std::string toolVehicle(const std::string& name, const std::string& tool, bool large, const std::string& parts,
                               const std::string& fields = "", float x = 0) {
    const std::string typeField = large ? "actionButtonLargeType" : "actionButtonType";
    return R"({"name": ")" + name + R"(", "transform": {"position": [)" + std::to_string(x) + R"(, 0]},
      "components": [{"type": "VehicleParam", "actionButtonSize": ")" + (large ? "Large" : "Small") + R"(", ")" + typeField +
           R"(": ")" + tool + "\"" + fields + R"(}],
      "children": [)" + sounds() + (parts.empty() ? "" : "," + parts) + "]}";
}

class ToolFixture : public VehicleFixture {
protected:
    ToolFixture() {
        withAudio();
        platform::setHaptics(&haptics);
    }
    ~ToolFixture() override { platform::setHaptics(nullptr); }

    void loadLevel(const std::string& vehicles, const std::string& names, const std::string& controller = "") {
        load(scene(kButtons + "," + vehicles, names, controller, kButtonLayout));
    }
    engine::Image& icon(const std::string& button, const std::string& name) { return get<engine::Image>("UI/" + button + "/" + name); }
    engine::AudioSource& source(const std::string& vehicle, const std::string& name) {
        return get<engine::AudioSource>(vehicle + "/Vehicle_Sound/" + name);
    }
    /// Before load too (the engine starts here then).
    void setPref(const char* key, int value) {
        startEngine();
        engine::prefs().setInt(key, value);
    }
    void setPref(const char* key, float value) {
        startEngine();
        engine::prefs().setFloat(key, value);
    }
    int pulses(platform::HapticKind kind) const {
        int n = 0;
        for (platform::HapticKind k : haptics.pulses) n += k == kind;
        return n;
    }

    static constexpr engine::Color kBlack{0, 0, 0, 0.9607843f};
    static constexpr engine::Color kWhite{1, 1, 1, 1};

    platform::RecordingHaptics haptics;
};

inline void expectTint(const engine::Color& actual, const engine::Color& expected, const std::string& what) {
    EXPECT_FLOAT_EQ(actual.r, expected.r) << what;
    EXPECT_FLOAT_EQ(actual.g, expected.g) << what;
    EXPECT_FLOAT_EQ(actual.b, expected.b) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-6f) << what;
}

} // namespace vehicles_test
