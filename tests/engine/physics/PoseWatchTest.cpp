// PoseWatch: a chain of one, two or three objects, each edit code may make along it, and
// whether the watch notices it (only links below the stopping object count).

#include "PhysicsFixture.h"

#include "engine/physics/PoseWatch.h"

#include <functional>

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

class PoseWatchTest : public PhysicsFixture {};

// Each case builds a fresh Top, Middle, Leaf chain, snapshots it with three watches that differ
// just in where they stop, makes one edit and asks each watch about it. Moving the top, for
// example, is seen by toRoot alone, while scaling the middle is seen by belowTop and toRoot.
TEST_F(PoseWatchTest, NoticesEveryEditAlongTheChainAndNothingElse) {
    struct Objects {
        GameObject& top;
        GameObject& middle;
        GameObject& leaf;
        GameObject& other;
    };
    struct Case {
        const char* name;
        std::function<void(Objects&)> edit;
        bool changedBelowTop;    // watched up to (not including) the top
        bool changedToTheRoot;   // watched all the way up
        bool changedOfLeafAlone; // watched up to (not including) the middle
    } cases[] = {
        {"nothing", [](Objects&) {}, false, false, false},
        {"the same position written again", [](Objects& o) { o.leaf.transform().setLocalPosition({1, 2, 0}); }, false, false, false},
        {"the leaf moved", [](Objects& o) { o.leaf.transform().setLocalPosition({1, 3, 0}); }, true, true, true},
        {"the leaf's depth only", [](Objects& o) { o.leaf.transform().setLocalPosition({1, 2, 5}); }, false, false, false},
        {"the leaf turned", [](Objects& o) { o.leaf.transform().setLocalRotation(30); }, true, true, true},
        {"the middle scaled", [](Objects& o) { o.middle.transform().setLocalScale({2, 1, 1}); }, true, true, false},
        {"the top moved", [](Objects& o) { o.top.transform().setLocalPosition({0, 1, 0}); }, false, true, false},
        {"another object moved", [](Objects& o) { o.other.transform().setLocalPosition({4, 4, 0}); }, false, false, false},
        {"the leaf put under another", [](Objects& o) { o.leaf.setParent(&o.other, false); }, true, true, true},
        {"the middle put at the top", [](Objects& o) { o.middle.setParent(nullptr, false); }, true, true, false},
    };
    for (const Case& c : cases) {
        GameObject& top = object("Top", {0, 0});
        GameObject& middle = object("Middle", {1, 0}, &top);
        GameObject& leaf = object("Leaf", {2, 2}, &middle);
        // Pins the leaf's local position to the value that the "same position" and "depth only"
        // rows build on, so the first of them changes nothing and the second differs in z alone,
        // which the watch ignores.
        leaf.transform().setLocalPosition({1, 2, 0});
        Objects o{top, middle, leaf, object("Other", {5, 5})};
        PoseWatch belowTop, toRoot, leafAlone;
        belowTop.snapshot(leaf, &top);
        toRoot.snapshot(leaf, nullptr);
        leafAlone.snapshot(leaf, &middle);
        ASSERT_FALSE(belowTop.empty() || toRoot.empty() || leafAlone.empty()) << c.name;
        c.edit(o);
        EXPECT_EQ(belowTop.changed(), c.changedBelowTop) << c.name;
        EXPECT_EQ(toRoot.changed(), c.changedToTheRoot) << c.name;
        EXPECT_EQ(leafAlone.changed(), c.changedOfLeafAlone) << c.name;
        toRoot.snapshot(leaf, nullptr);
        EXPECT_FALSE(toRoot.changed()) << c.name << ": a fresh look sees no change";
        // The roots are collected before the first destroy, since an edit may have put the leaf
        // under Other or made Middle a root of its own. In the remaining cases Top is listed three
        // times, so destroy has to accept the same object repeatedly.
        for (GameObject* root : {&top, &o.middle.root(), &o.leaf.root(), &o.other}) world().destroy(root);
        steps(1);
    }
}

TEST_F(PoseWatchTest, AnObjectWatchedUpToItselfHasNothingToWatch) {
    GameObject& o = object("Body", {1, 1});
    PoseWatch w;
    // Start and stop are the same object, so no link is recorded and the move below goes
    // unnoticed. Passing nullptr later watches the same object up to its root, and the watch is no
    // longer empty.
    w.snapshot(o, &o);
    EXPECT_TRUE(w.empty());
    o.transform().setLocalPosition({3, 3, 0});
    EXPECT_FALSE(w.changed());
    w.snapshot(o, nullptr);
    EXPECT_FALSE(w.empty());
    w.clear();
    EXPECT_TRUE(w.empty());
    EXPECT_FALSE(w.changed());
}

} // namespace
