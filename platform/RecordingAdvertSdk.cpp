/*
 * Plays both sides of an advert network: the game's calls are stored under a lock, and the test
 * later fires the stored callbacks. A load waits in a list until completeLoad() answers it, and
 * the advert handed out then keeps its close, failure and reward handlers for the test to raise.
 * Callbacks run on the thread of whoever raises the event.
 */
#include "platform/RecordingAdvertSdk.h"

namespace platform {

// One show uses the advert up: after show() this stays false even if canShowResult is set again.
bool RecordingAdvert::canShow() const {
    std::lock_guard lock(m_);
    return canShowResult && shows_ == 0 && !destroyed_;
}

void RecordingAdvert::onClosed(std::function<void()> handler) {
    std::lock_guard lock(m_);
    closed_ = std::move(handler);
}

void RecordingAdvert::onFailedToShow(std::function<void(const AdvertError&)> handler) {
    std::lock_guard lock(m_);
    failed_ = std::move(handler);
}

void RecordingAdvert::show(std::function<void(const AdvertReward&)> onReward) {
    std::lock_guard lock(m_);
    ++shows_;
    reward_ = std::move(onReward);
}

void RecordingAdvert::destroy() {
    std::lock_guard lock(m_);
    destroyed_ = true;
}

void RecordingAdvert::close() {
    // The handler is copied under the lock and called after it is released, because the mutex is
    // not recursive: a handler that calls destroy() or canShow() would otherwise deadlock.
    std::function<void()> handler;
    {
        std::lock_guard lock(m_);
        handler = closed_;
    }
    if (handler) handler();
}

void RecordingAdvert::failToShow(const std::string& why) {
    std::function<void(const AdvertError&)> handler;
    {
        std::lock_guard lock(m_);
        handler = failed_;
    }
    if (handler) handler(AdvertError{why});
}

void RecordingAdvert::earnReward() {
    std::function<void(const AdvertReward&)> handler;
    {
        std::lock_guard lock(m_);
        handler = reward_;
    }
    // Before show() has stored a reward handler this does nothing.
    if (handler) handler(AdvertReward{"skip", 1});
}

int RecordingAdvert::shows() const {
    std::lock_guard lock(m_);
    return shows_;
}

bool RecordingAdvert::destroyed() const {
    std::lock_guard lock(m_);
    return destroyed_;
}

void RecordingAdvertSdk::initialize(std::function<void()> onDone) {
    ++initializations;
    if (onDone) onDone();
}

void RecordingAdvertSdk::load(AdvertKind kind, const std::string& unitId, const AdvertRequest&, LoadCallback onLoaded) {
    loads.push_back({kind, unitId, std::move(onLoaded)});
}

std::shared_ptr<RecordingAdvert> RecordingAdvertSdk::completeLoad(size_t index, bool fill) {
    // at() throws std::out_of_range for an index that no load() call has produced.
    Load& l = loads.at(index);
    if (!fill) {
        l.callback(nullptr, AdvertError{"no fill"});
        return nullptr;
    }
    auto advert = std::make_shared<RecordingAdvert>(l.kind);
    l.callback(advert, std::nullopt);
    return advert;
}

} // namespace platform
