/*
 * Takes the label from its own object in the second pass; a click then asks that label for the
 * link at the pointer's position and opens one if found.
 */
#include "game/frontend/TextLinkOpener.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Label.h"
#include "platform/UrlOpener.h"

namespace game {

void TextLinkOpener::describe(engine::TypeBuilder<TextLinkOpener>&) {}

void TextLinkOpener::onSecondPass() { text = gameObject().getComponent<engine::Label>(); }

void TextLinkOpener::onPointerClick(const engine::PointerEvent& event) {
    if (!text) return;
    if (const std::optional<std::string> link = text->linkAt(event.position)) platform::urlOpener().open(*link);
}

} // namespace game
