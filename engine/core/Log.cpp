/*
 * Sends each log line to standard error and then to the registered sinks, all from one shared
 * state. The console switch and level filter only the standard-error output; sinks get lines of
 * every level. LogCapture is itself such a sink, registered from construction to destruction, and
 * its searches run over the lines it stored.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct LogState {
    LogLevel consoleLevel = LogLevel::Info;
    bool consoleEnabled = true;
    int nextId = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
};

LogState& state() {
    // Built on first use, so code running during static initialisation can already log.
    static LogState s;
    return s;
}

const char* prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    }
    return "";
}

} // namespace

void Log::write(LogLevel level, std::string_view text) {
    LogState& s = state();
    if (s.consoleEnabled && level >= s.consoleLevel) {
        // A string_view need not end in a null, so the precision bounds what is printed.
        std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
    }
    if (s.sinks.empty()) return;
    LogLine line{level, std::string(text)};
    // A sink may remove itself while we deliver; iterate over a copy of the list.
    auto sinks = s.sinks;
    // A sink removed during this loop still gets this line; one added starts with the next write.
    for (auto& [id, sink] : sinks) sink(line);
}

void Log::setConsoleLevel(LogLevel level) { state().consoleLevel = level; }
void Log::setConsoleEnabled(bool enabled) { state().consoleEnabled = enabled; }

int Log::addSink(Sink sink) {
    LogState& s = state();
    int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::removeSink(int id) {
    auto& sinks = state().sinks;
    std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
}

LogCapture::LogCapture() : id_(Log::addSink([this](const LogLine& line) { lines_.push_back(line); })) {}
LogCapture::~LogCapture() { Log::removeSink(id_); }

bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

bool LogCapture::contains(LogLevel level, std::string_view text) const {
    for (const auto& line : lines_)
        if (line.level == level && line.text.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::count(std::string_view text) const {
    int n = 0;
    // Counts lines, not occurrences: "a" in "banana" adds 1.
    for (const auto& line : lines_)
        if (line.text.find(text) != std::string::npos) ++n;
    return n;
}

} // namespace engine
