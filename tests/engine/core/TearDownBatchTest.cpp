// What a tear-down listener is told: the topmost objects of each batch (a scene unloaded, a
// frame's destroys, the destroys their callbacks add), once per batch and before any of them is
// called back; and a scene whose destroy callbacks make objects still unloads whole.

#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string>* g_log = nullptr;

struct Told final : TearDownListener {
    void tearingDown(std::span<GameObject* const> trees) override {
        std::string batch = "told";
        for (GameObject* t : trees) batch += " " + t->name() + (t->activeInHierarchy() ? "" : "(retired)");
        g_log->push_back(batch);
    }
};

// Logs its destroy; makes a "debris" object there, or destroys the object named `alsoDestroy`.
struct Dying : Component {
    bool leavesDebris = false;
    std::string alsoDestroy;
    void onDestroyed() override {
        g_log->push_back("destroyed " + gameObject().name());
        World& w = gameObject().world();
        if (leavesDebris) w.createObject("debris of " + gameObject().name()).addComponent<Dying>();
        if (!alsoDestroy.empty()) w.destroy(w.find(alsoDestroy));
    }
};

class TearDownBatch : public ::testing::Test {
protected:
    void SetUp() override {
        g_log = &log;
        eng.start();
        world().addTearDownListener(told);
    }
    void TearDown() override {
        world().removeTearDownListener(told);
        g_log = nullptr;
    }
    World& world() { return eng->world(); }
    Dying& dying(const std::string& name, GameObject* parent = nullptr) {
        return world().createObject(name, parent).addComponent<Dying>();
    }
    std::vector<std::string> log;
    Told told;
    testing_support::TestEngine eng{"tear-down-batch"};
};

TEST_F(TearDownBatch, AnUnloadTellsTheSceneRootsFirstAndLeavesKeptOnesOut) {
    GameObject& a = dying("a").gameObject();
    dying("a1", &a);
    dying("b");
    world().dontDestroyOnLoad(dying("kept").gameObject());
    world().unloadScene();
    EXPECT_EQ(log, (std::vector<std::string>{"told a b", "destroyed a", "destroyed a1", "destroyed b"}));
    EXPECT_EQ(world().objectCount(), 1u);
}

TEST_F(TearDownBatch, AFrameOfDestroysTellsEachTreeOnceAndTheDestroysItsCallbacksAddAfter) {
    GameObject& a = dying("a").gameObject();
    GameObject& a1 = dying("a1", &a).gameObject();
    dying("b").alsoDestroy = "c";
    dying("c");
    dying("d");
    world().destroy(&a1); // inside a, which goes too
    world().destroy(&a);
    world().destroy(world().find("b"));
    world().flushDestroyed();
    EXPECT_EQ(log, (std::vector<std::string>{"told a b", "destroyed a1", "destroyed a", "destroyed b", "told c",
                                             "destroyed c"}));
    EXPECT_EQ(world().objectCount(), 1u);
    world().flushDestroyed();
    EXPECT_EQ(log.size(), 6u) << "nothing to destroy, nothing told";
}

// More roots than the list had room for are made while the scene goes: every root there was is
// called back once, in order, and the debris goes with the scene.
TEST_F(TearDownBatch, AnUnloadWhoseDestroyCallbacksMakeObjectsStillTakesTheWholeScene) {
    std::vector<std::string> expected{"told"};
    for (int i = 0; i < 16; ++i) {
        const std::string name = "r" + std::to_string(i);
        dying(name).leavesDebris = true;
        expected.front() += " " + name;
        expected.push_back("destroyed " + name);
    }
    world().unloadScene();
    EXPECT_EQ(log, expected);
    EXPECT_EQ(world().objectCount(), 0u);
    EXPECT_EQ(world().find("debris of r0"), nullptr);
}

} // namespace
