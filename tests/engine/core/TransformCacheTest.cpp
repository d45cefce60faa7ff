// A transform keeps its world matrix between edits. Each case edits a warmed-up chain (every
// answer already asked for) and expects exactly the floats of a twin chain that had the same
// edit and was never asked before, and different floats from before the edit.

#include "support/TestEngine.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace engine;

namespace {

// grand > parent > child, and a root beside them, placed with rotations, mirrored and
// non-uniform scales and z so that every term of the composition counts.
struct Chain {
    GameObject *grand, *parent, *child, *other;
    // Objects are made from the top down because each one is passed its parent on creation. The
    // struct holds plain pointers and the world owns the objects, so many chains with the same
    // names can stand in one world, and they outlive the Chain that made them.
    explicit Chain(World& w) {
        grand = &w.createObject("grand");
        parent = &w.createObject("parent", grand);
        child = &w.createObject("child", parent);
        other = &w.createObject("other");
        grand->transform().setLocalPosition({1.5f, -2, 3});
        grand->transform().setLocalRotation(33);
        grand->transform().setLocalScale({2, -1.5f, 0.5f});
        parent->transform().setLocalPosition({0.25f, 4, -1});
        parent->transform().setLocalRotation(-71);
        parent->transform().setLocalScale({0.7f, 1.3f, 2});
        child->transform().setLocalPosition({-3, 0.5f, 2});
        child->transform().setLocalRotation(12.5f);
        other->transform().setLocalPosition({5, 6, 7});
        other->transform().setLocalRotation(140);
        other->transform().setLocalScale({1.1f, 0.9f, 1});
    }
    std::vector<GameObject*> all() const { return {grand, parent, child, other}; }
};

// Everything a reader may ask of a transform, as floats.
std::vector<float> answers(const Transform& t) {
    // The results are compared with exact equality, so both sides must come from the same
    // arithmetic; a tolerance could hide a matrix that was only nearly up to date.
    const Affine2 m = t.localToWorld();
    const Vec3 p = t.position(), s = t.lossyScale();
    const Vec2 q = t.transformPoint({0.3f, -0.7f}), r = t.inverseTransformPoint({2, 1});
    return {m.a, m.b, m.c, m.d, m.tx, m.ty, p.x, p.y, p.z, t.rotation(), s.x, s.y, s.z, q.x, q.y, r.x, r.y};
}

// Asks all four objects, which also fills what their transforms keep. All four are needed because
// an edit may show only in one of them: putting the root under the chain changes the answers of
// `other` alone.
std::vector<std::vector<float>> answers(const Chain& c) {
    std::vector<std::vector<float>> out;
    for (GameObject* o : c.all()) out.push_back(answers(o->transform()));
    return out;
}

class TransformCacheTest : public ::testing::Test {
protected:
    void SetUp() override { eng.start(); }
    testing_support::TestEngine eng{"transform-cache"};
};

TEST_F(TransformCacheTest, AKeptMatrixIsTheCompositionOfTheLocalOnes) {
    Chain c(eng->world());
    auto local = [](const GameObject* o) {
        const Transform& t = o->transform();
        return Affine2::trs(t.localPosition().xy(), t.localRotation(), t.localScale().xy());
    };
    // The grouping matters: float products are not associative, and the exact comparison below
    // needs the same order as a parent's finished world matrix times the child's local one.
    const Affine2 expected = (local(c.grand) * local(c.parent)) * local(c.child);
    for (int ask = 0; ask < 2; ++ask) { // worked out, then kept
        const Affine2 m = c.child->transform().localToWorld();
        EXPECT_EQ(std::vector<float>({m.a, m.b, m.c, m.d, m.tx, m.ty}),
                  std::vector<float>({expected.a, expected.b, expected.c, expected.d, expected.tx, expected.ty}));
        const Vec3 p = c.child->transform().position();
        // The position is checked as the parents' matrix applied to the child's local position, a
        // separate route from the translation part of the child's own matrix.
        const Vec2 xy = (local(c.grand) * local(c.parent)).apply(c.child->transform().localPosition().xy());
        EXPECT_EQ(p.x, xy.x);
        EXPECT_EQ(p.y, xy.y);
        // From the child up: 2 * 2 = 4, plus the parent's -1 gives 3, times the grandparent's 0.5
        // gives 1.5, plus its 3 gives 4.5.
        EXPECT_EQ(p.z, 3 + (-1 + 2 * 2.f) * 0.5f); // each parent scales what lies below and adds its z
    }
}

struct EditCase {
    const char* label;
    std::function<void(Chain&)> edit;
};

// The edits cover the object's own local and world setters, changes to the objects above it, and
// changes of parent. An edit that failed to reach the kept matrices below it would leave the warm
// chain with its old floats while the twin worked out new ones.
TEST_F(TransformCacheTest, EveryEditIsSeenByTheObjectAndEverythingUnderIt) {
    const EditCase cases[] = {
        {"local position", [](Chain& c) { c.child->transform().setLocalPosition({2, 2, 2}); }},
        {"local rotation", [](Chain& c) { c.child->transform().setLocalRotation(-40); }},
        {"local scale", [](Chain& c) { c.child->transform().setLocalScale({3, 0.5f, 2}); }},
        {"world position", [](Chain& c) { c.child->transform().setPosition({-4, 1, 0.5f}); }},
        {"world rotation", [](Chain& c) { c.child->transform().setRotation(200); }},
        {"translated", [](Chain& c) { c.child->transform().translate({0.5f, -0.25f, 1}); }},
        {"parent moved", [](Chain& c) { c.parent->transform().setPosition({9, -9, 1}); }},
        {"grandparent turned", [](Chain& c) { c.grand->transform().setLocalRotation(-15); }},
        {"grandparent turned in the world", [](Chain& c) { c.grand->transform().setRotation(91); }},
        {"grandparent scaled", [](Chain& c) { c.grand->transform().setLocalScale({1, 1, 3}); }},
        {"re-parented keeping its pose", [](Chain& c) { c.child->setParent(c.other); }},
        {"re-parented as it was", [](Chain& c) { c.child->setParent(c.other, false); }},
        {"made a root", [](Chain& c) { c.parent->setParent(nullptr, false); }},
        {"root put under the chain", [](Chain& c) { c.other->setParent(c.child, false); }},
    };
    for (const EditCase& k : cases) {
        // A fresh pair for each case, so no edit builds on an earlier one. Only `warm` is asked
        // before the edit; asking `twin` here as well would give both the same outdated answers
        // and hide the failure.
        Chain warm(eng->world()), twin(eng->world());
        const auto before = answers(warm);
        k.edit(warm);
        k.edit(twin);
        const auto after = answers(warm);
        EXPECT_EQ(after, answers(twin)) << k.label;
        EXPECT_NE(after, before) << k.label << ": the edit changes nothing, so the case proves nothing";
        EXPECT_EQ(answers(warm), after) << k.label << ": asked again";
    }
}

TEST_F(TransformCacheTest, ACopyIsPlacedWhereItsNewParentPutsIt) {
    Chain c(eng->world());
    // The result is dropped on purpose: the call makes the original keep its matrices before it is
    // copied, so a copy that took them along would show the old parent's placement.
    answers(c);
    GameObject* copy = eng->world().instantiate(*c.child, c.other);
    ASSERT_NE(copy, nullptr);
    Chain twin(eng->world());
    // Passing false keeps the local values and lets the world pose change, which is what the copy
    // is expected to do under its new parent.
    twin.child->setParent(twin.other, false);
    EXPECT_EQ(answers(copy->transform()), answers(twin.child->transform()));
    EXPECT_EQ(answers(c.child->transform()), answers(Chain(eng->world()).child->transform())) << "the original stays";
}

} // namespace
