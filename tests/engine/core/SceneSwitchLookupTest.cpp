// Lookups after a scene switch: the kept objects are found exactly as in a world that never held
// the old scene, through every later change to them, and nothing of the old scene is found.

#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The old scene shares every name with the kept objects, at the top and below.
constexpr const char* kOldScene = R"({"objects": [
    {"name": "Twin"}, {"name": "Player", "children": [{"name": "Twin"}, {"name": "Hidden"}]},
    {"name": "Music", "children": [{"name": "Twin"}]}, {"name": "Radio"}]})";
constexpr const char* kNewScene = R"({"objects": [{"name": "Level", "children": [{"name": "Twin"}]}]})";

const char* const kQueries[] = {"Twin",       "Player",     "Hidden",      "Music", "Music/Twin", "Music/Player/Hidden",
                                "Level/Twin", "Player/Twin", "Radio/Twin", "Radio", "Score"};

// Kept: Music (Twin, Player (Hidden, inactive)) and a second root, Radio, with no children.
void keepObjects(World& world) {
    GameObject& music = world.createObject("Music");
    world.createObject("Twin", &music);
    GameObject& player = world.createObject("Player", &music);
    world.createObject("Hidden", &player).setActive(false);
    world.dontDestroyOnLoad(music);
    world.dontDestroyOnLoad(world.createObject("Radio"));
}

// What every lookup answers, each object named by its path and whether it was kept.
std::vector<std::string> answers(const World& world) {
    auto label = [&](const GameObject* o) -> std::string {
        if (!o) return "none";
        const GameObject* root = o;
        while (root->parent()) root = root->parent();
        bool kept = false;
        for (const auto& r : world.keptRoots()) kept = kept || r.get() == root;
        return o->path() + (kept ? " (kept)" : " (scene)");
    };
    std::vector<std::string> out;
    for (const char* q : kQueries) {
        out.push_back(std::string(q) + ": " + label(world.find(q)));
        if (std::string_view(q).find('/') == std::string_view::npos)
            out.push_back(std::string(q) + " incl. inactive: " + label(world.findIncludingInactive(q)));
    }
    out.push_back("objects: " + std::to_string(world.objectCount()));
    return out;
}

struct Change {
    const char* what;
    std::function<void(World&)> apply;
};

GameObject& kept(World& world, const char* path) { return *world.find(path); }

const std::vector<Change> kChanges = {
    {"a kept object renamed to a shared name", [](World& w) { kept(w, "Music/Player").setName("Twin"); }},
    {"a kept child destroyed", [](World& w) { w.destroy(w.find("Music/Twin")); }},
    {"a child placed under a kept root", [](World& w) { w.createObject("Twin", w.find("Radio")); }},
    {"a kept child placed under a kept object",
     [](World& w) { w.createObject("Score", w.findIncludingInactive("Hidden")); }},
    {"a kept object shown", [](World& w) { w.findIncludingInactive("Hidden")->setActive(true); }},
    {"a kept object moved into the scene", [](World& w) { w.find("Music")->setParent(w.find("Level")); }},
    {"a kept root destroyed", [](World& w) { w.destroy(w.keptRoots().back().get()); }},
};

TEST(SceneSwitchLookup, KeptObjectsAnswerAsInAWorldThatNeverHeldTheOldScene) {
    testing_support::TestEngine switched{"scene-switch"}, fresh{"scene-fresh"};
    for (auto* e : {&switched, &fresh}) {
        e->write("scenes/old.json", kOldScene);
        e->write("scenes/new.json", kNewScene);
        e->start();
    }
    ASSERT_TRUE(switched->scenes().loadNow("old"));
    keepObjects(switched->world());
    ASSERT_TRUE(switched->scenes().loadNow("new"));
    // Kept after the load: this world's index never went through a switch with them.
    ASSERT_TRUE(fresh->scenes().loadNow("new"));
    keepObjects(fresh->world());
    EXPECT_EQ(answers(switched->world()), answers(fresh->world())) << "right after the switch";
    for (const Change& c : kChanges) {
        for (auto* e : {&switched, &fresh}) {
            c.apply((*e)->world());
            e->frames(1);
        }
        EXPECT_EQ(answers(switched->world()), answers(fresh->world())) << c.what;
    }
}

TEST(SceneSwitchLookup, RepeatedSwitchesKeepTheRootsInOrder) {
    testing_support::TestEngine eng{"scene-repeat"};
    std::string many = R"({"objects": [)";
    for (int i = 0; i < 50; ++i) many += std::string(i ? "," : "") + R"({"name": "r)" + std::to_string(i) + R"("})";
    eng.write("scenes/many.json", many + "]}");
    eng.write("scenes/new.json", kNewScene);
    eng.start();
    for (const char* scene : {"many", "new", "many", "many"}) {
        ASSERT_TRUE(eng->scenes().loadNow(scene)) << scene;
        eng.frames(1);
    }
    const auto& roots = eng->world().sceneRoots();
    ASSERT_EQ(roots.size(), 50u);
    for (size_t i = 0; i < roots.size(); ++i) EXPECT_EQ(roots[i]->name(), "r" + std::to_string(i));
    EXPECT_EQ(eng->world().find("r49"), roots.back().get());
    EXPECT_EQ(eng->world().find("Level"), nullptr);
}

} // namespace
