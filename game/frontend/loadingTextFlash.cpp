/*
 * Builds the three texts once from the label's own word, then a repeating timer writes them to the
 * label in turn.
 */
#include "game/frontend/loadingTextFlash.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Label.h"

namespace game {

void loadingTextFlash::describe(engine::TypeBuilder<loadingTextFlash>& t) {
    t.op("flashLoadingTxt", &loadingTextFlash::flashLoadingTxt);
}

void loadingTextFlash::onSecondPass() {
    const auto* label = gameObject().getComponent<engine::Label>();
    const std::string word = label ? label->text : "";
    loadingtxt = {word + ".", word + "..", word + "..."};
    startTimer("flashLoadingTxt", 0, 0.1f);
}

void loadingTextFlash::flashLoadingTxt() {
    if (auto* label = gameObject().getComponent<engine::Label>()) label->text = loadingtxt[count];
    // Runs 0, 1, 2, 0, so the index stays inside the three entries.
    count = count < 2 ? count + 1 : 0;
}

} // namespace game
