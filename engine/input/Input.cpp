/*
 * Keeps pointer, touch and key state between events. One-frame edges (down_, up_, keysDown_, ended
 * touches) last until the next beginFrame(), while held_ and the touches still down carry over. A
 * press and release within one frame therefore leave both edges set and held_ false.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void Input::beginFrame() {
    down_ = {};
    up_ = {};
    keysDown_ = {};
    // Ended touches are dropped here, not in touchEnd(), so components can see the end for one
    // frame.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void Input::mouseMove(Vec2 p) { mouse_ = p; }

void Input::mousePress(Vec2 p, int button) {
    mouse_ = p;
    if (!valid(button)) return;
    down_[button] = true;
    held_[button] = true;
}

void Input::mouseRelease(Vec2 p, int button) {
    mouse_ = p;
    if (!valid(button)) return;
    up_[button] = true;
    held_[button] = false;
}

void Input::touchBegin(int id, Vec2 p) {
    // A finger that is already down cannot begin again (a dropped end): it only moves there.
    for (const Touch& t : touches_)
        if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) {
            touchMove(id, p);
            return;
        }
    if (!multiTouch_ && !touches_.empty()) return; // one finger drives everything
    touches_.push_back({id, p, {}, TouchPhase::Began});
}

void Input::touchMove(int id, Vec2 p) {
    for (Touch& t : touches_)
        if (t.fingerId == id) {
            // Moves within a frame add up: x going 10, 15, 18 gives 5 + 3 = 8.
            t.deltaPosition = t.deltaPosition + (p - t.position);
            t.position = p;
            // Began outlasts a move in the same frame, or readers would miss the start.
            if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
        }
}

void Input::touchEnd(int id, Vec2 p, bool canceled) {
    for (Touch& t : touches_)
        if (t.fingerId == id) {
            t.position = p;
            t.phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        }
}

} // namespace engine
