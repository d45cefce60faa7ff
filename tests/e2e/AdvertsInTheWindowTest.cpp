// The adverts in a real window (Xvfb or SDL's off-screen driver; skipped without either): on the
// way from level 4 to level 5 a full-screen placeholder advert counts down and the player closes
// it with the mouse; on level 5 the pause window's skip button shows a rewarded advert whose
// reward opens and loads level 6. The level scenes are copies of the shipped level "1"; the
// desktop advert SDK runs on its own thread with short countdowns. Screenshots of both adverts
// are left in the working directory to be looked at.

#include "app/Subsystems.h"
#include "engine/core/AtomicFile.h"
#include "engine/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/level/GameScript.h"
#include "game/services/AdsHandler.h"
#include "game/services/ServiceOverlayPresenter.h"
#include "support/TestEngine.h"

#include <SDL.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

namespace fs = std::filesystem;

namespace {

using testing_support::shippedAssets;

class AdvertsInTheWindow : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testing_support::uniqueTempDir("adverts-window");
        const fs::path assets = dir / "assets";
        fs::copy(shippedAssets(), assets, fs::copy_options::recursive);
        const std::string level = engine::readFile(assets / "scenes" / "1.json").value();
        for (const char* n : {"4", "5", "6"}) engine::writeFileAtomically(assets / "scenes" / (std::string(n) + ".json"), level);
        auto settings = nlohmann::json::parse(engine::readFile(assets / "settings" / "services.json").value());
        settings["adverts"]["desktopSdk"] = {{"loadSeconds", 0.1}, {"interstitialSeconds", 0.6}, {"rewardedSeconds", 0.8}};
        engine::writeFileAtomically(assets / "settings" / "services.json", settings.dump());

        app::RunOptions o;
        o.assetsDir = assets;
        o.dataDir = dir / "data";
        eng = app::startEngine(o, true);
        render = eng->subsystem<engine::RenderSystem>();
        window = render ? dynamic_cast<engine::SdlRenderBackend*>(&render->backend()) : nullptr;
        if (!window) return;
        eng->input().setScreenSize(window->outputSize());
        game::ServiceOverlayPresenter::install();
    }
    void TearDown() override {
        eng.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    /// Frames (1/60 s of engine time each, a few milliseconds of wall clock) until `done`, for at
    /// most `wallSeconds`; the advert SDK counts down in real time on its own thread.
    bool runUntil(const std::function<bool()>& done, double wallSeconds = 10) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            SDL_PumpEvents();
            eng->frame(1.f / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
        return true;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng->frame(1.f / 60.f);
    }
    void clickAt(engine::GameObject& target) {
        const auto corners = target.getComponent<engine::RectTransform>()->worldCorners();
        const engine::Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        eng->input().mousePress(centre);
        frames(1);
        eng->input().mouseRelease(centre);
        frames(1);
    }
    void screenshot(const std::string& file) {
        bool saved = false;
        render->requestScreenshot(file, [&](bool ok, const std::string&) { saved = ok; });
        frames(1);
        EXPECT_TRUE(saved) << file;
    }
    engine::GameObject* overlay() { return eng->world().find("ServiceOverlays/ServiceOverlay"); }
    std::string overlayTitle() {
        engine::GameObject* o = overlay();
        return o ? o->find("Title")->getComponent<engine::Label>()->text : "";
    }
    game::AdsHandler& ads() { return *eng->world().find("Main Camera")->getComponent<game::AdsHandler>(); }
    game::GameScript& level() { return *eng->world().find("Main Camera")->getComponent<game::GameScript>(); }
    const std::string& scene() { return eng->scenes().activeSceneName(); }

    fs::path dir;
    std::unique_ptr<engine::Engine> eng;
    engine::RenderSystem* render = nullptr;
    engine::SdlRenderBackend* window = nullptr;
};

} // namespace

TEST_F(AdvertsInTheWindow, FullScreenAdvertBetweenTwoLevelsThenARewardedAdvertSkipsALevel) {
    if (!window) GTEST_SKIP() << "no display";
    engine::PrefStore& prefs = eng->prefs();
    prefs.setInt("level_activeCount_memory", 4);
    prefs.setFloat("GameplayTimeTotal", 1000);
    prefs.setFloat("adRestartTime", 300);
    ASSERT_TRUE(eng->scenes().loadNow("4"));
    ASSERT_TRUE(runUntil([&] { return *ads()._interstitialAd && ads().IsRewardedAdAvailable(); }))
        << "the SDK's loads arrive";

    // Level 4 -> 5: the switch waits behind the full-screen advert until the player closes it.
    level().nextLevel();
    ASSERT_TRUE(runUntil([&] { return overlayTitle() == "Advert"; }));
    screenshot("advert_between_levels.png");
    engine::GameObject& close = *overlay()->find("Close");
    EXPECT_FALSE(close.getComponent<engine::Button>()->interactable()) << "not before the countdown ends";
    ASSERT_TRUE(runUntil([&] { return close.getComponent<engine::Button>()->interactable(); }));
    frames(120);
    EXPECT_EQ(scene(), "4") << "held while the advert is up";
    clickAt(close);
    ASSERT_TRUE(runUntil([&] { return scene() == "5"; }));
    EXPECT_FALSE(overlay());

    // Level 5, the highest open one: pause, press the skip button, watch the advert to its end.
    prefs.setInt("level_activeCount_memory", 5);
    ASSERT_TRUE(runUntil([&] { return ads().IsRewardedAdAvailable(); }));
    level().createpausedwindow();
    frames(90); // the pause window slides in
    engine::GameObject* skip = eng->world().find("Canvas/PausedWindow/batch2/SkipLevelButton");
    ASSERT_TRUE(skip);
    ASSERT_TRUE(skip->getComponent<engine::Button>()->interactable());
    clickAt(*skip);
    ASSERT_TRUE(runUntil([&] { return overlayTitle() == "Rewarded advert"; }));
    screenshot("rewarded_advert.png");
    ASSERT_TRUE(runUntil([&] { return prefs.getInt("level_activeCount_memory") == 6; })) << "the reward opens level 6";
    clickAt(*overlay()->find("Close"));
    ASSERT_TRUE(runUntil([&] { return scene() == "6"; }));
    EXPECT_FALSE(overlay());
}
