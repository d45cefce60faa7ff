#pragma once
// The window runner: opens a resizable window, loads a scene and runs frames at the target frame
// rate, feeding the window's events to the engine (mouse as the pointer, touches as fingers,
// Escape / the back key, minimise and focus as application pause and focus), until the window
// is closed or a number of frames has run — optionally saving the last one as a PNG. With an
// input script, or a screenshot to take, the frames are the headless runner's fixed ones.

#include "app/RunOptions.h"

namespace app {


/// 0 on success; 1 when the window cannot open, the scene cannot load or the screenshot cannot
/// be saved (the reason is printed).
int runWindow(const RunOptions& options);

} // namespace app
