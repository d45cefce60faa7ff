#pragma once
// World: every live object — the active scene's and those kept across scene loads — and the
// machinery that runs them: lifecycle passes, per-frame dispatch, routines, deferred destroy.
//
//   createObject / instantiate (copy of an object or of a template) / destroy / dontDestroyOnLoad
//   find("Canvas") any depth, find("Canvas/PausedWindow/batch2") from a root,
//   findWithTag / findAllWithTag / findObjectOfType<T> / findObjectsOfType<T> / forEachObject
//   findVersion             moves whenever find() / findIncludingInactive() could answer differently
//   the frame steps the Engine drives (runSecondPasses ... flushDestroyed)
//
// Listing order is stable: the active scene's roots in order, then the kept roots, each depth
// first, children in order.

#include "engine/core/Cached.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/NameIndex.h"
#include "engine/core/Routine.h"
#include "engine/core/TearDownListener.h"

#include <cstdint>
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class TemplateSource;

struct RoutineEntry {
    World* world = nullptr;
    uint64_t id = 0;
    Component* owner = nullptr;
    Routine root;
    std::coroutine_handle<> current; // innermost running routine of a nested chain
    Wait wait;
    uint64_t readyFrame = 0; // not resumed before this frame
    bool finished = false;
    bool running = false; // inside resume(): its frame must not be released yet
    bool repeating = false; // a repeating timer: lives as long as its owner, active or not
};

/// Old object -> its copy, for pointing references inside a copied tree at the copies.
struct RefRemap {
    std::unordered_map<const Object*, Object*> map;
    template <class T> void apply(Ref<T>& ref) const {
        if (T* p = ref.get()) {
            auto it = map.find(static_cast<const Object*>(p));
            if (it != map.end()) ref = Ref<T>(static_cast<T*>(it->second));
        }
    }
};

class World {
public:
    explicit World(const Clock& clock);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    const Clock& clock() const { return clock_; }
    /// Where templates are found by name (set by the Engine).
    void setTemplates(TemplateSource* templates) { templates_ = templates; }
    TemplateSource* templates() const { return templates_; }

    /// A new, empty, active object; its components' first passes run as they are added.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    /// A deep copy of `source` under `parent` (null: a root of the active scene); first passes run at
    /// once, second passes before its first frame. References inside the copied tree point at the copies.
    GameObject* instantiate(const GameObject& source, GameObject* parent = nullptr);
    /// The same, placed at a world position and rotation before its first pass.
    GameObject* instantiateAt(const GameObject& source, Vec3 worldPosition, float worldRotation,
                              GameObject* parent = nullptr);
    /// A copy of the template named `name` (logs an error and returns null when it cannot be made).
    GameObject* instantiate(std::string_view templateName, GameObject* parent = nullptr);
    /// The same, placed at a world position and rotation (degrees) before its first pass.
    GameObject* instantiateAt(std::string_view templateName, Vec3 worldPosition, float worldRotation,
                              GameObject* parent = nullptr);
    /// Places a detached tree into the world (loader and copies use this).
    GameObject& adopt(std::unique_ptr<GameObject> root, GameObject* parent = nullptr);
    /// Replaces the active scene's roots: first passes of all, then second passes of all.
    void adoptScene(std::vector<std::unique_ptr<GameObject>> roots);
    /// Builds a detached object (not yet live: no callbacks until adopted).
    std::unique_ptr<GameObject> makeDetached(std::string name);

    /// Destroys at the end of this frame, or after `delay` game seconds.
    void destroy(GameObject* object, float delay = 0);
    void destroy(Component* component);
    /// Keeps a root object across scene loads (a child is moved to the top first).
    void dontDestroyOnLoad(GameObject& object);
    /// Destroys every object of the active scene now (scene switch).
    void unloadScene();
    void addTearDownListener(TearDownListener& listener) { tearDownListeners_.push_back(&listener); }
    void removeTearDownListener(TearDownListener& listener) { std::erase(tearDownListeners_, &listener); }

    /// By name: the first active object of that name at any depth. By path ("Canvas/PausedWindow/batch2"):
    /// from a root of that name down through children, inactive ones included.
    GameObject* find(std::string_view nameOrPath) const;
    /// By name at any depth, inactive objects included.
    GameObject* findIncludingInactive(std::string_view name) const;
    /// Moves whenever an answer of find() or findIncludingInactive() could change (an object
    /// placed, destroyed, renamed, moved, shown or hidden), so that a caller may keep what it
    /// found until then. Never the same for two worlds, nor ever 0.
    uint64_t findVersion() const { return findVersion_; }
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T> T* findObjectOfType(bool includeInactive = false) const;
    template <class T> std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
    /// Visits objects in listing order; return true from `f` to stop.
    void forEachObject(bool includeInactive, const std::function<bool(GameObject&)>& f) const;
    const std::vector<std::unique_ptr<GameObject>>& sceneRoots() const { return sceneRoots_.items(); }
    const std::vector<std::unique_ptr<GameObject>>& keptRoots() const { return keptRoots_.items(); }
    size_t objectCount() const;
    /// Whether `a` comes before `b` in listing order (an ancestor before its descendants).
    bool listedBefore(const GameObject& a, const GameObject& b) const;

    // Frame steps, in frame order (driven by the Engine).
    void runSecondPasses();
    void dispatchPhysicsStep();
    void dispatchFrame();
    void resumeRoutines();
    void dispatchLateFrame();
    void flushDestroyed();
    void applicationPause(bool paused);
    void applicationFocus(bool focused);
    void applicationQuit();

    // Routines (Component's startRoutine and RoutineHandle use these).
    enum class RoutineKind { Routine, RepeatingTimer };
    RoutineHandle startRoutine(Component& owner, Routine routine, RoutineKind kind = RoutineKind::Routine);
    bool routineRunning(uint64_t id) const;
    void stopRoutine(uint64_t id);
    /// Ends the owner's routines; its repeating timers too unless `keepTimers` (deactivation).
    void stopRoutinesOf(const Component& owner, bool keepTimers = false);
    size_t routineCount() const;

private:
    friend class GameObject;
    friend class Component;

    GameObject& attach(std::unique_ptr<GameObject> root, GameObject* parent); // no callbacks yet
    GameObject& placeAt(std::unique_ptr<GameObject> tree, Vec3 worldPosition, float worldRotation, GameObject* parent);
    std::unique_ptr<GameObject> buildTemplate(std::string_view templateName); // logs why on failure
    void placed(GameObject& object);         // lifecycle after an object becomes live
    void placed(std::span<GameObject* const> trees);
    std::unique_ptr<GameObject> cloneTree(const GameObject& source, RefRemap& remap);
    std::unique_ptr<GameObject> copyOf(const GameObject& source); // detached, references remapped
    GameObject* firstWhere(bool includeInactive, const std::function<bool(const GameObject&)>& match) const;
    void forEachApplicationListener(bool includeInactive, const std::function<void(Component&)>& f);
    void componentAdded(Component& c);
    void activationChanged(GameObject& object, bool nowActive);
    void runFirstPasses(GameObject& object);
    void participate(Component& c, bool on);
    void queueSecondPass(Component& c);
    void addHooks(Component& c);
    void removeHooks(Component& c);
    void setFrameAsleep(Component& c, bool asleep, const uint64_t* wakeOnMove = nullptr);
    void compactHooks();
    void destroyNow(GameObject& object);
    void tellTearDown(); // doomedTrees_ to the listeners
    void destroyComponentNow(Component& c);
    void retire(GameObject& object); // callbacks before removal, for a whole tree
    SiblingList& siblingsOf(GameObject& object);
    void resume(RoutineEntry& entry);
    bool ready(const RoutineEntry& entry) const;

    // The name index: every object placed in the tree, by name, in no order (listing order is
    // worked out among the few that share a name when one of them is asked for).
    void indexTree(GameObject& tree);
    void unindexTree(GameObject& tree);
    void indexKeptOnly(); // the index as it is once the active scene has gone
    void indexName(GameObject& object);
    void unindexName(GameObject& object);
    GameObject* firstListed(std::string_view name, bool includeInactive) const;
    void findsChanged() { findVersion_ = nextVersion(); }

    const Clock& clock_;
    TemplateSource* templates_ = nullptr;
    // Lookups by name repeat every frame (components find each other at the moment of use): the
    // index follows every placement, destroy and rename, so that a lookup never walks the tree.
    NameIndex byName_;
    uint64_t findVersion_ = nextVersion();
    // The first build of each template, kept unplaced as the pattern its later copies are made from.
    std::unordered_map<std::string, std::unique_ptr<GameObject>, NameIndex::Hash, std::equal_to<>> templateBuilds_;
    SiblingList sceneRoots_;
    SiblingList keptRoots_;

    // A slot keeps its place while its component sleeps, so that on waking it runs where it
    // always did. `running` is null for a hole and for a sleeper alike: the sweep's one test
    // skips both, and it reads a sleeper's wake-up number here rather than in the (cold) component.
    struct HookSlot {
        Component* running = nullptr;
        Component* sleeper = nullptr;
        const uint64_t* wakeOnMove = nullptr; // a sleeper wakes when this no longer reads `seen`
        uint64_t seen = 0;
        Component* owner() const { return running ? running : sleeper; }
    };
    static bool wokenByMove(HookSlot& slot);
    template <class Call> static void dispatch(std::vector<HookSlot>& list, const char* what, Call call);
    std::array<std::vector<HookSlot>, 3> hooks_;
    std::array<size_t, 3> hookHoles_{};
    bool iteratingRoutines_ = false;
    std::vector<Ref<Component>> pendingSecondPass_;

    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    struct Delayed {
        Ref<GameObject> object;
        double at;
    };
    std::vector<Delayed> delayedDestroys_;
    std::vector<TearDownListener*> tearDownListeners_;
    std::vector<GameObject*> doomedTrees_; // the batch being told of, its room kept between batches

    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    uint64_t nextRoutineId_ = 1;
};

template <class T>
T* World::findObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    forEachObject(includeInactive, [&](GameObject& o) {
        for (const auto& c : o.components())
            if (auto* t = componentCast<T>(c.get())) {
                if (!includeInactive && !t->enabled()) continue;
                found = t;
                return true;
            }
        return false;
    });
    return found;
}

template <class T>
std::vector<T*> World::findObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    forEachObject(includeInactive, [&](GameObject& o) {
        for (const auto& c : o.components())
            if (auto* t = componentCast<T>(c.get()))
                if (includeInactive || t->enabled()) out.push_back(t);
        return false;
    });
    return out;
}

} // namespace engine
