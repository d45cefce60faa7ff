/*
 * Keeps a flag image in step with the stored language code. onFrame reads the code, takes the
 * matching sprite through kFlags and assigns it to the image on flagIcon.
 */
#include "game/frontend/LanguageMain.h"

#include "engine/core/Reflect.h"
#include "engine/render/RenderFields.h"
#include "engine/ui/Image.h"
#include "game/frontend/LanguageCode.h"

#include <array>

namespace game {

namespace {

using M = LanguageMain;
// By code: British English first, American English seventh.
constexpr std::array<engine::SpriteRef M::*, kLanguageCount> kFlags = {
    &M::Britian, &M::Indian, &M::Portugal,    &M::Spain,  &M::Germany, &M::Indonesia, &M::America, &M::Russia,
    &M::Korea,   &M::Japan,  &M::SaudiArabia, &M::France, &M::Italy,   &M::China,     &M::Denmark};

} // namespace

// The order here is free, as each name is bound to its member directly; America comes third here
// but sits at index 6 in kFlags, where the position matters.
void LanguageMain::describe(engine::TypeBuilder<LanguageMain>& t) {
    t.field("flagIcon", &M::flagIcon)
        .field("Indian", &M::Indian)
        .field("America", &M::America)
        .field("Portugal", &M::Portugal)
        .field("Spain", &M::Spain)
        .field("Germany", &M::Germany)
        .field("Indonesia", &M::Indonesia)
        .field("Britian", &M::Britian)
        .field("Russia", &M::Russia)
        .field("Korea", &M::Korea)
        .field("Japan", &M::Japan)
        .field("SaudiArabia", &M::SaudiArabia)
        .field("France", &M::France)
        .field("Italy", &M::Italy)
        .field("China", &M::China)
        .field("Denmark", &M::Denmark);
}

void LanguageMain::onFrame() {
    const int code = storedLanguage();
    // Guards the table index below; for a code outside the range the image keeps the sprite it
    // has.
    if (!isLanguage(code)) return;
    auto* image = flagIcon ? flagIcon->getComponent<engine::Image>() : nullptr;
    if (!image) {
        noImage_(*this, "flagIcon", flagIcon ? "has no image" : "is not set");
        return;
    }
    // Assigned each frame with no memory of the last code, so a newly stored language shows at the
    // next onFrame.
    image->sprite = this->*kFlags[static_cast<size_t>(code)];
}

} // namespace game
