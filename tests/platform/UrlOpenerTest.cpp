/*
 * Checks how web addresses leave the game: through the desktop opener, which starts an external
 * program, the headless one, which only logs, and the review request, which uses the installed
 * opener. Both openers refuse anything but http and https, returning false with a warning. A small
 * shell script plays the external program and records the arguments it received.
 */
#include "platform/InAppReview.h"
#include "platform/UrlOpener.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "support/ServicesTestSettings.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;
using platform::DesktopUrlOpener;

TEST(UrlOpenerTest, OnlyPlainWebAddressesAreAccepted) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {"https://example.com/store?id=1&x=y", true},
        {"HTTP://example.com", true},
        {"http://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nrm", false},
        {"example.com", false},
    };
    for (const Case& c : cases) EXPECT_EQ(DesktopUrlOpener::acceptable(c.url), c.ok) << c.url;
}

// The opener gets the URL as its one argument, byte for byte: nothing a shell would act on
// (quotes, semicolons, $(...), backquotes) is ever interpreted.
TEST(UrlOpenerTest, UrlReachesTheOpenerAsOneUninterpretedArgument) {
    testing_support::TestEngine eng("url");
    const fs::path out = eng.dir() / "args.txt";
    const fs::path marker = eng.dir() / "pwned";
    const fs::path opener = eng.dir() / "fake-opener";
    {
        // The inner block closes the script before it is run: its text must be written out, and
        // Linux refuses to execute a file still open for writing.
        std::ofstream script(opener);
        // The rename by mv makes args.txt appear complete, so the polling loop below never reads
        // half of it.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".tmp' && mv '" << out.string()
               << ".tmp' '" << out.string() << "'\n";
    }
    fs::permissions(opener, fs::perms::owner_all);
    // ${IFS} takes the place of a blank, which the address check would refuse; a shell would
    // expand it and create the marker.
    const std::string url = "https://example.com/?a=1;touch${IFS}" + marker.string() + "&b='$(touch${IFS}" +
                            marker.string() + ")'`touch${IFS}" + marker.string() + "`\"";

    DesktopUrlOpener desktop(opener.string());
    ASSERT_TRUE(desktop.open(url));
    // The script may still be running when open() returns, so this polls for up to 500 x 10 ms = 5
    // s.
    for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(out)) << "the opener did not run";
    EXPECT_EQ(engine::readFile(out).value_or(""), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(marker));
}

TEST(UrlOpenerTest, RefusedUrlOrMissingOpenerIsReportedNotHidden) {
    engine::LogCapture log;
    DesktopUrlOpener desktop("/nonexistent/opener");
    EXPECT_FALSE(desktop.open("ftp://example.com"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "only http and https addresses are opened"));
    // This address passes the check, so the failure comes from starting the missing program.
    EXPECT_FALSE(desktop.open("https://example.com"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "could not open https://example.com"));
}

TEST(UrlOpenerTest, AHeadlessRunLogsTheAddressAndRefusesWhatTheDesktopRefuses) {
    engine::LogCapture log;
    platform::LoggingUrlOpener headless;
    EXPECT_TRUE(headless.open("https://example.com/privacy"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "would open https://example.com/privacy"));
    EXPECT_FALSE(headless.open("file:///etc/passwd"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "only http and https addresses are opened"));
}

TEST(InAppReviewTest, DesktopReviewOpensTheConfiguredStorePage) {
    testing_support::TestEngine eng("review");
    eng.write("settings/services.json", testing_support::kServicesSettings);
    eng.start();
    platform::RecordingUrlOpener urls;
    platform::setUrlOpener(&urls);
    platform::DesktopInAppReview().requestReview();
    // urls is a local, so its pointer must be withdrawn before it goes out of scope.
    platform::setUrlOpener(nullptr);
    EXPECT_EQ(urls.opened, std::vector<std::string>{"https://example.com/store"});
}
