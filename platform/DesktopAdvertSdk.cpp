/*
 * Plays the part of an advert network with a queue of timed tasks run by one worker thread. A load
 * task creates a Placeholder; its show hands it to Core, which puts it on screen and queues the
 * end of the countdown; that task grants a reward and, when nothing draws the page, closes the
 * advert. Otherwise the close comes from pressClose or setPresented, again through the queue.
 * Core's m guards what is on screen, and each placeholder has its own m_. Where both are held, m
 * is taken first.
 */
#include "platform/DesktopAdvertSdk.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>

namespace platform {

using SteadyClock = std::chrono::steady_clock;

// The SDK's state and its thread. Callbacks run on that thread with no lock held, so they may
// call back into the SDK.
class DesktopAdvertSdk::Core {
public:
    class Placeholder;

    explicit Core(DesktopAdvertBehaviour b) : behaviour(b), worker_([this] { run(); }) {}
    ~Core() {
        {
            // The flag is set under the lock so the worker cannot miss it between testing it and
            // starting to wait. Tasks still queued are destroyed without being run.
            std::lock_guard lock(m);
            stopping_ = true;
        }
        wake_.notify_all();
        worker_.join();
    }

    /// Runs `task` on the SDK's thread after `delay` real seconds (tasks due together keep their order).
    void post(float delay, std::function<void()> task) {
        const auto due = SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(
                                                  std::chrono::duration<double>(std::max(0.f, delay)));
        {
            std::lock_guard lock(m);
            tasks_.emplace(due, std::move(task));
        }
        // The new task may be due before the one the worker is waiting for, so the worker has to
        // look at the queue again.
        wake_.notify_all();
    }

    void show(const std::shared_ptr<Placeholder>& advert, std::function<void(const AdvertReward&)> onReward);
    void finishCountdown(uint64_t serial);
    void close(uint64_t serial);
    void takeOffScreen(const Placeholder* advert);
    bool closableLocked() const;

    std::thread::id threadId() const { return worker_.get_id(); }

    mutable std::mutex m;
    const DesktopAdvertBehaviour behaviour;
    // The advert on screen (guarded by m).
    std::shared_ptr<Placeholder> showing;
    SteadyClock::time_point shownAt;
    float duration = 0;
    bool countdownOver = false;
    // The first advert gets 1 and its tasks carry 1; once a second is shown as 2, a late task
    // carrying 1 does nothing.
    uint64_t serial = 0; // tells a stale countdown or close apart from the advert shown now
    std::function<void(const AdvertReward&)> reward;
    // True while something draws the page (guarded by m). When false, an advert closes itself at
    // the end of its countdown.
    bool presented = false;

private:
    void run() {
        std::unique_lock lock(m);
        while (!stopping_) {
            // Every wait goes back to the top of the loop, since a wake-up may mean a stop, an
            // earlier task or nothing at all.
            if (tasks_.empty()) {
                wake_.wait(lock);
                continue;
            }
            auto first = tasks_.begin();
            if (first->first > SteadyClock::now()) {
                // The wait releases the lock while it refers to the task's due time. That stays
                // valid because only this thread erases tasks.
                wake_.wait_until(lock, first->first);
                continue;
            }
            // The task leaves the queue before the lock is released, so it runs once, and it can
            // call post or show without deadlocking on m.
            std::function<void()> task = std::move(first->second);
            tasks_.erase(first);
            lock.unlock();
            task();
            task = nullptr; // what it holds goes before the lock is taken again
            lock.lock();
        }
    }

    std::multimap<SteadyClock::time_point, std::function<void()>> tasks_;
    bool stopping_ = false;
    std::condition_variable wake_;
    std::thread worker_; // last: starts once everything above exists
};

class DesktopAdvertSdk::Core::Placeholder final : public Advert, public std::enable_shared_from_this<Placeholder> {
public:
    enum class State { Ready, Showing, Done };

    // The weak reference means an advert the game still holds does not keep the SDK's thread
    // running.
    Placeholder(std::weak_ptr<Core> core, AdvertKind kind) : core_(std::move(core)), kind_(kind) {}

    AdvertKind kind() const override { return kind_; }
    bool canShow() const override {
        std::lock_guard lock(m_);
        // Does not look at whether another advert is on screen, so a show may still fail after
        // this returned true.
        return state_ == State::Ready && !core_.expired();
    }
    void onClosed(std::function<void()> handler) override {
        std::lock_guard lock(m_);
        closed_ = std::move(handler);
    }
    void onFailedToShow(std::function<void(const AdvertError&)> handler) override {
        std::lock_guard lock(m_);
        failed_ = std::move(handler);
    }
    void show(std::function<void(const AdvertReward&)> onReward) override {
        // Once the core is gone this returns without calling any handler. shared_from_this needs
        // the advert to be owned by a shared_ptr, as load creates it.
        if (auto core = core_.lock()) core->show(shared_from_this(), std::move(onReward));
    }
    void destroy() override {
        {
            // m_ is released before takeOffScreen takes m. Core::show locks m and then m_, so
            // holding m_ here could deadlock with it.
            std::lock_guard lock(m_);
            state_ = State::Done;
            closed_ = nullptr;
            // A failure task still in the queue looks the handler up when it runs, and then finds
            // none.
            failed_ = nullptr;
        }
        if (auto core = core_.lock()) core->takeOffScreen(this);
    }

    /// Ready -> Showing; false when it is not ready. A show that fails spends the advert too.
    bool startShowing() {
        std::lock_guard lock(m_);
        if (state_ != State::Ready) return false;
        state_ = State::Showing;
        return true;
    }
    /// Ends it and hands back the handler to call (empty once destroyed).
    std::function<void()> finishClosed() {
        std::lock_guard lock(m_);
        state_ = State::Done;
        // Returns a copy for the caller to run after m_ is released, so the handler may call back
        // into this same advert.
        return closed_;
    }
    std::function<void(const AdvertError&)> failedHandler() const {
        std::lock_guard lock(m_);
        return failed_;
    }

private:
    std::weak_ptr<Core> core_;
    const AdvertKind kind_;
    mutable std::mutex m_;
    State state_ = State::Ready;
    std::function<void()> closed_;
    std::function<void(const AdvertError&)> failed_;
};

void DesktopAdvertSdk::Core::show(const std::shared_ptr<Placeholder>& advert,
                                  std::function<void(const AdvertReward&)> onReward) {
    std::string failure;
    float countdown = 0;
    uint64_t mine = 0;
    {
        std::lock_guard lock(m);
        // The order of the tests decides what happens to the advert. With another on screen,
        // startShowing is not reached and this one stays Ready for a later try; with failToShow it
        // has already left Ready and cannot be shown again.
        if (showing) failure = "another advert is on screen";
        else if (!advert->startShowing()) failure = "the advert has already been shown or destroyed";
        else if (behaviour.failToShow) failure = "the advert failed to show";
        if (failure.empty()) {
            showing = advert;
            shownAt = SteadyClock::now();
            duration = advert->kind() == AdvertKind::Rewarded ? behaviour.rewardedSeconds : behaviour.interstitialSeconds;
            countdownOver = false;
            reward = std::move(onReward);
            countdown = duration;
            mine = ++serial;
        }
    }
    // m must be free by now, because post locks it.
    if (failure.empty()) {
        post(countdown, [this, mine] { finishCountdown(mine); });
        return;
    }
    // Goes through the queue so the handler runs on the SDK's thread, whichever thread called
    // show. Being looked up only then, a handler set just after show is still called.
    post(0, [advert, failure] {
        if (auto handler = advert->failedHandler()) handler(AdvertError{failure});
    });
}

void DesktopAdvertSdk::Core::finishCountdown(uint64_t mine) {
    std::function<void(const AdvertReward&)> earned;
    bool closeNow = false;
    {
        std::lock_guard lock(m);
        // The advert may have been closed or destroyed during its countdown, and another may have
        // taken its place.
        if (!showing || serial != mine) return;
        countdownOver = true;
        // Moved out under the lock, so the reward is granted at most once.
        if (showing->kind() == AdvertKind::Rewarded) earned = std::move(reward);
        closeNow = !presented; // nobody can press close: the advert has been seen to its end
    }
    // The reward comes before the close. If its callback destroys the advert, close finds nothing
    // on screen and the closed handler is not called.
    if (earned) earned(AdvertReward{"skip", 1});
    if (closeNow) close(mine);
}

void DesktopAdvertSdk::Core::close(uint64_t mine) {
    std::shared_ptr<Placeholder> advert;
    {
        std::lock_guard lock(m);
        if (!showing || serial != mine) return;
        // Taking the advert out under the lock lets only one of several queued closes reach the
        // handler. The local pointer keeps it alive while the handler runs.
        advert = std::move(showing);
        showing.reset();
        reward = nullptr;
    }
    if (auto handler = advert->finishClosed()) handler();
}

void DesktopAdvertSdk::Core::takeOffScreen(const Placeholder* advert) {
    std::lock_guard lock(m);
    // An advert that is not on screen must not take down the one that is. No closed handler runs
    // on this path.
    if (showing.get() != advert) return;
    showing.reset();
    reward = nullptr;
}

// The caller must hold m.
bool DesktopAdvertSdk::Core::closableLocked() const {
    return showing && (showing->kind() == AdvertKind::Rewarded || countdownOver);
}

DesktopAdvertSdk::DesktopAdvertSdk(DesktopAdvertBehaviour behaviour) : core_(std::make_shared<Core>(behaviour)) {}

DesktopAdvertSdk::~DesktopAdvertSdk() = default;

void DesktopAdvertSdk::initialize(std::function<void()> onDone) {
    core_->post(0, [done = std::move(onDone)] {
        if (done) done();
    });
}

void DesktopAdvertSdk::load(AdvertKind kind, const std::string& unitId, const AdvertRequest&, LoadCallback onLoaded) {
    // A strong reference in the task would make the core's own queue keep the core alive.
    std::weak_ptr<Core> weak = core_;
    // An empty unit id counts as no fill whatever the settings say, and is still reported only
    // after the load time.
    const bool fill = core_->behaviour.fill && !unitId.empty();
    const std::string why = unitId.empty() ? "no advert unit id" : "no fill";
    core_->post(core_->behaviour.loadSeconds, [weak, kind, fill, why, done = std::move(onLoaded)] {
        if (!done) return;
        if (fill) done(std::make_shared<Core::Placeholder>(weak, kind), std::nullopt);
        else done(nullptr, AdvertError{why});
    });
}

std::optional<DesktopAdvertSdk::OnScreen> DesktopAdvertSdk::onScreen() const {
    std::lock_guard lock(core_->m);
    if (!core_->showing) return std::nullopt;
    const float elapsed = std::chrono::duration<float>(SteadyClock::now() - core_->shownAt).count();
    // The clamp covers the moment between the duration running out and finishCountdown setting
    // countdownOver.
    const float left = core_->countdownOver ? 0.f : std::max(0.f, core_->duration - elapsed);
    return OnScreen{core_->showing->kind(), left, core_->closableLocked()};
}

std::optional<OverlayPage> DesktopAdvertSdk::page() const {
    const std::optional<OnScreen> s = onScreen();
    if (!s) return std::nullopt;
    // Rounded up, so 2.1 s left reads as 3 and 0 appears only when no time is left.
    const int seconds = static_cast<int>(std::ceil(s->secondsLeft));
    OverlayPage p;
    p.closable = s->closable;
    if (s->kind == AdvertKind::Rewarded) {
        p.title = "Rewarded advert";
        p.lines = {"Watch to the end for your reward.",
                   seconds > 0 ? "Reward in " + std::to_string(seconds) + " s" : "Reward earned"};
    } else {
        p.title = "Advert";
        p.lines = {"Your advert could be here.",
                   seconds > 0 ? "Close in " + std::to_string(seconds) + " s" : "You can close the advert"};
    }
    return p;
}

void DesktopAdvertSdk::pressClose() {
    uint64_t mine = 0;
    {
        std::lock_guard lock(core_->m);
        if (!core_->closableLocked()) return;
        mine = core_->serial;
    }
    // A raw pointer is enough: the task runs on the core's own thread, which the core's destructor
    // joins. Queuing the close makes the closed handler arrive on that thread too.
    Core* core = core_.get();
    core->post(0, [core, mine] { core->close(mine); });
}

void DesktopAdvertSdk::setPresented(bool presented) {
    bool closeNow = false;
    uint64_t mine = 0;
    {
        std::lock_guard lock(core_->m);
        core_->presented = presented;
        // With the countdown over and the page gone, no press could end the advert. If the
        // countdown is still running, finishCountdown closes it later.
        closeNow = !presented && core_->showing && core_->countdownOver;
        mine = core_->serial;
    }
    Core* core = core_.get();
    if (closeNow) core->post(0, [core, mine] { core->close(mine); });
}

std::thread::id DesktopAdvertSdk::sdkThread() const { return core_->threadId(); }

} // namespace platform
