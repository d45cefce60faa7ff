#pragma once
// ServiceOverlayPresenter: shows in the window the pages that the outside services put over the
// game — the desktop advert SDK's placeholder advert with its countdown, the desktop games
// service's achievements and leaderboard screens — as a copy of the template "ServiceOverlay"
// over every other canvas, and hands a click on its close button back to the service. While it
// lives the services know their pages are seen by a player; without it (headless runs) they
// close their pages by themselves.
//
//   install()   the window runner's one call: a presenter on an object kept for the whole run
//
// The template's parts, by path: "Title" and "Lines" (Label), "Close" (Button).

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
} // namespace engine

namespace game {

class ServiceOverlayPresenter final : public engine::Component {
public:
    static void install();

    void onFrame() override;
    void onDestroyed() override;

    static void describe(engine::TypeBuilder<ServiceOverlayPresenter>& t);

private:
    bool build();
    engine::RuntimeOnly<engine::Ref<engine::GameObject>> page_;
    engine::RuntimeOnly<bool> templateMissing_;
};

} // namespace game
