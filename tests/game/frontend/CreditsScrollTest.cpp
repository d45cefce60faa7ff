// The credits roll: from below the viewport to above it and round again; reset on demand; and
// the music of the credits after the last level, governed by the sound-effects setting and the
// game's volume factor.

#include "support/TestEngine.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "game/GameTypes.h"
#include "game/frontend/CreditsScroll.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The sizes set the roll: the text is 800 high and starts at -800, the viewport is 600 high and
// the roll ends at 600. The window is inactive, so nothing runs until a test opens it. The text's
// x of 30 is there to be replaced on opening.
constexpr const char* kCredits = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"name": "CreditsWindow", "active": false,
   "components": [{"type": "AudioSource", "clip": "level_music", "volume": 0.9},
                  {"type": "CreditsScroll", "creditsText": "Canvas/CreditsWindow/Viewport/Text",
                   "viewport": "Canvas/CreditsWindow/Viewport", "scrollSpeed": 50}],
   "children": [{"name": "Viewport", "rect": {"sizeDelta": [1000, 600]}, "components": [{"type": "RectMask"}],
                 "children": [{"name": "Text", "rect": {"anchoredPosition": [30, 0], "sizeDelta": [900, 800]}}]}]}]}]})";

class CreditsScrollTest : public ::testing::Test {
protected:
    // Component types are registered before any scene names them. The music is copied because the
    // engine here reads from its own directory. The audio system takes the engine's clock and is
    // added once the engine has started.
    CreditsScrollTest() {
        engine::registerUiTypes();
        engine::registerAudioTypes();
        game::registerGameTypes();
        std::filesystem::create_directories(eng.dir() / "sounds");
        std::filesystem::copy_file(testing_support::shippedAssets() / "sounds" / "level_music.wav",
                                   eng.dir() / "sounds" / "level_music.wav");
        eng.start();
        eng->addSubsystem(std::make_unique<engine::AudioSystem>(eng->clock()));
    }
    /// Loads the credits as scene `scene` and opens the window.
    void open(const std::string& scene) {
        eng.write("scenes/" + scene + ".json", kCredits);
        std::string error;
        ASSERT_TRUE(eng->scenes().loadNow(scene, &error)) << error;
        window().setActive(true);
        // A frame of zero length lets the opened window start up without moving the text, so the
        // tests begin exactly at the start of the roll.
        eng.frames(1, 0);
    }
    engine::GameObject& window() { return *eng->world().find("Canvas/CreditsWindow"); }
    engine::Vec2 text() { return eng->world().find("Canvas/CreditsWindow/Viewport/Text")->getComponent<engine::RectTransform>()->anchoredPosition(); }
    engine::AudioSource& music() { return *window().getComponent<engine::AudioSource>(); }
    testing_support::TestEngine eng{"credits"};
};

TEST_F(CreditsScrollTest, TheTextRollsFromBelowToAboveTheViewportAndStartsAgainAfter28Seconds) {
    open("Title");
    EXPECT_EQ(text(), (engine::Vec2{0, -800}));
    // 111 steps of 0.25 s at 50 a second make 1387.5, and -800 + 1387.5 = 587.5, just short of the
    // end.
    eng.frames(111, 0.25f); // 27.75 s
    EXPECT_FLOAT_EQ(text().y, 587.5f);
    eng.frames(1, 0.25f); // 28 s: at 600 it is back at the start
    EXPECT_EQ(text(), (engine::Vec2{0, -800}));
    // One second into the second round: -800 + 50 = -750.
    eng.frames(4, 0.25f);
    EXPECT_FLOAT_EQ(text().y, -750);
}

TEST_F(CreditsScrollTest, ResetPutsTheTextBackAtItsStartKeepingX) {
    open("Title");
    auto* rect = eng->world().find("Canvas/CreditsWindow/Viewport/Text")->getComponent<engine::RectTransform>();
    eng.frames(40, 0.25f);
    // Changes x alone. After 10 s the text stands at -300; the reset must bring y back to -800 and
    // leave the 12, whereas opening the window sets x to 0.
    rect->setAnchoredPosition({12, rect->anchoredPosition().y});
    window().getComponent<game::CreditsScroll>()->ResetScroll();
    EXPECT_EQ(text(), (engine::Vec2{12, -800}));
}

TEST_F(CreditsScrollTest, TheLastLevelsCreditsPlayTheirMusicAtTheVolumeFactorWhileSoundIsOn) {
    struct Case {
        const char* scene;
        int soundStatus;
        float factor; // 0: not stored
        bool plays;
        float volume;
    };
    // The volume is the authored one divided by the factor: 0.9 / 1.5 = 0.6. A sound status of 0
    // means on and 1 means off. Only scene "105" plays the music, so "Title" stays silent with the
    // same settings.
    const Case cases[] = {
        {"105", 0, 1.5f, true, 0.6f},
        {"105", 0, 0, true, 0.9f},   // never written: authored volume
        {"105", 0, -2, true, 0.9f},  // nonsense: authored volume
        {"105", 1, 1.5f, false, 0.9f}, // sound effects off: silent credits
        {"Title", 0, 1.5f, false, 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " sound " + std::to_string(c.soundStatus) + " factor " + std::to_string(c.factor));
        engine::prefs().setInt("soundStatus", c.soundStatus);
        // The preferences carry over from case to case, so a missing factor has to be deleted;
        // skipping the write would leave the 1.5 of the case before.
        if (c.factor != 0) engine::prefs().setFloat("VolumeLevel_Factor", c.factor);
        else engine::prefs().deleteKey("VolumeLevel_Factor");
        open(c.scene);
        EXPECT_EQ(music().isPlaying(), c.plays);
        // Where nothing plays, the volume must still be the authored 0.9, so a factor in store has
        // not touched it.
        EXPECT_NEAR(music().volume, c.plays ? c.volume : 0.9f, 1e-5);
    }
}

} // namespace
