/*
 * Loads adverts into two handles, shows them under the pacing rule, and turns an earned reward
 * into level progress. SDK callbacks never touch the handler directly: they post a task to the
 * shared queue, and onFrame drains it. Each task holds a Ref to the handler and tests it before
 * use, because the answer may come after the handler is gone. The stored play time links the
 * parts: showing an advert or earning a reward stamps it, and InterstitialConditionsMet measures
 * from those stamps.
 */
#include "game/services/AdsHandler.h"

#include "game/level/CurrentLevel.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "platform/ServicesSettings.h"

#include <optional>
#include <string>

namespace game {

namespace {

// Minimum play seconds after an earned reward before the next full-screen advert.
constexpr float kSecondsAfterReward = 600;

void destroyHeld(AdsHandler::AdvertHandle& held) {
    if (!*held) return;
    (*held)->destroy();
    held->reset();
}

} // namespace

void AdsHandler::describe(engine::TypeBuilder<AdsHandler>& t) {
    t.op("ShowRewardedAd", &AdsHandler::ShowRewardedAd)
        .op("LoadInterstitialAd", &AdsHandler::LoadInterstitialAd)
        .op("LoadRewardedAd", &AdsHandler::LoadRewardedAd)
        .op("DestroyInterstitialAd", &AdsHandler::DestroyInterstitialAd);
}

// Creates the queue on first use, so a load and the first frame can come in either order.
// Callbacks copy the shared pointer, which keeps the queue valid for a late post.
const std::shared_ptr<MainThreadQueue>& AdsHandler::mainThread() {
    if (!*mainThread_) *mainThread_ = std::make_shared<MainThreadQueue>();
    return *mainThread_;
}

void AdsHandler::onSecondPass() {
    if (!platform::servicesSettings()) return; // the services are off (the settings said why)
    // Ready or not, the loads below go ahead: the SDK queues them itself.
    platform::advertSdk().initialize([] {});
    if (engine::prefs().getInt("level_activeCount_memory") >= 4) LoadInterstitialAd();
    LoadRewardedAd();
}

// Until this runs, a loaded advert is not in its handle and a closed advert's onComplete has not
// been called.
void AdsHandler::onFrame() { mainThread()->drain(); }

void AdsHandler::DestroyInterstitialAd() { destroyHeld(_interstitialAd); }

void AdsHandler::LoadInterstitialAd() { load(platform::AdvertKind::Interstitial, &AdsHandler::_interstitialAd); }
void AdsHandler::LoadRewardedAd() { load(platform::AdvertKind::Rewarded, &AdsHandler::_rewardedAd); }

// The member pointer lets one routine fill either handle. The old advert is destroyed before the
// new request, so the handle stays empty until a successful answer has been drained.
void AdsHandler::load(platform::AdvertKind kind, AdvertHandle AdsHandler::*handle) {
    destroyHeld(this->*handle);
    const platform::ServicesSettings* settings = platform::servicesSettings();
    if (!settings) return;
    const std::string& unit =
        kind == platform::AdvertKind::Rewarded ? settings->rewardedUnitId : settings->interstitialUnitId;
    platform::advertSdk().load(
        kind, unit, platform::AdvertRequest{},
        [queue = mainThread(), self = engine::Ref<AdsHandler>(this), handle](
            std::shared_ptr<platform::Advert> advert, std::optional<platform::AdvertError> error) {
            queue->post([self, handle, advert = std::move(advert), failed = error.has_value()] {
                // A failed load leaves the handle empty: no retry.
                if (self && advert && !failed) *(self.get()->*handle) = advert;
            });
        });
}

// Both gaps must have passed, counted in play time. With 2000 s played, a last advert at 1700 and
// adRestartTime 240, the first gap of 300 is enough; a reward at 1500 still blocks, as 500 is
// below 600, until 2100 s.
bool AdsHandler::InterstitialConditionsMet() const {
    const engine::PrefStore& prefs = engine::prefs();
    const float played = prefs.getFloat("GameplayTimeTotal");
    return played - prefs.getFloat("lastAdShownTime") >= prefs.getFloat("adRestartTime") &&
           played - prefs.getFloat("lastAdShownTimeRewarded") >= kSecondsAfterReward;
}

void AdsHandler::ShowInterstitialAd(std::function<void()> onComplete) {
    const std::shared_ptr<platform::Advert> advert = *_interstitialAd;
    if (!(advert && advert->canShow() && InterstitialConditionsMet())) {
        if (onComplete) onComplete();
        return;
    }
    // Closed or failed, whichever the SDK reports, hands back once, on the main thread.
    auto handBack = [queue = mainThread(), self = engine::Ref<AdsHandler>(this),
                     shown = std::weak_ptr<platform::Advert>(advert),
                     pending = std::make_shared<std::function<void()>>(std::move(onComplete))] {
        queue->post([self, shown, pending] {
            // Both callbacks share this one pending function, so if the SDK reports twice, the
            // second task finds it empty and stops.
            if (!*pending) return;
            if (auto a = shown.lock()) {
                a->destroy();
                // The handle is cleared only if it still holds the advert that was shown; a load
                // made meanwhile may have put another one there.
                if (self && *self->_interstitialAd == a) self->_interstitialAd->reset();
            }
            // A moved-from std::function has an unspecified state, so the explicit nullptr marks
            // the hand-back as done, and it does so before the callback runs.
            auto complete = std::move(*pending);
            *pending = nullptr;
            if (complete) complete();
        });
    };
    advert->onClosed(handBack);
    advert->onFailedToShow([handBack](const platform::AdvertError&) { handBack(); });
    engine::PrefStore& prefs = engine::prefs();
    // Stamped before show, so an advert that then fails to show also restarts the pacing gap.
    prefs.setFloat("lastAdShownTime", prefs.getFloat("GameplayTimeTotal"));
    prefs.save();
    advert->show();
}

bool AdsHandler::IsRewardedAdAvailable() const { return *_rewardedAd && (*_rewardedAd)->canShow(); }

void AdsHandler::ShowRewardedAd() {
    if (!IsRewardedAdAvailable()) return;
    (*_rewardedAd)->show([queue = mainThread(), self = engine::Ref<AdsHandler>(this)](const platform::AdvertReward&) {
        queue->post([self] {
            if (self) self->rewardEarned();
        });
    });
}

// Opens one more level only when the current one is at or past the stored count: with 5 open, a
// reward on level 5 stores 6, while one on level 3 changes nothing. At kLastLevel the count stops
// growing. The reward time is stamped in either case, and all of it is saved before nextLevel is
// called.
void AdsHandler::rewardEarned() {
    engine::PrefStore& prefs = engine::prefs();
    const int open = prefs.getInt("level_activeCount_memory");
    const std::optional<int> level = currentLevel();
    if (!level)
        engine::Log::warning("AdsHandler: the scene \"" + engine::scenes().activeSceneName() +
                             "\" is not a level; the reward opens no level");
    else if (*level >= open && open != kLastLevel)
        prefs.setInt("level_activeCount_memory", open + 1);
    prefs.setFloat("lastAdShownTimeRewarded", prefs.getFloat("GameplayTimeTotal"));
    prefs.save();

    // The level controller moves on (the next level, or the credits after the last one).
    engine::GameObject* camera = engine::world().find("Main Camera");
    // The controller and its operation are looked up by name, so renaming GameScript or nextLevel
    // breaks this at run time, not at compile time.
    engine::Component* controller = camera ? camera->getComponent("GameScript") : nullptr;
    const engine::OperationInfo* next = controller ? controller->type().operation("nextLevel") : nullptr;
    if (!next) {
        engine::Log::error("AdsHandler: no GameScript with nextLevel on \"Main Camera\"; the reward cannot skip the level");
        return;
    }
    next->call(*controller, {});
}

} // namespace game
