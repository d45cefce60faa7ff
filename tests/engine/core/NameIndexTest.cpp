// The name index, as names lose their last object (destroyed or renamed), come back, and whole
// scenes go: every lookup must answer after each such step exactly as a walk of the tree in
// listing order does.

#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include "engine/core/NameIndex.h"

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace engine;

namespace {

// What a lookup by name should find: the first object of that name in listing order (scene
// roots, then kept roots, depth first), not entering inactive objects unless asked to.
GameObject* walkFor(const World& world, const std::string& name, bool includeInactive) {
    std::function<GameObject*(GameObject&)> visit = [&](GameObject& o) -> GameObject* {
        if (!includeInactive && !o.activeInHierarchy()) return nullptr;
        if (o.name() == name) return &o;
        for (const auto& c : o.children())
            if (GameObject* found = visit(*c)) return found;
        return nullptr;
    };
    for (const auto* roots : {&world.sceneRoots(), &world.keptRoots()})
        for (const auto& r : *roots)
            if (GameObject* found = visit(*r)) return found;
    return nullptr;
}

void expectLookupsFollowTheTree(const World& world, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(world.find(name), walkFor(world, name, false));
        EXPECT_EQ(world.findIncludingInactive(name), walkFor(world, name, true));
    }
}

std::string propName(int i) { return "prop" + std::to_string(i); }

struct Step {
    const char* what;
    std::function<void(World&, std::vector<GameObject*>&)> apply; // props: the 40 made first
};

// Applied in turn to one world, a frame's destroys flushed after each.
const std::vector<Step> kSteps = {
    {"one of two objects sharing a name destroyed", [](World& w, auto& p) { w.destroy(p[1]); p[1] = nullptr; }},
    {"the last object of a name destroyed", [](World& w, auto& p) { w.destroy(p[2]); p[2] = nullptr; }},
    {"an object made with a name whose objects have all gone", [](World& w, auto&) { w.createObject(propName(2)); }},
    {"an object renamed away and another to its old name", [](World&, auto& p) {
         p[3]->setName("moved");
         p[4]->setName(propName(3));
     }},
    {"most names emptied in one frame", [](World& w, auto& p) {
         for (size_t i = 5; i < 35; ++i) w.destroy(p[i]), p[i] = nullptr;
     }},
    {"a survivor renamed to a name emptied long ago", [](World&, auto& p) { p[36]->setName(propName(7)); }},
    {"a survivor's child made and hidden", [](World& w, auto& p) { w.createObject(propName(8), p[37]).setActive(false); }},
    {"every survivor destroyed", [](World& w, auto& p) {
         for (GameObject*& o : p)
             if (o) w.destroy(o), o = nullptr;
     }},
    {"the names made again", [](World& w, auto&) {
         for (int i = 0; i < 40; ++i) w.createObject(propName(i));
     }},
    {"the scene unloaded with a kept root", [](World& w, auto&) {
         w.dontDestroyOnLoad(w.createObject(propName(9)));
         w.unloadScene();
     }},
};

TEST(NameIndexTest, LookupsFollowTheTreeAsEntriesEmptyAndTheTableIsMadeAgain) {
    testing_support::TestEngine eng("name-index");
    World& world = eng.start().world();
    std::vector<std::string> names = {"moved", "Parent"};
    std::vector<GameObject*> props;
    GameObject& parent = world.createObject("Parent");
    for (int i = 0; i < 40; ++i) {
        names.push_back(propName(i));
        // prop1 shares its name with prop0 one level down, so its destroy leaves the entry in use.
        props.push_back(&world.createObject(i == 1 ? propName(0) : propName(i), i == 1 ? &parent : nullptr));
    }
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.what);
        step.apply(world, props);
        world.flushDestroyed();
        expectLookupsFollowTheTree(world, names);
    }
    EXPECT_NE(world.find(propName(9)), nullptr); // the kept one
}

// The table on its own, against a plain map of names to objects: adds, removes and renames at
// random over a pool of names small enough that names share slots' runs and objects share names,
// through growth and through runs emptied and closed again.
TEST(NameIndexTest, TableAnswersAsAMapThroughAddsRemovesAndRenames) {
    testing_support::TestEngine eng("name-table");
    World& world = eng.start().world();
    std::vector<std::unique_ptr<GameObject>> objects;
    for (int i = 0; i < 600; ++i) objects.push_back(world.makeDetached(""));
    std::vector<bool> in(objects.size(), false);
    std::map<std::string, std::set<GameObject*>> model;
    NameIndex index;
    std::mt19937 random(7);
    auto pick = [&](int below) { return int(random() % unsigned(below)); };
    auto expectSame = [&] {
        size_t names = 0;
        for (int n = 0; n < 300; ++n) {
            const std::string name = "n" + std::to_string(n);
            std::set<GameObject*> listed;
            for (GameObject* o = index.first(name); o; o = NameIndex::next(*o)) {
                EXPECT_TRUE(listed.insert(o).second) << name;
                EXPECT_EQ(o->name(), name);
            }
            const auto it = model.find(name);
            EXPECT_EQ(listed, it == model.end() ? std::set<GameObject*>{} : it->second) << name;
            names += listed.empty() ? 0 : 1;
        }
        EXPECT_EQ(index.names(), names);
    };
    for (int round = 0; round < 40; ++round) {
        for (int op = 0; op < 400; ++op) {
            const size_t i = size_t(pick(int(objects.size())));
            GameObject& o = *objects[i];
            // Early rounds mostly fill the table, later ones mostly empty it.
            const bool adding = pick(40) >= round;
            if (!in[i] && adding) {
                o.setName("n" + std::to_string(pick(round % 2 ? 300 : 40)));
                index.add(o);
                model[o.name()].insert(&o);
                in[i] = true;
            } else if (in[i]) {
                index.remove(o);
                model[o.name()].erase(&o);
                if (model[o.name()].empty()) model.erase(o.name());
                in[i] = false;
            }
        }
        expectSame();
        if (round == 25) {
            index.clear();
            model.clear();
            in.assign(in.size(), false);
            expectSame();
        }
    }
}

// Objects that change the tree while it changes: a destroyed one leaves debris under a name in use,
// another renames a survivor as it goes, and one gives itself a component that removes itself.
struct LeavesDebris : Component {
    void onDestroyed() override { gameObject().world().createObject(propName(5)); }
};
struct RenamesOnDestroy : Component {
    void onDestroyed() override {
        if (GameObject* o = gameObject().world().findIncludingInactive(propName(6))) o->setName(propName(1));
    }
};
struct GoesAtOnce : Component {
    void onEnabled() override { gameObject().world().destroy(this); }
};
struct GrowsAComponent : Component {
    void onFirstPass() override { gameObject().addComponent<GoesAtOnce>(); }
};

using Props = std::vector<GameObject*>;

const std::vector<Step> kTreeSteps = {
    {"objects made with callbacks that add and remove components", [](World& w, Props& p) {
         for (int i = 0; i < 10; ++i) p.push_back(&w.createObject(propName(i % 4)));
         p[0]->addComponent<GrowsAComponent>();
     }},
    {"an object moved under another of the same name", [](World&, Props& p) { p[4]->setParent(p[0]); }},
    {"a child moved back to the top, and a root under a hidden one", [](World&, Props& p) {
         p[4]->setParent(nullptr);
         p[1]->setActive(false);
         p[2]->setParent(p[1]);
     }},
    {"an object destroyed that leaves debris", [](World&, Props& p) { p[5]->addComponent<LeavesDebris>(); }},
    {"its destroy", [](World& w, Props& p) { w.destroy(p[5]); p[5] = nullptr; }},
    {"an object destroyed that renames a survivor", [](World& w, Props& p) {
         p[6]->setName(propName(6));
         p[7]->addComponent<RenamesOnDestroy>();
         w.destroy(p[7]);
         p[7] = nullptr;
     }},
    {"a parent destroyed with the child that shares a name", [](World& w, Props& p) {
         w.createObject(propName(2), p[8]);
         w.destroy(p[8]);
         p[8] = nullptr;
     }},
    {"the scene unloaded, its objects leaving debris and renaming a kept one", [](World& w, Props& p) {
         GameObject& keep = w.createObject(propName(6));
         w.dontDestroyOnLoad(keep);
         p[0]->addComponent<LeavesDebris>();
         p[3]->addComponent<RenamesOnDestroy>();
         w.unloadScene();
         p.clear();
     }},
    {"a new scene's objects under the old names", [](World& w, Props& p) {
         for (int i = 0; i < 12; ++i) p.push_back(&w.createObject(propName(i % 5), i % 3 && !p.empty() ? p.back() : nullptr));
     }},
    {"every object destroyed in one frame, one leaving debris", [](World& w, Props& p) {
         p[2]->addComponent<LeavesDebris>();
         w.forEachObject(true, [&](GameObject& o) {
             w.destroy(&o);
             return false;
         });
         p.clear();
     }},
};

TEST(NameIndexTest, LookupsFollowTheTreeThroughMovesCallbacksAndUnloads) {
    testing_support::TestEngine eng("name-index-tree");
    World& world = eng.start().world();
    std::vector<std::string> names;
    for (int i = 0; i < 8; ++i) names.push_back(propName(i));
    std::vector<GameObject*> props;
    for (const Step& step : kTreeSteps) {
        SCOPED_TRACE(step.what);
        step.apply(world, props);
        world.flushDestroyed();
        expectLookupsFollowTheTree(world, names);
        for (const std::string& name : names)
            for (const std::string& path : {name + "/" + propName(2), name + "/" + propName(0)})
                EXPECT_EQ(world.find(path), [&]() -> GameObject* {
                    for (const auto* roots : {&world.sceneRoots(), &world.keptRoots()})
                        for (const auto& r : *roots)
                            if (r->name() == name)
                                if (GameObject* g = r->find(path.substr(name.size() + 1))) return g;
                    return nullptr;
                }()) << path;
    }
}

} // namespace
