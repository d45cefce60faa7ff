/*
 * Takes a requested scene through reading, building and activation, with its progress visible to
 * the caller in a shared SceneLoad. The load calls only queue a request, and endOfFrame later
 * works the queue from the front; loadNow runs the same three stages at once on a request of its
 * own. The world is told to unload only after the new roots are built, so a failure in either
 * earlier stage leaves the active scene in place.
 */
#include "engine/assets/SceneManager.h"

#include "engine/assets/SceneBuilder.h"
#include "engine/core/AssetPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"


namespace engine {

SceneManager::SceneManager(World& world, TemplateStore& templates, std::filesystem::path scenesDir)
    : world_(world), templates_(templates), dir_(std::move(scenesDir)) {}

SceneManager::~SceneManager() = default;

bool SceneManager::sceneExists(const std::string& name) const {
    std::error_code ec;
    const auto file = assetFile(dir_, name, ".json");
    return file && std::filesystem::is_regular_file(*file, ec);
}

bool SceneManager::parse(Pending& p) {
    const std::string& name = p.state->sceneName;
    std::string error;
    const auto file = assetFile(dir_, name, ".json", &error);
    if (!file) {
        fail(p, "scene " + error);
        return false;
    }
    std::error_code ec;
    if (!std::filesystem::exists(*file, ec)) {
        fail(p, "scene \"" + excerpt(name) + "\" not found (" + file->string() + ")");
        return false;
    }
    std::optional<nlohmann::json> doc = readJsonFile(*file, &error);
    if (!doc) {
        fail(p, error);
        return false;
    }
    p.doc = std::move(*doc);
    p.parsed = true;
    p.state->progress = 0.45f;
    return true;
}

bool SceneManager::build(Pending& p) {
    // Only a ContentError becomes a failed load; any other exception passes through to the caller.
    try {
        p.roots = SceneBuilder(world_, templates_, fileOf(p.state->sceneName).string()).buildScene(std::move(p.doc));
    } catch (const ContentError& e) {
        fail(p, e.what());
        return false;
    }
    p.built = true;
    p.state->progress = 0.9f;
    return true;
}

void SceneManager::fail(Pending& p, std::string error) {
    Log::error(error);
    p.state->failed = true;
    p.state->error = std::move(error);
    p.roots.clear();
}

void SceneManager::activate(Pending& p) {
    // The old scene is unloaded while active_ still holds its name; the new name is in place
    // before adoptScene takes the roots.
    world_.unloadScene();
    active_ = p.state->sceneName;
    world_.adoptScene(std::move(p.roots));
    p.state->progress = 1.f;
    p.state->done = true;
}

bool SceneManager::loadNow(const std::string& name, std::string* error) {
    // Requests already in pending_ stay there and still run at later frame ends, so one of them
    // can replace this scene.
    Pending p;
    p.state = std::make_shared<SceneLoad>();
    p.state->sceneName = name;
    if (!parse(p) || !build(p)) {
        if (error) *error = p.state->error;
        return false;
    }
    activate(p);
    return true;
}

std::shared_ptr<SceneLoad> SceneManager::load(const std::string& name) {
    auto state = std::make_shared<SceneLoad>();
    state->sceneName = name;
    pending_.push_back({state, true});
    return state;
}

std::shared_ptr<SceneLoad> SceneManager::loadAsync(const std::string& name) {
    auto state = std::make_shared<SceneLoad>();
    state->sceneName = name;
    pending_.push_back({state, false});
    return state;
}

bool SceneManager::switchDue() const {
    if (pending_.empty()) return false;
    const Pending& p = pending_.front();
    // Only the front request counts: an asynchronous load held by allowActivation also holds back
    // those queued behind it, plain ones included.
    return p.immediate || (p.built && p.state->allowActivation);
}

void SceneManager::endOfFrame() {
    // One load at a time, in the order asked; a plain load does all its work now, an
    // asynchronous one a step per frame so that its progress can be shown.
    while (!pending_.empty()) {
        Pending& p = pending_.front();
        bool ok = true;
        if (!p.parsed) {
            ok = parse(p);
            // An asynchronous load at the front thus needs at least three calls: parse (progress
            // 0.45), build (0.9), activate (1).
            if (ok && !p.immediate) return;
        }
        if (ok && !p.built) {
            ok = build(p);
            if (ok && !p.immediate) return;
        }
        if (ok && !p.immediate && !p.state->allowActivation) return;
        if (ok) activate(p);
        // A failed load is dropped here too, and the loop goes straight on to the next request in
        // the same call.
        pending_.pop_front();
        if (ok) return; // the new scene runs a frame before any further switch
    }
}

} // namespace engine
