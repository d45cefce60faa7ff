/*
 * Keeps the run's vibrator behind one global pointer that starts at, and falls back to, a static
 * do-nothing instance.
 */
#include "platform/Haptics.h"

namespace platform {

namespace {
DesktopHaptics g_desktop;
Haptics* g_haptics = &g_desktop;
} // namespace

Haptics& haptics() { return *g_haptics; }
void setHaptics(Haptics* h) { g_haptics = h ? h : &g_desktop; }

} // namespace platform
