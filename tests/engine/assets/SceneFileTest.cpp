/*
 * Checks how scene and template files become objects in the world, and what happens when a file is
 * wrong. Tests write small JSON files into the test engine's assets folder, load them by name and
 * compare the resulting objects with the text. One component type with a field of each tested kind
 * serves them all; it has to be registered before the first load, or its name would be unknown.
 * The error cases first load a good scene, so they can show that a failed load leaves it running.
 * The last tests cover nesting limits, paths that lead outside the folder, and when a scene switch
 * takes effect.
 */
#include "support/TestEngine.h"

#include "engine/core/Reflect.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

using namespace engine;
using namespace std::string_literals;

namespace {

// Files may give a value by name or by number, so the order matters: 1 reads as withRotor.
enum class Propulsion { withWheels, withRotor, underWater, boat, crane };
// The unnamed argument only selects the overload for this enum. The names must stay in the order
// of the enumerators, so that "boat" sits at index 3 like its value, and the array size must grow
// with them.
constexpr std::array<const char*, 5> enumNames(Propulsion) { return {"withWheels", "withRotor", "underWater", "boat", "crane"}; }

// A field that a file leaves out keeps the initial value given here, which is why a count not
// mentioned in the JSON starts at 0.
struct Everything : Component {
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string text;
    Propulsion kind = Propulsion::withWheels;
    Vec2 v2;
    Vec3 v3;
    Color color;
    Ref<GameObject> target;
    // A file spells this as the path of an object, and the reference ends up on that object's
    // Everything component. An object without one is a load error.
    Ref<Everything> peer;
    std::vector<Ref<GameObject>> wheels;
    std::vector<float> speeds;
    std::vector<Propulsion> kinds;
    AnimationCurve curve;
    TemplateRef spawn;
    Event onClick;
    // These strings are the keys used in the files and in error texts such as "Everything.count".
    // Renaming one breaks the JSON in the tests, not the compilation.
    static void describe(TypeBuilder<Everything>& t) {
        t.field("flag", &Everything::flag).field("count", &Everything::count).field("speed", &Everything::speed);
        t.field("text", &Everything::text).field("kind", &Everything::kind).field("v2", &Everything::v2);
        t.field("v3", &Everything::v3).field("color", &Everything::color).field("target", &Everything::target);
        t.field("peer", &Everything::peer).field("wheels", &Everything::wheels).field("speeds", &Everything::speeds);
        t.field("kinds", &Everything::kinds).field("curve", &Everything::curve).field("spawn", &Everything::spawn);
        t.field("onClick", &Everything::onClick);
        // Ops are what an event in a file can call by name: bump takes nothing, add receives the
        // entry's "arg".
        t.op("bump", &Everything::bump).op("add", &Everything::add);
    }
    void bump() { ++count; }
    void add(int n) { count += n; }
};

class SceneFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry is a single shared instance and this runs before each test, so adding a
        // type it already holds has to be harmless.
        ComponentRegistry::instance().add<Everything>();
        eng.start();
    }
    // Switches scenes at once, without waiting for a frame, so a test can look at the new world on
    // its next line.
    bool load(const std::string& name, std::string* error = nullptr) { return eng->scenes().loadNow(name, error); }
    testing_support::TestEngine eng{"scenefile"};
};

TEST_F(SceneFileTest, EveryFieldKindReadsFromItsSpelling) {
    eng.write("scenes/s.json", R"({"objects": [
      {"name": "Car", "tag": "Player", "layer": 3, "active": true,
       "transform": {"position": [1, 2, -10], "rotation": 30, "scale": [-1, 2]},
       "components": [{"type": "Everything", "flag": true, "count": 4, "speed": 2, "text": "hi",
         "kind": "boat", "v2": [1, 2], "v3": [1, 2], "color": "#ff000080",
         "target": "Car/Wheel", "peer": "Other", "wheels": ["Car/Wheel", "Other"], "speeds": [1, 2.5],
         "kinds": ["crane", 1], "curve": [[0, 0, 0, 1], [1, 1, 1, 0]], "spawn": "Crate",
         "onClick": [{"target": "Other", "op": "add", "arg": 3}, {"target": "Other", "op": "bump"}]}],
       "children": [{"name": "Wheel"}]},
      {"name": "Other", "components": [{"type": "Everything", "enabled": false}]}]})");
    std::string error;
    ASSERT_TRUE(load("s", &error)) << error;
    GameObject* car = eng->world().find("Car");
    ASSERT_NE(car, nullptr);
    auto* e = car->getComponent<Everything>();
    auto* other = eng->world().find("Other")->getComponent<Everything>();
    EXPECT_EQ(car->tag(), "Player");
    EXPECT_EQ(car->layer(), 3);
    EXPECT_EQ(car->transform().localPosition(), Vec3(1, 2, -10));
    // The file gives two numbers for the scale and the missing third becomes 1, so that depth is
    // not flattened. A plain Vec3 field given two numbers gets 0 instead, as checked below for v3.
    EXPECT_EQ(car->transform().localScale(), Vec3(-1, 2, 1));
    EXPECT_FLOAT_EQ(car->transform().localRotation(), 30);
    EXPECT_TRUE(e->flag);
    EXPECT_EQ(e->count, 4);
    EXPECT_EQ(e->kind, Propulsion::boat);
    EXPECT_EQ(e->v3, Vec3(1, 2, 0));
    EXPECT_FLOAT_EQ(e->color.r, 1);
    // The last two hex digits are the alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(e->color.a, 128 / 255.f, 1e-6);
    // The file's path "Car/Wheel" starts at the scene's top level, while find on the car starts
    // below it.
    EXPECT_EQ(e->target.get(), car->find("Wheel"));
    EXPECT_EQ(e->peer.get(), other) << "a reference may point forward in the file";
    ASSERT_EQ(e->wheels.size(), 2u);
    // The list mixes both spellings, the name "crane" and the number 1, and each item is read on
    // its own.
    EXPECT_EQ(e->kinds, (std::vector<Propulsion>{Propulsion::crane, Propulsion::withRotor}));
    EXPECT_FLOAT_EQ(e->curve.evaluate(0.5f), 0.5f);
    EXPECT_EQ(e->spawn.name, "Crate");
    EXPECT_FALSE(other->enabled());
    // Both entries of the list run on the other component: 0 + 3 from add, then 1 from bump, makes
    // 4. That component is disabled, so a disabled target still receives the calls.
    e->onClick.invoke();
    EXPECT_EQ(other->count, 4);
}

TEST_F(SceneFileTest, TemplateInstancesTakeOverridesAndKeepTheirOwnReferences) {
    // The target path is written from the template's root, without the root's name, so it stays
    // right when a copy is renamed.
    eng.write("templates/Window.json", R"({"name": "Window",
        "components": [{"type": "Everything", "target": "Frame/Close", "count": 1}],
        "children": [{"name": "Frame", "children": [{"name": "Close"}, {"name": "Title"}]}]})");
    // Override keys are paths below the placed copy, and "." is its root. Only the fields named
    // there change: count becomes 9 while target keeps the template's value. The "children" list
    // adds to the template's own children and does not replace them.
    eng.write("scenes/s.json", R"({"objects": [
        {"name": "Canvas", "children": [
          {"template": "Window", "name": "PausedWindow", "active": false,
           "overrides": {"Frame/Title": {"active": false},
                         ".": {"components": {"Everything": {"count": 9, "peer": "Canvas/MissionWindow"}}}},
           "children": [{"name": "Extra"}]},
          {"template": "Window", "name": "MissionWindow"}]}]})");
    std::string error;
    ASSERT_TRUE(load("s", &error)) << error;
    GameObject* paused = eng->world().find("Canvas/PausedWindow");
    GameObject* mission = eng->world().find("Canvas/MissionWindow");
    // Finding the paused window shows that lookup by path reaches inactive objects too.
    ASSERT_TRUE(paused && mission);
    EXPECT_FALSE(paused->activeSelf());
    EXPECT_FALSE(paused->find("Frame/Title")->activeSelf());
    EXPECT_TRUE(mission->find("Frame/Title")->activeSelf());
    EXPECT_NE(paused->find("Extra"), nullptr);
    auto* pe = paused->getComponent<Everything>();
    // The second copy takes no overrides, so a count of 1 here shows that the first copy's changes
    // did not leak into the template.
    auto* me = mission->getComponent<Everything>();
    EXPECT_EQ(pe->count, 9);
    EXPECT_EQ(me->count, 1);
    EXPECT_EQ(pe->target.get(), paused->find("Frame/Close")) << "template paths resolve inside each copy";
    EXPECT_EQ(me->target.get(), mission->find("Frame/Close"));
    EXPECT_EQ(pe->peer.get(), me) << "override paths resolve in the scene";
}

TEST_F(SceneFileTest, TemplatesCopyByNameAtRunTime) {
    eng.write("templates/Crate.json", R"({"name": "Crate", "children": [{"name": "Lid"}]})");
    eng.write("scenes/s.json", R"({"objects": [{"name": "Holder"}]})");
    ASSERT_TRUE(load("s"));
    GameObject* holder = eng->world().find("Holder");
    GameObject* a = eng->world().instantiate("Crate", holder);
    GameObject* b = eng->world().instantiate("Crate", holder);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // Both copies stay under the holder, although they share one name.
    EXPECT_EQ(holder->childCount(), 2u);
    // Capturing starts just before the failing call. A run-time copy has no error string to fill,
    // so a null result and a log entry are the only signs of failure.
    LogCapture log;
    EXPECT_EQ(eng->world().instantiate("Missing"), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "template \"Missing\" not found"));
}

// Later copies of a template are made from the first one built: each must still come out as the
// file says, with its references inside itself and nothing carried over from earlier copies.
TEST_F(SceneFileTest, EveryRunTimeCopyOfATemplateIsFreshAndPointsInsideItself) {
    // Holds each shape of internal reference: an object, a list of objects and a component on a
    // child. It is inactive in the file, so the copies must come out inactive as well.
    eng.write("templates/Rig.json", R"({"name": "Rig", "tag": "Rigs", "active": false,
        "components": [{"type": "Everything", "count": 3, "text": "t", "target": "Arm/Hand", "wheels": ["Arm"],
                        "peer": "Arm"}],
        "children": [{"name": "Arm", "components": [{"type": "Everything", "speeds": [1, 2]}],
                      "children": [{"name": "Hand", "transform": {"position": [2, 0]}}]}]})");
    eng.write("scenes/s.json", R"({"objects": [{"name": "Holder"}]})");
    ASSERT_TRUE(load("s"));
    std::vector<GameObject*> rigs;
    for (int i = 0; i < 3; ++i) {
        GameObject* rig = eng->world().instantiate("Rig");
        ASSERT_NE(rig, nullptr);
        auto* e = rig->getComponent<Everything>();
        EXPECT_EQ(rig->tag(), "Rigs");
        EXPECT_FALSE(rig->activeSelf());
        EXPECT_EQ(e->count, 3) << "copy " << i;
        EXPECT_EQ(e->text, "t");
        EXPECT_EQ(e->target.get(), rig->find("Arm/Hand")) << "copy " << i;
        ASSERT_EQ(e->wheels.size(), 1u);
        EXPECT_EQ(e->wheels[0].get(), rig->find("Arm"));
        EXPECT_EQ(e->peer.get(), rig->find("Arm")->getComponent<Everything>());
        EXPECT_EQ(rig->find("Arm")->getComponent<Everything>()->speeds, (std::vector<float>{1, 2}));
        EXPECT_FLOAT_EQ(rig->find("Arm/Hand")->transform().localPosition().x, 2);
        // What one copy goes through must not reach the next.
        e->count = 99;
        e->text = "changed";
        // If the next copy took over this name, it would have no Arm/Hand, and its target check
        // would fail on the next pass.
        rig->find("Arm/Hand")->setName("Moved");
        rig->find("Arm")->transform().setLocalPosition({5, 5, 0});
        rigs.push_back(rig);
    }
    // The move must stick in the copy it was made on; otherwise the checks above could pass just
    // because changes are lost.
    EXPECT_FLOAT_EQ(rigs[2]->find("Arm")->transform().localPosition().x, 5);
    // This is the first copy made. A frame runs after the destroy and before the next copy, so
    // later copies must not depend on the first one still being alive.
    eng->world().destroy(rigs[0]);
    eng.frames(1);
    GameObject* after = eng->world().instantiate("Rig");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->getComponent<Everything>()->target.get(), after->find("Arm/Hand")) << "after a copy is destroyed";
}

TEST_F(SceneFileTest, ATemplateCopiesAtAWorldPoseSeenFromItsFirstPass) {
    // The template's own position of 9, 9 is there to be replaced: a copy that still showed it
    // would fail the checks for 2, 3.
    eng.write("templates/Puff.json", R"({"name": "Puff", "transform": {"position": [9, 9]},
        "children": [{"name": "Tip", "transform": {"position": [1, 0]}}]})");
    eng.write("scenes/s.json", R"({"objects": [{"name": "Holder", "transform": {"position": [10, 0]},
        "components": [{"type": "Everything", "spawn": "Puff"}]}]})");
    ASSERT_TRUE(load("s"));
    GameObject* holder = eng->world().find("Holder");
    // Refers to the field inside the holder's component, so the holder has to stay alive while the
    // cases run.
    const TemplateRef& spawn = holder->getComponent<Everything>()->spawn;
    struct Case {
        const char* name;
        GameObject* parent;
    } cases[] = {{"at the top", nullptr}, {"under a parent", holder}};
    for (const Case& c : cases) {
        // The pose is in world space whatever the parent. Under the holder at x = 10 the copy
        // needs a local x of -8 to stand at 2.
        GameObject* puff = spawn.instantiateAt(eng->world(), {2, 3, 0}, 90, c.parent);
        ASSERT_TRUE(puff) << c.name;
        EXPECT_EQ(puff->parent(), c.parent) << c.name;
        EXPECT_NEAR(puff->transform().position().x, 2.f, 1e-5f) << c.name;
        EXPECT_NEAR(puff->transform().position().y, 3.f, 1e-5f) << c.name;
        EXPECT_NEAR(puff->transform().rotation(), 90.f, 1e-4f) << c.name;
        // The tip lies at 1, 0 from its root. A turn of 90 degrees makes that 0, 1, and adding the
        // root's 2, 3 gives 2, 4.
        const Vec3 tip = puff->find("Tip")->transform().position();
        EXPECT_NEAR(tip.x, 2.f, 1e-5f) << c.name << ": the child turns with its root";
        EXPECT_NEAR(tip.y, 4.f, 1e-5f) << c.name;
    }
    LogCapture log;
    EXPECT_EQ(eng->world().instantiateAt("Missing", {0, 0, 0}, 0), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "template \"Missing\" not found"));
    EXPECT_EQ(TemplateRef{}.instantiateAt(eng->world(), {0, 0, 0}, 0), nullptr) << "an empty field copies nothing";
}

TEST_F(SceneFileTest, TemplatesOfSeveralObjectsAddEveryRootAndTakeOverridesByRootPath) {
    // A file with an "objects" list makes a template of several roots. Its paths therefore start
    // with a root's name, which lets the camera point into the canvas next to it.
    eng.write("templates/Frame.json", R"({"objects": [
        {"name": "Main Camera", "components": [{"type": "Everything", "target": "Canvas/Paused", "count": 1}]},
        {"name": "Canvas", "children": [{"name": "Paused", "children": [{"name": "Skip"}]}]}]})");
    // The first placement has overrides, keyed by root name and path. The second has none, so it
    // shows the template unchanged.
    eng.write("scenes/s.json", R"({"objects": [
        {"name": "Ground"},
        {"template": "Frame", "overrides": {"Canvas/Paused/Skip": {"active": false},
                                            "Main Camera": {"components": {"Everything": {"count": 7, "peer": "Holder/Main Camera"}}}}},
        {"name": "Holder", "children": [{"template": "Frame"}]}]})");
    std::string error;
    ASSERT_TRUE(load("s", &error)) << error;
    const auto& roots = eng->world().sceneRoots();
    // Ground, the two roots of the first placement and Holder make four. The template's roots take
    // the place of its entry, so they stand at 1 and 2.
    ASSERT_EQ(roots.size(), 4u);
    EXPECT_EQ(roots[1]->name(), "Main Camera");
    EXPECT_EQ(roots[2]->name(), "Canvas");
    // The path starts at the top level, so this is the first placement's canvas and not the one
    // under Holder.
    GameObject* paused = eng->world().find("Canvas/Paused");
    ASSERT_TRUE(paused);
    EXPECT_FALSE(paused->find("Skip")->activeSelf());
    auto* top = roots[1]->getComponent<Everything>();
    EXPECT_EQ(top->count, 7);
    EXPECT_EQ(top->target.get(), paused) << "references inside the template cross its roots";
    GameObject* holder = eng->world().find("Holder");
    ASSERT_EQ(holder->childCount(), 2u) << "placed in a children list, its roots become siblings";
    auto* nested = holder->find("Main Camera")->getComponent<Everything>();
    // This path comes from an override, so it is resolved in the whole scene and may name an
    // object of the other placement, which stands later in the file.
    EXPECT_EQ(top->peer.get(), nested);
    EXPECT_EQ(nested->count, 1);
    EXPECT_EQ(nested->target.get(), holder->find("Canvas/Paused"));
    EXPECT_TRUE(holder->find("Canvas/Paused/Skip")->activeSelf());

    LogCapture log;
    // A run-time copy returns a single object, so a template with two roots is refused and not cut
    // down to its first.
    EXPECT_EQ(eng->world().instantiate("Frame"), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "several objects"));
}

// One load that has to fail. The test always loads a scene called "bad", and a scene that needs a
// broken template refers to it as "T". The expected text also helps to decide which of the two
// files the error has to name.
struct BadCase {
    const char* label;
    std::optional<std::string> scene; // the scene file; none: no file at all
    std::optional<std::string> templ; // templates/T.json, when set
    const char* expected;             // the error contains this
};

// The depths at which the builder and the JSON library ran out of stack.
std::string objectsNested(int depth) {
    // A depth of 2 gives one object named a whose children list holds another a with an empty
    // list. The text is balanced, so only its depth can be the reason for a refusal.
    std::string s = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) s += R"({"name": "a", "children": [)";
    for (int i = 0; i < depth; ++i) s += "]}";
    return s + "]}";
}
// A depth of 3 puts [[[]]] where the list of speeds belongs, so the nesting is in a value and not
// in the objects.
std::string valueNested(int depth) {
    return R"({"objects": [{"name": "A", "components": [{"type": "Everything", "speeds": )" + std::string(depth, '[') +
           std::string(depth, ']') + "}]}]}";
}

// Does not derive from SceneFileTest, so each case registers the component and starts an engine
// itself.
class SceneFileErrors : public ::testing::TestWithParam<BadCase> {};

// Loads a good scene, then fails to load the bad one twice, directly and asynchronously. After
// both attempts the good scene must still be active, with the same object and the same number of
// objects.
TEST_P(SceneFileErrors, NameFileObjectAndFieldAndLeaveTheActiveSceneAlone) {
    const BadCase& c = GetParam();
    ComponentRegistry::instance().add<Everything>();
    testing_support::TestEngine eng{"badscene"};
    eng.start();
    eng.write("scenes/good.json", R"({"objects": [{"name": "Survivor", "components": [{"type": "Everything"}]}]})");
    if (c.scene) eng.write("scenes/bad.json", *c.scene);
    if (c.templ) eng.write("templates/T.json", *c.templ);
    ASSERT_TRUE(eng->scenes().loadNow("good"));
    // The reference turns false once its object is destroyed, so testing it at the end shows that
    // this very object lived on, not a rebuilt one of the same name.
    Ref<GameObject> survivor(eng->world().find("Survivor"));
    size_t objects = eng->world().objectCount();

    LogCapture log;
    std::string error;
    EXPECT_FALSE(eng->scenes().loadNow("bad", &error));
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.label << ": " << error;
    // Matters most for the case with a value of 60,000 characters, which must not be copied whole
    // into the message.
    EXPECT_LT(error.size(), 800u) << "quotes a short excerpt only";
    // The error must name the file that holds the mistake. Layer 99 sits in the template, so
    // T.json is expected; an override of a missing child is written in the scene, so bad.json is
    // expected even though a template exists.
    const bool inTemplate = c.templ && std::string(c.expected).find("override") == std::string::npos;
    EXPECT_NE(error.find(inTemplate ? "T.json" : "bad.json"), std::string::npos) << error;
    // Counted before the asynchronous attempt, which goes through the same failure and could log
    // the text again.
    EXPECT_EQ(log.count(c.expected), 1) << "one clear error";

    // The same through an asynchronous load: it fails, and the game goes on in the old scene.
    auto op = eng->scenes().loadAsync("bad");
    eng.frames(3);
    // A failed load ends with failed set and done still false, so code that waits for done alone
    // would wait forever.
    EXPECT_TRUE(op->failed);
    EXPECT_FALSE(op->done);
    EXPECT_EQ(eng->scenes().activeSceneName(), "good");
    EXPECT_TRUE(survivor);
    // An equal count shows that no half-built objects of the bad scene stay behind.
    EXPECT_EQ(eng->world().objectCount(), objects);
}

// Most expected texts pin the object path, the field and the reason together. The number cases lie
// just past a limit: 3.5e38 is above the largest float, about 3.4e38; 2147483648 is one more than
// the largest 32-bit int; 1e400 is beyond a double. The layer 18446744073709551615 is the largest
// unsigned 64-bit value, which would turn into -1 if it were read as signed.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneFileErrors,
    ::testing::Values(
        BadCase{"missing file", std::nullopt, std::nullopt, "scene \"bad\" not found"},
        BadCase{"not JSON", "{\"objects\": [", std::nullopt, "not valid JSON"},
        BadCase{"no objects list", "{\"things\": []}", std::nullopt, "{\"objects\": [...]}"},
        BadCase{"unnamed object", R"({"objects": [{"tag": "x"}]})", std::nullopt, "needs a \"name\""},
        BadCase{"unknown object key", R"({"objects": [{"name": "A", "colour": 1}]})", std::nullopt, "unknown object key \"colour\""},
        BadCase{"unknown component", R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
                std::nullopt, "A/B: unknown component type \"Nope\""},
        BadCase{"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "speeed": 1}]}]})", std::nullopt,
                "A: Everything.speeed: unknown field"},
        BadCase{"wrong type", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "count": "four"}]}]})", std::nullopt,
                "A: Everything.count: expected an integer"},
        BadCase{"bad enum name", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "kind": "car"}]}]})", std::nullopt,
                "Everything.kind: unknown value \"car\""},
        BadCase{"bad list item", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "speeds": [1, "x"]}]}]})", std::nullopt,
                "Everything.speeds: item 1: expected a number"},
        BadCase{"dangling path", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "target": "A/Nope"}]}]})", std::nullopt,
                "A: Everything.target: no object at path 'A/Nope'"},
        BadCase{"component missing at path", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "peer": "B"}]}, {"name": "B"}]})",
                std::nullopt, "'B' has no Everything"},
        BadCase{"bad layer", R"({"objects": [{"name": "A", "layer": "Lava"}]})", std::nullopt, "unknown layer \"Lava\""},
        BadCase{"bad transform", R"({"objects": [{"name": "A", "transform": {"position": [1]}}]})", std::nullopt, "A: transform: expected [x, y]"},
        BadCase{"missing template", R"({"objects": [{"template": "Gone"}]})", std::nullopt, "template \"Gone\" not found"},
        BadCase{"error inside a template", R"({"objects": [{"template": "T"}]})", R"({"name": "Win", "children": [{"name": "X", "layer": 99}]})",
                "Win/X: layer 99 is outside 0..31"},
        BadCase{"template that contains itself", R"({"objects": [{"template": "T"}]})", R"({"name": "Loop", "children": [{"template": "T"}]})",
                "contains itself"},
        BadCase{"override of a missing child", R"({"objects": [{"template": "T", "overrides": {"Nope": {"active": false}}}]})",
                R"({"name": "Win"})", "override of 'Nope': no such child"},
        BadCase{"several-object template given a name", R"({"objects": [{"template": "T", "name": "X"}]})",
                R"({"objects": [{"name": "A"}, {"name": "B"}]})", "only \"overrides\" may change a template of several objects"},
        BadCase{"override of a missing root", R"({"objects": [{"template": "T", "overrides": {"C/D": {"active": false}}}]})",
                R"({"objects": [{"name": "A"}, {"name": "B"}]})", "override of 'C/D': no such object"},
        BadCase{"objects nested 20,000 deep", objectsNested(20000), std::nullopt, "nested more than 128"},
        BadCase{"a value nested 100,000 lists deep", valueNested(100000), std::nullopt, "nested more than 128"},
        BadCase{"number too large for a double", R"({"objects": [{"name": "A", "transform": {"position": [1e400, 0]}}]})",
                std::nullopt, "not valid JSON"},
        BadCase{"number too large for a float", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "speed": 3.5e38}]}]})",
                std::nullopt, "A: Everything.speed: the number 3.5e+38 does not fit a float"},
        BadCase{"number too large for an int", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "count": 2147483648}]}]})",
                std::nullopt, "A: Everything.count: the number 2147483648 does not fit an int"},
        BadCase{"layer past the signed range", R"({"objects": [{"name": "A", "layer": 18446744073709551615}]})", std::nullopt,
                "layer 18446744073709551615 is outside 0..31"},
        BadCase{"a 60 KB value", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "count": ")" +
                                     std::string(60000, 'x') + R"("}]}]})",
                std::nullopt, "A: Everything.count: expected an integer, found string \"xxxxx"},
        BadCase{"template from outside the assets", R"({"objects": [{"template": "../scenes/good"}]})", std::nullopt,
                "leads out of the assets folder"},
        BadCase{"template by an absolute path", R"({"objects": [{"template": "/etc/passwd"}]})", std::nullopt, "is an absolute path"}),
    [](const ::testing::TestParamInfo<BadCase>& info) {
        // GoogleTest allows only letters, digits and underscores in a parameter name, so "not
        // JSON" becomes not_JSON. Labels must still differ after this replacement, because test
        // names have to be unique.
        std::string n = info.param.label;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// Templates nest across files, where no one file's bound sees the whole depth.
TEST_F(SceneFileTest, NestingThroughTemplatesIsBoundedWithAClearError) {
    // Writes templates prefix0, prefix1 and so on, each a tower of depthEach objects with the next
    // template at its bottom. The last one holds a plain object called end, and scene s places
    // prefix0.
    auto chain = [&](const std::string& prefix, int templates, int depthEach) {
        for (int i = 0; i < templates; ++i) {
            std::string inner = i + 1 < templates ? R"({"template": ")" + prefix + std::to_string(i + 1) + R"("})" : R"({"name": "end"})";
            std::string body = inner;
            // Builds from the inside out: each pass wraps the text so far in one more object.
            for (int d = 0; d < depthEach; ++d) body = R"({"name": "n", "children": [)" + body + "]}";
            eng.write("templates/" + prefix + std::to_string(i) + ".json", body);
        }
        eng.write("scenes/s.json", R"({"objects": [{"template": ")" + prefix + R"(0"}]})");
    };
    // Each case crosses one limit and stays below the other. Chain places 40 templates with one
    // wrapping object each, about 40 objects deep, so only the limit of 32 templates is hit. Tall
    // has just 5 templates, but 5 x 30 = 150 objects exceed 100. A single file stays far below the
    // limit of 128 on its own nesting.
    const struct {
        const char* prefix;
        int templates, depthEach;
        const char* expected;
    } cases[] = {
        {"Chain", 40, 1, "templates placed inside templates more than 32 deep"},
        {"Tall", 5, 30, "objects nested more than 100 deep"},
    };
    for (const auto& c : cases) {
        chain(c.prefix, c.templates, c.depthEach);
        std::string error;
        EXPECT_FALSE(load("s", &error)) << c.prefix;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    // Three towers of 30 and the end object make 91 levels, just inside the limit of 100. It shows
    // that deep but allowed nesting loads, also after the failures above.
    chain("Fits", 3, 30);
    EXPECT_TRUE(load("s"));
}

// A name in a file is a path below its folder; a link inside the folder may not lead out of it.
TEST_F(SceneFileTest, NamesResolveInsideTheAssetsFolderOnly) {
    const auto outside = testing_support::uniqueTempDir("outside");
    // The content is a valid template, so its location is the only reason to refuse it. The
    // temporary stream closes at the end of this statement, so the file is complete before it is
    // used.
    std::ofstream(outside / "Secret.json") << R"({"name": "Secret"})";
    // Two kinds of link are tried: one that is the template file itself, and below it a linked
    // folder in the middle of a path.
    std::filesystem::create_symlink(outside / "Secret.json", eng.dir() / "templates" / "Link.json");
    std::filesystem::create_symlink(outside, eng.dir() / "templates" / "linked");
    eng.write("scenes/link.json", R"({"objects": [{"template": "Link"}]})");
    eng.write("scenes/folder.json", R"({"objects": [{"template": "linked/Secret"}]})");
    for (const char* scene : {"link", "folder"}) {
        std::string error;
        EXPECT_FALSE(load(scene, &error));
        EXPECT_NE(error.find("leads out of the assets folder through a symbolic link"), std::string::npos) << error;
    }
    // Copying at run time goes by the same rule as loading a scene.
    EXPECT_EQ(eng->world().instantiate("Link"), nullptr);
    // The same rule for scene names, which come from the command line too.
    for (const std::string& name : {"../templates/Link"s, (outside / "Secret").string(), "../../../x"s}) {
        std::string error;
        // The three names are a way up and into a neighbouring folder, an absolute path, and a
        // climb above the assets folder. The absolute one leaves out the .json ending, as scene
        // names do.
        EXPECT_FALSE(load(name, &error)) << name;
        // Only the common start of the message is checked, because the names may be refused for
        // different reasons.
        EXPECT_NE(error.find("scene \""), std::string::npos) << error;
        // The existence check has to agree with the loader, so a name that cannot be loaded is not
        // reported as present.
        EXPECT_FALSE(eng->scenes().sceneExists(name)) << name;
    }
    // This folder is not inside the engine's own, so the test removes it. The checks after its
    // creation are all EXPECTs; a failing ASSERT would return early and leave it behind.
    std::filesystem::remove_all(outside);
}

TEST_F(SceneFileTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    eng.write("scenes/a.json", R"({"objects": [{"name": "InA"}]})");
    eng.write("scenes/b.json", R"({"objects": [{"name": "InB"}]})");
    ASSERT_TRUE(load("a"));
    auto op = eng->scenes().loadAsync("b");
    // Has to be set before the first frame runs, or the load could finish and switch scenes on its
    // own.
    op->allowActivation = false;
    float last = 0;
    for (int i = 0; i < 20; ++i) {
        eng.frames(1);
        // Progress may stand still but never go back, so a loading bar can show it directly.
        EXPECT_GE(op->progress, last);
        last = op->progress;
    }
    // At 0.9 the load waits for permission, and the old scene stays active and complete meanwhile.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->done);
    EXPECT_EQ(eng->scenes().activeSceneName(), "a");
    EXPECT_NE(eng->world().find("InA"), nullptr);
    op->allowActivation = true;
    // One frame is enough once activation is allowed, as the rest of the work was done while
    // waiting.
    eng.frames(1);
    EXPECT_TRUE(op->done);
    EXPECT_FLOAT_EQ(op->progress, 1);
    EXPECT_EQ(eng->scenes().activeSceneName(), "b");
    EXPECT_EQ(eng->world().find("InA"), nullptr);
    EXPECT_NE(eng->world().find("InB"), nullptr);
}

TEST_F(SceneFileTest, PlainLoadSwitchesAtTheEndOfTheFrame) {
    eng.write("scenes/a.json", R"({"objects": [{"name": "InA"}]})");
    eng.write("scenes/b.json", R"({"objects": [{"name": "InB"}]})");
    ASSERT_TRUE(load("a"));
    eng->scenes().load("b");
    // The call only asks for the switch, so code that runs later in the same frame still sees the
    // old scene. The fixture's load helper, by contrast, switches at once.
    EXPECT_EQ(eng->scenes().activeSceneName(), "a");
    eng.frames(1);
    EXPECT_EQ(eng->scenes().activeSceneName(), "b");
}

} // namespace
