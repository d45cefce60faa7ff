// The title screen and the world map as shipped, headless: the start-up preference values and the
// rating rule, the kept menu music, the map's locks by the stored highest open level, taps and
// drags on its labels, the launch's loading screen and timing, and a level without a scene.

#include "support/ShippedGame.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"
#include "game/frontend/ClickMapLabel.h"
#include "game/frontend/Map.h"
#include "game/frontend/Title.h"
#include "game/services/PlayGamesManager.h"
#include "engine/ui/WorldLabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using engine::Vec2;
using engine::Vec3;

// Plays the title and map scenes through the engine's input, as a finger or mouse would, and reads
// the outcome from components, object states and stored preferences. A press and its release each
// get a frame of their own, and taps and clicks are built from the two. Positions come from the
// camera for map objects and from the rectangle's corners for UI elements, so they must be taken
// after any movement has ended. Preferences are written before a scene is loaded, as the scene
// takes its state from them. Waits are bounded, so a condition that never comes true ends in a
// failed check instead of a hang.
class FrontEnd : public testing_support::ShippedGameTest {
protected:
    void SetUp() override { startEngine(); }
    engine::PrefStore& prefs() { return eng->prefs(); }
    // Looked up afresh at each call, as are map() and clicks(), because a scene load replaces the
    // camera object; call it only while the title scene is loaded.
    game::Title& title() { return *find("Main Camera").getComponent<game::Title>(); }
    game::Map& map() { return *find("Main Camera").getComponent<game::Map>(); }
    game::ClickMapLabel& clicks() { return *find("Main Camera").getComponent<game::ClickMapLabel>(); }
    bool rateWindowOpen() { return find("Canvas/RateUsWindow/black 1").activeSelf(); }
    bool lockShown(const std::string& world) {
        // The lock is judged by its renderer being enabled, not by the object being active, unlike
        // the locks on the level nodes.
        return find(world + "Label/World_Lock").getComponent<engine::SpriteRenderer>()->enabled();
    }
    // Holds only for the camera's present place and zoom: ask again after a drag or zoom instead
    // of keeping the result.
    Vec2 screenOf(const std::string& path) {
        const Vec3 s = engine::Camera::main()->worldToScreenPoint(find(path).transform().position());
        return {s.x, s.y};
    }
    void press(Vec2 at) {
        // The frame run here lets the game handle the press before a release can follow it.
        eng->input().mousePress(at);
        frames(1);
    }
    void release(Vec2 at) {
        // The pointer moves first, so a release away from the press is seen at its new place, as
        // at the end of a drag.
        eng->input().mouseMove(at);
        eng->input().mouseRelease(at);
        frames(1);
    }
    void tap(Vec2 at) {
        press(at);
        release(at);
    }
    /// The middle of a UI element on the screen.
    Vec2 middle(const std::string& path) {
        const auto corners = find(path).getComponent<engine::RectTransform>()->worldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre.
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    /// Presses and releases the middle of a UI element, as a finger would.
    void click(const std::string& path) { tap(middle(path)); }
    /// The level node of `level`, below its world's container.
    static std::string node(int level) {
        static const char* worlds[] = {"countryside", "outback", "jungle", "mines", "volcano", "desert", "snow"};
        // Levels count from 1 with fifteen to a world: level 15 gives 14 / 15 = 0, countryside,
        // level 16 gives 1, outback, and 105 gives 6, snow. A level outside 1 to 105 would index
        // past the table.
        return std::string(worlds[(level - 1) / 15]) + "Levels/" + std::to_string(level);
    }
    /// Runs frames until `done` holds, at most `limit`; the number run.
    template <class F> int framesUntil(F done, int limit) {
        // The condition is tested before each frame, so 0 comes back if it already holds. It is
        // not tested again after the last frame, and reaching the limit reports nothing by itself:
        // callers check the state afterwards.
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            frames(1);
        }
        return limit;
    }
    /// The map scene, with the camera settled on the whole map.
    void openMap(int highestOpen) {
        // Stored before the load, since the map sets its locks from this value. Tests that drag or
        // tap on the whole map wait for initialZoom to clear after this call.
        prefs().setInt("level_activeCount_memory", highestOpen);
        loadScene("Map");
        frames(1);
    }
    /// Zooms into world `w` and waits until its level nodes have grown in.
    void zoomInto(int w) {
        // Worlds count from 0 here, so a level's world is (level - 1) / 15. The call goes straight
        // to the map, without a tap on the world's label.
        map().zoomInto(w);
        // Both conditions matter: the level nodes must be shown and the camera must have stopped,
        // or screen positions taken next would be out of date.
        framesUntil([&] { return map().levelsShown && !map().startZoom; }, 600);
        frames(40);
    }
};

TEST_F(FrontEnd, FirstStartWritesTheGlobalValuesAndAsksForNoRating) {
    loadScene("Title");
    frames(2);
    EXPECT_EQ(prefs().getInt("gamemastercount"), 1);
    EXPECT_EQ(prefs().getInt("level_activeCount_memory"), 1);
    EXPECT_FLOAT_EQ(prefs().getFloat("adRestartTime"), 300.f);
    EXPECT_FLOAT_EQ(prefs().getFloat("VolumeLevel_Factor"), 1.5f);
    EXPECT_FALSE(rateWindowOpen());
    // A cross marks a setting as switched off, so on a first start none of the three may show.
    for (const char* cross : {"Canvas/Sound/SoundCross", "Canvas/Music/MusicCross", "Canvas/Vibration/VibrationCross"})
        EXPECT_FALSE(find(cross).getComponent<engine::Image>()->enabled()) << cross;
    EXPECT_NE(eng->world().find("loadedMusic"), nullptr) << "the title's music is the kept one";
}

TEST_F(FrontEnd, TheRatingWindowOpensByItselfOnEveryTenthStartOnceLevelTenIsOpen) {
    struct Case {
        int startsBefore, highestOpen, dontShow;
        bool opens;
    };
    // The start being made counts too: 9 before makes this the tenth, 19 the twentieth, while 10
    // and 8 give the eleventh and ninth. The fifth case is a tenth start with only level 9 open,
    // the sixth a thirtieth start silenced by dontshowrate, and the last a first start.
    const Case cases[] = {{9, 10, 0, true},  {19, 12, 0, true},  {10, 10, 0, false}, {8, 10, 0, false},
                          {9, 9, 0, false},  {29, 50, 1, false}, {0, 10, 0, false}};
    for (const Case& c : cases) {
        prefs().setInt("gamemastercount", c.startsBefore);
        prefs().setInt("level_activeCount_memory", c.highestOpen);
        prefs().setInt("dontshowrate", c.dontShow);
        loadScene("Title");
        frames(1);
        EXPECT_EQ(rateWindowOpen(), c.opens) << "start " << c.startsBefore + 1 << ", level " << c.highestOpen;
    }
}

TEST_F(FrontEnd, PlayLoadsTheMapOnceAndTheMusicPlaysOnBackAtTheTitle) {
    loadScene("Title");
    frames(1);
    // The object's address is kept to compare after each scene change: the same object still being
    // there means the music was carried over, not started anew.
    engine::GameObject* music = eng->world().find("loadedMusic");
    ASSERT_NE(music, nullptr);
    title().LoadMap();
    title().LoadMap(); // a second tap while the switch runs starts nothing
    framesUntil([&] { return eng->scenes().activeSceneName() == "Map"; }, 120);
    ASSERT_EQ(eng->scenes().activeSceneName(), "Map");
    // Gives the map time to drop the music object it brought along.
    frames(2);
    EXPECT_EQ(eng->world().find("loadedMusic"), music) << "the map keeps the title's music";
    EXPECT_EQ(eng->world().find("gameMusic"), nullptr) << "the map's own copy is gone";

    map().ExitFunc();
    framesUntil([&] { return eng->scenes().activeSceneName() == "Title"; }, 120);
    // The title's own copy goes at the end of its first frame and never sounds meanwhile.
    engine::GameObject* copy = eng->world().find("gameMusic");
    // Looked for before any further frame is run, because the copy only exists until the end of
    // the title's first frame.
    ASSERT_NE(copy, nullptr);
    eng->world().runSecondPasses();
    EXPECT_FALSE(copy->getComponent<engine::AudioSource>()->isPlaying());
    ASSERT_EQ(eng->scenes().activeSceneName(), "Title");
    frames(2);
    EXPECT_EQ(eng->world().find("loadedMusic"), music) << "coming back from the map the music does not restart";
    // The title was loaded twice in this run, and each load counts as a start.
    EXPECT_EQ(prefs().getInt("gamemastercount"), 2);
}

TEST_F(FrontEnd, TheLeaderboardAndAchievementsWithoutAManagerOnlyLog) {
    loadScene("Title");
    frames(1);
    engine::world().destroy(&find("GameServices"));
    // Lets the destruction take effect before the log capture begins.
    frames(1);
    engine::LogCapture log;
    // The manager of this run lives on; without one the buttons must not reach through nothing.
    auto kept = game::PlayGamesManager::Instance;
    // The instance is static and outlives this scene, so it is emptied only for the two calls and
    // put back right after them.
    game::PlayGamesManager::Instance.reset();
    title().ShowLeaderBoard();
    title().ShowAchievements();
    game::PlayGamesManager::Instance = kept;
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "no games-service manager"));
}

TEST_F(FrontEnd, WorldLocksAndLevelLocksFollowTheHighestOpenLevel) {
    struct Case {
        int stored;
        int worldsOpen; // locks hidden, from countryside on
        const char* pulsing;
        int firstLocked; // 0: none
    };
    // With 16 stored, countryside and outback lose their locks and level 17 is the first closed
    // one. With 105 everything is open. The value 200 lies beyond the last level: no level is
    // locked then, yet all seven world locks are expected to show.
    const Case cases[] = {{1, 1, "countryside", 2}, {16, 2, "outback", 17}, {105, 7, "snow", 0}, {200, 0, nullptr, 0}};
    const char* worlds[] = {"countryside", "outback", "jungle", "mines", "volcano", "desert", "snow"};
    for (const Case& c : cases) {
        openMap(c.stored);
        for (int w = 0; w < 7; ++w) EXPECT_EQ(lockShown(worlds[w]), w >= c.worldsOpen) << c.stored << " " << worlds[w];
        // Samples both sides of the limits: the first two levels of the first two worlds and the
        // very last level.
        for (int level : {1, 2, 16, 17, 105}) {
            const bool locked = c.firstLocked != 0 && level >= c.firstLocked;
            EXPECT_EQ(find(node(level) + "/Lock").activeSelf(), locked) << c.stored << " level " << level;
            EXPECT_EQ(find(node(level) + "/LevelNumber").getComponent<engine::WorldLabel>()->text,
                      std::to_string(level));
        }
        (void)c.pulsing; // the pulse itself belongs to text_grow_World, placed with the UI effects
    }
}

TEST_F(FrontEnd, PressesGrowLabelsAndADragReleasedFarAwayIsNoTap) {
    openMap(1);
    // While the opening zoom runs the camera moves, and a label position taken then would soon be
    // wrong.
    framesUntil([&] { return !map().initialZoom; }, 600);
    const Vec2 label = screenOf("countrysideLabel");
    press(label);
    EXPECT_FLOAT_EQ(find("countrysideLabel").transform().localScale().x, 1.1f);
    // Drag 60 pixels: the camera moves and the release is far from the press.
    eng->input().mouseMove(label + Vec2{60, 0});
    frames(1);
    release(label + Vec2{60, 0});
    EXPECT_FLOAT_EQ(find("countrysideLabel").transform().localScale().x, 1.f);
    EXPECT_FALSE(map().startZoom) << "a drag is not a tap";
    EXPECT_TRUE(map().worldsActivated);

    // The position is worked out again because the drag has moved the camera.
    tap(screenOf("countrysideLabel"));
    EXPECT_TRUE(map().startZoom);
    EXPECT_FALSE(map().worldsActivated);
    zoomInto(0);
    // A closed level still answers the press by growing; only the launch is withheld.
    press(screenOf(node(3) + "/LevelNumber"));
    EXPECT_FLOAT_EQ(find(node(3) + "/LevelNumber").transform().localScale().x, 1.5f);
    release(screenOf(node(3) + "/LevelNumber"));
    EXPECT_FLOAT_EQ(find(node(3) + "/LevelNumber").transform().localScale().x, 1.f);
    EXPECT_FALSE(clicks().launching()) << "level 3 is closed";
}

TEST_F(FrontEnd, HoldingPlaySwellsTheButtonAndFreezesItsLabelsSwell) {
    loadScene("Title");
    // Time for the label to grow past 80 before the press freezes it.
    frames(10);
    auto fontSize = [&] { return find("Canvas/Play/Label").getComponent<engine::Label>()->fontSize; };
    EXPECT_GT(fontSize(), 80.f) << "the play label swells on its own";
    const Vec2 play = middle("Canvas/Play");
    press(play);
    EXPECT_FLOAT_EQ(find("Canvas/Play").transform().localScale().x, 1.2f);
    // Read after the press has had its frame, so this is the frozen size that must still stand ten
    // frames later.
    const float held = fontSize();
    frames(10);
    EXPECT_FLOAT_EQ(fontSize(), held) << "held: the label stands still";
    release(play);
    EXPECT_FLOAT_EQ(find("Canvas/Play").transform().localScale().x, 1.f);
    frames(1);
    EXPECT_NE(fontSize(), held) << "released: the swell goes on";
}

TEST_F(FrontEnd, TheTitlesCornerButtonsSwellUnderThePointer) {
    loadScene("Title");
    frames(1);
    auto scale = [&](const std::string& path) { return find(path).transform().localScale().x; };
    // A point on the tagline serves as a place off the buttons, where a release must not count as
    // a click.
    const Vec2 away = middle("Canvas/Tagline");
    for (const char* corner : {"Canvas/Hints", "Canvas/Rate", "Canvas/Facebook"}) {
        const Vec2 at = middle(corner);
        press(at);
        EXPECT_FLOAT_EQ(scale(corner), 1.07f) << corner;
        // Let go off the button: it shrinks back without being clicked.
        release(away);
        EXPECT_FLOAT_EQ(scale(corner), 1.f) << corner;
    }
    const Vec2 info = middle("Canvas/Info");
    // Only moves the pointer: this button swells on hover alone, and by 1.1 instead of the 1.07 of
    // the pressed ones.
    eng->input().mouseMove(info);
    frames(1);
    EXPECT_FLOAT_EQ(scale("Canvas/Info"), 1.1f) << "hovered";
    eng->input().mouseMove(away);
    frames(1);
    EXPECT_FLOAT_EQ(scale("Canvas/Info"), 1.f) << "left";
}

TEST_F(FrontEnd, TheRingRoundTheHintsButtonKeepsFilling) {
    loadScene("Title");
    auto* ring = find("Canvas/HintsRing").getComponent<engine::Image>();
    ASSERT_NE(ring, nullptr);
    float most = 0;
    int emptied = 0;
    float last = 0;
    for (int i = 0; i < 60 * 5; ++i) {
        frames(1);
        const float f = ring->fillAmount();
        most = std::max(most, f);
        // The fill only drops when the ring starts over, so each drop counts one finished round.
        // Starting from 0, the first frame can't count as one.
        if (f < last) ++emptied;
        last = f;
    }
    EXPECT_FLOAT_EQ(most, 1.f);
    EXPECT_GE(emptied, 2) << "filled, paused and started again in 5 s";
}

TEST_F(FrontEnd, TheLogosGlintLetsTapsThrough) {
    loadScene("Title");
    frames(1);
    engine::Graphic* hit = engine::UiSystem::current()->raycast(middle("Canvas/Glint"));
    // Something below the glint must be hit; a null result would mean the tap is lost, not let
    // through.
    ASSERT_NE(hit, nullptr);
    EXPECT_NE(&hit->gameObject(), &find("Canvas/Glint"));
}

TEST_F(FrontEnd, ALanguageButtonSwellsWhilePressed) {
    loadScene("Title");
    frames(1);
    title().ShowLanguageWindow();
    // The window needs time to open before the button's position is read.
    frames(60);
    const std::string lang = "Canvas/LanguageWindow/Frame/Lang04";
    const Vec2 at = middle(lang);
    press(at);
    EXPECT_FLOAT_EQ(find(lang).transform().localScale().x, 1.15f);
    release(at);
    EXPECT_FLOAT_EQ(find(lang).transform().localScale().x, 1.f);
}

TEST_F(FrontEnd, TheWorldAndTheLevelOfTheHighestOpenLevelSwellOnTheMap) {
    openMap(17); // the second level of the outback
    frames(20);
    auto size = [&](const std::string& path) { return find(path).getComponent<engine::WorldLabel>()->fontSize; };
    // 1.8 is the resting font size of a world label and 0.9 that of a level number; a label that
    // swells has moved off it after 20 frames.
    EXPECT_NE(size("outbackLabel"), 1.8f);
    EXPECT_FLOAT_EQ(size("countrysideLabel"), 1.8f) << "only the current world swells";
    EXPECT_NE(size(node(17) + "/LevelNumber"), 0.9f);
    EXPECT_FLOAT_EQ(size(node(16) + "/LevelNumber"), 0.9f) << "only the highest open level swells";
}

TEST_F(FrontEnd, TheBackKeyZoomsOutOfAWorldFirstAndLeavesOnlyFromTheWholeMap) {
    openMap(1);
    EXPECT_FLOAT_EQ(map().defaultCamerazoom, 11.5f) << "a map wider than the view keeps the standard size";
    framesUntil([&] { return !map().initialZoom; }, 600);
    map().zoomInto(0);
    // Far too few frames to finish the zoom, so the key press falls in the middle of it.
    frames(3);
    eng->input().keyPress(engine::Key::Escape);
    frames(1);
    EXPECT_FALSE(map().stopZoom) << "during the zoom-in the back key does nothing";
    framesUntil([&] { return map().levelsShown && !map().startZoom; }, 600);
    eng->input().keyPress(engine::Key::Escape);
    frames(1);
    EXPECT_TRUE(map().stopZoom);
    // Had the key also begun to leave the map, the change of scene would have time to show here.
    frames(40);
    EXPECT_EQ(eng->scenes().activeSceneName(), "Map") << "zoomed in, the back key only zooms out";
    framesUntil([&] { return map().worldsActivated; }, 600);
    ASSERT_TRUE(map().worldsActivated);
    EXPECT_FALSE(map().levelsShown);
    EXPECT_TRUE(find("countrysideLabel").activeSelf());
    // With the worlds active again this press comes from the whole map, the one state in which the
    // key leads to the title.
    eng->input().keyPress(engine::Key::Escape);
    framesUntil([&] { return eng->scenes().activeSceneName() == "Title"; }, 120);
    EXPECT_EQ(eng->scenes().activeSceneName(), "Title");
}

TEST_F(FrontEnd, PanningKeepsTheViewInsideTheMap) {
    openMap(1);
    framesUntil([&] { return !map().initialZoom; }, 600);
    auto* cam = engine::Camera::main();
    // The orthographic size is half the height of the view, and multiplied by the aspect ratio it
    // gives half the width. The bounds apply to the view's edges, not to the camera's centre.
    const float halfWidth = cam->orthographicSize * cam->aspect(), halfHeight = cam->orthographicSize;
    const Vec2 middle = eng->input().screenSize() * 0.5f;
    // Drags far longer than the map is wide, one of them along both axes at once. Each starts from
    // where the last one left the camera, so opposite edges are reached in turn.
    for (Vec2 towards : {Vec2{-5000, 0}, Vec2{5000, 3000}, Vec2{0, -3000}}) {
        press(middle);
        // Ten steps make it a drag over several frames, so the limits have to hold while the
        // camera is being moved bit by bit.
        for (int i = 1; i <= 10; ++i) {
            eng->input().mouseMove(middle + towards * (i / 10.f));
            frames(1);
        }
        release(middle + towards);
        const Vec3 p = cam->transform().position();
        EXPECT_GE(p.x - halfWidth, map().mapMinX - 1e-3f);
        EXPECT_LE(p.x + halfWidth, map().mapMaxX + 1e-3f);
        EXPECT_GE(p.y - halfHeight, map().mapMinY - 1e-3f);
        EXPECT_LE(p.y + halfHeight, map().mapMaxY + 1e-3f);
        EXPECT_FLOAT_EQ(p.z, -10);
    }
}

TEST_F(FrontEnd, TheLoadingScreenNamesTheLevelAndItsWorld) {
    openMap(105);
    // Called directly, without a launch, so the texts can be checked without waiting for a level
    // to load.
    clicks().SetLoadingBarValues("7");
    EXPECT_EQ(find("Canvas/LoadingBar/SubText").getComponent<engine::Label>()->text, "7");
    // Compared with the label on the map instead of a fixed word, so the check holds whatever the
    // world is called there.
    EXPECT_EQ(find("Canvas/LoadingBar/Title Text").getComponent<engine::Label>()->text,
              find("countrysideLabel").getComponent<engine::WorldLabel>()->text);
    clicks().SetLoadingBarValues("105");
    EXPECT_EQ(find("Canvas/LoadingBar/SubText").getComponent<engine::Label>()->text, "105");
    EXPECT_EQ(find("Canvas/LoadingBar/Title Text").getComponent<engine::Label>()->text,
              find("snowLabel").getComponent<engine::WorldLabel>()->text);
}

TEST_F(FrontEnd, ALevelLoadsOneSecondAndTheLoadingTimeAfterItsTap) {
    openMap(1);
    zoomInto(0);
    tap(screenOf(node(1) + "/LevelNumber"));
    ASSERT_TRUE(clicks().launching());
    tap(screenOf(node(1) + "/LevelNumber")); // a second tap starts no second launch
    const float loadingtime = clicks().loadingtime;
    // One second plus the loading time, at 60 frames a second: a loading time of 2 would give 180
    // frames.
    const int expected = static_cast<int>((1 + loadingtime) * 60);
    // The limit lies a second past the expected frame, so a late load is still measured and
    // reported. The two frames of the second tap are not counted, which the tolerance of 6 allows
    // for.
    const int took = framesUntil([&] { return eng->scenes().activeSceneName() == "1"; }, expected + 60);
    EXPECT_NEAR(took, expected, 6) << "frames from the tap to the level";
    EXPECT_EQ(eng->world().find("loadedMusic"), nullptr) << "the menu music ends with the launch";
}

// Every level that ships opens from its node once progress has reached it, and not before.
TEST_F(FrontEnd, EachShippedLevelOpensFromItsNodeOnceItIsOpen) {
    for (int level = 1; level <= 105; ++level) {
        if (!std::filesystem::exists(testing_support::shippedAssets() / "scenes" / (std::to_string(level) + ".json"))) continue;
        // Level 1 is open from the start and has no locked state to try.
        if (level > 1) {
            openMap(level - 1);
            // Going straight to the world also works while it is locked: for level 16 only 15 is
            // stored, so the outback is still closed, yet its node must be on screen to show that
            // it refuses the tap.
            zoomInto((level - 1) / 15);
            tap(screenOf(node(level) + "/LevelNumber"));
            EXPECT_FALSE(clicks().launching()) << "level " << level << " is still locked";
        }
        // The map is loaded again because its locks were set from the lower value.
        openMap(level);
        zoomInto((level - 1) / 15);
        tap(screenOf(node(level) + "/LevelNumber"));
        ASSERT_TRUE(clicks().launching()) << "level " << level;
        framesUntil([&] { return eng->scenes().activeSceneName() == std::to_string(level); }, 400);
        EXPECT_EQ(eng->scenes().activeSceneName(), std::to_string(level));
    }
}

TEST_F(FrontEnd, AnOpenLevelWithoutASceneBringsTheMapBack) {
    // Every level ships, so the game runs on a copy of the shipped assets with one level's scene
    // left out (links would not do: the loader refuses paths that lead out of its folder).
    const int missing = 104;
    const std::filesystem::path assets = data / "assets";
    std::filesystem::copy(testing_support::shippedAssets(), assets, std::filesystem::copy_options::recursive);
    std::filesystem::remove(assets / "scenes" / (std::to_string(missing) + ".json"));
    // SetUp has already started an engine on the shipped assets; it has to go before one is
    // started on the copy.
    eng.reset();
    startEngine(assets);
    // The highest value opens level 104 too, so its launch fails for want of a scene and not
    // because of a lock.
    openMap(105);
    zoomInto((missing - 1) / 15);
    engine::LogCapture log;
    tap(screenOf(node(missing) + "/LevelNumber"));
    ASSERT_TRUE(clicks().launching());
    // The launching state ends without a change of scene once the load has failed.
    framesUntil([&] { return !clicks().launching(); }, 400);
    EXPECT_FALSE(clicks().launching()) << "the launch has given up";
    EXPECT_EQ(eng->scenes().activeSceneName(), "Map");
    EXPECT_FALSE(find("Canvas/LoadingBar").activeSelf()) << "the loading screen is gone";
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, std::to_string(missing)));
    // The map is still zoomed into the same world, so the node can be tapped without another zoom.
    tap(screenOf(node(missing) + "/LevelNumber"));
    EXPECT_TRUE(clicks().launching()) << "another tap tries again";
}

TEST_F(FrontEnd, TheTitlesButtonsToggleSettingsAndOpenTheirWindows) {
    loadScene("Title");
    frames(30);
    auto interactable = [&](const char* path) { return find(path).getComponent<engine::Button>()->interactable(); };
    // Until the settings group is opened, its buttons are not to be clickable.
    EXPECT_FALSE(interactable("Canvas/Music"));
    click("Canvas/Settings");
    frames(30);
    EXPECT_TRUE(interactable("Canvas/Music"));
    click("Canvas/Music");
    // A stored 1 means the music is off, which is why the cross appears with it.
    EXPECT_EQ(prefs().getInt("musicStatus"), 1);
    EXPECT_TRUE(find("Canvas/Music/MusicCross").getComponent<engine::Image>()->enabled());
    // The playing source follows the stored setting a frame later.
    frames(1);
    EXPECT_TRUE(eng->world().find("loadedMusic")->getComponent<engine::AudioSource>()->mute);
    click("Canvas/Trophy"); // opening one group closes the other
    EXPECT_FALSE(title().settingsshown);
    EXPECT_FALSE(interactable("Canvas/Music"));

    click("Canvas/Info");
    frames(60);
    EXPECT_TRUE(title().infoWindowShown);
    EXPECT_EQ(find("Canvas/InfoWindow/Title/ver").getComponent<engine::Label>()->text,
              "Ver: " + eng->settings().version);
    click("Canvas/InfoWindow/Privacy");
    EXPECT_TRUE(find("Canvas/PrivacyPolicyWindow").activeSelf());
    EXPECT_FALSE(title().infoWindowShown);
    auto* scroll = find("Canvas/PrivacyPolicyWindow/PrivacyViewport").getComponent<engine::ScrollView>();
    // Moved off the top on purpose: otherwise the final check for 1 would pass even if closing the
    // window reset nothing.
    scroll->setVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4);
    click("Canvas/PrivacyPolicyWindow/Close");
    EXPECT_FALSE(find("Canvas/PrivacyPolicyWindow").activeSelf());
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f) << "it opens again at the top";
}

TEST_F(FrontEnd, PlayFromTheTitleThroughTheMapIntoLevelOneAndBack) {
    loadScene("Title");
    frames(30);
    click("Canvas/Play");
    framesUntil([&] { return eng->scenes().activeSceneName() == "Map"; }, 120);
    ASSERT_EQ(eng->scenes().activeSceneName(), "Map");
    framesUntil([&] { return !map().initialZoom; }, 600);
    tap(screenOf("countrysideLabel"));
    framesUntil([&] { return map().levelsShown && !map().startZoom; }, 600);
    frames(40);
    tap(screenOf(node(1) + "/LevelNumber"));
    ASSERT_TRUE(clicks().launching());
    // One second after the tap the loading time is still to run, so the map scene is up with the
    // loading screen over it.
    frames(60);
    EXPECT_TRUE(find("Canvas/LoadingBar").activeSelf()) << "the loading screen shows";
    framesUntil([&] { return eng->scenes().activeSceneName() == "1"; }, 300);
    ASSERT_EQ(eng->scenes().activeSceneName(), "1");
    // These 300 frames are five seconds of play, and the stored play time must exceed 5 at the
    // end, so a shorter wait here could fail that check.
    frames(300); // the level plays: its intro runs on

    eng->input().keyPress(engine::Key::Escape);
    // Lets the pause window come in before the middle of its button is looked up.
    frames(60);
    click("Canvas/PausedWindow/batch2/MainMenuButton");
    framesUntil([&] { return eng->scenes().activeSceneName() == "Title"; }, 120);
    ASSERT_EQ(eng->scenes().activeSceneName(), "Title");
    frames(2);
    EXPECT_NE(eng->world().find("loadedMusic"), nullptr) << "the title's own music plays again";
    EXPECT_GT(prefs().getFloat("GameplayTimeTotal"), 5.f) << "the play time is counted and saved";
    // Counts the title at the beginning and the title returned to from the level; the map and the
    // level add no start.
    EXPECT_EQ(prefs().getInt("gamemastercount"), 2);
}

} // namespace
