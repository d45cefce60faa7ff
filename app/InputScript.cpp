#include "app/InputScript.h"

#include "engine/core/Engine.h"

#include <fstream>
#include <map>
#include <sstream>

namespace app {

namespace {

const std::map<std::string, engine::Key>& keyNames() {
    static const std::map<std::string, engine::Key> names{
        {"escape", engine::Key::Escape}, {"back", engine::Key::Escape}, {"space", engine::Key::Space},
        {"enter", engine::Key::Enter},   {"left", engine::Key::Left},   {"right", engine::Key::Right},
        {"up", engine::Key::Up},         {"down", engine::Key::Down}};
    return names;
}

bool isPointerVerb(const std::string& v) { return v == "press" || v == "release" || v == "move" || v == "tap"; }
bool isTouchVerb(const std::string& v) { return v == "touch-begin" || v == "touch-move" || v == "touch-end"; }
bool isAppVerb(const std::string& v) { return v == "pause" || v == "resume" || v == "focus-lost" || v == "focus-gained"; }

} // namespace

std::optional<InputScript> InputScript::parse(const std::string& text, const std::string& label, std::string* error) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& what) {
        if (error) *error = label + ":" + std::to_string(number) + ": " + what;
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        ScriptedAction a;
        if (!(in >> a.frame)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            return fail("expected a frame number first");
        }
        if (a.frame < 1) return fail("frames count from 1");
        if (!(in >> a.verb)) return fail("expected an action after the frame number");
        if (isPointerVerb(a.verb)) {
            if (!(in >> a.x >> a.y)) return fail(a.verb + " needs x and y");
        } else if (isTouchVerb(a.verb)) {
            if (!(in >> a.finger >> a.x >> a.y)) return fail(a.verb + " needs a finger id, x and y");
        } else if (a.verb == "key") {
            if (!(in >> a.key) || !keyNames().count(a.key)) return fail("key needs one of escape, space, enter, left, right, up, down");
        } else if (!isAppVerb(a.verb)) {
            return fail("unknown action \"" + a.verb + "\"");
        }
        std::string extra;
        if (in >> extra) return fail("unexpected \"" + extra + "\"");
        script.actions_.push_back(a);
        if (a.verb == "tap") {
            script.actions_.back().verb = "press";
            ScriptedAction up = a;
            up.frame = a.frame + 1;
            up.verb = "release";
            script.actions_.push_back(up);
        }
    }
    return script;
}

std::optional<InputScript> InputScript::load(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file);
    if (!in) {
        if (error) *error = file.string() + ": cannot read the input script";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string(), error);
}

void InputScript::apply(int frame, engine::Engine& engine) const {
    engine::Input& input = engine.input();
    for (const ScriptedAction& a : actions_) {
        if (a.frame != frame) continue;
        engine::Vec2 p{a.x, a.y};
        if (a.verb == "press") input.mousePress(p);
        else if (a.verb == "release") input.mouseRelease(p);
        else if (a.verb == "move") input.mouseMove(p);
        else if (a.verb == "touch-begin") input.touchBegin(a.finger, p);
        else if (a.verb == "touch-move") input.touchMove(a.finger, p);
        else if (a.verb == "touch-end") input.touchEnd(a.finger, p);
        else if (a.verb == "key") input.keyPress(keyNames().at(a.key));
        else if (a.verb == "pause") engine.applicationPause(true);
        else if (a.verb == "resume") engine.applicationPause(false);
        else if (a.verb == "focus-lost") engine.applicationFocus(false);
        else if (a.verb == "focus-gained") engine.applicationFocus(true);
    }
}

} // namespace app
