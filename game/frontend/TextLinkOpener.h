#pragma once
// TextLinkOpener: on a rich text label. A click on a <link="url"> part of the text opens that
// address in the player's browser (web addresses only); a click elsewhere on the label does
// nothing.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerListener.h"

namespace engine {
class Label;
template <class T> class TypeBuilder;
}

namespace game {

class TextLinkOpener final : public engine::Component, public engine::PointerListener {
public:
    engine::Ref<engine::Label> text;

    void onSecondPass() override;
    void onPointerClick(const engine::PointerEvent& event) override;

    static void describe(engine::TypeBuilder<TextLinkOpener>& t);
};

} // namespace game
