// Many siblings destroyed in one frame: each destroy callback sees the objects destroyed before
// it already gone (from their parent's children, from the scene's roots, from lookups by name),
// and the rest in their order, whatever order they were destroyed in; so do the callbacks that
// move a sibling elsewhere meanwhile.

#include "support/TestEngine.h"

#include "engine/core/Reflect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string>* g_seen = nullptr;

// Notes, as it is destroyed, the siblings it sees in its list and, where they differ from those
// others, the ones a lookup finds (no longer itself: it is inactive from its destroy on).
struct SiblingWatcher : Component {
    std::string moveAway; // a sibling this one's destroy moves under the object "Elsewhere"
    void onDestroyed() override {
        GameObject& self = gameObject();
        const auto& list = self.parent() ? self.parent()->children() : self.world().sceneRoots();
        std::string listed, found;
        for (const auto& o : list)
            if (o->name().size() == 1) listed += o->name();
        for (char name = 'a'; name <= 'f'; ++name)
            if (self.world().find(std::string(1, name))) found += name;
        std::string others = listed;
        std::erase(others, self.name()[0]);
        g_seen->push_back(self.name() + ":" + listed + (others == found ? "" : " found " + found));
        if (!moveAway.empty())
            if (GameObject* o = self.world().find(moveAway)) o->setParent(self.world().find("Elsewhere"));
    }
    static void describe(TypeBuilder<SiblingWatcher>& t) { t.field("moveAway", &SiblingWatcher::moveAway); }
};

struct Case {
    bool underParent; // siblings a..f under one parent, or roots of the scene
    std::string destroyed;
    std::string moveAway; // set on the first one destroyed
    std::vector<std::string> seen;
    std::string left;
};

class DestroyManyTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        g_seen = &seen;
        ComponentRegistry::instance().add<SiblingWatcher>();
        eng.start();
    }
    void TearDown() override { g_seen = nullptr; }
    std::vector<std::string> seen;
    testing_support::TestEngine eng{"destroy-many"};
};

TEST_P(DestroyManyTest, EachCallbackSeesTheEarlierOnesGone) {
    const Case& c = GetParam();
    World& world = eng->world();
    world.createObject("Elsewhere");
    GameObject* parent = c.underParent ? &world.createObject("Parent") : nullptr;
    for (char name = 'a'; name <= 'f'; ++name) world.createObject(std::string(1, name), parent).addComponent<SiblingWatcher>();
    eng.frames(1);
    for (char name : c.destroyed) {
        GameObject* o = world.find(std::string(1, name));
        ASSERT_NE(o, nullptr) << name;
        if (name == c.destroyed.front()) o->getComponent<SiblingWatcher>()->moveAway = c.moveAway;
        world.destroy(o);
    }
    eng.frames(1);
    EXPECT_EQ(seen, c.seen);
    std::string left;
    const auto& list = parent ? parent->children() : world.sceneRoots();
    for (const auto& o : list)
        if (o->name().size() == 1) left += o->name();
    EXPECT_EQ(left, c.left);
    for (char name : c.destroyed) EXPECT_EQ(world.findIncludingInactive(std::string(1, name)), nullptr) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Orders, DestroyManyTest,
    testing::Values(Case{true, "abcdef", "", {"a:abcdef", "b:bcdef", "c:cdef", "d:def", "e:ef", "f:f"}, ""},
                    Case{true, "fedcba", "", {"f:abcdef", "e:abcde", "d:abcd", "c:abc", "b:ab", "a:a"}, ""},
                    Case{true, "ebd", "", {"e:abcdef", "b:abcdf", "d:acdf"}, "acf"},
                    Case{false, "acef", "", {"a:abcdef", "c:bcdef", "e:bdef", "f:bdf"}, "bd"},
                    Case{false, "fdb", "", {"f:abcdef", "d:abcde", "b:abce"}, "ace"},
                    // The first destroy moves c away: the later ones no longer list it, though
                    // a lookup still finds it where it went.
                    Case{true, "bd", "c", {"b:abcdef", "d:adef found acef"}, "aef"},
                    Case{false, "eb", "d", {"e:abcdef", "b:abcf found acdf"}, "acf"}));

} // namespace

namespace {

// Siblings with nothing to call back, destroyed together in any order: the rest stay in their
// order, seen the same through every way of reading the children, and lists they are moved to
// or created in meanwhile keep theirs.
TEST(DestroyMany, TheRestKeepTheirOrderWhateverTheOrderOfDestroying) {
    struct Order {
        std::string destroyed, left;
    };
    for (const Order& c : std::vector<Order>{{"02468", "13579"},
                                             {"97531", "02468"},
                                             {"5046", "123789"},
                                             {"0123456789", ""},
                                             {"9", "012345678"}}) {
        testing_support::TestEngine eng{"destroy-silent"};
        eng.start();
        World& world = eng->world();
        GameObject& parent = world.createObject("Parent");
        for (char name = '0'; name <= '9'; ++name) world.createObject(std::string(1, name), &parent);
        eng.frames(1);
        for (char name : c.destroyed) world.destroy(world.find(std::string(1, name)));
        eng.frames(1);
        std::string left, byIndex;
        for (const auto& o : parent.children()) left += o->name();
        for (size_t i = 0; i < parent.childCount(); ++i) byIndex += parent.child(i)->name();
        world.createObject("n", &parent); // after the holes: at the end
        const std::string& expected = c.left;
        EXPECT_EQ(left, expected) << c.destroyed;
        EXPECT_EQ(byIndex, expected) << c.destroyed;
        EXPECT_EQ(parent.children().back()->name(), "n") << c.destroyed;
        EXPECT_EQ(parent.childCount(), expected.size() + 1) << c.destroyed;
    }
}

// A child destroyed in the same frame as its parent, before it or after it; and objects moved
// between lists while others wait to be destroyed.
TEST(DestroyMany, ParentsChildrenAndMovesInOneFrame) {
    testing_support::TestEngine eng{"destroy-tree"};
    eng.start();
    World& world = eng->world();
    GameObject& a = world.createObject("A");
    GameObject& b = world.createObject("B");
    GameObject& c = world.createObject("C");
    world.createObject("a1", &a);
    world.createObject("b1", &b);
    world.createObject("b2", &b);
    GameObject& c1 = world.createObject("c1", &c);
    eng.frames(1);
    world.destroy(world.find("a1"));
    world.destroy(&a);
    world.destroy(&b);
    world.destroy(world.find("b2"));
    world.flushDestroyed();
    c1.setParent(nullptr);
    world.dontDestroyOnLoad(c);
    std::string roots, kept;
    for (const auto& o : world.sceneRoots()) roots += o->name() + " ";
    for (const auto& o : world.keptRoots()) kept += o->name() + " ";
    EXPECT_EQ(roots, "c1 ");
    EXPECT_EQ(kept, "C ");
    for (const char* gone : {"A", "a1", "B", "b1", "b2"}) EXPECT_EQ(world.findIncludingInactive(gone), nullptr) << gone;
    EXPECT_EQ(world.objectCount(), 2u);
}

} // namespace
