#pragma once
// AdvertSdk: the advert network — full-screen adverts shown between levels and rewarded video
// adverts that the player watches for a reward.
//
//   AdvertKind, AdvertRequest, AdvertError, AdvertReward   what goes in and out
//   Advert                     one loaded advert: can it show, its events, show, destroy
//   AdvertSdk                  initialise; load an advert of a unit
//   advertSdk() / setAdvertSdk()  the SDK of this run (DesktopAdvertSdk.h runs here,
//                                 RecordingAdvertSdk.h is for tests)
//
// Like a real network's SDK, the callbacks and events (load, closed, failed to show, reward) may
// arrive on a thread of the SDK's own: a caller hands their work to its main thread itself.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class AdvertKind { Interstitial, Rewarded };

/// What a load asks the network for; the game sends the default request.
struct AdvertRequest {};

struct AdvertError {
    std::string message;
};

struct AdvertReward {
    std::string type;
    double amount = 0;
};

class Advert {
public:
    virtual ~Advert() = default;
    virtual AdvertKind kind() const = 0;
    /// Loaded, not yet shown and not destroyed.
    virtual bool canShow() const = 0;
    /// The advert was on screen and the player closed it (SDK thread). Set before show().
    virtual void onClosed(std::function<void()> handler) = 0;
    /// The advert could not be shown (SDK thread). Set before show().
    virtual void onFailedToShow(std::function<void(const AdvertError&)> handler) = 0;
    /// Puts it on screen; a rewarded advert calls `onReward` (SDK thread) once watched to the end.
    virtual void show(std::function<void(const AdvertReward&)> onReward = {}) = 0;
    /// Frees it; it cannot be shown afterwards and raises no more events.
    virtual void destroy() = 0;
};

class AdvertSdk {
public:
    /// Exactly one of the two is set (SDK thread).
    using LoadCallback = std::function<void(std::shared_ptr<Advert> advert, std::optional<AdvertError> error)>;

    virtual ~AdvertSdk() = default;
    /// Starts the SDK (again); `onDone` is called when it is ready (SDK thread).
    virtual void initialize(std::function<void()> onDone) = 0;
    virtual void load(AdvertKind kind, const std::string& unitId, const AdvertRequest& request,
                      LoadCallback onLoaded) = 0;
};

/// The SDK of this run (a DesktopAdvertSdk made on first use, behaving as the services settings say).
AdvertSdk& advertSdk();
/// Replaces it (tests pass a RecordingAdvertSdk); null restores the desktop one.
void setAdvertSdk(AdvertSdk* sdk);

} // namespace platform
