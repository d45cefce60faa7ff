/*
 * Runs the game in a window: each pass of the loop in runWindow drains the SDL queue through
 * EventPump, steps the scripted run by one frame and then waits out the rest of the frame's time.
 * EventPump turns window coordinates, finger ids and key codes into the engine's own, and
 * remembers held fingers and the pause state between polls. Window events and scripted actions
 * reach the same engine input, the events first. The loop ends when the frame count is reached or
 * the window is closed.
 */
#include "app/WindowRunner.h"

#include "app/ScriptedRun.h"
#include "app/Subsystems.h"
#include "engine/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "game/services/ServiceOverlayPresenter.h"

#include <SDL.h>

#include <cstdio>
#include <unordered_map>

namespace app {

namespace {

// Translates SDL events into the engine's input and application state.
class EventPump {
public:
    EventPump(engine::Engine& engine, engine::SdlRenderBackend& window) : engine_(engine), window_(window) {}

    /// Handles every waiting event; false once the window was closed.
    bool poll() {
        engine::Input& input = engine_.input();
        input.setScreenSize(window_.outputSize());
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT:
                // Leaves the remaining events unhandled; runWindow then runs no further frame.
                return false;
            case SDL_MOUSEMOTION:
                input.mouseMove(toPixels(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // Left is 0, right is 1, and the middle and extra buttons all become 2.
                int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                engine::Vec2 p = toPixels(e.button.x, e.button.y);
                if (e.type == SDL_MOUSEBUTTONDOWN) input.mousePress(p, button);
                else input.mouseRelease(p, button);
                break;
            }
            case SDL_FINGERDOWN:
                input.touchBegin(fingerFor(e.tfinger.fingerId), fingerPixels(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERMOTION:
                input.touchMove(fingerFor(e.tfinger.fingerId), fingerPixels(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERUP:
                input.touchEnd(fingerFor(e.tfinger.fingerId), fingerPixels(e.tfinger.x, e.tfinger.y));
                // Freed only after touchEnd has used the number. Erased earlier, a finger holding
                // 1 after finger 0 has lifted would be looked up as new and end as 0.
                fingers_.erase(e.tfinger.fingerId);
                break;
            case SDL_KEYDOWN:
                // A held key repeats its down event; only the first one counts as a press.
                if (!e.key.repeat) key(e.key.keysym.sym);
                break;
            case SDL_WINDOWEVENT:
                window(e.window.event);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                setPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                setPaused(false);
                break;
            default:
                break;
            }
        }
        // Set again because a resize handled in the loop may have changed the size since the top
        // of poll.
        input.setScreenSize(window_.outputSize());
        return true;
    }

private:
    // Window coordinates (points, y down) to drawable pixels (y up); they differ on high-DPI screens.
    engine::Vec2 toPixels(float x, float y) const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_.window(), &w, &h);
        engine::Vec2 out = window_.outputSize();
        float sx = w > 0 ? out.x / static_cast<float>(w) : 1.f, sy = h > 0 ? out.y / static_cast<float>(h) : 1.f;
        // For a 1280x720 window with 2560x1440 pixels both scales are 2, so point (100, 50)
        // becomes (200, 1340). The flip uses the pixel height, hence y is scaled first.
        return {x * sx, out.y - y * sy};
    }
    engine::Vec2 fingerPixels(float nx, float ny) const {
        engine::Vec2 out = window_.outputSize();
        // SDL gives touches as fractions of the window with y down: (0.25, 0.25) at 1280x720 is
        // pixel (320, 540).
        return {nx * out.x, (1.f - ny) * out.y};
    }
    // Fingers get the smallest number not held by another finger, as touch screens number them.
    int fingerFor(SDL_FingerID id) {
        auto it = fingers_.find(id);
        if (it != fingers_.end()) return it->second;
        int n = 0;
        // Tries 0, 1, 2 and so on. With 0 and 2 held, 0 is taken, then 1 is free and the break
        // leaves before ++n, so n stays 1.
        for (bool taken = true; taken; ++n) {
            taken = false;
            for (const auto& [other, number] : fingers_) taken |= number == n;
            if (!taken) break;
        }
        fingers_.emplace(id, n);
        return n;
    }
    void key(SDL_Keycode k) {
        engine::Input& input = engine_.input();
        switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: input.keyPress(engine::Key::Escape); break;
        case SDLK_SPACE: input.keyPress(engine::Key::Space); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: input.keyPress(engine::Key::Enter); break;
        case SDLK_LEFT: input.keyPress(engine::Key::Left); break;
        case SDLK_RIGHT: input.keyPress(engine::Key::Right); break;
        case SDLK_UP: input.keyPress(engine::Key::Up); break;
        case SDLK_DOWN: input.keyPress(engine::Key::Down); break;
        default: break;
        }
    }
    void window(uint8_t event) {
        switch (event) {
        case SDL_WINDOWEVENT_MINIMIZED: setPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED: setPaused(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine_.applicationFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: engine_.applicationFocus(false); break;
        default: break;
        }
    }
    void setPaused(bool paused) {
        // Minimising and entering the background can both report the same change; the engine is
        // told only when the state differs.
        if (paused == paused_) return;
        paused_ = paused;
        engine_.applicationPause(paused);
    }

    engine::Engine& engine_;
    engine::SdlRenderBackend& window_;
    std::unordered_map<SDL_FingerID, int> fingers_;
    bool paused_ = false;
};

double secondsSince(uint64_t counter) {
    // The counters are subtracted as integers first, which keeps the precision that large values
    // would lose as doubles.
    return static_cast<double>(SDL_GetPerformanceCounter() - counter) / static_cast<double>(SDL_GetPerformanceFrequency());
}

} // namespace

int runWindow(const RunOptions& o) {
    // Loaded before the engine starts, so a bad script ends the run without opening a window.
    auto script = ScriptedRun::loadScript(o);
    if (!script) return 2;
    auto running = startEngine(o, true);
    engine::Engine& engine = *running;

    auto* render = engine.subsystem<engine::RenderSystem>();
    // Null when startEngine fell back to the null back end, which is how a failed window shows
    // here.
    auto* window = render ? dynamic_cast<engine::SdlRenderBackend*>(&render->backend()) : nullptr;
    if (!window) {
        std::fprintf(stderr, "no window could be opened (the reason is in the log above)\n");
        return 1;
    }
    engine.input().setTouchSupported(SDL_GetNumTouchDevices() > 0);
    // The scene loads before the first poll, so the size has to be known already.
    engine.input().setScreenSize(window->outputSize());

    // The outside services' own pages (adverts, games-service screens) need a player to see them.
    game::ServiceOverlayPresenter::install();
    if (!engine.scenes().loadNow(o.scene)) return 1; // the error is in the log already

    // A script plays on the headless runner's fixed frames, so that it wins here what it wins
    // there; a screenshot run takes them too, as fast as the machine goes, so that its picture
    // shows the same moment on a loaded machine as on an idle one.
    const bool fixedFrames = !o.inputScript.empty() || !o.screenshot.empty();
    // A script alone gets fixed frame times but still waits for the target rate; a screenshot run
    // skips the waiting.
    const bool paced = o.screenshot.empty();
    EventPump events(engine, *window);
    ScriptedRun run(engine, std::move(*script));
    bool screenshotFailed = false;
    uint64_t frameStart = SDL_GetPerformanceCounter();
    // The first frame has no measured one before it, so it takes the fixed time.
    float frameSeconds = ScriptedRun::kFrameSeconds;
    int done = 0; // frames run; counted so that the last frame may be the largest int
    // The count is tested before polling, so no events are taken once the last frame has run.
    while ((o.frames == 0 || done < o.frames) && events.poll()) {
        const int frame = ++done;
        // Requested before the step, so that the picture comes from this frame's drawing. With
        // o.frames at 0 this never matches, as `frame` starts at 1.
        if (frame == o.frames && !o.screenshot.empty())
            render->requestScreenshot(o.screenshot, [&](bool saved, const std::string& why) {
                if (saved) return;
                std::fprintf(stderr, "%s\n", why.c_str());
                screenshotFailed = true;
            });
        run.step(frame, fixedFrames ? ScriptedRun::kFrameSeconds : frameSeconds);

        // Read anew each frame, so a rate changed by the game applies at once; zero or less means
        // no waiting.
        const int fps = engine.clock().targetFrameRate();
        if (paced && fps > 0) {
            const double wait = 1.0 / fps - secondsSince(frameStart);
            // Sleeps until about 1 ms before the deadline, as SDL_Delay may oversleep, and spins
            // for the rest. At 60 fps with 5 ms used, 11.67 ms are left: it sleeps 10 ms and spins
            // for about 1.67.
            if (wait > 0.002) SDL_Delay(static_cast<uint32_t>((wait - 0.001) * 1000.0));
            while (secondsSince(frameStart) < 1.0 / fps) {
            }
        }
        // Taken after the wait, so the next step gets the full length of this frame, waiting
        // included.
        frameSeconds = static_cast<float>(secondsSince(frameStart));
        frameStart = SDL_GetPerformanceCounter();
    }
    // Reports the frames really run, which are fewer than asked for when the window was closed
    // early.
    run.report(done);
    return screenshotFailed ? 1 : 0;
}

} // namespace app
