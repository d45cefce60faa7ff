#pragma once
// UiRepaintListener: a mixin for components on a canvas that step once per UI repaint. The UI
// repaints after each pointer event pass and once more at the end of the frame, whatever the
// time scale, so such steps run while the game is paused. Derive from it next to engine::Component.

namespace engine {

class UiRepaintListener {
public:
    virtual ~UiRepaintListener() = default;
    /// Called only while the component is enabled and its object active.
    virtual void onUiRepaint() = 0;
};

} // namespace engine
