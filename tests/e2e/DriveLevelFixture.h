#pragma once
// DriveLevels: a shipped drive level played headless with scripted touches on the controls
// window's buttons and joystick, once its intro is over.
//
//   start(scene)   load and play the intro out
//   play(lines)    touches from now on: "<frames from now> <verb> <finger> <control> [dx dy]"
//   frames(n)      n frames of 1/60 s with the touches due in them
//   at(path)       an object's world position

#include "app/InputScript.h"
#include "engine/ui/RectTransform.h"
#include "game/level/GameScript.h"
#include "game/vehicles/VehicleControl.h"
#include "support/ShippedGame.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace e2e_support {

class DriveLevels : public testing_support::ShippedGameTest {
protected:
    /// Loads a shipped level and plays its intro out.
    void start(const std::string& scene) {
        startEngine();
        loadScene(scene);
        if (HasFatalFailure()) return;
        control = find("GameController").getComponent<game::VehicleControl>();
        ASSERT_NE(control, nullptr);
        for (int i = 0; i < 400 && !level().cinemaEffectCompleted; ++i) frames(1);
        ASSERT_TRUE(level().cinemaEffectCompleted);
        frames(5);
        frame = 0;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            script.apply(++frame, *eng);
            eng->frame(1.f / 60.f);
        }
    }
    game::GameScript& level() { return *find("Main Camera").getComponent<game::GameScript>(); }
    engine::Vec2 at(const std::string& path) { return find(path).transform().position().xy(); }

    /// Screen centre of a control under the controls window.
    engine::Vec2 centreOf(const std::string& control) {
        auto c = find("Canvas/ControlsWindow/" + control).getComponent<engine::RectTransform>()->worldCorners();
        return (c[0] + c[2]) * 0.5f;
    }
    /// Scripted touches from now on, one line per action: "<frames from now> <verb> <finger> <control> [dx dy]".
    void play(const std::vector<std::string>& lines) {
        std::ostringstream text;
        for (const std::string& line : lines) {
            std::istringstream in(line);
            int after = 0, finger = 0;
            std::string verb, target;
            float dx = 0, dy = 0;
            in >> after >> verb >> finger >> target >> dx >> dy;
            const engine::Vec2 p = centreOf(target) + engine::Vec2{dx, dy};
            // Touches name their finger; the mouse verbs (tap) do not.
            const bool touch = verb.rfind("touch-", 0) == 0;
            text << frame + after << " " << verb << " ";
            if (touch) text << finger << " ";
            text << p.x << " " << p.y << "\n";
        }
        std::string error;
        auto parsed = app::InputScript::parse(text.str(), "drive", &error);
        ASSERT_TRUE(parsed) << error;
        script = *parsed;
    }

    game::VehicleControl* control = nullptr;
    app::InputScript script;
    int frame = 0;
};

} // namespace e2e_support
