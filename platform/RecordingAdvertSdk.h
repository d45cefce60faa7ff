#pragma once
// RecordingAdvertSdk: an advert SDK for tests. It keeps every call and hands out adverts that do
// nothing until the test acts for the network: completeLoad() answers a load, and a
// RecordingAdvert's close() / failToShow() / earnReward() raise its events. A test may call
// these from a thread of its own, as a real SDK would.
//
//   RecordingAdvert        canShowResult, shows, destroyed; close / failToShow / earnReward
//   RecordingAdvertSdk     initializations, loads (kind, unit id, callback); completeLoad

#include "platform/AdvertSdk.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class RecordingAdvert final : public Advert {
public:
    explicit RecordingAdvert(AdvertKind kind) : kind_(kind) {}
    AdvertKind kind() const override { return kind_; }
    bool canShow() const override;
    void onClosed(std::function<void()> handler) override;
    void onFailedToShow(std::function<void(const AdvertError&)> handler) override;
    void show(std::function<void(const AdvertReward&)> onReward) override;
    void destroy() override;

    // The network's side.
    void close();
    void failToShow(const std::string& why = "failed to show");
    void earnReward();

    bool canShowResult = true; ///< what canShow() answers until shown or destroyed
    int shows() const;
    bool destroyed() const;

private:
    const AdvertKind kind_;
    mutable std::mutex m_;
    int shows_ = 0;
    bool destroyed_ = false;
    std::function<void()> closed_;
    std::function<void(const AdvertError&)> failed_;
    std::function<void(const AdvertReward&)> reward_;
};

class RecordingAdvertSdk final : public AdvertSdk {
public:
    struct Load {
        AdvertKind kind;
        std::string unitId;
        LoadCallback callback;
    };

    void initialize(std::function<void()> onDone) override;
    void load(AdvertKind kind, const std::string& unitId, const AdvertRequest& request,
              LoadCallback onLoaded) override;

    /// Answers load number `index` with a fresh advert (returned) or, when `fill` is false, a
    /// no-fill error (null returned). Runs the callback on the calling thread.
    std::shared_ptr<RecordingAdvert> completeLoad(size_t index, bool fill = true);

    int initializations = 0;
    std::vector<Load> loads;
};

} // namespace platform
