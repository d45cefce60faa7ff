#pragma once
// CreditsScroll: on a credits window. The credits text rolls up through the viewport at
// `scrollSpeed` canvas units per game second, from just below it (y = -its height) until it has
// left at the top (y = the viewport's height), then starts again, for ever. The viewport's
// RectMask hides what lies outside.
//
// The credits that follow the last level bring their music, at the game's volume factor and only
// while sound effects are on; the title's credits roll in silence.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
template <class T> class TypeBuilder;
}

namespace game {

class CreditsScroll final : public engine::Component {
public:
    engine::Ref<engine::RectTransform> creditsText;
    engine::Ref<engine::RectTransform> viewport;
    float scrollSpeed = 50; ///< canvas units per second
    float startY = 0;
    float resetY = 0;

    void ResetScroll();

    void onSecondPass() override;
    void onFrame() override;

    static void describe(engine::TypeBuilder<CreditsScroll>& t);

private:
    void placeText(float y);
};

} // namespace game
