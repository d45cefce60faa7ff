#pragma once
// InputScript: scripted input for headless runs, one action per line:
//
//   # a comment
//   <frame> press <x> <y>        primary pointer down at pixel (x, y), origin bottom left, y up
//   <frame> release <x> <y>
//   <frame> move <x> <y>
//   <frame> tap <x> <y>          press on this frame, release on the next
//   <frame> key <name>           escape (the back key), space, enter, left, right, up, down
//   <frame> touch-begin <finger> <x> <y>   (touch-move, touch-end likewise)
//   <frame> pause | resume | focus-lost | focus-gained   the application is sent away / comes back
//
// Frames count from 1, the first frame of the run. The file is a regular file of at most 16 MB.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

struct ScriptedAction {
    int frame = 0;
    std::string verb;
    std::string key;
    int finger = 0;
    float x = 0, y = 0;
};

class InputScript {
public:
    /// Parses a script; on a bad line returns nothing and sets `error` (file:line: what).
    static std::optional<InputScript> parse(const std::string& text, const std::string& label, std::string* error);
    static std::optional<InputScript> load(const std::filesystem::path& file, std::string* error);
    /// Feeds the actions of `frame` into the engine's input (before that frame runs); costs only
    /// the actions of that frame.
    void apply(int frame, engine::Engine& engine) const;
    /// In frame order; the actions of one frame in the order of their lines.
    const std::vector<ScriptedAction>& actions() const { return actions_; }

private:
    std::vector<ScriptedAction> actions_;
};

} // namespace app
