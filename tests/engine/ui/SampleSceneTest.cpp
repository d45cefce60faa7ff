// The shipped UI sample scene: it loads cleanly, every label's characters have glyphs in the
// fonts it ends up with, and its controls answer the pointer.

#include "UiFixture.h"

#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <SDL_ttf.h>

namespace ui_test {
namespace {

// Each test gets its own engine with the sample scene already loaded and one frame run. The assets
// are the real ones, while preferences go to a temporary file, so a run leaves no state behind for
// the next.
class SampleSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setConsoleEnabled(false);
        // The types are registered before the scene loads, since a scene file names its components
        // by type and loading has to create them.
        registerUiTypes();
        registerRenderTypes();
        EngineConfig config;
        config.assetsDir = GAME_ASSETS_DIR;
        config.prefsFile = dir.dir() / "prefs.json";
        engine = std::make_unique<Engine>(config);
        ui = static_cast<UiSystem*>(&engine->addSubsystem(std::make_unique<UiSystem>()));
        engine->input().setScreenSize({1280, 720});
        std::string error;
        ASSERT_TRUE(engine->scenes().loadNow("UiSample", &error)) << error;
        engine->frame(1 / 60.f);
    }
    // Members are destroyed in reverse order, so the folder outlives the engine that was given a
    // preferences path inside it.
    testing_support::TestEngine dir{"uisample"}; // only for its temporary folder
    // Created before SetUp runs, so messages logged while the scene loads are caught too.
    LogCapture capture;
    std::unique_ptr<Engine> engine;
    UiSystem* ui = nullptr;
};

TEST_F(SampleSceneTest, EveryLabelLaysOutWithGlyphsForAllItsCharacters) {
    int labels = 0, rightToLeft = 0;
    for (Label* label : engine->world().findObjectsOfType<Label>()) {
        ++labels;
        const TextLayout* layout = label->layout();
        ASSERT_NE(layout, nullptr);
        EXPECT_GT(layout->width, 0) << label->gameObject().path();
        for (const TextLine& line : layout->lines)
            for (const TextRun& run : line.runs) {
                ASSERT_NE(run.font, nullptr);
                // Adds 1 for a right-to-left run and 0 otherwise, so this counts runs, not labels.
                rightToLeft += run.rightToLeft;
                for (char32_t c : RichText::decodeUtf8(run.utf8)) {
                    if (c == ' ') continue;
                    EXPECT_TRUE(TTF_GlyphIsProvided32(run.font, c))
                        << label->gameObject().path() << " has no glyph for U+" << std::hex << static_cast<int>(c);
                }
            }
    }
    // The lower bound also keeps the loop from passing with no labels found.
    EXPECT_GE(labels, 15 + 5);
    EXPECT_GE(rightToLeft, 2) << "the Arabic row and the mixed label";
    EXPECT_FALSE(capture.contains(LogLevel::Error, "")) << "no errors while loading and laying out";
}

TEST_F(SampleSceneTest, ButtonsAndJoystickAnswerThePointer) {
    Button* play = engine->world().find("Canvas/Play")->getComponent<Button>();
    Button* shop = engine->world().find("Canvas/Shop")->getComponent<Button>();
    int plays = 0, shops = 0;
    play->onClick.addListener([&] { ++plays; });
    shop->onClick.addListener([&] { ++shops; });
    // Corners 0 and 2 are opposite, so their mean is the centre. Press and release each get a
    // frame of their own, so the UI sees the button go down before it comes up.
    auto tap = [&](const char* path) {
        const auto c = engine->world().find(path)->getComponent<RectTransform>()->worldCorners();
        const Vec2 centre = (c[0] + c[2]) * 0.5f;
        engine->input().mousePress(centre);
        engine->frame(1 / 60.f);
        engine->input().mouseRelease(centre);
        engine->frame(1 / 60.f);
    };
    tap("Canvas/Play");
    tap("Canvas/Shop");
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(shops, 0) << "the closed shop is not interactable";

    Joystick* stick = engine->world().find("Canvas/JoystickBody")->getComponent<Joystick>();
    const auto c = engine->world().find("Canvas/JoystickBody")->getComponent<RectTransform>()->worldCorners();
    // The touch lands on the right edge at half height, which is full deflection to the right and
    // none up or down.
    engine->input().touchBegin(0, {c[2].x, (c[0].y + c[2].y) / 2});
    engine->frame(1 / 60.f);
    EXPECT_NEAR(stick->horizontal(), 1, 1e-3f);
}

} // namespace
} // namespace ui_test
