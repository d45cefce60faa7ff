/*
 * Turns the text of an input script into actions sorted by frame, and plays the actions of one
 * frame into an engine. load reads the file and hands its text to parse, which checks each line
 * before keeping it, so apply can use verbs and key names without checking again. apply keeps no
 * position between calls but searches the sorted list. Verbs are matched by name in both parse and
 * apply, so a new one has to be added to both.
 */
#include "app/InputScript.h"

#include "engine/core/AtomicFile.h"
#include "engine/Engine.h"

#include <algorithm>
#include <limits>
#include <map>
#include <sstream>

namespace app {

namespace {

// A tap releases on the frame after; no frame past the largest int.
constexpr int kLastFrame = std::numeric_limits<int>::max() - 1;
// Hundreds of thousands of lines; a script is written by hand or by a test.
constexpr std::size_t kMaxScriptBytes = 16u << 20;

// Shared by parse, which refuses names that are not in the table, and apply, whose at() would
// throw on one. "back" and "escape" give the same key.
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

// Stops at the first bad line and then returns nothing, not even the good lines before it. Text
// without actions gives an empty script, which is valid.
std::optional<InputScript> InputScript::parse(const std::string& text, const std::string& label, std::string* error) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // Captures the line counter by reference, so the message carries the line being read when it
    // is called. `error` may be null.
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
            // The read also fails on a line that is blank or held only a comment, and those are
            // skipped. "\r" counts as blank for files with Windows line ends.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            return fail("expected a frame number first");
        }
        if (a.frame < 1) return fail("frames count from 1");
        if (a.frame > kLastFrame) return fail("frames go up to " + std::to_string(kLastFrame));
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
        // Stored as two actions, so apply needs no tap: "5 tap 10 20" becomes a press on frame 5
        // and a release on frame 6, both at (10, 20). The release may now stand before later lines
        // of frame 5; the sort below moves it behind them.
        if (a.verb == "tap") {
            script.actions_.back().verb = "press";
            ScriptedAction up = a;
            up.frame = a.frame + 1;
            up.verb = "release";
            script.actions_.push_back(up);
        }
    }
    // Actions of one frame keep the order of their lines.
    std::stable_sort(script.actions_.begin(), script.actions_.end(),
                     [](const ScriptedAction& a, const ScriptedAction& b) { return a.frame < b.frame; });
    return script;
}

std::optional<InputScript> InputScript::load(const std::filesystem::path& file, std::string* error) {
    std::string why;
    std::optional<std::string> text = engine::readFile(file, &why, kMaxScriptBytes);
    if (!text) {
        if (error) *error = why + " (the input script)";
        return std::nullopt;
    }
    return parse(*text, file.string(), error);
}

void InputScript::apply(int frame, engine::Engine& engine) const {
    engine::Input& input = engine.input();
    // Finds the first action not before `frame`. With actions on frames 1, 1 and 4, frame 1 plays
    // two, while frame 2 lands on the action of frame 4 and the loop ends at once.
    auto first = std::lower_bound(actions_.begin(), actions_.end(), frame,
                                  [](const ScriptedAction& a, int f) { return a.frame < f; });
    for (auto it = first; it != actions_.end() && it->frame == frame; ++it) {
        const ScriptedAction& a = *it;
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
