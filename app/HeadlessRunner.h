#pragma once
// The headless runner: loads a scene without a window, runs a number of frames at a fixed
// 1/60 s frame time with scripted input, and reports what it did.

#include "app/RunOptions.h"

namespace app {


/// 0 on success; 1 when content is bad (the clear error is printed); 2 for a bad input script.
int runHeadless(const RunOptions& options);

} // namespace app
