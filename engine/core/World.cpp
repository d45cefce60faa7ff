/*
 * Owns the object trees and drives their life: linking them in, calling components back in a fixed
 * order, copying, looking up, running routines and tearing down. A new tree is attached and
 * indexed, then marked active as a whole, then given its first passes; second passes wait in a
 * queue, and only after its own does a component enter the per-frame lists. Destroying merely
 * marks and queues, and flushDestroyed does the work. Lists that callbacks may change during a
 * walk are read by index, and removals leave holes or finished entries that are cleared up later.
 */
#include "engine/core/World.h"

#include "engine/core/Log.h"
#include "engine/core/TemplateSource.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {

// Runs one callback and logs a std::exception instead of letting it through, so one failing
// component does not keep the others from their turn. The component is read again for the message,
// so it must still exist after the callback; destroy() only queues, which keeps it there.
template <class F>
void guarded(Component& c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::error(std::string(what) + " of " + c.type().name() + " on '" + c.gameObject().path() +
                   "' failed: " + e.what());
    }
}

// Visits a parent before its children. The child count is read anew at each step, so a child
// appended by `f` is visited too.
template <class F>
void forTree(GameObject& o, F&& f) {
    f(o);
    for (size_t i = 0; i < o.childCount(); ++i) forTree(*o.child(i), f);
}

} // namespace

World::World(const Clock& clock) : clock_(clock) {}

World::~World() {
    // Nothing is called back while the world goes; routines are released first, then objects.
    routines_.clear();
    // The name index leads to the objects, so it is emptied before any of them is freed.
    byName_.clear();
    // Both root lists lose their live marks in full before the first tree is freed, so no object
    // still counts as live while others are going.
    for (auto* roots : {&sceneRoots_, &keptRoots_})
        for (auto& r : roots->items()) forTree(*r, [](GameObject& o) { o.live_ = false; });
    sceneRoots_.clear();
    keptRoots_.clear();
}

std::unique_ptr<GameObject> World::makeDetached(std::string name) {
    return std::make_unique<GameObject>(*this, std::move(name));
}

GameObject& World::createObject(std::string name, GameObject* parent) {
    return adopt(makeDetached(std::move(name)), parent);
}

// Only links the tree in and indexes its names; no component is called. Callers must follow up
// with placed(), and may set the transform in between. The edit is noted because a new parent
// changes the world place of the whole tree, though no local value was written.
GameObject& World::attach(std::unique_ptr<GameObject> root, GameObject* parent) {
    GameObject& o = *root;
    o.parent_ = parent;
    Transform::noteEdit();
    if (parent)
        parent->children_.push_back(std::move(root));
    else
        sceneRoots_.push_back(std::move(root));
    if (parent) parent->noteTreeChange();
    indexTree(o);
    return o;
}

GameObject& World::adopt(std::unique_ptr<GameObject> root, GameObject* parent) {
    GameObject& o = attach(std::move(root), parent);
    placed(o);
    return o;
}

// A lone object is a batch of one on the stack: making an object allocates no list for it.
void World::placed(GameObject& object) {
    GameObject* const one[] = {&object};
    placed(one);
}

// Works in two rounds over all the trees: flags first, callbacks second. The trees must already be
// attached, since a root takes its activity from its parent.
void World::placed(std::span<GameObject* const> trees) {
    // Every object of the new trees counts as active before the first callback runs, so that a
    // first pass finds the objects placed with it (later roots and children included).
    std::function<void(GameObject&, bool)> mark = [&](GameObject& o, bool parentActive) {
        o.live_ = true;
        o.activeInHierarchy_ = parentActive && o.activeSelf_;
        for (auto& c : o.children_.items()) mark(*c, o.activeInHierarchy_);
    };
    // Below an inactive parent the whole tree is marked inactive and gets no callbacks now; they
    // come when it is activated.
    for (GameObject* t : trees) mark(*t, t->parent_ ? t->parent_->activeInHierarchy_ : true);
    findsChanged();
    // Then their callbacks, in listing order; one may deactivate what is still to come.
    for (GameObject* t : trees)
        forTree(*t, [&](GameObject& o) {
            // The flag is read at the moment of the visit, not remembered from the marking round,
            // because an earlier callback may have changed it.
            if (o.activeInHierarchy_) activationChanged(o, true);
        });
}

// All roots are attached before any is placed, so the first pass of the first root can already
// find the last one. Second passes run before this returns, whereas instantiate() leaves them
// queued for the next runSecondPasses().
void World::adoptScene(std::vector<std::unique_ptr<GameObject>> roots) {
    std::vector<GameObject*> placedRoots;
    for (auto& r : roots) placedRoots.push_back(&attach(std::move(r), nullptr));
    placed(placedRoots);
    runSecondPasses();
}

void World::componentAdded(Component& c) {
    // On an inactive object nothing happens yet: activationChanged gives the component its first
    // pass later.
    if (!c.gameObject().activeInHierarchy_) return;
    if (!c.firstPassDone_) {
        // Set before the call, so a first pass that switches its own object off and on again is
        // not entered a second time.
        c.firstPassDone_ = true;
        guarded(c, "First pass", [&] { c.onFirstPass(); });
    }
    // Both conditions are looked at after the first pass, which may have disabled the component or
    // deactivated its object.
    if (c.enabled_ && c.gameObject().activeInHierarchy_) {
        participate(c, true);
        queueSecondPass(c);
    }
}

void World::activationChanged(GameObject& object, bool nowActive) {
    auto& comps = object.components_;
    if (nowActive) {
        // The loop ends as soon as a callback deactivates the object. Components added by a
        // callback are reached as well; for those already handled by componentAdded, the flags
        // turn the repeated steps into no-ops.
        for (size_t i = 0; i < comps.size() && object.activeInHierarchy_; ++i) {
            Component& c = *comps[i];
            if (!c.firstPassDone_) {
                c.firstPassDone_ = true;
                guarded(c, "First pass", [&] { c.onFirstPass(); });
            }
            if (c.enabled_ && object.activeInHierarchy_) {
                participate(c, true);
                queueSecondPass(c);
            }
        }
    } else {
        // Routines end with their owner's deactivation; repeating timers keep their schedule
        // (a clock under a hidden window goes on counting) and end only with the owner.
        for (size_t i = 0; i < comps.size(); ++i) {
            participate(*comps[i], false);
            stopRoutinesOf(*comps[i], true);
        }
    }
}

// Switches a component's part in the world on or off, and does nothing when it is already so;
// callers therefore need not check. The flag changes before the callback, so a callback that leads
// back here with the same value ends at once.
void World::participate(Component& c, bool on) {
    if (on == c.participating_) return;
    c.participating_ = on;
    if (on) {
        // Before its second pass a component gets onEnabled but no place in the frame lists;
        // runSecondPasses adds it there. One that is enabled again later has that pass behind it
        // and is listed at once.
        if (c.secondPassDone_) addHooks(c);
        guarded(c, "Enable", [&] { c.onEnabled(); });
    } else {
        removeHooks(c);
        guarded(c, "Disable", [&] { c.onDisabled(); });
    }
}

void World::queueSecondPass(Component& c) {
    if (c.secondPassDone_ || c.secondPassQueued_) return;
    c.secondPassQueued_ = true;
    pendingSecondPass_.emplace_back(&c);
}

void World::runSecondPasses() {
    // Second passes may create or activate objects; theirs run in the same sweep, before any frame.
    while (!pendingSecondPass_.empty()) {
        // The queue is swapped out because second passes may add to it; those additions form the
        // next batch. The entries are Refs since a component may be gone by the time its turn
        // comes.
        std::vector<Ref<Component>> batch;
        batch.swap(pendingSecondPass_);
        for (auto& ref : batch) {
            Component* c = ref.get();
            if (!c) continue;
            c->secondPassQueued_ = false;
            if (c->secondPassDone_ || !c->participating_) continue; // queued again when it takes part
            c->secondPassDone_ = true;
            guarded(*c, "Second pass", [&] { c->onSecondPass(); });
            // The second pass may have disabled its own component, which must then stay out of the
            // lists.
            if (c->participating_) addHooks(*c);
        }
    }
}

void World::addHooks(Component& c) {
    uint32_t h = c.type().hooks();
    for (int k = 0; k < kDispatchedHooks; ++k) {
        // Bit k of the hooks belongs to list k, and a slot of 0 or more means the component is
        // already listed there, so no component is called twice in one sweep.
        if (!(h & (1u << k)) || c.hookSlots_[k] >= 0) continue;
        c.hookSlots_[k] = static_cast<int32_t>(hooks_[k].size());
        hooks_[k].push_back({&c});
    }
}

void World::removeHooks(Component& c) {
    for (int k = 0; k < kDispatchedHooks; ++k) {
        if (c.hookSlots_[k] < 0) continue;
        // The place is blanked rather than erased: erasing would shift the later entries, making
        // their stored slots wrong and letting a running sweep skip one.
        hooks_[k][c.hookSlots_[k]] = {};
        c.hookSlots_[k] = -1;
        ++hookHoles_[k];
    }
}

// Puts a component's frame callback to sleep while it keeps its place in the order. With
// `wakeOnMove` the present number is remembered: asleep at 41, it wakes when a sweep reads 42.
// Without it, only another call with `asleep` false or a fresh listing wakes it. The pointer is
// read on every sweep, so it must outlive the sleep. A component not in the frame list is left
// alone.
void World::setFrameAsleep(Component& c, bool asleep, const uint64_t* wakeOnMove) {
    if (c.hookSlots_[0] < 0) return;
    HookSlot& slot = hooks_[0][c.hookSlots_[0]];
    slot = asleep ? HookSlot{nullptr, &c, wakeOnMove, wakeOnMove ? *wakeOnMove : 0} : HookSlot{&c};
}

// Closes the holes and gives the moved components their new slots, keeping the order. This shrinks
// the lists, so it must not run inside a sweep, which counts on the size it started with.
void World::compactHooks() {
    for (int k = 0; k < kDispatchedHooks; ++k) {
        auto& list = hooks_[k];
        // Holes are put up with until they make up an eighth of the list: of 100 places, 12 holes
        // stay (96 < 100) and 13 are closed (104).
        if (hookHoles_[k] == 0 || hookHoles_[k] * 8 < list.size()) continue;
        size_t out = 0;
        for (const HookSlot& slot : list)
            if (Component* c = slot.owner()) {
                c->hookSlots_[k] = static_cast<int32_t>(out);
                list[out++] = slot;
            }
        list.resize(out);
        hookHoles_[k] = 0;
    }
}

// A sleeper whose wake-up number has moved takes its place in the sweep again.
bool World::wokenByMove(HookSlot& slot) {
    if (!slot.wakeOnMove || *slot.wakeOnMove == slot.seen) return false;
    slot = {slot.sleeper};
    return true;
}

template <class Call>
void World::dispatch(std::vector<HookSlot>& list, const char* what, Call call) {
    // Components that start taking part during the sweep wait for the next one; one woken
    // during it runs in its place when the sweep gets there.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        // Read through the index each time, because a callback may add to the list and move its
        // storage. An empty place has neither a running component nor a wake-up number and is
        // passed over.
        Component* c = list[i].running;
        if (!c) {
            if (!wokenByMove(list[i])) continue;
            c = list[i].running;
        }
        try {
            call(c);
        } catch (const std::exception& e) {
            Log::error(std::string(what) + " of " + c->type().name() + " on '" + c->gameObject().path() +
                       "' failed: " + e.what());
        }
    }
}

// The list numbers are the bit positions in Hook: 0 for frame, 1 for late frame, 2 for physics
// step.
void World::dispatchPhysicsStep() { dispatch(hooks_[2], "Physics step", [](Component* c) { c->onPhysicsStep(); }); }
void World::dispatchFrame() { dispatch(hooks_[0], "Frame", [](Component* c) { c->onFrame(); }); }
void World::dispatchLateFrame() { dispatch(hooks_[1], "Late frame", [](Component* c) { c->onLateFrame(); }); }

void World::forEachApplicationListener(bool includeInactive, const std::function<void(Component&)>& f) {
    forEachObject(includeInactive, [&](GameObject& o) {
        for (size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            // With inactive objects included, having had the first pass is what counts, so
            // quitting also reaches disabled components that were once set up, but not those that
            // never started.
            if ((c.type().hooks() & HookApplication) && (includeInactive ? c.firstPassDone_ : c.participating_)) f(c);
        }
        return false;
    });
}

void World::applicationPause(bool paused) {
    forEachApplicationListener(false, [&](Component& c) { guarded(c, "Application pause", [&] { c.onApplicationPause(paused); }); });
}

void World::applicationFocus(bool focused) {
    forEachApplicationListener(false, [&](Component& c) { guarded(c, "Application focus", [&] { c.onApplicationFocus(focused); }); });
}

void World::applicationQuit() {
    forEachApplicationListener(true, [&](Component& c) { guarded(c, "Application quit", [&] { c.onApplicationQuit(); }); });
}

// ---- copies ----

std::unique_ptr<GameObject> World::cloneTree(const GameObject& source, RefRemap& remap) {
    // Copies the object with everything below it and notes in `remap` which copy stands for which
    // original. References inside the copied fields are left for copyOf to redirect, and nothing
    // is attached or called back.
    auto copy = makeDetached(source.name_);
    remap.map[&source] = copy.get();
    copy->tag_ = source.tag_;
    copy->layer_ = source.layer_;
    copy->activeSelf_ = source.activeSelf_;
    copy->transform_.setLocalPosition(source.transform_.localPosition());
    copy->transform_.setLocalRotation(source.transform_.localRotation());
    copy->transform_.setLocalScale(source.transform_.localScale());
    for (const auto& c : source.components_) {
        std::unique_ptr<Component> cc = c->type().clone(*c);
        if (!cc) {
            Log::error("Component " + c->type().name() + " of '" + source.path() + "' cannot be copied; the copy goes without it.");
            continue;
        }
        remap.map[c.get()] = cc.get();
        // The copy is tied to its new object and given its type here, as componentAdded is not
        // called for it; its callbacks come once the tree is placed.
        cc->gameObject_ = copy.get();
        cc->type_ = &c->type();
        copy->components_.push_back(std::move(cc));
    }
    for (const auto& child : source.children_.items()) copy->addDetachedChild(cloneTree(*child, remap));
    return copy;
}

std::unique_ptr<GameObject> World::copyOf(const GameObject& source) {
    RefRemap remap;
    auto copy = cloneTree(source, remap);
    // A separate walk after the whole tree is copied, because a field may refer to an object
    // copied later, such as a younger sibling, which is not in the map before then.
    forTree(*copy, [&](GameObject& o) {
        for (auto& c : o.components_)
            for (const FieldInfo& f : c->type().fields())
                if (f.remap) f.remap(*c, remap);
    });
    return copy;
}

GameObject* World::instantiate(const GameObject& source, GameObject* parent) { return &adopt(copyOf(source), parent); }

GameObject* World::instantiateAt(const GameObject& source, Vec3 worldPosition, float worldRotation, GameObject* parent) {
    return &placeAt(copyOf(source), worldPosition, worldRotation, parent);
}

GameObject& World::placeAt(std::unique_ptr<GameObject> tree, Vec3 worldPosition, float worldRotation, GameObject* parent) {
    GameObject& o = attach(std::move(tree), parent);
    // The tree is attached first, since turning a world place into a local one needs the parent,
    // and placed last, so first passes already see the final position and rotation.
    o.transform_.setPosition(worldPosition);
    o.transform_.setRotation(worldRotation);
    placed(o);
    return o;
}

namespace {
// Whether a type can be cloned shows only by trying, so each component is cloned once and the
// clone thrown away.
bool copiable(const GameObject& tree) {
    for (const auto& c : tree.components())
        if (!c->type().clone(*c)) return false;
    for (const auto& child : tree.children())
        if (!copiable(*child)) return false;
    return true;
}
} // namespace

// Returns a detached tree that the caller owns, or null with the reason logged.
std::unique_ptr<GameObject> World::buildTemplate(std::string_view templateName) {
    // A template file is read once, so every build of it comes out the same: the first is kept and
    // copied from then on, which costs a fraction of reading the fields again.
    if (auto kept = templateBuilds_.find(templateName); kept != templateBuilds_.end()) return copyOf(*kept->second);
    if (!templates_) {
        Log::error("No templates to copy '" + std::string(templateName) + "' from.");
        return nullptr;
    }
    std::string error;
    std::unique_ptr<GameObject> tree = templates_->build(templateName, *this, &error);
    if (!tree) {
        Log::error(error);
        return nullptr;
    }
    // cloneTree would drop a component that cannot be cloned, so such a tree is handed out itself
    // and not kept; the next request builds it anew.
    if (!copiable(*tree)) return tree;
    // The caller gets a copy and the built tree stays behind unplaced, so no callback ever alters
    // what later copies are made from.
    std::unique_ptr<GameObject> copy = copyOf(*tree);
    templateBuilds_.emplace(std::string(templateName), std::move(tree));
    return copy;
}

GameObject* World::instantiate(std::string_view templateName, GameObject* parent) {
    std::unique_ptr<GameObject> tree = buildTemplate(templateName);
    return tree ? &adopt(std::move(tree), parent) : nullptr;
}

GameObject* World::instantiateAt(std::string_view templateName, Vec3 worldPosition, float worldRotation,
                                 GameObject* parent) {
    std::unique_ptr<GameObject> tree = buildTemplate(templateName);
    return tree ? &placeAt(std::move(tree), worldPosition, worldRotation, parent) : nullptr;
}

// ---- destroy ----

void World::destroy(GameObject* object, float delay) {
    // A second request for a marked object is ignored, so it is queued once. A delayed one is not
    // marked yet: asked at time 10 with a delay of 2, it is queued by the first flush at time 12
    // or later, unless the object is gone or was destroyed sooner.
    if (!object || object->destroyMarked_) return;
    if (delay > 0) {
        delayedDestroys_.push_back({Ref<GameObject>(object), clock_.time() + delay});
        return;
    }
    object->destroyMarked_ = true;
    destroyQueue_.emplace_back(object);
}

void World::destroy(Component* component) {
    if (!component || component->destroyMarked_) return;
    component->destroyMarked_ = true;
    componentDestroyQueue_.emplace_back(component);
}

// Takes a tree out of play without freeing it. First every component is disabled and every object
// made inactive, and only then does any onDestroyed run, parents before children, so each finds
// the whole tree already stopped. Components that never had a first pass get no onDestroyed.
void World::retire(GameObject& object) {
    forTree(object, [&](GameObject& o) {
        for (auto& c : o.components_) {
            participate(*c, false);
            stopRoutinesOf(*c);
        }
        o.activeInHierarchy_ = false;
    });
    findsChanged();
    forTree(object, [&](GameObject& o) {
        for (auto& c : o.components_)
            if (c->firstPassDone_) guarded(*c, "Destroy", [&] { c->onDestroyed(); });
        o.live_ = false;
    });
    // Callbacks above may have started routines on the dying tree.
    forTree(object, [&](GameObject& o) {
        for (auto& c : o.components_) stopRoutinesOf(*c);
    });
}

// A parentless object is looked for among the kept roots, and otherwise taken to be a scene root.
SiblingList& World::siblingsOf(GameObject& object) {
    if (object.parent_) return object.parent_->children_;
    for (const auto& r : keptRoots_.items())
        if (r.get() == &object) return keptRoots_;
    return sceneRoots_;
}

void World::destroyNow(GameObject& object) {
    retire(object);
    // Out of its list at once, as every later callback of the frame expects; the list's hole
    // closes when it is next read, together with those of the siblings destroyed with it.
    object.noteTreeChange();
    std::unique_ptr<GameObject> doomed = siblingsOf(object).takeOut(object);
    if (!doomed) return;
    // Its names must leave the index while the objects still exist; lookups would otherwise reach
    // freed memory.
    unindexTree(*doomed);
    doomed.reset();
}

void World::destroyComponentNow(Component& c) {
    GameObject& o = c.gameObject();
    participate(c, false);
    stopRoutinesOf(c);
    if (c.firstPassDone_) guarded(c, "Destroy", [&] { c.onDestroyed(); });
    // Again, because onDestroyed may have started a routine, whose entry would point to a freed
    // owner.
    stopRoutinesOf(c);
    // Looked up only now, as the callbacks above may have changed the list. Erasing frees `c`, so
    // from there on only `o` may be used.
    auto* it = std::find_if(o.components_.begin(), o.components_.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != o.components_.end()) o.components_.erase(it);
    o.noteTreeChange();
}

// Does the queued destroying and must run outside the frame sweeps, since it compacts their lists
// at the end. Delayed requests that are due join the queue first and so go in this same call.
void World::flushDestroyed() {
    for (size_t i = 0; i < delayedDestroys_.size();) {
        if (!delayedDestroys_[i].object) {
            delayedDestroys_.erase(delayedDestroys_.begin() + i);
        } else if (clock_.time() >= delayedDestroys_[i].at) {
            GameObject* o = delayedDestroys_[i].object.get();
            delayedDestroys_.erase(delayedDestroys_.begin() + i);
            destroy(o);
        } else {
            ++i;
        }
    }
    // onDestroyed may destroy more; keep going until nothing is marked.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Ref<Component>> comps;
        comps.swap(componentDestroyQueue_);
        // Single components go before whole objects. When both a component and its object are
        // marked, the component has its onDestroyed here and is no longer there when the object is
        // retired.
        for (auto& ref : comps)
            if (Component* c = ref.get()) destroyComponentNow(*c);
        std::vector<Ref<GameObject>> objs;
        objs.swap(destroyQueue_);
        if (!tearDownListeners_.empty()) {
            // Marked with an ancestor, an object goes with that ancestor's tree.
            auto insideAnother = [](const GameObject& o) {
                for (const GameObject* p = o.parent_; p; p = p->parent_)
                    if (p->destroyMarked_) return true;
                return false;
            };
            // With a parent and its child both marked, only the parent is listed. In the loop
            // below the child goes with it, or just before it if it was queued first.
            for (auto& ref : objs)
                if (GameObject* o = ref.get(); o && !insideAnother(*o)) doomedTrees_.push_back(o);
            tellTearDown();
        }
        for (auto& ref : objs) {
            if (GameObject* o = ref.get()) destroyNow(*o);
            ref.reset(); // its handle goes with the object, while both are in cache
        }
        // The batch's room goes back to the queue: a large block freed here would have the
        // allocator sweep every small one the batch just freed.
        objs.clear();
        // Only into an empty queue: if callbacks have marked more objects, those entries must stay
        // for the next round.
        if (destroyQueue_.empty()) destroyQueue_.swap(objs);
    }
    compactHooks();
}

void World::dontDestroyOnLoad(GameObject& object) {
    // The kept list holds whole trees by their roots, so a child has to become a root before it
    // can move there.
    if (object.parent_) object.setParent(nullptr);
    std::unique_ptr<GameObject> kept = sceneRoots_.takeOut(object);
    if (!kept) return; // already kept
    keptRoots_.push_back(std::move(kept));
    findsChanged();
}

void World::tellTearDown() {
    if (!doomedTrees_.empty())
        for (TearDownListener* l : tearDownListeners_) l->tearingDown(doomedTrees_);
    // Emptied at once, because the trees it points to are about to be freed.
    doomedTrees_.clear();
}

void World::unloadScene() {
    if (!tearDownListeners_.empty()) {
        for (auto& r : sceneRoots_.items()) doomedTrees_.push_back(r.get());
        tellTearDown();
    }
    // By place, not by iterator: a destroy callback may make an object (debris), a root that
    // grows the list; it goes with the scene, uncalled, like the rest of what the callbacks make.
    for (size_t i = 0, n = sceneRoots_.size(); i < n; ++i) retire(*sceneRoots_.items()[i]);
    // Taken only after every root has been retired, so roots made by the callbacks are included.
    std::vector<std::unique_ptr<GameObject>> doomed = sceneRoots_.takeAll();
    // The index is rebuilt before the first tree is freed, so it holds no scene object while they
    // go.
    indexKeptOnly();
    for (auto& r : doomed) {
        // Out of the index already; the flags go just before the tree does, while it is in cache.
        forTree(*r, [](GameObject& o) { o.indexed_ = false; });
        r.reset();
    }
    sceneRoots_.recycle(std::move(doomed));
    compactHooks();
}

// ---- lookup ----

void World::forEachObject(bool includeInactive, const std::function<bool(GameObject&)>& f) const {
    // Walks the scene roots, then the kept ones, parents before children, until `f` returns true.
    // Without `includeInactive` an inactive object is skipped with everything below it. This is
    // the order that listedBefore reproduces.
    bool stop = false;
    std::function<void(GameObject&)> visit = [&](GameObject& o) {
        if (stop || (!includeInactive && !o.activeInHierarchy_)) return;
        if (f(o)) {
            stop = true;
            return;
        }
        for (size_t i = 0; i < o.children_.size() && !stop; ++i) visit(*o.children_.items()[i]);
    };
    for (auto* roots : {&sceneRoots_, &keptRoots_})
        for (size_t i = 0; i < roots->size() && !stop; ++i) visit(*roots->items()[i]);
}

GameObject* World::firstWhere(bool includeInactive, const std::function<bool(const GameObject&)>& match) const {
    GameObject* found = nullptr;
    forEachObject(includeInactive, [&](GameObject& o) {
        if (!match(o)) return false;
        found = &o;
        return true;
    });
    return found;
}

void World::indexTree(GameObject& tree) {
    forTree(tree, [&](GameObject& o) {
        // An object that is already indexed is passed over, so it cannot be entered twice.
        if (!o.indexed_) indexName(o);
    });
}

void World::indexKeptOnly() {
    // What stays of the index after a scene switch is the kept objects' part, most often a small
    // one: making that again costs less than finding each of the scene's objects in the table.
    byName_.clear();
    findsChanged();
    for (auto& r : keptRoots_.items()) forTree(*r, [](GameObject& o) { o.indexed_ = false; });
    for (auto& r : keptRoots_.items()) indexTree(*r);
}

void World::unindexTree(GameObject& tree) {
    forTree(tree, [&](GameObject& o) {
        if (o.indexed_) unindexName(o);
    });
}

void World::indexName(GameObject& object) {
    byName_.add(object);
    object.indexed_ = true;
    findsChanged();
}

void World::unindexName(GameObject& object) {
    byName_.remove(object);
    object.indexed_ = false;
    findsChanged();
}

bool World::listedBefore(const GameObject& a, const GameObject& b) const {
    // Depth first, children in order: compare where the two lines from the top part.
    auto line = [](const GameObject& o) {
        std::vector<const GameObject*> up;
        for (const GameObject* p = &o; p; p = p->parent_) up.push_back(p);
        return up;
    };
    const auto la = line(a), lb = line(b);
    size_t i = la.size(), j = lb.size();
    while (i > 0 && j > 0 && la[i - 1] == lb[j - 1]) --i, --j;
    // For a = R/A/B and b = R/C the shared R falls away, and A and C are compared by their places
    // among R's children. If one line is used up, that object is the other's ancestor and is
    // listed first.
    if (i == 0) return true; // a is b or one of its ancestors
    if (j == 0) return false;
    const GameObject* x = la[i - 1];
    const GameObject* y = lb[j - 1];
    auto position = [&](const GameObject* o) -> size_t {
        const auto& siblings = o->parent_ ? o->parent_->children_.items() : sceneRoots_.items();
        const auto& kept = keptRoots_.items();
        for (size_t k = 0; k < siblings.size(); ++k)
            if (siblings[k].get() == o) return k;
        // Kept roots are numbered after all scene roots: with 5 scene roots, the first kept one is
        // at 5.
        for (size_t k = 0; k < kept.size(); ++k)
            if (kept[k].get() == o) return sceneRoots_.size() + k;
        return SIZE_MAX;
    };
    return position(x) < position(y);
}

// Goes through just the objects of that name and keeps the one a full walk would meet first, as
// the index's order is not relied on.
GameObject* World::firstListed(std::string_view name, bool includeInactive) const {
    // Seen by a walk that does not enter inactive objects: the object and every ancestor active.
    auto reachable = [&](const GameObject* o) {
        if (includeInactive) return true;
        for (; o; o = o->parent_)
            if (!o->activeInHierarchy_) return false;
        return true;
    };
    GameObject* best = nullptr;
    for (GameObject* o = byName_.first(name); o; o = NameIndex::next(*o))
        if (reachable(o) && (!best || listedBefore(*o, *best))) best = o;
    return best;
}

GameObject* World::find(std::string_view nameOrPath) const {
    // "A/B/C" is split at its first slash: "A" must name a root, and "B/C" is left to that root's
    // own find.
    size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) return firstListed(nameOrPath, false);
    std::string_view first = nameOrPath.substr(0, slash), rest = nameOrPath.substr(slash + 1);
    size_t roots = 0;
    GameObject* root = nullptr;
    for (GameObject* o = byName_.first(first); o; o = NameIndex::next(*o))
        if (!o->parent_) ++roots, root = o;
    if (roots == 1) return root->find(rest);
    if (roots == 0) return nullptr;
    // Several roots share the name, so each is tried in listing order until one has the rest of
    // the path.
    for (auto* rootList : {&sceneRoots_, &keptRoots_})
        for (const auto& r : rootList->items())
            if (r->name_ == first)
                if (GameObject* found = r->find(rest)) return found;
    return nullptr;
}

GameObject* World::findIncludingInactive(std::string_view name) const { return firstListed(name, true); }

GameObject* World::findWithTag(std::string_view tag) const {
    return firstWhere(false, [&](const GameObject& o) { return o.tag_ == tag; });
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    forEachObject(false, [&](GameObject& o) {
        if (o.tag_ == tag) out.push_back(&o);
        return false;
    });
    return out;
}

size_t World::objectCount() const {
    size_t n = 0;
    forEachObject(true, [&](GameObject&) {
        ++n;
        return false;
    });
    return n;
}

// ---- routines ----

RoutineHandle World::startRoutine(Component& owner, Routine routine, RoutineKind kind) {
    if (!routine.valid()) return {};
    if (!owner.gameObject().activeInHierarchy_) {
        Log::warning("Routine not started: '" + owner.gameObject().path() + "' is inactive.");
        return {};
    }
    // Each entry has its own allocation, so the pointer given to the promise stays good when
    // `routines_` grows or closes up.
    auto entry = std::make_unique<RoutineEntry>();
    RoutineEntry& e = *entry;
    e.world = this;
    e.id = nextRoutineId_++;
    e.owner = &owner;
    e.repeating = kind == RoutineKind::RepeatingTimer;
    e.current = routine.handle_;
    routine.handle_.promise().entry = &e;
    e.root = std::move(routine);
    routines_.push_back(std::move(entry));
    // Copied out because the entry may be erased below; the handle then names a routine that no
    // longer runs.
    uint64_t id = e.id;
    resume(e);
    // During resumeRoutines nothing may be erased, since that loop goes by index; it removes
    // finished entries itself at the end.
    if (e.finished && !iteratingRoutines_) {
        auto it = std::find_if(routines_.begin(), routines_.end(), [&](const auto& p) { return p.get() == &e; });
        if (it != routines_.end()) routines_.erase(it);
    }
    return RoutineHandle(this, id);
}

void World::resume(RoutineEntry& e) {
    e.running = true;
    e.current.resume();
    e.running = false;
    // A coroutine must not be destroyed while it runs, so one stopped from within is released
    // here, once control is back.
    if (e.finished) e.root = Routine();
}

bool World::ready(const RoutineEntry& e) const {
    if (clock_.frameCount() < e.readyFrame) return false;
    switch (e.wait.kind) {
    case Wait::Kind::NextFrame: return true;
    // The small allowance absorbs rounding: a wait until 3 is over at 2.9999999995.
    case Wait::Kind::GameTime: return clock_.time() + 1e-9 >= e.wait.until;
    case Wait::Kind::RealTime: return clock_.unscaledTime() + 1e-9 >= e.wait.until;
    case Wait::Kind::Condition: return !e.wait.condition || e.wait.condition();
    }
    return true;
}

void World::resumeRoutines() {
    iteratingRoutines_ = true;
    // Routines started during the sweep have already had their first run in startRoutine and wait
    // for the next sweep.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *routines_[i];
        if (!e.finished && ready(e)) resume(e);
    }
    iteratingRoutines_ = false;
    std::erase_if(routines_, [](const auto& e) { return e->finished; });
}

bool World::routineRunning(uint64_t id) const {
    for (const auto& e : routines_)
        if (e->id == id) return !e->finished;
    // An id that is not found counts as not running; finished entries are erased, so this is the
    // usual answer for old handles.
    return false;
}

void World::stopRoutine(uint64_t id) {
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.id != id) continue;
        e.finished = true;
        if (e.running) return; // released when it suspends
        e.root = Routine();
        if (!iteratingRoutines_) routines_.erase(routines_.begin() + i);
        return;
    }
}

// Ends the owner's routines; `keepTimers` spares the repeating ones. A running entry is only
// marked: resume() releases its coroutine, and startRoutine or the sweep then erases it.
void World::stopRoutinesOf(const Component& owner, bool keepTimers) {
    for (size_t i = 0; i < routines_.size();) {
        RoutineEntry& e = *routines_[i];
        if (e.owner != &owner || e.finished || (keepTimers && e.repeating)) {
            ++i;
            continue;
        }
        e.finished = true;
        if (!e.running) e.root = Routine();
        if (!iteratingRoutines_ && !e.running)
            routines_.erase(routines_.begin() + i);
        else
            ++i;
    }
}

size_t World::routineCount() const {
    size_t n = 0;
    // Finished entries may still be waiting to be erased and are not counted.
    for (const auto& e : routines_) n += e->finished ? 0 : 1;
    return n;
}

} // namespace engine
