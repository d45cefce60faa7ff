#pragma once
// SceneManager: the active scene and switching to another by name (scenes/<name>.json).
//
//   loadNow(name)         switches at once (start-up, tests); false with a clear error on bad content
//   load(name)            switches at the end of this frame
//   loadAsync(name)       reads and builds over the next frames; progress stops at 0.9 until
//                         allowActivation is set, then the switch happens at the end of a frame
//   activeSceneName()
//
// A scene that cannot be read or built never replaces the active one: the error names the file,
// the object path and the field, and the current scene goes on.

#include <nlohmann/json.hpp>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class TemplateStore;
class World;

struct SceneLoad {
    std::string sceneName;
    float progress = 0;            ///< 0..0.9 while loading, 1 once the scene is active
    bool allowActivation = true;   ///< false holds the switch at progress 0.9
    bool done = false;             ///< the scene is active
    bool failed = false;           ///< it could not be loaded; `error` says why
    std::string error;
};

class SceneManager {
public:
    SceneManager(World& world, TemplateStore& templates, std::filesystem::path scenesDir);
    ~SceneManager();

    const std::string& activeSceneName() const { return active_; }
    bool sceneExists(const std::string& name) const;
    std::filesystem::path fileOf(const std::string& name) const { return dir_ / (name + ".json"); }

    bool loadNow(const std::string& name, std::string* error = nullptr);
    std::shared_ptr<SceneLoad> load(const std::string& name);
    std::shared_ptr<SceneLoad> loadAsync(const std::string& name);

    /// True when a switch will happen at this end of frame.
    bool switchDue() const;
    /// Advances loads; performs a due switch (the Engine calls this at the end of every frame).
    void endOfFrame();

private:
    struct Pending {
        std::shared_ptr<SceneLoad> state;
        bool immediate = false;          // a plain load: everything at this end of frame
        nlohmann::json doc;
        bool parsed = false;
        std::vector<std::unique_ptr<GameObject>> roots;
        bool built = false;
    };
    bool parse(Pending& p);
    bool build(Pending& p);
    void activate(Pending& p);
    void fail(Pending& p, std::string error);

    World& world_;
    TemplateStore& templates_;
    std::filesystem::path dir_;
    std::string active_;
    std::deque<Pending> pending_;
};

} // namespace engine
