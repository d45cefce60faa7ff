// Every shipped level and every goal sample: its mission record is complete (a goal, the intro and
// the goal texts that can show in all fifteen languages, the objects each goal reads carrying what
// it reads, something for them to reach), and its recorded solution, tests/levels/<scene>.input
// (the format of app/InputScript.h), played headless, reaches the success window. This is how we
// know each level can be won: a level without a solution fails here, and so does one whose
// solution no longer wins it. A numbered level is played as the highest open one, so winning it
// must also open the next. Each win prints its game time ("[ level 7 ] won in 21.3 s of game
// time"), which keeps an eye on how long the replay of all levels takes.
//
// A level must also need the player: left alone for as long as its solution takes, it is not won.
// And it loads without an error line, with its vehicles and goal objects where the camera can show
// them (inside its bounds widened by half a view).

#include "app/InputScript.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/level/CameraAction.h"
#include "game/level/GameScript.h"
#include "game/missions/AsphaltRise.h"
#include "game/missions/LevelObjects.h"
#include "game/missions/MissionTracker.h"
#include "game/missions/Mission_Control.h"
#include "game/missions/VehicleFillDetector.h"
#include "game/missions/asphaltAllignment.h"
#include "game/missions/asphaltMaxLimit.h"
#include "game/missions/concreteAllignment.h"
#include "game/missions/concreteMaxLimit.h"
#include "game/missions/concreteRise.h"
#include "game/vehicles/VehicleControl.h"
#include "support/ShippedGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path solutionsDir() { return testing_support::shippedAssets().parent_path() / "tests" / "levels"; }

bool isLevel(const std::string& scene) {
    return !scene.empty() && std::all_of(scene.begin(), scene.end(), [](unsigned char c) { return std::isdigit(c); });
}
bool isGoalSample(const std::string& scene) { return scene.rfind("Goal", 0) == 0; }

/// The shipped scenes that must have a solution: the numbered levels and the goal samples.
std::vector<std::string> scenesToWin() {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(testing_support::shippedAssets() / "scenes")) {
        if (entry.path().extension() != ".json") continue;
        const std::string scene = entry.path().stem().string();
        if (isLevel(scene) || isGoalSample(scene)) out.push_back(scene);
    }
    // The levels in their order, then the samples.
    std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
        if (isLevel(a) != isLevel(b)) return isLevel(a);
        return isLevel(a) ? std::stoi(a) < std::stoi(b) : a < b;
    });
    return out;
}

// Frames a solution may take past its last action: the success countdown and the windows.
constexpr int kFramesAfterLastAction = 10 * 60;

class ShippedLevel : public testing_support::ShippedGameTest, public testing::WithParamInterface<std::string> {
protected:
    game::GameScript& level() { return *find("Main Camera").getComponent<game::GameScript>(); }
    /// Plays the scene, as the highest open level when it is one, with `script` (none: no input at
    /// all) until a window ends it or `frames` have passed; returns the frames played.
    int play(const app::InputScript* script, int frames) {
        const std::string scene = GetParam();
        startEngine();
        if (isLevel(scene)) eng->prefs().setInt("level_activeCount_memory", std::stoi(scene));
        loadScene(scene);
        if (HasFatalFailure()) return 0;
        int frame = 0;
        while (frame < frames && !level().MissionSuccessfulDisplayed && !level().MissionFailedDisplayed) {
            if (script) script->apply(frame + 1, *eng);
            ++frame;
            eng->frame(1.f / 60.f);
        }
        return frame;
    }
    /// The solution of the scene; a test failure when there is none or it does not parse.
    std::optional<app::InputScript> solution() {
        const fs::path file = solutionsDir() / (GetParam() + ".input");
        if (!fs::exists(file)) {
            ADD_FAILURE() << "scene \"" << GetParam() << "\" has no recorded solution at " << file;
            return std::nullopt;
        }
        std::string error;
        auto script = app::InputScript::load(file, &error);
        if (!script) ADD_FAILURE() << error;
        return script;
    }
    static int framesFor(const app::InputScript& script) {
        return (script.actions().empty() ? 0 : script.actions().back().frame) + kFramesAfterLastAction;
    }
    /// Whether the scene holds a marker of `role` (and, for outlines, of `kind`).
    bool hasMarker(game::LevelObjects::LevelObjectType role, game::LevelObjects::LevelObject kind) {
        for (auto* m : eng->world().findObjectsOfType<game::LevelObjects>(true))
            if (m->levelObjectType == role && (role != game::LevelObjects::LevelObjectType::levelObjectShadow || m->levelObject == kind))
                return true;
        return false;
    }
    /// A fill (a concrete form or one road piece): the collider the pour hits raises a floor that
    /// exists, and the top mark is there to stop it.
    template <class Limit, class Rise>
    static void expectFill(engine::GameObject& fill, const std::string& stuff, engine::Ref<engine::GameObject> Rise::*floorField) {
        engine::GameObject* collider = fill.find(stuff + "_Collider");
        ASSERT_NE(collider, nullptr) << fill.path() << " has no " << stuff << "_Collider";
        auto* rise = collider->getComponent<Rise>();
        ASSERT_NE(rise, nullptr) << collider->path();
        const engine::Ref<engine::GameObject>& floor = rise->*floorField;
        ASSERT_TRUE(floor) << collider->path() << " raises no floor";
        EXPECT_EQ(floor->name(), stuff + "_Floor");
        EXPECT_GT(rise->riseSpeed, 0) << collider->path();
        engine::GameObject* mark = fill.find(stuff + "_MaxLimit");
        ASSERT_NE(mark, nullptr) << fill.path() << " has no " << stuff << "_MaxLimit";
        EXPECT_NE(mark->getComponent<Limit>(), nullptr) << mark->path();
    }
    static void expectSet(const std::vector<engine::Ref<engine::GameObject>>& list, int count, const char* goal) {
        ASSERT_LE(count, static_cast<int>(list.size())) << goal;
        for (int i = 0; i < count; ++i) EXPECT_TRUE(list[static_cast<size_t>(i)]) << goal << " entry " << i << " is empty";
    }
    /// The first `count` entries of `list` are set and are movable mission objects with somewhere to go.
    void expectMissionObjects(const std::vector<engine::Ref<engine::GameObject>>& list, int count,
                              game::LevelObjects::LevelObjectType target, const char* goal) {
        using Role = game::LevelObjects::LevelObjectType;
        ASSERT_LE(count, static_cast<int>(list.size())) << goal;
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(list[i]) << goal << " entry " << i << " is empty";
            auto* marker = list[i]->getComponent<game::LevelObjects>();
            ASSERT_NE(marker, nullptr) << goal << ": " << list[i]->path() << " has no LevelObjects";
            EXPECT_EQ(marker->levelObjectType, Role::actuallevelObject) << list[i]->path();
            EXPECT_TRUE(hasMarker(target, marker->levelObject)) << list[i]->path() << " has no " << goal << " target";
        }
    }
};

TEST_P(ShippedLevel, ItsMissionRecordIsComplete) {
    using Types = game::Mission_Control::MiniMissionTypes;
    using Group = game::Mission_Control::TextGroup;
    using Role = game::LevelObjects::LevelObjectType;
    startEngine();
    loadScene(GetParam());
    if (HasFatalFailure()) return;
    auto* record = find("MissionController").getComponent<game::Mission_Control>();
    ASSERT_NE(record, nullptr);
    EXPECT_NE(find("MissionController").getComponent<game::MissionTracker>(), nullptr);
    ASSERT_GT(record->miniMisionCount, 0) << "a level has a goal";
    ASSERT_LE(record->miniMisionCount, static_cast<int>(record->MiniMissionTypesList.size()));
    for (int code = 0; code < game::Mission_Control::kLanguages; ++code)
        EXPECT_FALSE(record->text(Group::MissionIntro, code).empty()) << "intro text, language " << code;
    if (record->hastime) EXPECT_GT(record->MissionTime, 0);

    for (int index = 0; index < record->miniMisionCount; ++index) {
        const Types type = record->MiniMissionTypesList[static_cast<size_t>(index)];
        // Every goal but the last shows its text when it is met (the groups follow the types' order).
        if (index < record->miniMisionCount - 1)
            for (int code = 0; code < game::Mission_Control::kLanguages; ++code)
                EXPECT_FALSE(record->text(static_cast<Group>(static_cast<int>(type) + 1), code).empty())
                    << "goal " << index << " text, language " << code;
        switch (type) {
        case Types::arrangeLevelObjects:
            expectMissionObjects(record->ArrangeObjList, record->arrangeObjCount, Role::levelObjectShadow, "arrange");
            break;
        case Types::moveLevelObjects:
            expectMissionObjects(record->MoveObjList, record->moveObjCount, Role::fillObject, "move");
            break;
        case Types::moveVehicle: {
            ASSERT_LE(record->VehiclemoveObjCount, static_cast<int>(record->VehicleMoveObjList.size()));
            bool zone = false;
            for (auto* d : eng->world().findObjectsOfType<game::VehicleFillDetector>(true))
                zone |= d->vehicleFillObjectType == game::VehicleFillDetector::VehicleFillObjectType::vehicleFillObject;
            EXPECT_TRUE(zone) << "somewhere for the vehicle to go";
            for (int i = 0; i < record->VehiclemoveObjCount; ++i) {
                const auto& detector = record->VehicleMoveObjList[static_cast<size_t>(i)];
                ASSERT_TRUE(detector) << "vehicle detector " << i << " is empty";
                auto* d = detector->getComponent<game::VehicleFillDetector>();
                ASSERT_NE(d, nullptr) << detector->path();
                EXPECT_EQ(d->vehicleFillObjectType, game::VehicleFillDetector::VehicleFillObjectType::vehicle) << detector->path();
            }
            break;
        }
        case Types::extinguishFire:
            expectSet(record->FireObjList, record->fireObjCount, "fire");
            break;
        case Types::destroyObjects:
            expectSet(record->DestroyObjList, record->destroyObjCount, "destroy");
            break;
        case Types::fillConcrete:
            ASSERT_TRUE(record->ConcreteFillObj) << "the concrete goal's object";
            EXPECT_NE(record->ConcreteFillObj->getComponent<game::concreteAllignment>(), nullptr) << record->ConcreteFillObj->path();
            expectFill<game::concreteMaxLimit>(*record->ConcreteFillObj, "Concrete", &game::concreteRise::Concrete_Floor);
            break;
        case Types::layAsphalt: {
            ASSERT_TRUE(record->AsphaltLayObj) << "the asphalt goal's object";
            auto* road = record->AsphaltLayObj->getComponent<game::asphaltAllignment>();
            ASSERT_NE(road, nullptr) << record->AsphaltLayObj->path();
            EXPECT_FALSE(road->asphaltObj.empty()) << "a road with no pieces is laid before anyone drives";
            for (const auto& piece : road->asphaltObj) {
                ASSERT_TRUE(piece) << "an empty road piece";
                expectFill<game::asphaltMaxLimit>(*piece, "Asphalt", &game::AsphaltRise::Asphalt_Floor);
            }
            break;
        }
        }
    }
}

TEST_P(ShippedLevel, ItsSolutionPlaysToTheSuccessWindow) {
    const std::string scene = GetParam();
    auto script = solution();
    if (!script) return;
    const int frame = play(&*script, framesFor(*script));
    if (HasFatalFailure()) return;
    EXPECT_TRUE(level().MissionSuccessfulDisplayed) << scene << ": no success window by frame " << frame;
    EXPECT_FALSE(level().MissionFailedDisplayed) << scene << ": failed at frame " << frame;
    EXPECT_EQ(eng->scenes().activeSceneName(), scene);
    if (isLevel(scene))
        EXPECT_EQ(eng->prefs().getInt("level_activeCount_memory"), std::min(std::stoi(scene) + 1, 105)) << "the next level opened";
    if (level().MissionSuccessfulDisplayed)
        std::printf("[ %s %s ] won in %.1f s of game time\n", isLevel(scene) ? "level" : "sample", scene.c_str(), eng->clock().time());
}

TEST_P(ShippedLevel, ItIsNotWonWithoutThePlayer) {
    auto script = solution();
    if (!script) return;
    const int frame = play(nullptr, framesFor(*script));
    if (HasFatalFailure()) return;
    EXPECT_FALSE(level().MissionSuccessfulDisplayed) << GetParam() << " is won with no input at frame " << frame;
}

TEST_P(ShippedLevel, ItLoadsCleanWithItsPiecesInTheCamerasBounds) {
    engine::LogCapture log;
    play(nullptr, 2);
    if (HasFatalFailure()) return;
    for (const engine::LogLine& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;

    auto* camera = find("GameController").getComponent<game::CameraAction>();
    ASSERT_NE(camera, nullptr);
    ASSERT_LE(camera->minWidth, camera->maxWidth);
    ASSERT_LE(camera->minHeight, camera->maxHeight);
    // What the camera shows at its smallest size, standing at either end of its bounds.
    const float halfHeight = camera->CameraDefaultSize, halfWidth = halfHeight * 16.f / 9.f;
    auto expectInView = [&](const engine::GameObject& o) {
        const engine::Vec3 p = o.transform().position();
        EXPECT_GE(p.x, camera->minWidth - halfWidth) << o.path() << " is left of what the camera can show";
        EXPECT_LE(p.x, camera->maxWidth + halfWidth) << o.path() << " is right of what the camera can show";
        EXPECT_GE(p.y, camera->minHeight - halfHeight) << o.path() << " is below what the camera can show";
        EXPECT_LE(p.y, camera->maxHeight + halfHeight) << o.path() << " is above what the camera can show";
    };
    auto* control = find("GameController").getComponent<game::VehicleControl>();
    ASSERT_NE(control, nullptr);
    EXPECT_FALSE(control->GameVehicles.empty()) << "a level has a vehicle";
    for (const auto& v : control->GameVehicles)
        if (v) expectInView(*v);
    auto* record = find("MissionController").getComponent<game::Mission_Control>();
    ASSERT_NE(record, nullptr);
    for (const auto* list : {&record->ArrangeObjList, &record->MoveObjList, &record->FireObjList, &record->DestroyObjList})
        for (const auto& o : *list)
            if (o) expectInView(*o);
    for (const auto* fill : {&record->ConcreteFillObj, &record->AsphaltLayObj})
        if (*fill) expectInView(**fill);
    // Where they go: outlines, goal zones and flags.
    for (auto* m : eng->world().findObjectsOfType<game::LevelObjects>(false))
        if (m->levelObjectType != game::LevelObjects::LevelObjectType::actuallevelObject) expectInView(m->gameObject());
    for (auto* d : eng->world().findObjectsOfType<game::VehicleFillDetector>(false))
        if (d->vehicleFillObjectType == game::VehicleFillDetector::VehicleFillObjectType::vehicleFillObject) expectInView(d->gameObject());
}

INSTANTIATE_TEST_SUITE_P(ShippedScenes, ShippedLevel, testing::ValuesIn(scenesToWin()),
                         [](const testing::TestParamInfo<std::string>& p) { return isLevel(p.param) ? "Level" + p.param : p.param; });

// The list above is taken when the test program is built; this one looks at the scenes as they are
// now, so a level added since still needs its solution, and a solution whose scene is gone is noticed.
TEST(Solutions, EveryLevelHasOneAndEveryOneHasItsScene) {
    const std::vector<std::string> scenes = scenesToWin();
    EXPECT_FALSE(std::none_of(scenes.begin(), scenes.end(), isLevel)) << "no numbered level found";
    for (const std::string& scene : scenes)
        EXPECT_TRUE(fs::exists(solutionsDir() / (scene + ".input"))) << "scene \"" << scene << "\" has no recorded solution";
    for (const auto& entry : fs::directory_iterator(solutionsDir()))
        EXPECT_TRUE(std::find(scenes.begin(), scenes.end(), entry.path().stem().string()) != scenes.end())
            << entry.path() << " is the solution of no shipped level or goal sample";
}

} // namespace
