// An object's components, held inside the object while there is one and in a list of their own
// past it: after every change (added, removed, added from a callback, removed in the frame they
// were added, the object copied) they read in the order a plain list of them would have, and they
// go first to last with their object.

#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string>* g_gone = nullptr; // labels of components destroyed, in order

struct Part : Component {
    std::string label;
    ~Part() override {
        if (g_gone) g_gone->push_back(label);
    }
};
// Gives its object another part as it first becomes active (a copy of it, made later, does not).
struct Sprouts : Part {
    bool sprouted = false;
    void onFirstPass() override {
        if (std::exchange(sprouted, true)) return;
        gameObject().addComponent<Part>().label = label + "+";
    }
};
// Removes itself as soon as it takes part.
struct Fleeting : Part {
    void onEnabled() override { gameObject().world().destroy(this); }
};

using Model = std::vector<Component*>;

struct Step {
    const char* what;
    std::function<void(World&, GameObject&, Model&)> apply;
};

Part& add(GameObject& o, Model& m, const std::string& label) {
    Part& p = o.addComponent<Part>();
    p.label = label;
    m.push_back(&p);
    return p;
}
void remove(World& w, Model& m, size_t at) {
    w.destroy(m[at]);
    m.erase(m.begin() + long(at));
}

const std::vector<Step> kSteps = {
    {"none yet", [](World&, GameObject&, Model&) {}},
    {"a first one", [](World&, GameObject& o, Model& m) { add(o, m, "a"); }},
    {"the only one removed", [](World& w, GameObject&, Model& m) { remove(w, m, 0); }},
    {"one again, then a second", [](World&, GameObject& o, Model& m) {
         add(o, m, "b");
         add(o, m, "c");
     }},
    {"a third; the first removed", [](World& w, GameObject& o, Model& m) {
         add(o, m, "d");
         remove(w, m, 0);
     }},
    {"all removed, then one again", [](World& w, GameObject& o, Model& m) {
         remove(w, m, 1);
         remove(w, m, 0);
         w.flushDestroyed();
         add(o, m, "e");
     }},
    {"one that adds another as it starts", [](World&, GameObject& o, Model& m) {
         Sprouts& s = o.addComponent<Sprouts>();
         s.label = "f";
         m.push_back(&s);
         m.push_back(o.components()[o.components().size() - 1].get()); // its sprout, added inside the call
     }},
    {"one that removes itself as it starts", [](World&, GameObject& o, Model&) { o.addComponent<Fleeting>().label = "g"; }},
    {"the middle one removed", [](World& w, GameObject&, Model& m) { remove(w, m, 1); }},
};

std::vector<Component*> listed(const GameObject& o) {
    std::vector<Component*> out;
    for (const auto& c : o.components()) out.push_back(c.get());
    EXPECT_EQ(out.size(), o.components().size());
    EXPECT_EQ(o.components().empty(), out.empty());
    for (size_t i = 0; i < out.size(); ++i) EXPECT_EQ(o.components()[i].get(), out[i]);
    return out;
}

std::vector<std::string> labels(const std::vector<Component*>& cs) {
    std::vector<std::string> out;
    for (Component* c : cs) out.push_back(static_cast<Part*>(c)->label);
    return out;
}

TEST(ComponentListTest, ComponentsReadInTheOrderAddedThroughEveryChangeAndGoFirstToLast) {
    testing_support::TestEngine eng("component-list");
    World& world = eng.start().world();
    std::vector<std::string> gone;
    g_gone = &gone;
    GameObject& o = world.createObject("Holder");
    Model model;
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.what);
        step.apply(world, o, model);
        world.flushDestroyed();
        EXPECT_EQ(labels(listed(o)), labels(model));
        GameObject* copy = world.instantiate(o);
        EXPECT_EQ(labels(listed(*copy)), labels(model));
        gone.clear();
        world.destroy(copy);
        world.flushDestroyed();
        EXPECT_EQ(gone, labels(model)) << "a copy's components go first to last";
    }
    gone.clear();
    const std::vector<std::string> last = labels(model);
    world.unloadScene();
    EXPECT_EQ(gone, last);
    g_gone = nullptr;
}

} // namespace
