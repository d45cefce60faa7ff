#include "platform/UrlOpener.h"

#include "engine/core/Log.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace platform {

namespace {
DesktopUrlOpener g_desktop;
UrlOpener* g_opener = &g_desktop;

bool startsWith(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
} // namespace

bool DesktopUrlOpener::acceptable(std::string_view url) {
    std::string_view rest;
    if (startsWith(url, "https://")) rest = url.substr(8);
    else if (startsWith(url, "http://")) rest = url.substr(7);
    else return false;
    if (rest.empty()) return false;
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

namespace {
bool refused(const std::string& url) {
    if (DesktopUrlOpener::acceptable(url)) return false;
    engine::Log::warning("not opening \"" + url + "\": only http and https addresses are opened");
    return true;
}
} // namespace

bool DesktopUrlOpener::open(std::string_view url) {
    const std::string target(url);
    if (refused(target)) return false;
    // The URL goes to the opener as one argument of its own: no shell ever reads it.
    std::string program = program_;
    char* argv[] = {program.data(), const_cast<char*>(target.c_str()), nullptr};

    // The opener starts with default signal handling and nothing blocked, whatever the game set.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int failed = ::posix_spawnp(&pid, program.c_str(), nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) {
        engine::Log::warning("could not open " + target + " with " + program_ + ": " + std::strerror(failed));
        return false;
    }
    // The opener may run for as long as the browser does; collect it without holding up the game.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

bool LoggingUrlOpener::open(std::string_view url) {
    const std::string target(url);
    if (refused(target)) return false;
    engine::Log::info("would open " + target + " (no browser in a headless run)");
    return true;
}

UrlOpener& urlOpener() { return *g_opener; }
void setUrlOpener(UrlOpener* opener) { g_opener = opener ? opener : &g_desktop; }

} // namespace platform
