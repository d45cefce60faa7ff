/*
 * Builds small object trees in a running engine and checks what lookups, component queries,
 * transforms, copies and destruction report after each change. Most tests follow one path: create
 * objects through the world, change the tree, then compare the answers with the objects' own
 * addresses. Destroys issued through the world are deferred, so those tests run frames before
 * expecting an object to be gone. Later tests repeat lookups while names, parents and active flags
 * change, so that an answer remembered from before a change would show up as a failure. The last
 * test compares componentCast with dynamic_cast for components that carry a second base class.
 */
#include "support/TestEngine.h"

#include "engine/core/Reflect.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The described fields cover a plain value, a reference to an object and a reference to another
// component, so the copy test can check each kind.
struct Marker : Component {
    int value = 0;
    Ref<GameObject> other;
    Ref<Marker> sibling;
    static void describe(TypeBuilder<Marker>& t) {
        t.field("value", &Marker::value).field("other", &Marker::other).field("sibling", &Marker::sibling);
    }
};
// Being final, it can have no subclass, yet a query for Marker must still return it. It adds no
// fields, and the describe it inherits is the one written for Marker.
struct Special final : Marker {};

// GoogleTest constructs the fixture anew for each test, so objects and scenes made by one test are
// not there for the next.
class HierarchyTest : public ::testing::Test {
protected:
    void SetUp() override { eng.start(); }
    World& world() { return eng->world(); }
    testing_support::TestEngine eng{"hierarchy"};
};

TEST_F(HierarchyTest, PathsNamesAndTagsFindObjects) {
    GameObject& canvas = world().createObject("Canvas");
    GameObject& paused = world().createObject("PausedWindow", &canvas);
    GameObject& batch2 = world().createObject("batch2", &paused);
    // batch2 keeps its own active flag here; it is hidden from lookups by name and by tag because
    // its parent is off.
    paused.setActive(false);
    batch2.setTag("Special");

    EXPECT_EQ(world().find("Canvas/PausedWindow/batch2"), &batch2) << "paths go through inactive objects";
    EXPECT_EQ(world().find("batch2"), nullptr) << "a name finds active objects only";
    EXPECT_EQ(world().findIncludingInactive("batch2"), &batch2);
    EXPECT_EQ(world().findWithTag("Special"), nullptr);
    paused.setActive(true);
    EXPECT_EQ(world().find("batch2"), &batch2);
    EXPECT_EQ(world().findWithTag("Special"), &batch2);
    EXPECT_EQ(canvas.find("PausedWindow/batch2"), &batch2);
    EXPECT_EQ(canvas.findDescendant("batch2"), &batch2);
    EXPECT_EQ(&batch2.root(), &canvas);
    // Depth counts the ancestors: Canvas is 0, PausedWindow 1, batch2 2.
    EXPECT_EQ(batch2.depth(), 2);
    EXPECT_EQ(batch2.path(), "Canvas/PausedWindow/batch2");
    EXPECT_EQ(world().find("Canvas/Nope"), nullptr);
}

TEST_F(HierarchyTest, AFinalComponentTypeIsFoundWhetherAddedByCodeReadFromAFileOrCopied) {
    // The scene text further down names its components by type, so both types are registered
    // before it is loaded.
    ComponentRegistry::instance().add<Marker>();
    ComponentRegistry::instance().add<Special>();
    GameObject& a = world().createObject("a");
    a.addComponent<Marker>();
    auto& s = a.addComponent<Special>();
    EXPECT_EQ(a.getComponent<Special>(), &s);
    // The Marker added first must not slip into this list, although Special derives from it.
    EXPECT_EQ(a.getComponents<Special>(), std::vector<Special*>{&s});
    EXPECT_EQ(a.getComponents<Marker>().size(), 2u) << "the base still finds the final type";
    GameObject* copy = world().instantiate(a);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->getComponent<Special>(), nullptr);
    EXPECT_NE(copy->getComponent<Special>(), &s);
    // The Special entry gives no value, so the 0 expected below is the field's default; the 4
    // belongs to the Marker listed before it.
    eng.write("scenes/f.json", R"({"objects": [{"name": "F", "components": [{"type": "Marker", "value": 4}, {"type": "Special"}]}]})");
    std::string error;
    ASSERT_TRUE(eng->scenes().loadNow("f", &error)) << error;
    Special* loaded = world().find("F")->getComponent<Special>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->value, 0);
    EXPECT_EQ(world().find("F")->getComponent<Marker>()->value, 4) << "the plain Marker comes first";
}

TEST_F(HierarchyTest, ActiveInHierarchyFollowsEveryAncestor) {
    GameObject& a = world().createObject("a");
    GameObject& b = world().createObject("b", &a);
    GameObject& c = world().createObject("c", &b);
    a.setActive(false);
    EXPECT_TRUE(c.activeSelf());
    EXPECT_FALSE(c.activeInHierarchy());
    b.setActive(false);
    // Switching a back on is not enough, since b was switched off meanwhile: c follows its whole
    // chain of ancestors, not the last change made.
    a.setActive(true);
    EXPECT_FALSE(c.activeInHierarchy());
    b.setActive(true);
    EXPECT_TRUE(c.activeInHierarchy());
}

TEST_F(HierarchyTest, ComponentQueriesSearchSelfChildrenAndParents) {
    GameObject& root = world().createObject("root");
    GameObject& mid = world().createObject("mid", &root);
    GameObject& leaf = world().createObject("leaf", &mid);
    auto& m = mid.addComponent<Marker>();
    auto& s = leaf.addComponent<Special>();
    EXPECT_EQ(root.getComponentInChildren<Marker>(), &m);
    EXPECT_EQ(root.getComponentInChildren<Special>(), &s);
    // Special is a Marker, so the leaf's own component answers before the search reaches the one
    // on mid.
    EXPECT_EQ(leaf.getComponentInParent<Marker>(), &s) << "self first";
    EXPECT_EQ(leaf.getComponentInParent<Special>(), &s);
    EXPECT_EQ(root.getComponentsInChildren<Marker>().size(), 2u);
    // Turning mid off hides its own component and the one on leaf below it; passing true to a
    // query brings both back.
    mid.setActive(false);
    EXPECT_EQ(root.getComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.getComponentInChildren<Marker>(true), &m);
    EXPECT_EQ(world().findObjectOfType<Special>(), nullptr);
    EXPECT_EQ(world().findObjectOfType<Special>(true), &s);
}

TEST_F(HierarchyTest, ParentMovesCarryToChildrenAndReparentingKeepsWorldPose) {
    GameObject& parent = world().createObject("parent");
    GameObject& child = world().createObject("child", &parent);
    child.transform().setLocalPosition({1, 0, 0});
    parent.transform().setPosition({10, 5, 0});
    parent.transform().setLocalRotation(90);
    parent.transform().setLocalScale({2, 2, 1});
    // The parent's scale applies first, then its rotation, then its position: (1, 0) doubles to
    // (2, 0), turns by 90 degrees to (0, 2), and moves by (10, 5) to (10, 7).
    Vec3 p = child.transform().position();
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 7, 1e-5);
    EXPECT_FLOAT_EQ(child.transform().rotation(), 90);

    GameObject& other = world().createObject("other");
    other.transform().setPosition({-3, 0, 0});
    // The new parent is neither turned nor scaled, so to stay in place the child needs local
    // position (13, 7), rotation 90 and scale 2. The tolerances allow for rounding in that
    // conversion.
    child.setParent(&other);
    Vec3 q = child.transform().position();
    EXPECT_NEAR(q.x, 10, 1e-4);
    EXPECT_NEAR(q.y, 7, 1e-4);
    EXPECT_NEAR(child.transform().rotation(), 90, 1e-4);
    EXPECT_NEAR(child.transform().lossyScale().x, 2, 1e-5);
    EXPECT_EQ(parent.childCount(), 0u);
}

TEST_F(HierarchyTest, MirroredParentMirrorsChildPositions) {
    GameObject& parent = world().createObject("vehicle");
    GameObject& child = world().createObject("arm", &parent);
    child.transform().setLocalPosition({2, 1, 0});
    // A scale of -1 on x flips the child's local (2, 1) to (-2, 1). Converting that same point
    // back into the child's space must give its origin.
    parent.transform().setLocalScale({-1, 1, 1});
    EXPECT_NEAR(child.transform().position().x, -2, 1e-6);
    Vec2 local = child.transform().inverseTransformPoint({-2, 1});
    EXPECT_NEAR(local.x, 0, 1e-6);
    EXPECT_NEAR(local.y, 0, 1e-6);
}

TEST_F(HierarchyTest, CopiesAreDeepAndPointInsideReferencesAtTheCopies) {
    GameObject& source = world().createObject("vehicle");
    GameObject& body = world().createObject("Body", &source);
    GameObject& outside = world().createObject("ground");
    auto& m = source.addComponent<Marker>();
    m.value = 7;
    m.other = &body;
    auto& bm = body.addComponent<Marker>();
    bm.other = &outside;
    // This reference runs from child to parent, against the order of the tree, so it can be
    // redirected only if the copy of the parent's component is known when the child's is fixed up.
    bm.sibling = &m;

    GameObject* copy = world().instantiate(source);
    ASSERT_NE(copy, nullptr);
    GameObject* copyBody = copy->find("Body");
    ASSERT_NE(copyBody, nullptr);
    auto* cm = copy->getComponent<Marker>();
    auto* cbm = copyBody->getComponent<Marker>();
    EXPECT_EQ(cm->value, 7);
    EXPECT_EQ(cm->other.get(), copyBody) << "inside reference follows the copy";
    EXPECT_EQ(cbm->other.get(), &outside) << "outside reference is kept";
    EXPECT_EQ(cbm->sibling.get(), cm);
}

TEST_F(HierarchyTest, HandlesReadEmptyAfterDestroyOfAnAncestor) {
    GameObject& a = world().createObject("a");
    GameObject& b = world().createObject("b", &a);
    auto& m = b.addComponent<Marker>();
    Ref<GameObject> rb(b);
    // Neither handle refers to the object being destroyed: one holds its child and the other a
    // component on that child, so both must be emptied by the destruction of the ancestor.
    Ref<Marker> rm(m);
    world().destroy(&a);
    eng.frames(1);
    EXPECT_FALSE(rb);
    EXPECT_FALSE(rm);
    EXPECT_EQ(world().find("a"), nullptr);
}

TEST_F(HierarchyTest, DelayedDestroyWaitsForGameTime) {
    GameObject& a = world().createObject("a");
    Ref<GameObject> ra(a);
    world().destroy(&a, 0.5f);
    // After 29 frames the half second has not yet passed, and after 31 it has. Frame 30 is left
    // unchecked, as the delay runs out close to it.
    eng.frames(29);
    EXPECT_TRUE(ra);
    eng.frames(2);
    EXPECT_FALSE(ra);
}

TEST_F(HierarchyTest, ChildCountDropsOnceTheDestroyedChildIsGone) {
    GameObject& holder = world().createObject("holder");
    world().createObject("x", &holder);
    world().destroy(holder.child(0));
    // The destroy is only queued at this point, so the child still counts until the next frame.
    EXPECT_EQ(holder.childCount(), 1u);
    eng.frames(1);
    EXPECT_EQ(holder.childCount(), 0u);
}

TEST_F(HierarchyTest, KeptObjectsSurviveSceneLoadsAndAreFound) {
    eng.write("scenes/one.json", R"({"objects": [{"name": "inOne"}]})");
    eng.write("scenes/two.json", R"({"objects": [{"name": "inTwo"}]})");
    ASSERT_TRUE(eng->scenes().loadNow("one"));
    // Created after scene one is loaded, so without the next call it would be in line to go with
    // that scene, as inOne does.
    GameObject& music = world().createObject("loadedMusic");
    world().dontDestroyOnLoad(music);
    Ref<GameObject> keep(music);
    ASSERT_TRUE(eng->scenes().loadNow("two"));
    EXPECT_TRUE(keep);
    EXPECT_EQ(world().find("loadedMusic"), &music);
    EXPECT_EQ(world().find("inOne"), nullptr);
    EXPECT_NE(world().find("inTwo"), nullptr);
}

TEST_F(HierarchyTest, SendMessageCallsTheNamedOperation) {
    struct Receiver : Component {
        int calls = 0;
        std::string last;
        void ping() { ++calls; }
        void say(std::string s) { last = std::move(s); }
        static void describe(TypeBuilder<Receiver>& t) { t.op("ping", &Receiver::ping).op("say", &Receiver::say); }
    };
    GameObject& o = world().createObject("o");
    auto& r = o.addComponent<Receiver>();
    // The capture has to exist before the unknown operation is sent, as the last check looks for
    // the error logged by that call.
    LogCapture log;
    EXPECT_TRUE(o.sendMessage("ping"));
    EXPECT_TRUE(o.sendMessage("say", std::string("hi")));
    // An unknown name returns false and logs an error that contains the name.
    EXPECT_FALSE(o.sendMessage("nothing"));
    EXPECT_EQ(r.calls, 1);
    EXPECT_EQ(r.last, "hi");
    EXPECT_TRUE(log.contains(LogLevel::Error, "nothing"));
}

} // namespace

namespace {

TEST_F(HierarchyTest, RepeatedLookupsFollowEveryChangeOfTheScene) {
    GameObject& canvas = world().createObject("Canvas");
    // This miss comes before the object exists; a remembered "not found" must not outlive the
    // creation on the next line.
    EXPECT_EQ(world().find("Window"), nullptr);
    GameObject& window = world().createObject("Window", &canvas);
    EXPECT_EQ(world().find("Window"), &window) << "placed";
    window.setActive(false);
    EXPECT_EQ(world().find("Window"), nullptr) << "deactivated";
    EXPECT_EQ(world().find("Canvas/Window"), &window);
    window.setActive(true);
    window.setName("Pane");
    EXPECT_EQ(world().find("Window"), nullptr) << "renamed";
    EXPECT_EQ(world().find("Pane"), &window);
    GameObject& other = world().createObject("Other");
    window.setParent(&other);
    EXPECT_EQ(world().find("Canvas/Pane"), nullptr) << "moved";
    EXPECT_EQ(world().find("Other/Pane"), &window);
    // Created before the twin so that it stands earlier among the roots. Once renamed it wins over
    // the twin, although the twin had the name first.
    GameObject& first = world().createObject("First");
    world().destroy(&window);
    eng.frames(1);
    EXPECT_EQ(world().find("Pane"), nullptr) << "destroyed";
    GameObject& twin = world().createObject("Pane");
    EXPECT_EQ(world().find("Pane"), &twin);
    first.setName("Pane");
    EXPECT_EQ(world().find("Pane"), &first) << "the first in listing order wins";
}

// Several objects of one name: the answer is the first a depth-first walk of the listing meets.
TEST_F(HierarchyTest, SharedNamesAnswerInListingOrderThroughMovesKeepsAndDestroys) {
    GameObject& a = world().createObject("A");
    GameObject& b = world().createObject("B");
    GameObject& deep = world().createObject("Twin", &world().createObject("Mid", &a));
    GameObject& shallow = world().createObject("Twin", &b);
    EXPECT_EQ(world().find("Twin"), &deep) << "deep in an earlier root comes before shallow in a later one";
    deep.setParent(&b);
    EXPECT_EQ(world().find("Twin"), &shallow) << "moved to the end of B's children";
    world().dontDestroyOnLoad(a);
    // This puts the twins in different lists: shallow now sits under a kept root, while deep stays
    // under B in the scene.
    shallow.setParent(&a);
    EXPECT_EQ(world().find("Twin"), &deep) << "kept roots come after the scene's";
    b.setActive(false);
    EXPECT_EQ(world().find("Twin"), &shallow);
    EXPECT_EQ(world().findIncludingInactive("Twin"), &deep);
    // Takes Mid and shallow along with a. The remaining twin, deep, sits under the inactive b, so
    // only the lookup that includes inactive objects finds it.
    world().destroy(&a);
    eng.frames(1);
    EXPECT_EQ(world().find("Twin"), nullptr) << "a destroyed tree leaves the index with all its children";
    EXPECT_EQ(world().findIncludingInactive("Twin"), &deep);
    EXPECT_EQ(world().find("Mid"), nullptr);
}

// Two roots of one name: a path is tried from each in turn.
TEST_F(HierarchyTest, PathsTryEveryRootOfTheFirstName) {
    // This first root has no child, so a search that stopped at the first match for "Root" would
    // miss the leaf.
    world().createObject("Root");
    GameObject& second = world().createObject("Root");
    GameObject& leaf = world().createObject("Leaf", &second);
    EXPECT_EQ(world().find("Root/Leaf"), &leaf);
    // Inner does have a child called Leaf, but Inner lies below a root, so the path must not match
    // there.
    world().createObject("Leaf", &world().createObject("Inner", &leaf));
    EXPECT_EQ(world().find("Inner/Leaf"), nullptr) << "a path starts at a root";
}

// Whatever the walk could not reach, the index must not answer either: while a parent goes
// inactive, its components hear of it before the children's flags follow.
struct AsksForKid : Component {
    // A non-null marker that is compared but never dereferenced. It tells a callback that did not
    // run from one whose lookup returned null.
    GameObject* seen = reinterpret_cast<GameObject*>(1);
    void onDisabled() override { seen = gameObject().world().find("Kid"); }
};

TEST_F(HierarchyTest, ObjectsUnderAnObjectGoingInactiveAreHiddenFromItsCallbacks) {
    GameObject& parent = world().createObject("Parent");
    world().createObject("Kid", &parent);
    auto& asks = parent.addComponent<AsksForKid>();
    parent.setActive(false);
    EXPECT_EQ(asks.seen, nullptr);
}

// Children added to a placed tree and objects renamed before they are placed are found by their
// current names.
TEST_F(HierarchyTest, ChildrenAddedLaterAndNamesChangedBeforePlacementAreIndexed) {
    GameObject& holder = world().createObject("Holder");
    auto loose = world().makeDetached("Loose");
    loose->setName("Renamed");
    // Ownership passes to the holder, so the object is reached through the returned reference from
    // here on.
    GameObject& added = holder.addDetachedChild(std::move(loose));
    EXPECT_EQ(world().find("Holder/Renamed"), &added);
    EXPECT_EQ(world().findIncludingInactive("Renamed"), &added);
    EXPECT_EQ(world().findIncludingInactive("Loose"), nullptr);
    added.setName("Again");
    EXPECT_EQ(world().find("Holder/Again"), &added);
    EXPECT_EQ(world().findIncludingInactive("Renamed"), nullptr);
}

} // namespace

namespace {

// Not a Component, so reaching it from a Component pointer takes a cast across to another base,
// which may change the address.
struct Listener {
    virtual ~Listener() = default;
    virtual int heard() const = 0;
};
// Its virtual table and three doubles take up room ahead of the Listener part in a class that
// lists it first.
struct Padding {
    virtual ~Padding() = default;
    double room[3]{};
};
struct Plain : Component {};
struct Hearing : Component, Listener {
    int heard() const override { return 1; }
};
struct HearingLater : Component, Padding, Listener { // the mixin further inside the object
    int heard() const override { return 2; }
};
// Gets Listener through its parent, so a cast must look beyond the bases a class names itself.
struct HearingChild : Hearing {};

TEST_F(HierarchyTest, ComponentCastsAgreeWithDynamicCastForEveryKindOfComponent) {
    GameObject& o = world().createObject("o");
    // A braced list is evaluated left to right, so the indexes match the order of adding: 0 Plain,
    // 1 Hearing, 2 HearingLater, 3 HearingChild, 4 HearingLater again.
    std::vector<Component*> all{&o.addComponent<Plain>(), &o.addComponent<Hearing>(), &o.addComponent<HearingLater>(),
                                &o.addComponent<HearingChild>(), &o.addComponent<HearingLater>()};
    for (int round = 0; round < 2; ++round) // the second round answers from what the first learned
        for (Component* c : all) {
            // Comparing addresses also checks the offset to the Listener part, which can differ
            // between classes; for Plain both casts must give null.
            EXPECT_EQ(componentCast<Listener>(c), dynamic_cast<Listener*>(c));
            EXPECT_EQ(componentCast<Hearing>(c), dynamic_cast<Hearing*>(c));
            EXPECT_EQ(componentCast<const Listener>(static_cast<const Component*>(c)), dynamic_cast<const Listener*>(c));
        }
    // A virtual call through the cast pointer gives 2 only if the pointer really lands on the
    // Listener part.
    EXPECT_EQ(componentCast<Listener>(all[2])->heard(), 2);
    // Four of the five components count; Plain has no Listener.
    EXPECT_EQ(o.getComponents<Listener>().size(), 4u);
    EXPECT_EQ(o.getComponent<Hearing>(), all[1]) << "a subclass counts, in order";
    EXPECT_EQ(componentCast<Listener>(static_cast<Component*>(nullptr)), nullptr);
}

} // namespace
