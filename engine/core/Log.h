#pragma once
// Log: the engine's one log, with information, warning and error lines.
//
//   Log::info / Log::warning / Log::error   write a line to every sink
//   LogSink                                 where lines go (stderr by default)
//   LogCapture                              collects lines while it lives (tests)

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void info(std::string_view text) { write(LogLevel::Info, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }
    static void write(LogLevel level, std::string_view text);

    /// Lines at or above this level reach standard error (default: Info).
    static void setConsoleLevel(LogLevel level);
    /// Turns the standard-error sink off and on (tests keep the console quiet).
    static void setConsoleEnabled(bool enabled);

    using Sink = std::function<void(const LogLine&)>;
    /// Adds a sink; returns an id for removeSink.
    static int addSink(Sink sink);
    static void removeSink(int id);
};

/// Collects every line written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    /// True when some line of the level contains the text.
    bool contains(std::string_view text) const;
    bool contains(LogLevel level, std::string_view text) const;
    /// How many lines contain the text.
    int count(std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    int id_;
};

} // namespace engine
