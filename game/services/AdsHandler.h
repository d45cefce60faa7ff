#pragma once
// AdsHandler: the advert handler on a level's "Main Camera". At the level's start it starts the
// advert SDK and loads a rewarded advert and, once level 4 is open, a full-screen advert. The
// scene switch offers the full-screen advert through ShowInterstitialAd, which shows it when the
// pacing rule allows and hands control back exactly once; the skip-level buttons show the
// rewarded advert, whose reward opens and loads the next level.
//
//   ShowInterstitialAd(onComplete)   full-screen advert, then onComplete (at once when none shows)
//   InterstitialConditionsMet()      the pacing rule, on the stored play time
//   ShowRewardedAd / IsRewardedAdAvailable
//   LoadInterstitialAd / LoadRewardedAd / DestroyInterstitialAd
//
// The SDK calls back on a thread of its own: each callback only queues its work, and the handler
// runs the queue every frame on the main thread, so game state, preferences and the scene are
// touched there alone.

#include "game/services/MainThreadQueue.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "platform/AdvertSdk.h"

#include <functional>
#include <memory>

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class AdsHandler final : public engine::Component {
public:
    using AdvertHandle = engine::RuntimeOnly<std::shared_ptr<platform::Advert>>;

    AdvertHandle _interstitialAd; ///< the loaded full-screen advert, or empty
    AdvertHandle _rewardedAd;     ///< the loaded rewarded advert, or empty

    void ShowInterstitialAd(std::function<void()> onComplete);
    void ShowRewardedAd();
    bool IsRewardedAdAvailable() const;
    bool InterstitialConditionsMet() const;
    void LoadInterstitialAd();
    void LoadRewardedAd();
    void DestroyInterstitialAd();

    void onSecondPass() override;
    void onFrame() override;

    static void describe(engine::TypeBuilder<AdsHandler>& t);

private:
    void load(platform::AdvertKind kind, AdvertHandle AdsHandler::*handle);
    void rewardEarned();
    const std::shared_ptr<MainThreadQueue>& mainThread();
    /// Shared with the SDK's callbacks, which may outlive the handler.
    engine::RuntimeOnly<std::shared_ptr<MainThreadQueue>> mainThread_;
};

} // namespace game
