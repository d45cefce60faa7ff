// A tree's stamp changes with every change of what the tree is made of, up through every
// ancestor, and with nothing else.

#include "support/TestEngine.h"

#include "engine/core/Reflect.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

using namespace engine;

namespace {

// The field is described for reflection, yet the "field written" case below expects that writing
// it leaves the stamp alone.
struct Part : Component {
    int value = 0;
    static void describe(TypeBuilder<Part>& t) { t.field("value", &Part::value); }
};

// root / branch / leaf, a hidden object under the branch, and a tree of its own beside them.
struct Trees {
    // Members are initialised in the order they are declared, and each initialiser uses earlier
    // ones: `world` must come before the objects, each parent before its children, and `leaf`
    // before `part`.
    World& world;
    GameObject& root = world.createObject("root");
    GameObject& branch = world.createObject("branch", &root);
    GameObject& leaf = world.createObject("leaf", &branch);
    GameObject& hidden = world.createObject("hidden", &branch);
    GameObject& other = world.createObject("other");
    Part& part = leaf.addComponent<Part>();
    explicit Trees(World& w) : world(w) { hidden.setActive(false); }
};

// One flag serves both root and branch, because the changes are made at or below the branch and a
// stamp has to reach each ancestor alike.
struct StampCase {
    std::string change;
    std::function<void(Trees&, testing_support::TestEngine&)> apply;
    bool changesRoot = true; // and `other` never changes
};
// GoogleTest finds this by argument lookup and prints the change in words when a case fails.
void PrintTo(const StampCase& c, std::ostream* os) { *os << c.change; }

class TreeStamp : public ::testing::TestWithParam<StampCase> {};

TEST_P(TreeStamp, FollowsWhatTheTreeIsMadeOf) {
    testing_support::TestEngine eng{"stamp"};
    eng.start();
    Trees t(eng->world());
    // A frame runs before the stamps are read, so that work left over from building the trees is
    // not counted as the effect of the change.
    eng.frames(1);
    const uint64_t root = t.root.treeStamp(), branch = t.branch.treeStamp(), other = t.other.treeStamp();
    GetParam().apply(t, eng);
    EXPECT_EQ(t.root.treeStamp() != root, GetParam().changesRoot) << GetParam().change;
    EXPECT_EQ(t.branch.treeStamp() != branch, GetParam().changesRoot) << GetParam().change;
    EXPECT_EQ(t.other.treeStamp(), other) << GetParam().change << ": a tree of its own";
}

using E = testing_support::TestEngine;
// Destroys take effect at a later flush, so those cases run a frame before the stamps are read
// again. "Sibling moved last" ends with the same children, but the leaf now follows `hidden`, so
// order counts too. The cases marked false show that positions, names, field values and setters
// that change nothing do not stamp; whoever keeps something by stamp must notice those another
// way.
INSTANTIATE_TEST_SUITE_P(
    Changes, TreeStamp,
    ::testing::Values(
        StampCase{"component added", [](Trees& t, E&) { t.leaf.addComponent<Part>(); }},
        StampCase{"component destroyed", [](Trees& t, E& e) { t.world.destroy(&t.part), e.frames(1); }},
        StampCase{"component disabled", [](Trees& t, E&) { t.part.setEnabled(false); }},
        StampCase{"object hidden", [](Trees& t, E&) { t.leaf.setActive(false); }},
        StampCase{"object shown", [](Trees& t, E&) { t.hidden.setActive(true); }},
        StampCase{"object created", [](Trees& t, E&) { t.world.createObject("new", &t.leaf); }},
        StampCase{"object copied in", [](Trees& t, E&) { t.world.instantiate(t.other, &t.leaf); }},
        StampCase{"object destroyed", [](Trees& t, E& e) { t.world.destroy(&t.leaf), e.frames(1); }},
        StampCase{"object moved out", [](Trees& t, E&) { t.leaf.setParent(nullptr); }},
        StampCase{"object moved in", [](Trees& t, E&) { t.world.createObject("loose").setParent(&t.leaf); }},
        StampCase{"sibling moved last", [](Trees& t, E&) { t.leaf.setParent(&t.root), t.leaf.setParent(&t.branch); }},
        StampCase{"object moved", [](Trees& t, E&) { t.leaf.transform().setLocalPosition({3, 4, 0}); }, false},
        StampCase{"object renamed", [](Trees& t, E&) { t.leaf.setName("renamed"); }, false},
        StampCase{"field written", [](Trees& t, E&) { t.part.value = 7; }, false},
        StampCase{"shown as it was", [](Trees& t, E&) { t.leaf.setActive(true), t.part.setEnabled(true); }, false},
        StampCase{"a frame", [](Trees&, E& e) { e.frames(2); }, false}),
    [](const ::testing::TestParamInfo<StampCase>& info) {
        // GoogleTest accepts only letters, digits and underscores here, and the names must be
        // unique: "object moved in" becomes "object_moved_in". The cast is needed because isalnum
        // is undefined for a negative char.
        std::string name;
        for (char c : info.param.change) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// The move has to stamp the old line of ancestors as well as the new one. Root is two levels above
// the leaf, so its stamp must change through the branch the leaf was taken from.
TEST(TreeStampMove, MovingBetweenTreesStampsBoth) {
    testing_support::TestEngine eng{"stamp"};
    eng.start();
    Trees t(eng->world());
    const uint64_t root = t.root.treeStamp(), other = t.other.treeStamp();
    t.leaf.setParent(&t.other);
    EXPECT_NE(t.root.treeStamp(), root) << "the tree it left";
    EXPECT_NE(t.other.treeStamp(), other) << "the tree it joined";
}

} // namespace
