/*
 * Runs the desktop advert SDK with very short timings and checks what it reports and what it has
 * on screen. The SDK calls back on its own thread, so callbacks write text events into an Inbox,
 * and the test waits until enough have arrived before reading them. An advert is loaded, given its
 * listeners and then shown, in that order. Callbacks hold the inbox by reference, so it must live
 * until the last of them has run.
 */
#include "platform/DesktopAdvertSdk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace platform;
using namespace std::chrono_literals;

namespace {

// What the SDK's callbacks reported, and on which thread; waited for from the test's thread.
struct Inbox {
    // Guards the fields below, which the SDK's thread writes and the test's thread reads.
    std::mutex m;
    std::condition_variable cv;
    std::vector<std::string> events;
    // Entry i is the thread that reported events[i].
    std::vector<std::thread::id> threads;
    std::shared_ptr<Advert> advert;

    // Notifies under the lock: the test may destroy the inbox as soon as it sees the event.
    void note(std::string e) {
        std::lock_guard lock(m);
        events.push_back(std::move(e));
        threads.push_back(std::this_thread::get_id());
        cv.notify_all();
    }
    // Here n is the total since the inbox was made, not the number of new events. Events that
    // arrived before the call count too, and false means the limit passed first.
    bool waitFor(size_t n, std::chrono::milliseconds limit = 3000ms) {
        std::unique_lock lock(m);
        return cv.wait_for(lock, limit, [&] { return events.size() >= n; });
    }
    // Returns a copy, so the caller can index it while the SDK's thread goes on adding.
    std::vector<std::string> seen() {
        std::lock_guard lock(m);
        return events;
    }
};

// Loads have no delay and both kinds of advert count down 0.15 s, so the 300 ms sleeps in the
// tests last twice a countdown.
DesktopAdvertBehaviour quick() {
    DesktopAdvertBehaviour b;
    b.loadSeconds = 0;
    b.interstitialSeconds = 0.15f;
    b.rewardedSeconds = 0.15f;
    return b;
}

// Loads one advert and blocks until the answer is in; the result is null when the load failed.
// Counting from the events already seen lets it work on an inbox that holds "ready" or other
// events.
std::shared_ptr<Advert> loadOne(DesktopAdvertSdk& sdk, AdvertKind kind, Inbox& in) {
    const size_t before = in.seen().size();
    sdk.load(kind, "unit", AdvertRequest{}, [&in](std::shared_ptr<Advert> a, std::optional<AdvertError> e) {
        {
            // The lock ends with this block because note() takes the same mutex, which cannot be
            // locked twice by one thread. The advert is stored before the event, so whoever is
            // woken finds it there.
            std::lock_guard lock(in.m);
            in.advert = a;
        }
        in.note(a ? "loaded" : "load failed: " + e->message);
    });
    EXPECT_TRUE(in.waitFor(before + 1));
    std::lock_guard lock(in.m);
    return in.advert;
}

// Must be called before show(), or an early close or failure could go unrecorded.
void listen(Advert& a, Inbox& in) {
    a.onClosed([&in] { in.note("closed"); });
    a.onFailedToShow([&in](const AdvertError& e) { in.note("failed: " + e.message); });
}

} // namespace

TEST(DesktopAdvertSdkTest, CallbacksArriveOnTheSdksOwnThread) {
    DesktopAdvertSdk sdk(quick());
    Inbox in;
    sdk.initialize([&in] { in.note("ready"); });
    ASSERT_TRUE(in.waitFor(1));
    auto advert = loadOne(sdk, AdvertKind::Interstitial, in);
    ASSERT_TRUE(advert);
    EXPECT_TRUE(advert->canShow());
    // The thread ids are read directly from the inbox, so the lock is held here. There are two,
    // from "ready" and "loaded".
    std::lock_guard lock(in.m);
    for (std::thread::id t : in.threads) {
        EXPECT_NE(t, std::this_thread::get_id());
        EXPECT_EQ(t, sdk.sdkThread());
    }
}

TEST(DesktopAdvertSdkTest, NoFillAndFailureToShowAreReported) {
    DesktopAdvertBehaviour empty = quick();
    empty.fill = false;
    DesktopAdvertSdk dry(empty);
    Inbox in;
    EXPECT_FALSE(loadOne(dry, AdvertKind::Rewarded, in));
    EXPECT_EQ(in.seen(), std::vector<std::string>{"load failed: no fill"});

    DesktopAdvertBehaviour broken = quick();
    broken.failToShow = true;
    DesktopAdvertSdk sdk(broken);
    Inbox in2;
    auto advert = loadOne(sdk, AdvertKind::Interstitial, in2);
    ASSERT_TRUE(advert);
    listen(*advert, in2);
    advert->show();
    ASSERT_TRUE(in2.waitFor(2));
    EXPECT_EQ(in2.seen()[1], "failed: the advert failed to show");
    EXPECT_FALSE(sdk.onScreen());
    // A failed attempt uses the advert up as well; it cannot be tried again.
    EXPECT_FALSE(advert->canShow());
}

TEST(DesktopAdvertSdkTest, FullScreenAdvertClosesOnlyAfterItsCountdown) {
    DesktopAdvertSdk sdk(quick());
    // With a presenter the advert waits for pressClose; without one it closes by itself when the
    // countdown ends.
    sdk.setPresented(true); // a player who must press close
    Inbox in;
    auto advert = loadOne(sdk, AdvertKind::Interstitial, in);
    ASSERT_TRUE(advert);
    listen(*advert, in);
    advert->show();
    EXPECT_FALSE(advert->canShow()) << "spent once shown";
    auto shown = sdk.onScreen();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->kind, AdvertKind::Interstitial);
    EXPECT_GT(shown->secondsLeft, 0.f);
    EXPECT_FALSE(shown->closable);
    ASSERT_TRUE(sdk.page());
    EXPECT_FALSE(sdk.page()->closable);
    EXPECT_NE(sdk.page()->lines.back().find("Close in"), std::string::npos);
    sdk.pressClose(); // too early: ignored
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(sdk.onScreen()) << "stays up until the player closes it";
    EXPECT_TRUE(sdk.onScreen()->closable);
    // The remaining time stops at exactly 0 and does not go negative while the advert waits.
    EXPECT_EQ(sdk.onScreen()->secondsLeft, 0.f);
    // Still just "loaded": neither the early press nor the end of the countdown has closed it.
    EXPECT_EQ(in.seen().size(), 1u);
    sdk.pressClose();
    ASSERT_TRUE(in.waitFor(2));
    EXPECT_EQ(in.seen()[1], "closed");
    EXPECT_FALSE(sdk.onScreen());
}

TEST(DesktopAdvertSdkTest, RewardOnlyWhenWatchedToTheEnd) {
    DesktopAdvertSdk sdk(quick());
    {
        // Nobody presents it: watched to the end, rewarded, then closed by itself.
        Inbox in;
        auto advert = loadOne(sdk, AdvertKind::Rewarded, in);
        listen(*advert, in);
        advert->show([&in](const AdvertReward&) { in.note("reward"); });
        // Three events, and their order matters: the reward comes before the close.
        ASSERT_TRUE(in.waitFor(3));
        EXPECT_EQ(in.seen(), (std::vector<std::string>{"loaded", "reward", "closed"}));
    }
    {
        // Closed early by the player: no reward.
        sdk.setPresented(true);
        Inbox in;
        auto advert = loadOne(sdk, AdvertKind::Rewarded, in);
        listen(*advert, in);
        advert->show([&in](const AdvertReward&) { in.note("reward"); });
        ASSERT_TRUE(sdk.onScreen());
        EXPECT_TRUE(sdk.onScreen()->closable) << "a rewarded advert may be given up";
        sdk.pressClose();
        ASSERT_TRUE(in.waitFor(2));
        // Waits past the 0.15 s at which the reward would have been due, to catch one that comes
        // after the close.
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(in.seen(), (std::vector<std::string>{"loaded", "closed"}));
    }
}

TEST(DesktopAdvertSdkTest, DestroyedAdvertLeavesTheScreenSilently) {
    DesktopAdvertSdk sdk(quick());
    sdk.setPresented(true);
    Inbox in;
    auto advert = loadOne(sdk, AdvertKind::Rewarded, in);
    listen(*advert, in);
    advert->show([&in](const AdvertReward&) { in.note("reward"); });
    // Taken down while on screen: neither a reward nor a close is reported, even once the
    // countdown would have ended.
    advert->destroy();
    EXPECT_FALSE(sdk.onScreen());
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(in.seen(), std::vector<std::string>{"loaded"});

    // A second advert can show afterwards; an advert shown twice fails the second time.
    Inbox in2;
    auto next = loadOne(sdk, AdvertKind::Interstitial, in2);
    listen(*next, in2);
    next->show();
    // The first show is still on screen, since a presenter is set and nobody presses close. So the
    // failure is the second event, after "loaded".
    next->show();
    ASSERT_TRUE(in2.waitFor(2));
    EXPECT_EQ(in2.seen()[1], "failed: another advert is on screen");
}
