// The sprite flipbooks: frame order and pacing on game time, stop and play again, the one-shot
// runs of the random flipbook, and a flipbook without sprites.

#include "support/TestEngine.h"

#include "engine/core/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "game/GameTypes.h"
#include "game/uianim/UI_Animate.h"
#include "game/uianim/UI_Animate_random.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

// Runs one flipbook on the element Canvas/Pic and reads back which sprite its Image holds. The
// constructor writes sprites f0 to f3 before the engine starts; load() then builds a scene with
// the flipbook type, sprite count and speed that the test wants.
class FlipbookTest : public ::testing::Test {
protected:
    FlipbookTest() {
        engine::registerUiTypes();
        game::registerGameTypes();
        std::filesystem::create_directories(eng.dir() / "sprites");
        for (int i = 0; i < 4; ++i)
            eng.write("sprites/f" + std::to_string(i) + ".json", R"({"size": [10, 10], "shapes": [{"type": "rect", "color": "#ffffff"}]})");
        eng.start();
    }
    // At most four sprites can be asked for, as the constructor writes no more. A failed assertion
    // in here ends load() alone, not the test that called it.
    void load(const char* type, int sprites, float speed) {
        Json array = Json::array();
        for (int i = 0; i < sprites; ++i) array.push_back("f" + std::to_string(i));
        Json flip = {{"type", type}, {"m_Image", "Canvas/Pic"}, {"m_SpriteArray", array}, {"m_Speed", speed}};
        Json pic = {{"name", "Pic"}, {"components", {{{"type", "Image"}}, flip}}};
        Json scene = {{"objects", {{{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", {pic}}}}}};
        eng.write("scenes/t.json", scene.dump());
        std::string error;
        ASSERT_TRUE(eng->scenes().loadNow("t", &error)) << error;
    }
    engine::GameObject& pic() { return *eng->world().find("Canvas/Pic"); }
    /// The index of the sprite shown now, -1 for none.
    int shown() {
        const engine::SpriteRef& s = pic().getComponent<engine::Image>()->sprite;
        // The last character of the name is the index, which holds for single digits only: "f2"
        // gives 2.
        return s ? s->name().back() - '0' : -1;
    }
    /// The sprite shown after each of `n` frames of 1/60 s.
    std::vector<int> run(int n) {
        std::vector<int> seen;
        for (int i = 0; i < n; ++i) {
            eng.frames(1);
            seen.push_back(shown());
        }
        return seen;
    }
    testing_support::TestEngine eng{"flipbook"};
};

TEST_F(FlipbookTest, ThreeSpritesAtTwoHundredthsShowAboutTwoFramesEachInOrder) {
    load("UI_Animate", 3, 0.02f);
    const std::vector<int> seen = run(14);
    // A frame lasts 0.0167 s, so a wait of 0.02 s ends on the second frame. The surplus is not
    // carried over; otherwise a sprite would last 1.2 frames on average instead of 2.
    EXPECT_EQ(seen, (std::vector<int>{-1, 0, 0, 1, 1, 2, 2, 0, 0, 1, 1, 2, 2, 0}));
}

TEST_F(FlipbookTest, StopKeepsTheLastSpriteAndPlayGoesOnFromThere) {
    load("UI_Animate", 3, 0.1f);
    while (shown() != 1) eng.frames(1);
    auto& flip = *pic().getComponent<game::UI_Animate>();
    flip.Func_StopUIAnim();
    // 60 frames are 1 s, ten times the flipbook's interval, so one that still ran would have moved
    // on.
    for (int s : run(60)) EXPECT_EQ(s, 1);
    flip.Func_PlayUIAnim();
    // 7 frames are 0.117 s: one interval of 0.1 s has passed but not two, so the index goes from 1
    // to 2.
    eng.frames(7);
    EXPECT_EQ(shown(), 2);
}

TEST_F(FlipbookTest, ARandomFlipbookPlaysOnceEveryFourToSevenSecondsAndRestsOnTheFirstSprite) {
    load("UI_Animate_random", 4, 0.05f);
    std::vector<int> changes;
    int last = shown();
    int firstChange = -1;
    // Sixteen seconds hold two runs even with the longest waits: twice 7 s plus twice four sprites
    // of 0.05 s come to 14.4 s.
    for (int f = 0; f < 60 * 16; ++f) {
        eng.frames(1);
        if (shown() != last) {
            if (firstChange < 0) firstChange = f;
            last = shown();
            changes.push_back(last);
        }
    }
    // f counts from 0, so frame 239 is the 240th and ends at 4 s. The upper bound leaves 5 frames
    // of slack.
    EXPECT_GE(firstChange, 4 * 60 - 1);
    EXPECT_LE(firstChange, 7 * 60 + 5);
    ASSERT_GE(changes.size(), 9u) << "two runs in sixteen seconds";
    // The first run changes the sprite five times (0, 1, 2, 3, 0). The second starts on the 0
    // already shown, which is no change, and so adds four: nine in all.
    EXPECT_EQ(std::vector<int>(changes.begin(), changes.begin() + 9), (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3, 0}));
}

TEST_F(FlipbookTest, AFlipbookWithoutSpritesLogsOnceAndDoesNothing) {
    // Capturing starts before load(), so a message logged while the scene loads is counted too.
    engine::LogCapture log;
    load("UI_Animate", 0, 0.02f);
    auto& flip = *pic().getComponent<game::UI_Animate>();
    flip.Func_PlayUIAnim();
    eng.frames(10);
    EXPECT_EQ(shown(), -1);
    // Still one message after an explicit play and ten frames.
    EXPECT_EQ(log.count("has no sprites"), 1);
}

} // namespace
