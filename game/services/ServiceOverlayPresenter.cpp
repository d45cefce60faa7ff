/*
 * Draws the page that a platform service wants shown, using one instance of the "ServiceOverlay"
 * template. Each frame it asks the services for a page, builds the object when one first appears,
 * refreshes its texts, and destroys it when no page is left. Closing goes back to the service
 * through pressClose; the object itself disappears on a later frame, once the service reports no
 * page.
 */
#include "game/services/ServiceOverlayPresenter.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/AdvertSdk.h"
#include "platform/GamesService.h"
#include "platform/ServiceOverlay.h"

#include <array>
#include <optional>

namespace game {

namespace {

// The services that may put a page up, the advert first: it holds up a scene switch.
std::array<platform::ServiceOverlay*, 2> overlays() {
    // The cast gives null for a service that does not implement ServiceOverlay, so every loop over
    // this array tests its entries.
    return {dynamic_cast<platform::ServiceOverlay*>(&platform::advertSdk()),
            dynamic_cast<platform::ServiceOverlay*>(&platform::gamesService())};
}

// The service whose page is up, and the page.
std::pair<platform::ServiceOverlay*, std::optional<platform::OverlayPage>> pageUp() {
    for (platform::ServiceOverlay* o : overlays())
        if (o)
            if (auto page = o->page()) return {o, std::move(page)};
    return {nullptr, std::nullopt};
}

// Null when either the child at path or the component on it is missing; build relies on this to
// check the template.
template <class T> T* part(engine::GameObject& page, const char* path) {
    engine::GameObject* o = page.find(path);
    return o ? o->getComponent<T>() : nullptr;
}

} // namespace

void ServiceOverlayPresenter::describe(engine::TypeBuilder<ServiceOverlayPresenter>&) {}

void ServiceOverlayPresenter::install() {
    engine::World& world = engine::world();
    engine::GameObject& holder = world.createObject("ServiceOverlays");
    world.dontDestroyOnLoad(holder);
    holder.addComponent<ServiceOverlayPresenter>();
}

// Checks all three parts before page_ is set, which is why onFrame can use them without null
// tests. After one failure templateMissing_ stops further attempts, so the error is not logged
// every frame.
bool ServiceOverlayPresenter::build() {
    if (*templateMissing_) return false;
    engine::GameObject* page = engine::world().instantiate("ServiceOverlay", &gameObject());
    auto* close = page ? part<engine::Button>(*page, "Close") : nullptr;
    if (!close || !part<engine::Label>(*page, "Title") || !part<engine::Label>(*page, "Lines")) {
        if (page) {
            engine::Log::error("ServiceOverlayPresenter: the template \"ServiceOverlay\" needs Title, Lines and Close");
            engine::world().destroy(page);
        }
        *templateMissing_ = true; // said once; the services' pages go on without a picture
        return false;
    }
    // The service is looked up again at the click: services can be replaced while a page is up.
    close->onClick.addListener([] {
        if (platform::ServiceOverlay* source = pageUp().first) source->pressClose();
    });
    *page_ = page;
    return true;
}

void ServiceOverlayPresenter::onFrame() {
    // Repeated every frame, so a service that replaces another during the run is told as well.
    for (platform::ServiceOverlay* o : overlays())
        if (o) o->setPresented(true);
    auto [source, page] = pageUp();
    if (!page) {
        if (*page_) engine::world().destroy(page_->get());
        page_->reset();
        return;
    }
    if (!*page_ && !build()) return;
    engine::GameObject& shown = **page_;
    part<engine::Label>(shown, "Title")->text = page->title;
    std::string lines;
    // The separator goes before each line but the first, so "a" and "b" become "a\nb" with no
    // trailing break.
    for (const std::string& line : page->lines) lines += (lines.empty() ? "" : "\n") + line;
    part<engine::Label>(shown, "Lines")->text = lines;
    part<engine::Button>(shown, "Close")->setInteractable(page->closable);
}

// Withdraws the flag set in onFrame, so the services know that nothing draws their pages any more.
void ServiceOverlayPresenter::onDestroyed() {
    for (platform::ServiceOverlay* o : overlays())
        if (o) o->setPresented(false);
}

} // namespace game
