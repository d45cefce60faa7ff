// The loading-screen filler, the scene loaders bound to buttons, the black screen's fade and the
// links in texts.

#include "support/TestEngine.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"
#include "game/GameTypes.h"
#include "game/frontend/Load_Level.h"
#include "game/frontend/Load_Level_Loadingwindow.h"
#include "game/frontend/black_screen.h"
#include "game/frontend/loadingBarLevel.h"
#include "platform/UrlOpener.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Loads small scenes written as JSON, calls the loaders the way a button would, and steps the
// clock to see the bar, the active scene and the audio change. Frame lengths are passed explicitly
// where a test measures loading time, so the expected fill and the moment of the switch can be
// worked out from the frame count. The scene under test is "t" and the destination is "Next"; the
// active scene's name tells whether a switch has happened. The link test adds a UI system of its
// own, because it needs laid-out text and mouse input.
class LoadersTest : public ::testing::Test {
protected:
    LoadersTest() {
        engine::registerRenderTypes();
        engine::registerUiTypes();
        engine::registerAudioTypes();
        game::registerGameTypes();
        std::filesystem::create_directories(eng.dir() / "animators");
        std::filesystem::copy_file(testing_support::shippedAssets() / "animators" / "Fade.json", eng.dir() / "animators" / "Fade.json");
        // The destination has to exist on disk, or a switch would take the failure path that the
        // "Nowhere" test covers.
        eng.write("scenes/Next.json", R"({"objects": [{"name": "Arrived"}]})");
        eng.start();
        eng->addSubsystem(std::make_unique<engine::AudioSystem>(eng->clock()));
    }
    void load(const std::string& json) {
        eng.write("scenes/t.json", json);
        std::string error;
        // No frame runs here, unlike the load helpers of the language tests: each test picks its
        // own first frame, which matters for the bar's first step.
        ASSERT_TRUE(eng->scenes().loadNow("t", &error)) << error;
    }
    template <class T> T& component(const std::string& path) { return *eng->world().find(path)->getComponent<T>(); }
    float fill() { return component<engine::Image>("Canvas/Bar").fillAmount(); }
    testing_support::TestEngine eng{"loaders"};
};

constexpr const char* kBar = R"({"name": "Bar", "components": [{"type": "Image", "fillAmount": 0}]})";

TEST_F(LoadersTest, TheBarFillsAHundredthAtOnceAndEveryHundredthOfTheLoadingTime) {
    load(std::string(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"},
        {"type": "loadingBarLevel", "loadingtime": 2, "loadingbar": "Canvas/Bar"}], "children": [)") + kBar + "]}]}");
    // A frame of zero length shows that the first hundredth needs no time to pass.
    eng.frames(1, 0);
    EXPECT_FLOAT_EQ(fill(), 0.01f) << "the first step at once";
    eng.frames(1, 0.02f);
    EXPECT_FLOAT_EQ(fill(), 0.02f);
    // With the 0.02 s before, this makes 1 s, or 50 steps of 2 s / 100; the immediate first step
    // brings the bar to 0.51.
    eng.frames(49, 0.02f); // 1 s
    EXPECT_NEAR(fill(), 0.51f, 1e-5);
    eng.frames(50, 0.02f); // 2 s
    EXPECT_EQ(fill(), 1.f);
    eng.frames(50, 0.02f);
    EXPECT_EQ(fill(), 1.f) << "and stays full";
    // The component's own counter runs on past 1 while the image stays at 1, so a full bar has to
    // be read from the image.
    EXPECT_GT(component<game::loadingBarLevel>("Canvas").timeincrement, 1.4f);
}

// The bar component sits on an inactive object, so it starts filling only once the window shows
// that object. Both components point to the same Bar image: one fills it, the other waits for it.
// With a loading time of 2 s and a wait of 0.5 s, the switch is due about 2.5 s after the call.
constexpr const char* kLoadingWindow = R"({"objects": [
  {"name": "click", "components": [{"type": "AudioSource"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"},
     {"type": "Load_Level_Loadingwindow", "LoadingAnimation": "Canvas/Loading", "loadingbar": "Canvas/Loading/Bar", "levelWaitTime": 0.5}],
   "children": [{"name": "Loading", "active": false,
                 "components": [{"type": "loadingBarLevel", "loadingtime": 2, "loadingbar": "Canvas/Loading/Bar"}],
                 "children": [{"name": "Bar", "components": [{"type": "Image", "fillAmount": 0}]}]}]}]})";

TEST_F(LoadersTest, TheLoadingWindowWaitsForAFullBarThenItsWaitTimeAndOnlyTheFirstCallCounts) {
    load(kLoadingWindow);
    eng.frames(1);
    auto& window = component<game::Load_Level_Loadingwindow>("Canvas");
    window.LoadLevel("Next");
    // If this call counted, the scene would end as "t"; arriving at "Next" below shows that the
    // first target was kept.
    window.LoadLevel("t"); // ignored
    eng.frames(1);
    EXPECT_TRUE(engine::Audio::paused());
    EXPECT_TRUE(eng->world().find("Canvas/Loading")->activeSelf());
    eng.frames(110, 0.02f); // 2.2 s: the bar is full, the wait not over
    EXPECT_EQ(component<engine::Image>("Canvas/Loading/Bar").fillAmount(), 1.f);
    EXPECT_EQ(eng->scenes().activeSceneName(), "t");
    // Another 0.6 s makes 2.8 s in all, past the 2 s of filling and the 0.5 s of waiting.
    eng.frames(30, 0.02f);
    EXPECT_EQ(eng->scenes().activeSceneName(), "Next");
}

TEST_F(LoadersTest, TheLoadingWindowMutesItsClickWhileSoundIsOff) {
    load(kLoadingWindow);
    // In this setting 1 means sound off and 0 means on. The window follows it within a frame, in
    // both directions.
    engine::prefs().setInt("soundStatus", 1);
    eng.frames(1);
    EXPECT_TRUE(component<engine::AudioSource>("click").mute);
    engine::prefs().setInt("soundStatus", 0);
    eng.frames(1);
    EXPECT_FALSE(component<engine::AudioSource>("click").mute);
}

TEST_F(LoadersTest, ASceneThatCannotLoadTakesTheLoadingScreenAwayAndMayBeTriedAgain) {
    load(kLoadingWindow);
    eng.frames(1);
    engine::LogCapture log;
    component<game::Load_Level_Loadingwindow>("Canvas").LoadLevel("Nowhere");
    // Ten frames are far short of the 2.5 s a normal load takes, so the failure is handled without
    // waiting for the bar.
    eng.frames(10);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Nowhere"));
    EXPECT_FALSE(eng->world().find("Canvas/Loading")->activeSelf());
    EXPECT_FALSE(engine::Audio::paused());
    // With this latch released, a later LoadLevel call is no longer ignored as a second one.
    EXPECT_FALSE(component<game::Load_Level_Loadingwindow>("Canvas").loadingstarted);
}

TEST_F(LoadersTest, TheDirectLoaderSwitchesAtTheEndOfTheFrame) {
    load(R"({"objects": [{"name": "Button", "components": [{"type": "Load_Level", "level": "Next"}]}]})");
    eng.frames(1);
    component<game::Load_Level>("Button").LoadLevel();
    eng.frames(1);
    EXPECT_EQ(eng->scenes().activeSceneName(), "Next");
}

TEST_F(LoadersTest, TheBlackScreenFadesOutAsTheSceneStarts) {
    load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Black", "components": [{"type": "Image"}, {"type": "Animator", "controller": "Fade"}, {"type": "black_screen", "blackscreen": "Canvas/Black"}]}]}]})");
    eng.frames(1);
    auto& black = component<game::black_screen>("Canvas/Black");
    // The scene names no animator, so the component has to find it itself; the assertion guards
    // the access below.
    ASSERT_TRUE(black.myanimator);
    EXPECT_TRUE(black.myanimator->getBool("startfadeout"));
}

TEST_F(LoadersTest, AClickOnALinkOpensItsAddressAndAClickBesideItNothing) {
    eng->addSubsystem(std::make_unique<engine::UiSystem>(testing_support::shippedAssets() / "settings" / "fonts.json"));
    eng->input().setScreenSize({1920, 1080});
    load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Privacy", "rect": {"sizeDelta": [900, 200]},
       "components": [{"type": "Label", "fontSize": 48, "alignment": "middleLeft",
                       "text": "Read <link=\"https://example.org/privacy\">this page</link> please"},
                      {"type": "TextLinkOpener"}]}]}]})");
    // The label has to go through a frame before its layout can be read.
    eng.frames(1);
    platform::RecordingUrlOpener urls;
    // Replaces the process-wide opener, so addresses are recorded and no browser opens.
    platform::setUrlOpener(&urls);
    auto& label = component<engine::Label>("Canvas/Privacy");
    auto& rect = component<engine::RectTransform>("Canvas/Privacy");
    const float scale = component<engine::Canvas>("Canvas").scaleFactor();
    const engine::TextRun* link = nullptr;
    // The link markup splits the line into runs, and only "this page" carries a link. The loop
    // keeps the last match, which is enough for a text with one link.
    for (const engine::TextRun& run : label.layout()->lines.at(0).runs)
        if (!run.link.empty()) link = &run;
    ASSERT_NE(link, nullptr);
    auto click = [&](float pixelX) {
        // Run positions are in pixels while the rectangle is in canvas units, hence the division:
        // at a scale of 2, pixel 100 lies 50 units from the left edge. This relies on the label
        // being left-aligned, so that the text starts at that edge.
        const engine::Vec2 p = rect.localToScreen().apply({rect.rect().x + pixelX / scale, 0});
        eng->input().mousePress(p);
        // Press and release fall in separate frames, so the UI sees the button go down before it
        // comes up.
        eng.frames(1);
        eng->input().mouseRelease(p);
        eng.frames(1);
    };
    // 40 pixels past the link's right end, on the same line of text but outside the link.
    click(link->x + link->width + 40);
    EXPECT_TRUE(urls.opened.empty());
    click(link->x + link->width / 2);
    EXPECT_EQ(urls.opened, std::vector<std::string>{"https://example.org/privacy"});
    // The recorder is a local variable, so it must be unhooked before the test returns or the
    // global pointer would dangle.
    platform::setUrlOpener(nullptr);
}

} // namespace
