// game [--scene NAME] [--data-dir DIR] [--assets DIR] [--seed N] [--input FILE]
//      [--frames N --screenshot FILE]                      a window
// game --headless --scene NAME --frames N [--input FILE]   no window, scripted input

#include "app/HeadlessRunner.h"
#include "app/WindowRunner.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

// Returns the exit code, so that a caller can print the problem and leave in one statement.
int usage(const char* problem) {
    std::fprintf(stderr,
                 "%s\nusage: game [--scene NAME] [--data-dir DIR] [--assets DIR] [--seed N] [--input FILE] [--frames N --screenshot FILE]\n"
                 "       game --headless --scene NAME --frames N [--input FILE] [--data-dir DIR] [--assets DIR] [--seed N]\n",
                 problem);
    return 2;
}

// Accepts `s` only when all of it is one number in [lo, hi]: "12x" stops at the x, and "" leaves
// end at s. `out` is written even on failure, so use it only after true.
bool parseInt(const char* s, long long lo, long long hi, long long& out) {
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    out = std::strtoll(s, &end, 10);
    return end != s && *end == '\0' && errno == 0 && out >= lo && out <= hi;
}

} // namespace

int main(int argc, char** argv) {
    bool headless = false;
    app::RunOptions h;
    // -1 stands for no --frames given, which the checks after the loop must tell from an explicit
    // 0.
    long long frames = -1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves `i` on to the value, so the loop does not read it as an option; null at the end of
        // the arguments.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--headless") {
            headless = true;
        } else if (a == "--scene" || a == "--input" || a == "--data-dir" || a == "--assets" || a == "--screenshot" ||
                   a == "--frames" || a == "--seed") {
            const char* v = value();
            if (!v) return usage((a + " needs a value").c_str());
            long long n = 0;
            if (a == "--scene") h.scene = v;
            else if (a == "--input") h.inputScript = v;
            else if (a == "--data-dir") h.dataDir = v;
            else if (a == "--assets") h.assetsDir = v;
            else if (a == "--screenshot") h.screenshot = v;
            else if (a == "--frames") {
                if (!parseInt(v, 0, std::numeric_limits<int>::max(), n))
                    return usage("--frames takes a whole number from 0 to 2147483647");
                frames = n;
            } else {
                if (!parseInt(v, 0, std::numeric_limits<uint32_t>::max(), n))
                    return usage("--seed takes a whole number from 0 to 4294967295");
                h.seed = static_cast<uint32_t>(n);
            }
        } else {
            return usage(("unknown argument " + a).c_str());
        }
    }
    // Checked after the loop, since --headless may follow the options it affects.
    if (headless) {
        // An explicit 0 passes: the scene is loaded and reported without running a frame.
        if (frames < 0) return usage("--headless needs --frames N");
        h.frames = static_cast<int>(frames);
        return app::runHeadless(h);
    }
    // The picture is of the last frame, so at least one must run; this refuses both a missing
    // count and 0.
    if (!h.screenshot.empty() && frames <= 0) return usage("--screenshot needs --frames N");
    // A missing count becomes 0, which lets the window run until it is closed.
    h.frames = frames < 0 ? 0 : static_cast<int>(frames);
    return app::runWindow(h);
}
