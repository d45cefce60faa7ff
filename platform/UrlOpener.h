#pragma once
// UrlOpener: opens a web page (the game's store page, its social page, links in texts) in the
// desktop's browser.
//
//   UrlOpener                  the interface the game calls
//   DesktopUrlOpener           what runs here: hands the URL to "xdg-open" as one argument of a
//                              new process (no shell), for http and https URLs only
//   LoggingUrlOpener           headless runs, where no one would see a browser: logs what it
//                              would open, refusing what DesktopUrlOpener refuses
//   RecordingUrlOpener         keeps every URL, for tests
//   urlOpener() / setUrlOpener()  the opener of this run

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /// False (with a warning logged) when the URL was refused or the opener could not start.
    virtual bool open(std::string_view url) = 0;
};

class DesktopUrlOpener final : public UrlOpener {
public:
    /// `program` is looked up on PATH; tests pass one of their own.
    explicit DesktopUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    bool open(std::string_view url) override;

    /// An absolute http or https URL without spaces or control characters.
    static bool acceptable(std::string_view url);

private:
    std::string program_;
};

class LoggingUrlOpener final : public UrlOpener {
public:
    bool open(std::string_view url) override;
};

class RecordingUrlOpener final : public UrlOpener {
public:
    bool open(std::string_view url) override {
        opened.emplace_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

/// The opener of this run (DesktopUrlOpener until set).
UrlOpener& urlOpener();
/// Replaces it (tests pass a RecordingUrlOpener); null restores the desktop one.
void setUrlOpener(UrlOpener* opener);

} // namespace platform
