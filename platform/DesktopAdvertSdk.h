#pragma once
// DesktopAdvertSdk: the advert SDK that runs on this machine. It stands in for an advert network:
// loads take a moment and fill (or not, as configured), and a shown advert is a full-screen
// placeholder page with a countdown and a close button. A full-screen advert can be closed once
// its countdown has run out; a rewarded advert can be closed at any time and grants its reward
// only when watched to the end. Like a real SDK it calls back on a thread of its own.
//
//   DesktopAdvertSdk(behaviour)   fill / fail to show / load and countdown times
//   onScreen()                    the advert on screen: kind, real seconds left, closable
//   page() / pressClose() / setPresented()   the placeholder, for whatever draws it
//   sdkThread()                   the id of the thread the callbacks arrive on
//
// Destroy it from outside its own callbacks: the destructor waits for its thread to finish.

#include "platform/AdvertSdk.h"
#include "platform/ServiceOverlay.h"
#include "platform/ServicesSettings.h"

#include <memory>
#include <optional>
#include <thread>

namespace platform {

class DesktopAdvertSdk final : public AdvertSdk, public ServiceOverlay {
public:
    explicit DesktopAdvertSdk(DesktopAdvertBehaviour behaviour = {});
    /// Stops the SDK's thread; callbacks not yet delivered are dropped.
    ~DesktopAdvertSdk() override;
    DesktopAdvertSdk(const DesktopAdvertSdk&) = delete;
    DesktopAdvertSdk& operator=(const DesktopAdvertSdk&) = delete;

    void initialize(std::function<void()> onDone) override;
    void load(AdvertKind kind, const std::string& unitId, const AdvertRequest& request,
              LoadCallback onLoaded) override;

    struct OnScreen {
        AdvertKind kind;
        float secondsLeft; ///< real seconds until a full-screen advert may close / a reward is earned
        bool closable;
    };
    std::optional<OnScreen> onScreen() const;

    std::optional<OverlayPage> page() const override;
    void pressClose() override;
    void setPresented(bool presented) override;

    std::thread::id sdkThread() const;

private:
    class Core;
    std::shared_ptr<Core> core_;
};

} // namespace platform
