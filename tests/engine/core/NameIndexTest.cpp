// The name index keeps a name's entry after its last object leaves (destroyed or renamed) and
// makes the table again once such entries are many: every lookup must answer after each such
// step exactly as a walk of the tree in listing order does.

#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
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

} // namespace
