#pragma once
// Input: this frame's pointer, touch and key state, fed by the window (SDL) or by a script
// (headless runs, tests), read by components.
//
//   touches()                 live fingers with their phase this frame
//   mouse: mousePosition(), mouseButtonDown/Held/Up(button)   (button 0 = primary)
//   keyDown(Key)              went down this frame;  backKeyDown(): Escape, the back key
//   multiTouchEnabled / touchSupported
//
// Screen positions are in pixels, origin at the bottom left, y up.

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;  ///< pixels, origin bottom left
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { Escape, Space, Enter, Left, Right, Up, Down, Count };

class Input {
public:
    // ---- reading (components) ----
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    Vec2 mousePosition() const { return mouse_; }
    bool mouseButtonDown(int button = 0) const { return valid(button) && down_[button]; }
    bool mouseButtonHeld(int button = 0) const { return valid(button) && held_[button]; }
    bool mouseButtonUp(int button = 0) const { return valid(button) && up_[button]; }
    bool keyDown(Key k) const { return keysDown_[static_cast<size_t>(k)]; }
    bool backKeyDown() const { return keyDown(Key::Escape); }
    bool multiTouchEnabled() const { return multiTouch_; }
    void setMultiTouchEnabled(bool on) { multiTouch_ = on; }
    bool touchSupported() const { return touchSupported_; }
    void setTouchSupported(bool on) { touchSupported_ = on; }
    Vec2 screenSize() const { return screen_; }

    // ---- feeding (window, scripts) ----
    /// Ends last frame's edges (down/up, began/ended touches) before this frame's events.
    void beginFrame();
    void setScreenSize(Vec2 pixels) { screen_ = pixels; }
    void mouseMove(Vec2 position);
    void mousePress(Vec2 position, int button = 0);
    void mouseRelease(Vec2 position, int button = 0);
    void touchBegin(int fingerId, Vec2 position);
    void touchMove(int fingerId, Vec2 position);
    void touchEnd(int fingerId, Vec2 position, bool canceled = false);
    void keyPress(Key k) { keysDown_[static_cast<size_t>(k)] = true; }

private:
    static bool valid(int b) { return b >= 0 && b < 3; }
    std::vector<Touch> touches_;
    Vec2 mouse_;
    std::array<bool, 3> down_{}, held_{}, up_{};
    std::array<bool, static_cast<size_t>(Key::Count)> keysDown_{};
    bool multiTouch_ = true;
    bool touchSupported_ = false;
    Vec2 screen_{1280, 720};
};

} // namespace engine
