/*
 * Checks that kept name lookups agree with a fresh find after every kind of change to the object
 * tree. The caches hold an answer together with the world's find version and work it out again
 * when that version differs, so the version must move whenever find could answer differently. The
 * main test fills the caches on a fresh tree, applies one change and compares. The others check
 * that harmless calls leave the version alone, that worlds never share one, and that child,
 * component and copied caches notice what concerns them.
 */
#include "support/TestEngine.h"

#include "engine/core/CachedFind.h"
#include "engine/core/Reflect.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The least a component needs to be added to an object and looked up by type.
struct Tally final : Component {
    int value = 0;
    static void describe(TypeBuilder<Tally>& t) { t.field("value", &Tally::value); }
};

// Canvas/Window/Time, Canvas/Other, Level/Time (hidden), Level/Board: two objects share the
// name "Time", so which one a name finds depends on listing order and on what is shown.
struct Tree {
    explicit Tree(World& w)
        : world(w), canvas(w.createObject("Canvas")), window(w.createObject("Window", &canvas)),
          time(w.createObject("Time", &window)), other(w.createObject("Other", &canvas)), level(w.createObject("Level")),
          levelTime(w.createObject("Time", &level)), board(w.createObject("Board", &level)) {
        // While this one is hidden, the plain name "Time" finds the one under Window; showing it
        // is one of the changes.
        levelTime.setActive(false);
    }
    World& world;
    // Members are initialised in the order declared here, so a parent must stand before its
    // children. The same order decides how the objects are created and listed.
    GameObject &canvas, &window, &time, &other, &level, &levelTime, &board;
};

// "Ghost" matches nothing at first, and several changes bring it into being, so a kept answer of
// "not found" has to be dropped as well.
const std::vector<std::string> kLookups = {"Time", "Window", "Other", "Board", "Ghost", "Canvas/Window/Time",
                                           "Level/Time", "Canvas/Other", "Canvas/Ghost", "Level/Ghost/Time"};

// A change that find() depends on must be added to the list below to be covered; the text names
// the case when a check fails.
struct Change {
    const char* what;
    std::function<void(Tree&)> apply;
};

// Every kind of change find() depends on; each is applied to a fresh tree.
const std::vector<Change> kChanges = {
    {"an object created", [](Tree& t) { t.world.createObject("Ghost", &t.level); }},
    {"an object created where a name is already found", [](Tree& t) { t.world.createObject("Time"); }},
    {"a copy placed", [](Tree& t) { t.world.instantiate(t.canvas); }},
    {"a template-like tree adopted", [](Tree& t) { t.world.adopt(t.world.makeDetached("Ghost"), &t.canvas); }},
    {"a detached child added to a placed object", [](Tree& t) { t.canvas.addDetachedChild(t.world.makeDetached("Ghost")); }},
    {"an object destroyed", [](Tree& t) { t.world.destroy(&t.time); t.world.flushDestroyed(); }},
    {"a parent destroyed", [](Tree& t) { t.world.destroy(&t.canvas); t.world.flushDestroyed(); }},
    {"the scene unloaded", [](Tree& t) { t.world.unloadScene(); }},
    {"an object renamed", [](Tree& t) { t.other.setName("Ghost"); }},
    {"an object renamed to a name found elsewhere", [](Tree& t) { t.board.setName("Time"); }},
    {"an object hidden", [](Tree& t) { t.window.setActive(false); }},
    {"an object shown", [](Tree& t) { t.levelTime.setActive(true); }},
    {"a parent hidden", [](Tree& t) { t.canvas.setActive(false); }},
    {"an object moved under another parent", [](Tree& t) { t.levelTime.setParent(&t.window); }},
    {"an object moved to the top", [](Tree& t) { t.time.setParent(nullptr); }},
    {"an object moved behind its siblings", [](Tree& t) { t.window.setParent(&t.level); t.window.setParent(&t.canvas); }},
    {"a root kept across scene loads", [](Tree& t) { t.world.dontDestroyOnLoad(t.canvas); }},
};

class CachedFindTest : public ::testing::Test {
protected:
    void SetUp() override { eng.start(); }
    World& world() { return eng->world(); }
    testing_support::TestEngine eng{"cached-find"};
};

TEST_F(CachedFindTest, EveryChangeFindDependsOnMovesTheVersionAndTheKeptAnswersFollow) {
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.what);
        // An engine for each change, so no case sees the objects or the version left by the one
        // before.
        testing_support::TestEngine fresh("cached-find");
        World& world = fresh.start().world();
        Tree tree(world);
        // Some changes destroy the canvas. The Ref can tell, where tree.canvas would be left
        // dangling.
        const Ref<GameObject> canvas = &tree.canvas;
        std::vector<CachedFind> finds;
        std::vector<CachedChildFind> childFinds;
        for (const std::string& path : kLookups) {
            finds.emplace_back(path);
            // Drops the first path element: "Canvas/Window/Time" becomes "Window/Time". For a
            // plain name, find returns npos, and npos + 1 wraps to 0, so the whole name is kept.
            childFinds.emplace_back(path.substr(path.find('/') + 1));
        }
        for (size_t i = 0; i < kLookups.size(); ++i) {
            ASSERT_EQ(finds[i].get(world), world.find(kLookups[i])) << kLookups[i];
            // The answer is not needed yet; the call fills the cache, so that a stale answer could
            // show after the change.
            childFinds[i].get(tree.canvas);
        }
        // Taken after the tree is built, because building it moves the version too.
        const uint64_t before = world.findVersion();
        change.apply(tree);
        EXPECT_NE(world.findVersion(), before);
        // Asks the same cache objects again, now holding old answers, and takes an uncached find
        // as the truth.
        for (size_t i = 0; i < kLookups.size(); ++i) EXPECT_EQ(finds[i].get(world), world.find(kLookups[i])) << kLookups[i];
        if (GameObject* c = canvas.get())
            for (size_t i = 0; i < kLookups.size(); ++i) {
                const std::string below = kLookups[i].substr(kLookups[i].find('/') + 1);
                EXPECT_EQ(childFinds[i].get(*c), c->find(below)) << below;
            }
    }
}

TEST_F(CachedFindTest, LookupsAndFramesThatChangeNothingKeepTheVersion) {
    Tree tree(world());
    const uint64_t at = world().findVersion();
    world().find("Time");
    world().find("Level/Time");
    world().findIncludingInactive("Time");
    // Every call from here on either sets what is already so, or touches position and tag, which
    // find() does not read. If these moved the version, caches would be worked out again without
    // need.
    tree.time.setActive(true); // already shown
    tree.time.setParent(&tree.window);
    tree.time.transform().setLocalPosition({3, 4, 0});
    tree.time.setTag("Player");
    eng.frames(3);
    EXPECT_EQ(world().findVersion(), at) << "nothing find() reads changed, so what was kept still holds";
}

TEST_F(CachedFindTest, VersionsAreNeverSharedBetweenWorlds) {
    testing_support::TestEngine other("cached-find-other");
    other.start();
    // With a version in common, a cache filled in one world would hand out its object in the
    // other.
    EXPECT_NE(other->world().findVersion(), world().findVersion());
    EXPECT_NE(world().findVersion(), 0u);
}

TEST_F(CachedFindTest, AnAnswerKeptInOneWorldIsNotTakenForAnother) {
    world().createObject("Main");
    CachedFind main("Main");
    ASSERT_NE(main.get(world()), nullptr);
    testing_support::TestEngine other("cached-find-other");
    other.start();
    // The name exists only in the first world, so anything but null here would be a pointer into
    // the wrong one.
    EXPECT_EQ(main.get(other->world()), nullptr);
    // Creating the object moves this world's version, so the null kept a moment ago must give way
    // to it.
    GameObject& there = other->world().createObject("Main");
    EXPECT_EQ(main.get(other->world()), &there);
}

TEST_F(CachedFindTest, AChildFindAsksAgainBelowAnotherObject) {
    Tree tree(world());
    CachedChildFind time("Time");
    EXPECT_EQ(time.get(tree.window), &tree.time);
    // This object is hidden and found all the same, so a child lookup does not skip inactive
    // objects.
    EXPECT_EQ(time.get(tree.level), &tree.levelTime) << "same version, another object";
    // Time is a grandchild of the canvas, and a plain name matches direct children only.
    EXPECT_EQ(time.get(tree.canvas), nullptr);
}

TEST_F(CachedFindTest, AKeptComponentIsTheFirstOfItsTypeOnTheObjectFoundNow) {
    GameObject& main = world().createObject("Main");
    CachedComponent<Tally> tally("Main");
    // The object is found but has no Tally yet. This null must not stick once a component is
    // added, though the name still finds the same object.
    EXPECT_EQ(tally.get(world()), nullptr);
    Tally& first = main.addComponent<Tally>();
    EXPECT_EQ(tally.get(world()), &first) << "a component added to the object found";
    Tally& second = main.addComponent<Tally>();
    EXPECT_EQ(tally.get(world()), &first) << "a later one does not come first";
    world().destroy(&first);
    // Completes the destruction, so the first component is really gone before the next lookup.
    world().flushDestroyed();
    EXPECT_EQ(tally.get(world()), &second) << "the first one removed";
    // Frees the name while the old object still holds its second Tally, so a cache that stayed
    // with the old object would answer with that one.
    main.setName("Old");
    GameObject& replacement = world().createObject("Main");
    Tally& third = replacement.addComponent<Tally>();
    EXPECT_EQ(tally.get(world()), &third) << "another object found by the name";
}

TEST_F(CachedFindTest, ACopiedCacheWorksItsOwnAnswerOut) {
    Cached<int> kept;
    // Counts how often the answer is worked out and is itself the answer, so each expected value
    // tells whether the function ran: 1 and 1 again when kept, then 2 for the copy and 3 for the
    // new version.
    int computed = 0;
    EXPECT_EQ(kept.get(7, [&] { return ++computed; }), 1);
    EXPECT_EQ(kept.get(7, [&] { return ++computed; }), 1) << "same version: kept";
    Cached<int> copy = kept;
    EXPECT_EQ(copy.get(7, [&] { return ++computed; }), 2) << "a copy starts empty";
    EXPECT_EQ(kept.get(8, [&] { return ++computed; }), 3) << "another version: worked out again";
}

} // namespace
